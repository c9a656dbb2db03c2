#pragma once
// The value of each export field in a medium record and in a title record.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

class TCD;
class TLied;
struct TMinSek;

// Where the values of one record are made, one at a time: each text is valid
// until the next value is asked for. A large export writes millions of values,
// so none of them may cost a heap call (the room grows once to the longest).
class TWertPuffer final
{
public:
    const char *Text(std::string_view Text)
    {
        m_text.assign(Text);
        return m_text.c_str();
    }
    const char *Ganzzahl(long Wert)
    {
        *std::to_chars(m_zahl, m_zahl + sizeof m_zahl - 1, Wert).ptr = '\0';
        return m_zahl;
    }
    const char *Zeit(const TMinSek &Wert);

private:
    std::string m_text;
    char m_zahl[24];
};

// A dBase value: the member that the field's kind reads.
struct TDBaseWert
{
    std::int32_t Zahl = 0;    // db_LongInt
    std::uint8_t Logisch = 0; // db_Logical
    const char *Text = "";    // db_Char, Windows-1252
};

// Field i (1..15) of the medium record of CD, and of the title record of Lied.
TDBaseWert DBaseWert(int i, const TCD &CD, TWertPuffer &Puffer);
TDBaseWert DBaseWert(int i, const TLied &Lied, TWertPuffer &Puffer);

// Whether field i of a record of this kind comes from the record; the others
// (the title fields of a medium record and back) are the same in every record.
bool VomSatzAbhaengig(int i, bool IstTitel);

// The text of field i in a delimited line.
const char *AsciiText(int i, const TCD &CD, TWertPuffer &Puffer);
const char *AsciiText(int i, const TLied &Lied, TWertPuffer &Puffer);
