#include "befehle.h"

#include <map>

namespace {

// Made on first use, so that families may register from any static object.
std::map<int, TBefehl> &Tabelle()
{
    static std::map<int, TBefehl> tabelle;
    return tabelle;
}

} // namespace

TBefehlsFamilie::TBefehlsFamilie(std::initializer_list<TBefehlsEintrag> Eintraege)
{
    for (const TBefehlsEintrag &e : Eintraege)
        Tabelle()[e.Id] = e.Ausfuehren;
}

const TBefehl *FindeBefehl(int Id)
{
    const auto it = Tabelle().find(Id);
    return it == Tabelle().end() ? nullptr : &it->second;
}
