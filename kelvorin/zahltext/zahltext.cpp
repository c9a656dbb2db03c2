#include "kelvorin/zahltext/zahltext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

std::string Kurz(std::string s)
{
    if (s.size() > KurzTextLaenge)
        s.resize(KurzTextLaenge);
    return s;
}

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string ZahlInString(double Zahl, std::uint8_t width, std::uint8_t decimals)
{
    const int d = decimals > 11 ? 11 : decimals;
    double wert = Zahl;
    const double faktor = std::pow(10.0, d);
    const double skaliert = Zahl * faktor;
    if (std::isfinite(skaliert) && std::fabs(skaliert) < 1e15) {
        const double gerundet = std::round(skaliert); // halves away from zero
        wert = gerundet == 0.0 ? 0.0 : gerundet / faktor;
    }
    char puffer[400];
    std::snprintf(puffer, sizeof puffer, "%*.*f", static_cast<int>(width), d, wert);
    return Kurz(puffer);
}

std::string GanzzahlInString(long long Zahl, std::uint8_t width)
{
    char text[GanzzahlTextPlatz];
    return std::string(text, GanzzahlInText(Zahl, width, text));
}

std::size_t GanzzahlInText(long long Zahl, std::uint8_t width, char *Ziel)
{
    char ziffern[24];
    const auto n = static_cast<std::size_t>(std::to_chars(ziffern, ziffern + sizeof ziffern, Zahl).ptr - ziffern);
    const std::size_t vorne = n < width ? width - n : 0;
    std::memset(Ziel, ' ', vorne);
    std::memcpy(Ziel + vorne, ziffern, n);
    return vorne + n;
}

double StringInZahl(std::string_view Text)
{
    const std::string s = RemoveSpaces(Text);
    std::size_t i = 0;
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negativ = s[i] == '-';
        ++i;
    }
    std::string zahl; // normalised for from_chars: no sign, digits before the point
    const std::size_t ganzAnfang = i;
    while (i < s.size() && IstZiffer(s[i]))
        ++i;
    zahl.assign(s, ganzAnfang, i - ganzAnfang);
    if (i < s.size() && s[i] == '.') {
        const std::size_t bruchAnfang = ++i;
        while (i < s.size() && IstZiffer(s[i]))
            ++i;
        if (i > bruchAnfang)
            zahl += '.' + s.substr(bruchAnfang, i - bruchAnfang);
    }
    if (zahl.empty())
        return 0.0; // nothing but a sign or a lone point
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegativ = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNegativ = s[j] == '-';
            ++j;
        }
        const std::size_t expAnfang = j;
        long exponent = 0;
        while (j < s.size() && IstZiffer(s[j])) {
            if (exponent < 1000)
                exponent = exponent * 10 + (s[j] - '0');
            ++j;
        }
        if (j > expAnfang && exponent <= 63)
            zahl += (expNegativ ? "e-" : "e") + std::to_string(exponent);
    }
    double wert = 0.0;
    std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    return negativ ? -wert : wert;
}

std::string StringUpCase(std::string_view Str)
{
    std::string r(Str.substr(0, KurzTextLaenge));
    for (char &c : r)
        c = UpCase(c);
    return r;
}

std::string RemoveSpaces(std::string_view Str)
{
    Str = Str.substr(0, KurzTextLaenge);
    const auto ende = Str.find_last_not_of(' ');
    if (ende == std::string_view::npos)
        return {};
    const auto anfang = Str.find_first_not_of(' ');
    return std::string(Str.substr(anfang, ende - anfang + 1));
}

std::string PrependZeros(std::string_view Text, std::uint8_t length)
{
    std::string r(Text);
    if (r.size() < length)
        r.insert(0, length - r.size(), '0');
    return Kurz(std::move(r));
}

std::string PrependSpaces(std::string_view Text, std::uint8_t length)
{
    std::string r(Text);
    if (r.size() < length)
        r.insert(0, length - r.size(), ' ');
    return Kurz(std::move(r));
}

std::string ReplaceSharpS(std::string_view Text)
{
    std::string r;
    ReplaceSharpS(Text, r);
    return r;
}

void ReplaceSharpS(std::string_view Text, std::string &Ziel)
{
    Ziel.clear();
    // Room for the text as it is; only an "ß" makes it grow.
    Ziel.reserve(std::min<std::size_t>(Text.size(), KurzTextLaenge));
    for (char c : Text) {
        if (static_cast<unsigned char>(c) == 0xDF)
            Ziel += "ss";
        else
            Ziel += c;
        if (Ziel.size() >= KurzTextLaenge)
            break;
    }
    if (Ziel.size() > KurzTextLaenge)
        Ziel.resize(KurzTextLaenge);
}

std::string RemoveUnderscoreWord(std::string_view Text)
{
    Text = Text.substr(0, KurzTextLaenge);
    if (!Text.empty() && Text.front() == '_') {
        const auto blank = Text.find(' ');
        if (blank != std::string_view::npos)
            return std::string(Text.substr(blank + 1));
    }
    return std::string(Text);
}
