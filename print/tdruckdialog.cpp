#include "print/tdruckdialog.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QRegularExpressionValidator>

#include "platform/ansitext.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "print/drucktexte.h"
#include "ui_PrintDialogB.h"

TDruckDialog::TDruckDialog(QWidget *Eltern, const TDruckerEintrag &Drucker, QPrinter &Einstellungen,
    std::int16_t Seiten, bool AuswahlErlaubt, bool SeitenbereichErlaubt, TDruckDialogDaten &Daten,
    std::function<bool(QWidget *)> Vorschau)
    : TDialog(Eltern)
    , m_ui(new Ui::PrintDialogB)
    , m_einstellungen(Einstellungen)
    , m_daten(Daten)
    , m_seiten(Seiten)
    , m_vorschau(std::move(Vorschau))
{
    m_ui->setupUi(this);
    Aufbauen({102, 103, 104, 105, 107, 109, 111, 112});
    // Digits only; the bounds are checked on OK, with their message.
    auto *ziffern = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), this);
    for (QLineEdit *feld : {m_ui->id107, m_ui->id109, m_ui->id111})
        feld->setValidator(ziffern);

    m_ui->id102->setText(DruckerAnzeige(Drucker).left(80));
    m_ui->id112->setChecked(Daten.Sortieren);
    m_ui->id112->setEnabled(Drucker.KannKopien);
    m_ui->id111->setText(QString::number(Daten.Kopien));
    m_ui->id103->setChecked(true);
    m_ui->id104->setEnabled(AuswahlErlaubt);
    m_ui->id105->setEnabled(Seiten != 1);
    if (Seiten > 1) {
        m_ui->id107->setText(QString::number(Daten.ErsteSeite));
        m_ui->id109->setText(QString::number(Daten.LetzteSeite));
    }
    if (!SeitenbereichErlaubt) {
        m_ui->id105->setChecked(false);
        m_ui->id105->setEnabled(false);
    }
    for (QRadioButton *r : {m_ui->id103, m_ui->id104, m_ui->id105})
        connect(r, &QRadioButton::toggled, this, &TDruckDialog::BereichUmschalten);
    BereichUmschalten();
    connect(m_ui->id101, &QPushButton::clicked, this, [this] {
        // The printer's own settings; they count from this job on.
        QPageSetupDialog einstellungen(&m_einstellungen, this);
        FuehreModalAus(einstellungen, this);
    });
    m_ui->id113->setVisible(bool(m_vorschau));
    connect(m_ui->id113, &QPushButton::clicked, this, [this] {
        // "&Drucken" in the preview goes on as OK here, with the copies as given.
        if (m_vorschau(this))
            Beende(1);
    });
}

TDruckDialog::~TDruckDialog()
{
    delete m_ui;
}

void TDruckDialog::BereichUmschalten()
{
    const bool seiten = m_ui->id105->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_ui->id106), static_cast<QWidget *>(m_ui->id107),
             static_cast<QWidget *>(m_ui->id108), static_cast<QWidget *>(m_ui->id109)})
        w->setEnabled(seiten);
}

bool TDruckDialog::LeseZahl(int Id, long Von, long Bis, std::int16_t &Wert)
{
    auto *feld = Control<QLineEdit>(Id);
    bool zahl = false;
    const long w = feld->text().toLong(&zahl);
    if (zahl && w >= Von && w <= Bis) {
        Wert = static_cast<std::int16_t>(w);
        return true;
    }
    MessageBox(
        this, AnsiInQString(BereichFehlerText(Von, Bis)), AnsiInQString(BereichFehlerTitel), MB_OK | MB_ICONHAND);
    feld->setFocus();
    feld->selectAll();
    return false;
}

bool TDruckDialog::BeiEnde(int Id)
{
    if (Id != 1)
        return true;
    std::int16_t kopien = 1;
    if (!LeseZahl(111, 1, 999, kopien))
        return false;
    std::int16_t erste = m_daten.ErsteSeite;
    std::int16_t letzte = m_daten.LetzteSeite;
    if (m_ui->id105->isChecked()) {
        const long bis = m_seiten > 1 ? m_seiten : 32767;
        if (!LeseZahl(107, 1, bis, erste) || !LeseZahl(109, 1, bis, letzte))
            return false;
    }
    m_daten.Kopien = kopien;
    m_daten.Sortieren = m_ui->id112->isChecked();
    m_daten.ErsteSeite = erste;
    m_daten.LetzteSeite = letzte;
    return true;
}
