#pragma once
// A TQuellDatei byte by byte, the next block read when one is used up: what
// the CSV and the JSON reader take their bytes from.

#include <string>
#include <string_view>

#include "import/tquelldatei.h"

class TQuellStrom final
{
public:
    // A read error goes into Fehler, unless that already says why the
    // reading stopped. OhneBom passes over a UTF-8 byte order mark at the start.
    TQuellStrom(TQuellDatei &Datei, std::string &Fehler, bool OhneBom = false)
        : m_datei(Datei), m_fehler(Fehler), m_anfang(OhneBom)
    {
    }
    // It writes into its owner's Fehler: a copy would write into the original's.
    TQuellStrom(const TQuellStrom &) = delete;
    TQuellStrom &operator=(const TQuellStrom &) = delete;

    // The next byte, not taken; false at the end of the file and after a
    // read error.
    bool Sieh(char &C)
    {
        if (m_pos >= m_block.size() && !Lade())
            return false;
        C = m_block[m_pos];
        return true;
    }
    // Takes the byte Sieh gave.
    void Weiter() { ++m_pos; }

private:
    bool Lade();

    TQuellDatei &m_datei;
    std::string &m_fehler;
    std::string_view m_block;
    std::size_t m_pos = 0;
    bool m_ende = false;
    bool m_anfang;
};
