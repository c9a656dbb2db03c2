#include "ui/tkalibrierungsdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ansitext.h"
#include "platform/meldung.h"
#include "print/kalibrierungsprofil.h"
#include "print/tdrucker.h"
#include "print/tkalibrierungsdruck.h"
#include "ui_KALIBRIERUNG.h"

namespace {

const QString Caption = QStringLiteral("Drucker kalibrieren");

// A length in mm with a decimal comma or point; none when the field holds no number.
bool Laenge(const QLineEdit *Feld, double &Wert)
{
    QString t = Feld->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    Wert = t.toDouble(&ok);
    return ok && Wert > 0 && Wert < 1000;
}

} // namespace

TKalibrierungsDialog::TKalibrierungsDialog(QWidget *Eltern, TDrucker &Drucker)
    : TDialog(Eltern), m_ui(new Ui::KALIBRIERUNG), m_drucker(Drucker)
{
    m_ui->setupUi(this);
    Aufbauen({102, 103, 104, 105});
    m_korrektur = GespeicherteKalibrierung(m_drucker.Aktuell().Name);
    m_gedrucktMit = m_korrektur;
    Control<QLabel>(101)->setText(QStringLiteral("Drucker: ") + DruckerAnzeige(m_drucker.Aktuell()));
    connect(Control<QPushButton>(106), &QPushButton::clicked, this, [this] {
        TKalibrierungsDruck seite(QStringInAnsi(m_drucker.Aktuell().Name).value_or("?"), m_korrektur);
        m_drucker.SeitenbereichAus();
        if (m_drucker.Print(this, seite))
            m_gedrucktMit = m_korrektur;
        m_drucker.SeitenbereichAn();
    });
    connect(Control<QPushButton>(108), &QPushButton::clicked, this, [this] {
        m_korrektur = TKalibrierung{};
        m_gedrucktMit = m_korrektur;
        for (int id : {102, 103, 104, 105})
            Control<QLineEdit>(id)->clear();
        Zeige();
    });
    Zeige();
}

TKalibrierungsDialog::~TKalibrierungsDialog()
{
    delete m_ui;
}

void TKalibrierungsDialog::Zeige()
{
    const TKalibrierung &k = m_korrektur;
    Control<QLabel>(107)->setText(k.Neutral() ? QStringLiteral("Korrektur: keine")
                                              : QStringLiteral("Korrektur: Versatz %1 mm / %2 mm, Ma\u00DFstab %3 / %4")
                                                    .arg(k.X, 0, 'f', 2)
                                                    .arg(k.Y, 0, 'f', 2)
                                                    .arg(k.SX, 0, 'f', 4)
                                                    .arg(k.SY, 0, 'f', 4));
}

bool TKalibrierungsDialog::BeiEnde(int Id)
{
    if (Id != IDOK)
        return true;
    bool leer = true;
    for (int id : {102, 103, 104, 105})
        leer = leer && Control<QLineEdit>(id)->text().trimmed().isEmpty();
    if (!leer) {
        TKalibrierMessung m;
        const bool gelesen = Laenge(Control<QLineEdit>(102), m.Links) && Laenge(Control<QLineEdit>(103), m.Oben)
            && Laenge(Control<QLineEdit>(104), m.Breite) && Laenge(Control<QLineEdit>(105), m.Hoehe);
        const auto k = gelesen ? KalibrierungAus(m, m_gedrucktMit) : std::nullopt;
        if (!k) {
            MessageBeep(MB_ICONEXCLAMATION);
            MessageBox(this,
                QStringLiteral("Bitte tragen Sie alle vier L\u00E4ngen in Millimetern ein (zum Beispiel 100,5). Sie "
                               "m\u00FCssen eine Korrektur ergeben, die den Ma\u00DFstab um h\u00F6chstens 20 % und "
                               "den Versatz um h\u00F6chstens 30 mm \u00E4ndert."),
                Caption, MB_OK | MB_ICONEXCLAMATION);
            Control<QLineEdit>(102)->setFocus();
            return false;
        }
        m_korrektur = *k;
    }
    if (!SpeichereKalibrierung(m_drucker.Aktuell().Name, m_korrektur)) {
        MessageBeep(MB_ICONHAND);
        MessageBox(this, QStringLiteral("Die Korrektur konnte nicht in WIN.INI gespeichert werden."), Caption,
            MB_OK | MB_ICONHAND);
        return false;
    }
    return true;
}
