#pragma once
// What the two list printouts share: the more-pages flag, the room tests of
// the page and the page fonts fitted once per job.

#include <cstdint>
#include <utility>

#include "print/tprintout.h"
#include "print/traumpruefung.h"
#include "print/tschriftvorrat.h"

class TListenDruck : public TPrintout
{
public:
    using TPrintout::TPrintout;

    // Returns the flag and clears it.
    bool HasNextPage(std::uint16_t) final { return std::exchange(m_weitereSeiten, false); }

protected:
    // A document begins: call from BeginDocument.
    void NeuesDokument()
    {
        m_weitereSeiten = false;
        m_schriften.Vergessen();
    }

    bool m_weitereSeiten = false;
    TRaumPruefung m_raum;
    mutable TSchriftVorrat m_schriften;
};
