#pragma once
// Room tests of a list printout's page.

#include <cstdint>

// On a page after the first that holds no unit yet, the next unit goes on
// even when it fails its room test, so paper too short for a single unit
// still ends the job. The first page has more pages after it to try.
class TRaumPruefung
{
public:
    void NeueSeite(std::uint16_t Seite) { m_leer = Seite > 1; }
    // True when the unit is printed; otherwise it waits for the next page.
    bool Passt(bool Raum, bool &WeitereSeiten)
    {
        if (Raum || m_leer)
            return true;
        WeitereSeiten = true;
        return false;
    }
    // A unit has been printed on this page.
    void Belegt() { m_leer = false; }

private:
    bool m_leer = false;
};
