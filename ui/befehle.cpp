#include "ui/befehle.h"

#include <cassert>
#include <map>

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
