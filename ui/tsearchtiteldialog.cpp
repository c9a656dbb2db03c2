#include "tsearchtiteldialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ansitext.h"
#include "tcd.h"
#include "tinfostatic.h"
#include "titeltexte.h"
#include "tlieddaten.h"
#include "ui_SEARCH_TITEL.h"

namespace {
constexpr int LaengeFeld = 100;
}

TSearchTitelDialog::TSearchTitelDialog(QWidget *Eltern, const TCD &CD)
    : TDialog(Eltern), m_ui(new Ui::SEARCH_TITEL), m_cd(CD)
{
    m_ui->setupUi(this);
    m_ui->id101->setText(CDTitelInfo(CD));
    m_ui->id102->setText(CDInterpretInfo(CD));
    Aufbauen({101, 102, 103, 104, 105, 106});
    for (int id = 103; id <= 106; ++id)
        SetzeTextLaenge(id, LaengeFeld);
    SetzeZahlPruefung(105, 0, 999);
    SetzeZeitPruefung(106, "0:00", "255:59");
    // A pattern from unchecked texts would search for something else (the
    // minutes of a duration are held in 8 bits): "&Suchen" checks as OK does.
    // After the search the fields only show the result.
    SetzePruefendeKnoepfe({IdSuchen});
    SetzeTransfer({QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("0"), QStringLiteral("0:00")});
}

TSearchTitelDialog::~TSearchTitelDialog()
{
    delete m_ui;
}

bool TSearchTitelDialog::BeiEnde(int Id)
{
    if (Id != IdSuchen)
        return true;
    if (!m_gesucht)
        Suche();
    return false;
}

void TSearchTitelDialog::Suche()
{
    TLiedDaten muster;
    muster.LiedTitel = AnsiVon(m_ui->id103);
    muster.LiedInterpret = AnsiVon(m_ui->id104);
    muster.Nummer = AnsiVon(m_ui->id105);
    muster.Dauer = AnsiVon(m_ui->id106);
    TLied *gefunden = nullptr;
    TLiedDaten ergebnis;
    if (m_cd.FindLied(*muster.BaueLied(), gefunden)) {
        ergebnis = TLiedDaten::AusLied(*gefunden);
    } else {
        ergebnis.LiedTitel = "nicht gefunden";
        ergebnis.Nummer = "0";
    }
    m_gesucht = true;

    QLineEdit *felder[] = {m_ui->id103, m_ui->id104, m_ui->id105, m_ui->id106};
    const std::string *texte[] = {&ergebnis.LiedTitel, &ergebnis.LiedInterpret, &ergebnis.Nummer, &ergebnis.Dauer};
    for (int i = 0; i < 4; ++i) {
        felder[i]->setText(AnsiInQString(*texte[i]));
        felder[i]->setReadOnly(true);
    }

    auto *kommentar = new QPlainTextEdit(this);
    kommentar->setObjectName(QStringLiteral("id108"));
    kommentar->setReadOnly(true);
    kommentar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    kommentar->setMinimumSize(m_ui->hinweise->sizeHint().width(), 50);
    kommentar->setPlainText(KommentarInFeld(ergebnis.LiedKommentar));
    m_ui->hinweise->hide();
    m_ui->hinweisPlatz->addWidget(kommentar);

    QPushButton *suchen = m_ui->id253;
    suchen->setDefault(false);
    suchen->hide();
    suchen->setObjectName(QString());
    suchen->deleteLater(); // it is still sending its click
    m_ui->id253 = nullptr;
    m_ui->id1->setEnabled(true);
    m_ui->id1->setDefault(true);
    m_ui->id1->setFocus();
}
