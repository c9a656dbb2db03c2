#include "install/tdateieintrag.h"

const char *const BibliotheksName = "libkelvorin.so.0";

std::vector<TDateiEintrag> Dateiliste()
{
    // The program's entry has the name the window gives as its desktop file,
    // so that a desktop matches the two.
    return {
        {"varelto", false, true, 1, "Varelto", true, false, "varelto"},
        {"varelto-install", false, false, 1, "", true, false, ""},
        {BibliotheksName, true, false, 1, "", false, false, ""},
        {"DEMO.CDs", false, false, 1, "", false, true, ""},
        {"README.TXT", false, true, 1, "Varelto: README.TXT", false, false, "varelto-readme"},
        {"HANDBUCH.RTF", false, true, 1, "Varelto: Online-Dokumentation", false, false, "varelto-handbuch"},
        {"varelto-cli", false, false, 1, "", true, false, ""},
    };
}
