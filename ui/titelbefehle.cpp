// The commands on the titles of the current medium (menu "&Titel" 301..305).
#include "ansitext.h"
#include "befehle.h"
#include "cdbefehle.h"
#include "meldung.h"
#include "taddtiteldialog.h"
#include "tchangetiteldialog.h"
#include "tdeltiteldialog.h"
#include "thauptfenster.h"
#include "titeltexte.h"
#include "tsearchtiteldialog.h"
#include "tshowtiteldialog.h"

namespace {

const QString AendernTitel = QStringLiteral("Titel ändern");
const QString GleicheCDText = QStringLiteral(
    "Mit diesen Titeln gleicht die CD in allen Angaben einer anderen CD der Sammlung. Bitte ändern Sie "
    "die Titel oder brechen Sie ab; die CD bleibt dann, wie sie war.");

void Suchen(THauptfenster &F)
{
    if (!HatTitelCD(&F, F.AktuelleCD(), QStringLiteral("Titel suchen")))
        return;
    TSearchTitelDialog dialog(&F, *F.AktuelleCD());
    dialog.Ausfuehren();
}

void Hinzufuegen(THauptfenster &F)
{
    if (!HatTitelCD(&F, F.AktuelleCD(), QStringLiteral("Titel hinzufügen")))
        return;
    TCD &cd = *F.AktuelleCD();
    for (;;) {
        TAddTitelDialog dialog(&F, cd);
        const int ende = dialog.Ausfuehren();
        if (ende != IDOK && ende != TAddTitelDialog::IdWeitere)
            break;
        std::unique_ptr<TLied> lied = dialog.Daten().BaueLied();
        cd.AddLied(lied); // the dialog has refused a taken number
        F.SetzeGeaendert(true);
        if (ende != TAddTitelDialog::IdWeitere)
            break;
    }
    F.Anzeigen();
}

void Loeschen(THauptfenster &F)
{
    if (!HatTitelCD(&F, F.AktuelleCD(), QStringLiteral("Titel löschen")))
        return;
    TDelTitelDialog dialog(&F, *F.AktuelleCD());
    if (dialog.Ausfuehren() != TDelTitelDialog::IdLoeschen)
        return;
    F.SetzeGeaendert(true);
    F.Anzeigen();
}

void Anzeigen(THauptfenster &F)
{
    if (!HatTitelCD(&F, F.AktuelleCD(), QStringLiteral("Titel anzeigen")))
        return;
    TShowTitelDialog dialog(&F, *F.AktuelleCD());
    dialog.Ausfuehren();
}

void Aendern(THauptfenster &F)
{
    if (!HatTitelCD(&F, F.AktuelleCD(), AendernTitel))
        return;
    TCD *alt = F.AktuelleCD();
    TChangeTitelDialog dialog(&F, *alt);
    // Refused while the dialog is open, so that neither the medium nor the
    // edits are lost.
    dialog.SetzeAnnahme([&F, alt](const TCD &Kopie) -> std::optional<QString> {
        if (F.Sammlung().HatGleiche(Kopie, alt))
            return GleicheCDText;
        return std::nullopt;
    });
    if (dialog.Ausfuehren() != IDOK)
        return;
    std::unique_ptr<TCD> neu = dialog.NimmKopie();
    if (F.Sammlung().HatGleiche(*neu, alt)) {
        MessageBox(&F, GleicheCDText, AendernTitel, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    TCD *cd = neu.get();
    F.SetzeAktuelleCD(nullptr);
    EntferneCD(F, alt);
    // No other medium equals the copy and the old one has left: it is taken.
    F.Sammlung().Insert(neu);
    F.SetzeAktuelleCD(cd);
    F.SetzeGeaendert(true);
    F.Anzeigen();
}

const TBefehlsFamilie TitelBefehle{
    {301, &Suchen}, {302, &Hinzufuegen}, {303, &Loeschen}, {304, &Anzeigen}, {305, &Aendern},
};

} // namespace
