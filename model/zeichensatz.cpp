#include "model/zeichensatz.h"

#include <cstdint>

namespace {
// Unicode of 0x80..0x9F; the unassigned five keep their C1 code.
constexpr char16_t Bereich80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void Utf8Anhaengen(std::string &Ziel, char32_t cp)
{
    if (cp < 0x80) {
        Ziel += static_cast<char>(cp);
    } else if (cp < 0x800) {
        Ziel += static_cast<char>(0xC0 | (cp >> 6));
        Ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        Ziel += static_cast<char>(0xE0 | (cp >> 12));
        Ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        Ziel += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at i; false for a malformed one.
bool Utf8Lesen(std::string_view s, std::size_t &i, char32_t &cp)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    int laenge;
    if (b0 < 0x80) {
        cp = b0;
        laenge = 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        cp = b0 & 0x1F;
        laenge = 2;
    } else if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0F;
        laenge = 3;
    } else if ((b0 & 0xF8) == 0xF0) {
        cp = b0 & 0x07;
        laenge = 4;
    } else {
        return false;
    }
    if (i + static_cast<std::size_t>(laenge) > s.size())
        return false;
    for (int k = 1; k < laenge; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kleinste[laenge] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    i += static_cast<std::size_t>(laenge);
    return true;
}
} // namespace

char16_t AnsiInUnicode(unsigned char Zeichen)
{
    return Zeichen >= 0x80 && Zeichen < 0xA0 ? Bereich80[Zeichen - 0x80] : Zeichen;
}

std::string AnsiInUtf8(std::string_view Ansi)
{
    std::string r;
    r.reserve(Ansi.size() + Ansi.size() / 8);
    for (char c : Ansi) {
        Utf8Anhaengen(r, AnsiInUnicode(static_cast<unsigned char>(c)));
    }
    return r;
}

int AnsiZeichen(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int k = 0; k < 32; ++k)
        if (Bereich80[k] == cp)
            return 0x80 + k;
    return -1;
}

std::optional<std::string> Utf8InAnsi(std::string_view Utf8, std::string *Zeichen)
{
    std::string r;
    r.reserve(Utf8.size());
    std::size_t i = 0;
    while (i < Utf8.size()) {
        const std::size_t anfang = i;
        char32_t cp = 0;
        if (!Utf8Lesen(Utf8, i, cp)) {
            if (Zeichen)
                *Zeichen = "\xEF\xBF\xBD";
            return std::nullopt;
        }
        const int a = AnsiZeichen(cp);
        if (a < 0) {
            if (Zeichen)
                *Zeichen = std::string(Utf8.substr(anfang, i - anfang));
            return std::nullopt;
        }
        r += static_cast<char>(a);
    }
    return r;
}

std::string ZeichenFehlerText(const std::string &ZeichenUtf8)
{
    return "Das Zeichen \xE2\x80\x9E" + ZeichenUtf8
        + "\xE2\x80\x9C kann nicht gespeichert werden: Die Sammlung kennt nur die Zeichen von Windows-1252 "
          "(westeurop\xC3\xA4isch).";
}
