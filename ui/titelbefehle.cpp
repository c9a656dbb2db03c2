// The commands of the menu "&Titel" on the titles of the current medium.
#include "model/cdaenderung.h"
#include "platform/meldung.h"
#include "ui/befehle.h"
#include "ui/taddtiteldialog.h"
#include "ui/tchangetiteldialog.h"
#include "ui/tdeltiteldialog.h"
#include "ui/thauptfenster.h"
#include "ui/titeltexte.h"
#include "ui/tsearchtiteldialog.h"
#include "ui/tshowtiteldialog.h"

namespace {

void Suchen(THauptfenster &F)
{
    if (!TitelCDGewaehlt(F, Utf8Text("Titel suchen")))
        return;
    TSearchTitelDialog dialog(&F, *F.AktuelleCD());
    dialog.Ausfuehren();
}

void Hinzufuegen(THauptfenster &F)
{
    if (!TitelCDGewaehlt(F, Utf8Text("Titel hinzufügen")))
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
    if (!TitelCDGewaehlt(F, Utf8Text("Titel löschen")))
        return;
    TDelTitelDialog dialog(&F, *F.AktuelleCD());
    if (dialog.Ausfuehren() != 254)
        return;
    F.SetzeGeaendert(true);
    F.Anzeigen();
}

void Zeigen(THauptfenster &F)
{
    if (!TitelCDGewaehlt(F, Utf8Text("Titel anzeigen")))
        return;
    TShowTitelDialog dialog(&F, *F.AktuelleCD());
    dialog.Ausfuehren();
}

void Aendern(THauptfenster &F)
{
    if (!TitelCDGewaehlt(F, Utf8Text("Titel ändern")))
        return;
    TCD *alt = F.AktuelleCD();
    TChangeTitelDialog dialog(&F, *alt, F.Sammlung());
    if (dialog.Ausfuehren() != IDOK)
        return;
    // The dialog has refused a copy equal to another medium, so it finds its
    // sorted place; the old medium goes with its titles.
    std::unique_ptr<TCD> neu = dialog.NimmKopie();
    TCD *kopie = neu.get();
    const TEinfuegen e = ErsetzeCD(F.Sammlung(), alt, neu);
    if (e != TEinfuegen::Eingefuegt) {
        MessageBox(&F, AnsiInQString(CDEinfuegenFehlerText(e)), Utf8Text("Titel ändern"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    F.SetzeGeaendert(true);
    F.SetzeAktuelleCD(kopie);
    F.Anzeigen();
}

const TBefehlsFamilie TitelBefehle{{Befehl::TitelSuchen, &Suchen}, {Befehl::TitelHinzufuegen, &Hinzufuegen},
    {Befehl::TitelLoeschen, &Loeschen}, {Befehl::TitelAnzeigen, &Zeigen}, {Befehl::TitelAendern, &Aendern}};

} // namespace
