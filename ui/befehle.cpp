#include "ui/befehle.h"

#include <cassert>
#include <map>

#include "platform/ansitext.h"
#include "platform/meldung.h"
#include "print/drucktexte.h"
#include "ui/thauptfenster.h"

namespace {

struct TTabelle
{
    std::map<int, TBefehl> Befehle;
    std::vector<int> Doppelt;
};

// Made on first use, so that families may register from any static object.
TTabelle &Tabelle()
{
    static TTabelle tabelle;
    return tabelle;
}

} // namespace

TBefehlsFamilie::TBefehlsFamilie(std::initializer_list<TBefehlsEintrag> Eintraege)
{
    for (const TBefehlsEintrag &e : Eintraege) {
        if (RegistriereBefehl(e.Id, e.Ausfuehren))
            continue;
        // Start-up order must not decide which of two handlers runs.
        Tabelle().Doppelt.push_back(e.Id);
        assert(!"a second handler for one command id");
    }
}

bool RegistriereBefehl(int Id, TBefehl Ausfuehren)
{
    return Tabelle().Befehle.emplace(Id, std::move(Ausfuehren)).second;
}

const std::vector<int> &DoppelteBefehle()
{
    return Tabelle().Doppelt;
}

const TBefehl *FindeBefehl(int Id)
{
    const auto it = Tabelle().Befehle.find(Id);
    return it == Tabelle().Befehle.end() ? nullptr : &it->second;
}

bool HatAktuelleCD(THauptfenster &F, const QString &Titel)
{
    if (F.AktuelleCD())
        return true;
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(&F, AnsiInQString(KeineAktuelleCDText), Titel, MB_OK | MB_ICONEXCLAMATION);
    return false;
}
