// The export command of the menu "&Datei": 109 "&Export...".

#include "befehle.h"
#include "exportbefehl.h"
#include "thauptfenster.h"

namespace {

void Exportieren(THauptfenster &F)
{
    ExportBefehl(&F, F.Sammlung());
}

const TBefehlsFamilie ExportBefehle{{Befehl::Export, &Exportieren}};

} // namespace
