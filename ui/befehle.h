#pragma once
// The main window's command table. Each command family registers its
// handlers from its own source file with one static TBefehlsFamilie:
//
//     static const TBefehlsFamilie CDBefehle{{Befehl::CDAuswaehlen, &Auswaehlen}, ...};
//
// A command without a handler stays disabled in the menu and the toolbar.
// One id has one handler: a second registration is refused.

#include <functional>
#include <initializer_list>
#include <vector>

#include "ui/befehlsids.h"

class QString;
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
    // Asserts that no id of Eintraege has a handler yet; without assertions
    // the first handler stays and the id is listed in DoppelteBefehle().
    TBefehlsFamilie(std::initializer_list<TBefehlsEintrag> Eintraege);
};

// Adds one handler; false (and the table unchanged) when Id has one already.
bool RegistriereBefehl(int Id, TBefehl Ausfuehren);
// The ids that a family tried to register a second time.
const std::vector<int> &DoppelteBefehle();

// The handler of a command, or null.
const TBefehl *FindeBefehl(int Id);

// True when the window has a current medium; else, after the beep, the
// message that one must be chosen first, under Titel.
bool HatAktuelleCD(THauptfenster &F, const QString &Titel);
