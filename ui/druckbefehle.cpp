// The printing commands: 105 "&Drucken (Liste der CDs) ...", 106 "Seiten&layout...",
// 107 "Drucker&installation...", 205 "&Titelliste drucken..." and 206 "&Cover drucken";
// the previews of the three printouts, 111, 216 and 217, whose "&Drucken"
// prints what they show.

#include "model/tcd.h"
#include "model/tseitenplan.h"
#include "platform/ansitext.h"
#include "platform/meldung.h"
#include "print/covertexte.h"
#include "print/listentexte.h"
#include "print/tcdlistedruck.h"
#include "print/tcoverdruck.h"
#include "print/tcoverrahmen.h"
#include "print/tdrucker.h"
#include "print/tmeldungsrueckfrage.h"
#include "print/tprinttitellistedialog.h"
#include "print/trueckfrage.h"
#include "print/tseitenlayoutdialog.h"
#include "print/ttitellistedruck.h"
#include "ui/befehle.h"
#include "ui/befehlsids.h"
#include "ui/thauptfenster.h"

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

enum class TAusgabe
{
    Drucken,
    Vorschau
};

// The page range is never offered for a printout of the program.
void Drucke(THauptfenster &F, TPrintout &Printout, TAusgabe Ausgabe)
{
    F.Drucker().SeitenbereichAus();
    if (Ausgabe == TAusgabe::Vorschau)
        F.Drucker().Vorschau(&F, Printout);
    else
        F.Drucker().Print(&F, Printout);
    F.Drucker().SeitenbereichAn();
}

void Liste(THauptfenster &F, TAusgabe Ausgabe)
{
    if (F.Sammlung().Count() == 0) {
        MessageBeep(MB_ICONEXCLAMATION);
        MessageBox(&F, AnsiInQString(KeineSammlungText), AnsiInQString(ListeDruckenTitel), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    TCDListeDruck liste("CD Liste", F.Sammlung(), F.Seitenlayout(), DruckName(F.Dateiname()));
    // Media wanted, not owned, are printed only when the user asks for them.
    bool wunsch = false;
    for (int i = 0; i < F.Sammlung().Count() && !wunsch; ++i)
        wunsch = F.Sammlung().At(i)->Angaben() && F.Sammlung().At(i)->Angaben()->Wunschliste;
    if (wunsch)
        liste.MitWunschliste(MessageBox(&F, QStringLiteral("Sollen auch die CDs der Wunschliste gedruckt werden?"),
                                 AnsiInQString(ListeDruckenTitel), MB_YESNO | MB_ICONQUESTION)
            == IDYES);
    Drucke(F, liste, Ausgabe);
}

void Titelliste(THauptfenster &F, TAusgabe Ausgabe)
{
    if (!HatAktuelleCD(F, AnsiInQString(TitellisteDruckenTitel)))
        return;
    const TCD &cd = *F.AktuelleCD();
    TPrintTitelListeDialog dialog(&F, HatSeiten(cd.GetTyp()));
    if (dialog.Ausfuehren() != IDOK)
        return;
    TTitellisteDruck titelliste("Titelliste", cd, dialog.MitTitelKommentar(), dialog.MitCDKommentar());
    if (dialog.MitSeiten())
        titelliste.SetzeSeiten(TSeitenplan(cd, F.Seitenwechsel().Wechsel(cd)));
    Drucke(F, titelliste, Ausgabe);
}

// Shared by both refusals of CoverDrucken, no current CD and a type without a cover format, so
// they differ only in their text.
void CoverVerweigern(THauptfenster &F, const char *Text)
{
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(&F, AnsiInQString(Text), AnsiInQString(CoverCaption), MB_OK | MB_ICONEXCLAMATION);
}

void Cover(THauptfenster &F, TAusgabe Ausgabe)
{
    if (!HatAktuelleCD(F, AnsiInQString(CoverCaption)))
        return;
    const TCD *cd = F.AktuelleCD();
    // Refused before the print dialog, so no job is started for nothing.
    if (!CoverFormat(cd->GetTyp())) {
        CoverVerweigern(F, CoverKeinCoverText);
        return;
    }
    // The cover's paper questions are warnings: a beep, then Ja, Nein or Abbruch.
    TMeldungsRueckfrage fragen(&F, TMeldungsRueckfrage::TArt::Warnung);
    // A question answered yes for the preview is not asked again for its print.
    TMerkendeRueckfrage rueckfrage(fragen);
    TCoverDruck druck("Cover", *cd, rueckfrage);
    Drucke(F, druck, Ausgabe);
}

void ListeDrucken(THauptfenster &F)
{
    Liste(F, TAusgabe::Drucken);
}
void ListeVorschau(THauptfenster &F)
{
    Liste(F, TAusgabe::Vorschau);
}
void TitellisteDrucken(THauptfenster &F)
{
    Titelliste(F, TAusgabe::Drucken);
}
void TitellisteVorschau(THauptfenster &F)
{
    Titelliste(F, TAusgabe::Vorschau);
}
void CoverDrucken(THauptfenster &F)
{
    Cover(F, TAusgabe::Drucken);
}
void CoverVorschau(THauptfenster &F)
{
    Cover(F, TAusgabe::Vorschau);
}

const TBefehlsFamilie DruckBefehle{{Befehl::ListeDrucken, &ListeDrucken}, {Befehl::Seitenlayout, &Seitenlayout},
    {Befehl::Druckerinstallation, &Druckerinstallation}, {Befehl::TitellisteDrucken, &TitellisteDrucken},
    {Befehl::CoverDrucken, &CoverDrucken}, {Befehl::ListeVorschau, &ListeVorschau},
    {Befehl::TitellisteVorschau, &TitellisteVorschau}, {Befehl::CoverVorschau, &CoverVorschau}};

} // namespace
