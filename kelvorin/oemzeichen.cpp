#include "oemzeichen.h"

#include <array>
#include <iconv.h>
#include <memory>

namespace kelvorin {

namespace {

struct IconvSchliessen
{
    void operator()(void *cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

// Asked of iconv once; every later conversion is a table look-up.
std::array<unsigned char, 256> BaueTabelle()
{
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 128; ++i)
        t[i] = static_cast<unsigned char>(i);
    for (int i = 128; i < 256; ++i)
        t[i] = OemErsatz;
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
        if (iconv(roh, &einZeiger, &einRest, &ausZeiger, &ausRest) != static_cast<std::size_t>(-1)
            && einRest == 0 && ausZeiger - aus == 1)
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

unsigned char AnsiInOem(unsigned char Ch)
{
    return Tabelle()[Ch];
}

void AnsiInOem(const char *Quelle, char *Ziel, std::size_t Anzahl)
{
    const auto &t = Tabelle();
    for (std::size_t i = 0; i < Anzahl; ++i)
        Ziel[i] = static_cast<char>(t[static_cast<unsigned char>(Quelle[i])]);
}

} // namespace kelvorin
