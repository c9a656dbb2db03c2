#pragma once
// The records of a CSV file (RFC 4180: fields in double quotes may hold the
// separator, line breaks and doubled quotes), read a block at a time. A
// record may not grow beyond a bound, so that a file without line ends, or
// with a quote that never closes, cannot take the memory.

#include <string>
#include <string_view>
#include <vector>

#include "import/tquelldatei.h"
#include "import/tquellstrom.h"

class TCsvZerleger final
{
public:
    static constexpr std::size_t StandardGrenze = std::size_t{1} << 20;
    static constexpr std::size_t MaxFelder = 4096;

    TCsvZerleger(TQuellDatei &Datei, char Trenner, std::size_t Grenze = StandardGrenze);

    // Before the first record only.
    void SetzeTrenner(char Trenner) { m_trenner = Trenner; }

    // The next record's fields, as bytes; false at the end of the file or on
    // a failure (Fehler()). A UTF-8 byte order mark at the start is passed over.
    bool Naechster(std::vector<std::string> &Felder);
    // The line on which the last record began (1 for the first).
    long Zeile() const { return m_zeileAnfang; }
    // Why the file cannot be read on (UTF-8), or empty.
    const std::string &Fehler() const { return m_fehler; }

private:
    bool Zeichen(char &C);

    std::string m_fehler; // before m_strom, which writes into it
    TQuellStrom m_strom;
    char m_trenner;
    std::size_t m_grenze;
    bool m_nachCR = false; // an LF right after a CR belongs to its line end
    long m_zeile = 1;
    long m_zeileAnfang = 1;
};

// The separator of a header line: the one of ",", ";" and TAB that splits
// it into the most fields outside quotes (a comma when none does).
char ErkenneTrenner(std::string_view Anfang);
