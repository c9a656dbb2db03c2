#pragma once
// The main window's command table. Each command family registers its
// handlers from its own source file with one static TBefehlsFamilie:
//
//     static const TBefehlsFamilie CDBefehle{{201, &Auswaehlen}, {202, &Hinzufuegen}};
//
// A command without a handler stays disabled in the menu and the toolbar.

#include <functional>
#include <initializer_list>

class THauptfenster;

using TBefehl = std::function<void(THauptfenster &)>;

struct TBefehlsEintrag
{
    int Id;
    TBefehl Ausfuehren;
};

class TBefehlsFamilie
{
public:
    TBefehlsFamilie(std::initializer_list<TBefehlsEintrag> Eintraege);
};

// The handler of a command, or null.
const TBefehl *FindeBefehl(int Id);
