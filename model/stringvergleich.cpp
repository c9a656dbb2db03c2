#include "model/stringvergleich.h"

#include <array>

#include "kelvorin/zahltext/zahltext.h"

namespace {

// Letters in the order of the ascending alphabet (Windows-1252), digits apart.
constexpr unsigned char Buchstaben[] = {'A', 0xC4, 0xC5, 0xC6, 0xC3, 0xC2, 0xC1, 0xC0, 'B', 'C', 0xC7, 'D', 'E', 0xC8,
    0xC9, 0xCA, 0xCB, 'F', 'G', 'H', 'I', 0xCC, 0xCD, 0xCE, 0xCF, 'J', 'K', 'L', 'M', 'N', 'O', 0xD6, 0xD5, 0xD4, 0xD3,
    0xD2, 0xD8, 'P', 'Q', 'R', 'S', 0x8A, 'T', 'U', 0xDC, 0xDB, 0xDA, 0xD9, 'V', 'W', 'X', 'Y', 0x9F, 'Z'};
constexpr int AnzahlBuchstaben = sizeof Buchstaben;
static_assert(AnzahlBuchstaben == 54);

struct TRangTabellen
{
    std::array<std::uint8_t, 256> Auf{};
    std::array<std::uint8_t, 256> Ab{};
};

// Rank 1..64 in each alphabet; 0 for a character in neither.
constexpr TRangTabellen BaueRaenge()
{
    TRangTabellen t{};
    for (int i = 0; i < AnzahlBuchstaben; ++i) {
        t.Auf[Buchstaben[i]] = static_cast<std::uint8_t>(i + 1);
        t.Ab[Buchstaben[i]] = static_cast<std::uint8_t>(AnzahlBuchstaben - i);
    }
    for (int z = 0; z < 10; ++z) {
        t.Auf['0' + z] = static_cast<std::uint8_t>(AnzahlBuchstaben + 1 + z);
        t.Ab['0' + z] = static_cast<std::uint8_t>(AnzahlBuchstaben + 10 - z);
    }
    return t;
}

constexpr TRangTabellen Raenge = BaueRaenge();

} // namespace

namespace {
std::string_view OhneRandBlanks(std::string_view Text)
{
    const auto ende = Text.find_last_not_of(' ');
    if (ende == std::string_view::npos)
        return {};
    const auto anfang = Text.find_first_not_of(' ');
    return Text.substr(anfang, ende - anfang + 1);
}
} // namespace

// In one buffer what RemoveSpaces(RemoveUnderscoreWord(RemoveSpaces(
// StringUpCase(ReplaceSharpS(Text))))) gives: a re-sort makes one per text.
std::string SortForm(std::string_view Text)
{
    std::string r;
    const std::string_view form = SortForm(Text, r);
    return std::string(form);
}

std::string_view SortForm(std::string_view Text, std::string &Ziel)
{
    Ziel.resize(KurzTextLaenge);
    const std::string_view v = SortForm(Text, Ziel.data());
    if (v.empty()) {
        Ziel.clear();
        return {};
    }
    const auto ab = static_cast<std::size_t>(v.data() - Ziel.data());
    Ziel.resize(ab + v.size());
    return std::string_view(Ziel).substr(ab);
}

std::string_view SortForm(std::string_view Text, char *Ziel)
{
    // Capitals from the library's own table, looked up once; one pass
    // replaces "ß" and upper-cases, as far as the text's room allows.
    static const std::array<char, 256> gross = [] {
        std::array<char, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[static_cast<std::size_t>(c)] = UpCase(static_cast<char>(c));
        return t;
    }();
    std::size_t n = 0;
    for (const char c : Text) {
        if (static_cast<unsigned char>(c) == 0xDF) {
            Ziel[n++] = gross['s'];
            if (n < KurzTextLaenge)
                Ziel[n++] = gross['s'];
        } else {
            Ziel[n++] = gross[static_cast<unsigned char>(c)];
        }
        if (n >= KurzTextLaenge)
            break;
    }
    std::string_view v = OhneRandBlanks(std::string_view(Ziel, n));
    if (!v.empty() && v.front() == '_') {
        const auto blank = v.find(' ');
        if (blank != std::string_view::npos)
            v = OhneRandBlanks(v.substr(blank + 1));
    }
    return v;
}

int StringVergleich(std::string_view S1, std::string_view S2, std::uint8_t Richtung)
{
    return SortFormVergleich(SortForm(S1), SortForm(S2), Richtung);
}

int SortFormVergleich(std::string_view a, std::string_view b, std::uint8_t Richtung)
{
    if (a == b)
        return StringsGleich;
    const int r = RangVergleich(a, b, Richtung);
    if (r != StringsGleich)
        return r;
    return Richtung == 2 ? 1 : -1;
}

int RangVergleich(std::string_view a, std::string_view b, std::uint8_t Richtung)
{
    const auto &rang = Richtung == 2 ? Raenge.Ab : Raenge.Auf;
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int ra = rang[static_cast<unsigned char>(a[i])];
        const int rb = rang[static_cast<unsigned char>(b[i])];
        if (ra != rb)
            return ra > rb ? 1 : -1;
    }
    if (a.size() == b.size())
        return StringsGleich;
    if (Richtung == 2)
        return a.size() > b.size() ? -1 : 1;
    return a.size() > b.size() ? 1 : -1;
}

std::uint64_t RangPraefix(std::string_view Form, std::uint8_t Richtung)
{
    const auto &rang = Richtung == 2 ? Raenge.Ab : Raenge.Auf;
    // A character counts its rank plus one; the end of the text comes before
    // every character in direction 1 and after every one in direction 2, as
    // the shorter of two texts does there.
    const std::uint64_t ende = Richtung == 2 ? 0xFF : 0;
    std::uint64_t p = 0;
    for (std::size_t i = 0; i < 8; ++i)
        p = p << 8 | (i < Form.size() ? rang[static_cast<unsigned char>(Form[i])] + 1u : ende);
    return p;
}
