#pragma once
// The pieces of a JSON text (RFC 8259), read a block at a time: strings into
// Windows-1252, whole numbers, true and false. Every piece is bounded, so
// that a damaged file cannot take the memory.

#include <cstdint>
#include <string>

#include "import/tquelldatei.h"
#include "import/tquellstrom.h"

class TJsonZerleger final
{
public:
    static constexpr std::size_t MaxText = 10001; // what a collection's text holds

    explicit TJsonZerleger(TQuellDatei &Datei) : m_strom(Datei, m_fehler) {}

    // The next character after white space, not taken; 0 at the end.
    char Naechstes();
    // Takes Zeichen (after white space); false, with the failure, otherwise.
    bool Erwarte(char Zeichen);
    // A string into Windows-1252. A character it cannot hold does not fail
    // the reading: Unmoeglich then holds the first such one (UTF-8).
    bool Text(std::string &Ansi, std::string &Unmoeglich);
    // A whole number (no fraction, no exponent) within Min..Max.
    bool Zahl(long long Min, long long Max, long long &Wert);
    // true or false.
    bool Wahrheit(bool &Wert);
    // Nothing but white space is left.
    bool AmEnde();

    // Why the text cannot be read (UTF-8), with the line; empty while it can.
    const std::string &Fehler() const { return m_fehler; }
    bool Scheitere(const std::string &Grund);

private:
    bool Zeichen(char &C);
    bool Sieh(char &C) { return m_strom.Sieh(C); }

    std::string m_fehler; // before m_strom, which writes into it
    TQuellStrom m_strom;
    long m_zeile = 1;
};
