// The printing commands of the menu "&Datei" that need no printout:
// 106 "Seiten&layout..." and 107 "Drucker&installation...";
// and 206 "&Cover drucken" of the menu "&CDs".

#include "ansitext.h"
#include "befehle.h"
#include "befehlsids.h"
#include "covertexte.h"
#include "meldung.h"
#include "tcd.h"
#include "tcoverdruck.h"
#include "tcoverrahmen.h"
#include "tdrucker.h"
#include "thauptfenster.h"
#include "trueckfrage.h"
#include "tseitenlayoutdialog.h"

namespace {

// Works on a copy; only OK stores it (WIN.INI is written when the program ends).
void Seitenlayout(THauptfenster &F)
{
    TSeitenlayoutDialog dialog(&F);
    dialog.SetzeWert(F.Seitenlayout());
    if (dialog.Ausfuehren() == IDOK)
        F.SetzeSeitenlayout(dialog.Wert());
}

void Druckerinstallation(THauptfenster &F)
{
    F.Drucker().Setup(&F);
}

// The cover's paper questions are warnings: a beep, then Ja, Nein or Abbruch.
class TCoverRueckfrage final : public TRueckfrage
{
public:
    explicit TCoverRueckfrage(QWidget *Besitzer) : m_besitzer(Besitzer) {}
    bool Frage(const std::string &Text, const std::string &Titel) override
    {
        MessageBeep(MB_ICONHAND);
        return MessageBox(m_besitzer, AnsiInQString(Text), AnsiInQString(Titel), MB_YESNOCANCEL | MB_ICONHAND)
            == IDYES;
    }
    void Hinweis(const std::string &Text, const std::string &Titel, unsigned Stil) override
    {
        MessageBeep(Stil & MB_ICONMASK);
        MessageBox(m_besitzer, AnsiInQString(Text), AnsiInQString(Titel), MB_OK | Stil);
    }

private:
    QWidget *m_besitzer;
};

void CoverVerweigern(THauptfenster &F, const char *Text)
{
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(&F, AnsiInQString(Text), AnsiInQString(CoverCaption), MB_OK | MB_ICONEXCLAMATION);
}

void CoverDrucken(THauptfenster &F)
{
    const TCD *cd = F.AktuelleCD();
    if (!cd) {
        CoverVerweigern(F, CoverKeineCDText);
        return;
    }
    // Refused before the print dialog, so no job is started for nothing.
    if (!CoverFormat(cd->GetTyp())) {
        CoverVerweigern(F, CoverKeinCoverText);
        return;
    }
    TCoverRueckfrage rueckfrage(&F);
    TCoverDruck druck("Cover", *cd, rueckfrage);
    F.Drucker().SeitenbereichAus();
    F.Drucker().Print(&F, druck);
    F.Drucker().SeitenbereichAn();
}

const TBefehlsFamilie DruckBefehle{{Befehl::Seitenlayout, &Seitenlayout},
                                   {Befehl::Druckerinstallation, &Druckerinstallation},
                                   {Befehl::CoverDrucken, &CoverDrucken}};

} // namespace
