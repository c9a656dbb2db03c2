// The command of the menu "&Info": 401 "&Über Varelto...".

#include "ui/befehle.h"
#include "ui/taboutdialog.h"
#include "ui/thauptfenster.h"

namespace {

void UeberVarelto(THauptfenster &F)
{
    TAboutDialog(&F).Ausfuehren();
}

const TBefehlsFamilie InfoBefehle{{Befehl::Info, &UeberVarelto}};

} // namespace
