#pragma once
// The dialog driver under the names the export tests grew up with.

#include "tests/support/dialogtreiber.h"

namespace bedienung {

using TSchritt = TDialogAktion;
using TBediener = TDialogTreiber;
using ::Druecke;

inline TSchritt Ok()
{
    return Knopf(1);
}
inline TSchritt Abbruch()
{
    return Knopf(2);
}

} // namespace bedienung
