#pragma once
// One row of the built-in file table and the table itself, in copy order.

#include <cstdint>
#include <string>
#include <vector>

struct TDateiEintrag
{
    std::string Name;               // the same on the disk and in the destination
    bool SystemVerzeichnis = false; // into the system directory, replacing only an older copy
    bool ProgrammManager = false;   // gets an item in the menu group
    std::uint8_t Diskette = 1;
    std::string Beschreibung; // title of the menu item
    bool Programm = false;    // mode 0755 instead of 0644 (less umask)
    bool Behalten = false;    // an existing destination is the user's and stays
    std::string Menuedatei;   // the item's desktop entry: <Menuedatei>.desktop
};

// The system's Qt 6 takes the place of the custom-control library, so that
// row has no file here.
std::vector<TDateiEintrag> Dateiliste();

// The name of the library in the table; the target links it to the system copy.
extern const char *const BibliotheksName;
