// The printing commands of the menu "&Datei" that need no printout:
// 106 "Seiten&layout..." and 107 "Drucker&installation...".

#include "befehle.h"
#include "befehlsids.h"
#include "meldung.h"
#include "tdrucker.h"
#include "thauptfenster.h"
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

const TBefehlsFamilie DruckBefehle{{Befehl::Seitenlayout, &Seitenlayout},
                                   {Befehl::Druckerinstallation, &Druckerinstallation}};

} // namespace
