#include "install/tdateieintrag.h"

const char *const BibliotheksName = "libkelvorin.so.0";

std::vector<TDateiEintrag> Dateiliste()
{
    return {
        {"varelto", false, true, 1, "Varelto", true, false, "varelto"},
        {"varelto-install", false, false, 1, "", true, false, ""},
        {BibliotheksName, true, false, 1, "", false, false, ""},
        {"DEMO.CDs", false, false, 1, "", false, true, ""},
        {"README.TXT", false, true, 1, "Varelto: README.TXT", false, false, "readme"},
        {"HANDBUCH.RTF", false, true, 1, "Varelto: Online-Dokumentation", false, false, "handbuch"},
        {"varelto-cli", false, false, 1, "", true, false, ""},
    };
}
