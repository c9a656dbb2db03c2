#pragma once
// The value of each export field in a medium record and in a title record.

#include <cstdint>
#include <string>

class TCD;
class TLied;

// A dBase value: the member that the field's kind reads.
struct TDBaseWert
{
    std::int32_t Zahl = 0;    // db_LongInt
    std::uint8_t Logisch = 0; // db_Logical
    std::string Text;         // db_Char, Windows-1252
};

// Field i (1..15) of the medium record of CD, and of the title record of Lied.
TDBaseWert DBaseWert(int i, const TCD &CD);
TDBaseWert DBaseWert(int i, const TLied &Lied);

// Whether field i of a record of this kind comes from the record; the others
// (the title fields of a medium record and back) are the same in every record.
bool VomSatzAbhaengig(int i, bool IstTitel);

// The text of field i in a delimited line.
std::string AsciiText(int i, const TCD &CD);
std::string AsciiText(int i, const TLied &Lied);
