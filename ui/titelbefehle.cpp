// The commands of the menu "&Titel" on the titles of the current medium.
#include "befehle.h"
#include "meldung.h"
#include "taddtiteldialog.h"
#include "tdeltiteldialog.h"
#include "tsearchtiteldialog.h"
#include "thauptfenster.h"
#include "titeltexte.h"
#include "tshowtiteldialog.h"

namespace {

void Suchen(THauptfenster &F)
{
    if (!TitelCDGewaehlt(F, Text("Titel suchen")))
        return;
    TSearchTitelDialog dialog(&F, *F.AktuelleCD());
    dialog.Ausfuehren();
}

void Hinzufuegen(THauptfenster &F)
{
    if (!TitelCDGewaehlt(F, Text("Titel hinzufügen")))
        return;
    TCD &cd = *F.AktuelleCD();
    for (;;) {
        TAddTitelDialog dialog(&F, cd);
        const int ende = dialog.Ausfuehren();
        if (ende != IDOK && ende != 255)
            break;
        // The dialog has refused a taken number, so the medium takes it.
        std::unique_ptr<TLied> lied = dialog.Daten().BaueLied();
        cd.AddLied(lied);
        F.SetzeGeaendert(true);
        if (ende == IDOK)
            break;
    }
    F.Anzeigen();
}

void Loeschen(THauptfenster &F)
{
    if (!TitelCDGewaehlt(F, Text("Titel löschen")))
        return;
    TDelTitelDialog dialog(&F, *F.AktuelleCD());
    if (dialog.Ausfuehren() != 254)
        return;
    F.SetzeGeaendert(true);
    F.Anzeigen();
}

void Zeigen(THauptfenster &F)
{
    if (!TitelCDGewaehlt(F, Text("Titel anzeigen")))
        return;
    TShowTitelDialog dialog(&F, *F.AktuelleCD());
    dialog.Ausfuehren();
}

const TBefehlsFamilie TitelBefehle{{301, &Suchen}, {302, &Hinzufuegen}, {303, &Loeschen}, {304, &Zeigen}};

} // namespace
