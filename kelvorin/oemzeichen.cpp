#include "kelvorin/oemzeichen.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <memory>

namespace kelvorin {

namespace {

struct IconvSchliessen
{
    void operator()(void *cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

// The nearest OEM character for the Windows-1252 characters that CP850 lacks.
// Not iconv's transliteration: what it yields depends on the caller's locale
// (in the C locale Š, Ž and Ÿ become "?"), and it turns the low quotes into
// commas; an export must not change with the user's settings.
struct TNaeherung
{
    unsigned char Ansi;
    char Oem;
};
constexpr TNaeherung Naeherungen[] = {
    {0x80, 'E'},  // €
    {0x82, '\''}, // ‚
    {0x84, '"'},  // „
    {0x85, '.'},  // …
    {0x86, '+'},  // †
    {0x87, '+'},  // ‡
    {0x88, '^'},  // ˆ
    {0x89, '%'},  // ‰
    {0x8A, 'S'},  // Š
    {0x8B, '<'},  // ‹
    {0x8C, 'O'},  // Œ
    {0x8E, 'Z'},  // Ž
    {0x91, '\''}, // ‘
    {0x92, '\''}, // ’
    {0x93, '"'},  // “
    {0x94, '"'},  // ”
    {0x95, 'o'},  // •
    {0x96, '-'},  // –
    {0x97, '-'},  // —
    {0x98, '~'},  // ˜
    {0x9A, 's'},  // š
    {0x9B, '>'},  // ›
    {0x9C, 'o'},  // œ
    {0x9E, 'z'},  // ž
    {0x9F, 'Y'},  // Ÿ
    // ™ keeps the substitute: no single character comes near it.
};

// Asked of iconv once; every later conversion is a table look-up.
std::array<unsigned char, 256> BaueTabelle()
{
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 128; ++i)
        t[i] = static_cast<unsigned char>(i);
    for (int i = 128; i < 256; ++i)
        t[i] = OemErsatz;
    for (const TNaeherung &n : Naeherungen)
        t[n.Ansi] = static_cast<unsigned char>(n.Oem);
    const iconv_t roh = iconv_open("CP850", "CP1252");
    if (roh == reinterpret_cast<iconv_t>(-1))
        return t;
    const std::unique_ptr<void, IconvSchliessen> cd(roh);
    for (int i = 128; i < 256; ++i) {
        char ein = static_cast<char>(i);
        char aus[8];
        char *einZeiger = &ein;
        char *ausZeiger = aus;
        std::size_t einRest = 1;
        std::size_t ausRest = sizeof aus;
        iconv(roh, nullptr, nullptr, nullptr, nullptr);
        if (iconv(roh, &einZeiger, &einRest, &ausZeiger, &ausRest) != static_cast<std::size_t>(-1) && einRest == 0
            && ausZeiger - aus == 1)
            t[i] = static_cast<unsigned char>(aus[0]);
    }
    return t;
}

const std::array<unsigned char, 256> &Tabelle()
{
    static const std::array<unsigned char, 256> tabelle = BaueTabelle();
    return tabelle;
}

} // namespace

const unsigned char *OemTabelle()
{
    return Tabelle().data();
}

unsigned char AnsiInOem(unsigned char Ch)
{
    return Tabelle()[Ch];
}

} // namespace kelvorin
