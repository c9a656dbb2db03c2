#include "taddtiteldialog.h"

#include <QLineEdit>

#include "ansitext.h"
#include "meldung.h"
#include "tcd.h"
#include "tinfostatic.h"
#include "titeltexte.h"
#include "ui_ADD_TITEL.h"

TAddTitelDialog::TAddTitelDialog(QWidget *Eltern, const TCD &CD)
    : TDialog(Eltern), m_ui(new Ui::ADD_TITEL), m_cd(CD)
{
    m_ui->setupUi(this);
    m_ui->id101->setText(CDTitelInfo(CD));
    m_ui->id102->setText(CDInterpretInfo(CD));
    m_ui->id103->setText(CD.GetGemischt() ? QStringLiteral("Mehrere Interpreten: Ja")
                                          : QStringLiteral("Mehrere Interpreten: Nein"));
    Aufbauen({101, 102, 103, 104, 105, 106, 107, 108});
    SetzeTextLaenge(104, int(TLiedDaten::LaengeTitel));
    SetzeTextLaenge(105, int(TLiedDaten::LaengeInterpret));
    SetzeTextLaenge(106, int(TLiedDaten::LaengeNummer));
    SetzeTextLaenge(107, int(TLiedDaten::LaengeDauer));
    const TLiedPruefungen pruefungen;
    SetzeZahlPruefung(106, pruefungen.Nummer.Min(), pruefungen.Nummer.Max());
    SetzeZeitPruefung(107, "0:01", "255:59");
    SetzeDaten(TLiedDaten::FuerNeuenTitel(CD));
}

TAddTitelDialog::~TAddTitelDialog()
{
    delete m_ui;
}

void TAddTitelDialog::SetzeDaten(const TLiedDaten &Daten)
{
    SetzeTransfer({AnsiInQString(Daten.LiedTitel), AnsiInQString(Daten.LiedInterpret), AnsiInQString(Daten.Nummer),
                   AnsiInQString(Daten.Dauer), KommentarInFeld(Daten.LiedKommentar)});
}

TLiedDaten TAddTitelDialog::Daten() const
{
    TLiedDaten d;
    d.LiedTitel = AnsiVon(m_ui->id104);
    d.LiedInterpret = AnsiVon(m_ui->id105);
    d.Nummer = AnsiVon(m_ui->id106);
    d.Dauer = AnsiVon(m_ui->id107);
    d.LiedKommentar = KommentarAusFeld(FeldText(m_ui->id108), TLiedDaten::LaengeKommentar);
    return d;
}

bool TAddTitelDialog::BeiEnde(int Id)
{
    if (Id != IDOK && Id != IdWeitere)
        return true;
    // A title at a taken number would not be added: say so while the texts
    // can still be mended.
    const std::uint16_t nummer = Daten().BaueLied()->GetPosition();
    if (!m_cd.NummerVergeben(nummer))
        return true;
    m_ui->id106->setFocus();
    m_ui->id106->selectAll();
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(this, AnsiInQString(NummerVergebenText(nummer)), windowTitle(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}
