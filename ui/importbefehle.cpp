// The import command of the menu "&Datei": 110 "&Importieren...". The dialog
// reads the file and shows what it holds; "Ok" puts the new media into the
// collection as one step of the history.

#include "import/importtexte.h"
#include "import/timportdialog.h"
#include "model/timportschritt.h"
#include "platform/meldung.h"
#include "ui/befehle.h"
#include "ui/thauptfenster.h"

namespace {

void Importieren(THauptfenster &F)
{
    TImportDialog dialog(&F, F.Sammlung());
    if (dialog.Ausfuehren() != IDOK)
        return;
    std::unique_ptr<TImport> import = dialog.NimmImport();
    if (!import)
        return;
    std::vector<std::unique_ptr<TCD>> neue = import->NimmNeue();
    const std::optional<TSammlungsKopf> kopf = import->Kopf();
    TArbeitsstand stand = F.Stand();
    TEinfuegen e = TEinfuegen::Vorhanden;
    auto schritt = TImportSchritt::FuegeEin(
        stand, neue,
        [&kopf](TCDSammlung &S, std::vector<std::unique_ptr<TCD>> &N) { return FuegeImportEin(S, N, kopf); }, e);
    if (!schritt) {
        MessageBox(&F, QString::fromStdString(import->LimitText()), QString::fromUtf8(ImportTitel),
            MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    F.Schritt(std::move(schritt));
    F.Anzeigen();
}

const TBefehlsFamilie ImportBefehle{{Befehl::Importieren, &Importieren}};

} // namespace
