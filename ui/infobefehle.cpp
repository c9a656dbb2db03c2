// The command of the menu "&Info": 401 "&Über Varelto...".

#include "befehle.h"
#include "taboutdialog.h"
#include "thauptfenster.h"

namespace {

void UeberVarelto(THauptfenster &F)
{
    TAboutDialog(&F).Ausfuehren();
}

const TBefehlsFamilie InfoBefehle{{Befehl::Info, &UeberVarelto}};

} // namespace
