#pragma once
// Windows-1252 to the OEM code page 850, byte for byte.

#include <cstddef>

namespace kelvorin {

// What a character without an OEM form or a near one becomes, so fixed widths
// never shift.
constexpr unsigned char OemErsatz = '?';

unsigned char AnsiInOem(unsigned char Ch);
// The whole table, for loops that convert byte by byte.
const unsigned char *OemTabelle();
// Converts Anzahl bytes from Quelle to Ziel (which may be the same).
void AnsiInOem(const char *Quelle, char *Ziel, std::size_t Anzahl);
// Converts up to the first NUL, at most Hoechstens bytes; gives their number.
std::size_t AnsiInOemBisNull(const char *Quelle, char *Ziel, std::size_t Hoechstens);

} // namespace kelvorin
