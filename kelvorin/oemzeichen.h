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
// Converts up to the first NUL, at most Hoechstens bytes; gives their number.
// Inline, because the writers convert every value with it, and values are
// mostly a few bytes long: one pass beats finding the end first.
inline std::size_t AnsiInOemBisNull(const char *Quelle, char *Ziel, std::size_t Hoechstens)
{
    static const unsigned char *const t = OemTabelle();
    std::size_t i = 0;
    for (; i < Hoechstens && Quelle[i]; ++i)
        Ziel[i] = static_cast<char>(t[static_cast<unsigned char>(Quelle[i])]);
    return i;
}

} // namespace kelvorin
