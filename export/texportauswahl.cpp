#include "export/texportauswahl.h"

#include <algorithm>

TExportAuswahl TExportAuswahl::Alle(TExportFormat Format)
{
    TExportAuswahl a;
    a.Format = Format;
    a.Felder.fill(true);
    return a;
}

bool TExportAuswahl::TitelExportiert() const
{
    return std::any_of(Felder.begin() + (ErstesTitelFeld - 1), Felder.end(), [](bool b) { return b; });
}
