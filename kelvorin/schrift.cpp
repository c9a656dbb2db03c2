// SELECTTHERIGHTFONT: the font fitting of every printout.

#include <cstdint>
#include <cstring>

#include "kelvorin/kelvorin.h"

namespace {

// Texts past this length do not fit a 16-bit count.
constexpr std::size_t LaengeHoechstens = 32767;

// 64 bits wide, so that a 32-bit extent times the 32-bit Faktor cannot overflow.
struct TMass
{
    std::int64_t Breite = 0;
    std::int64_t Hoehe = 0;
};

TMass Miss(KV_DC &DC, const char *Text)
{
    std::int32_t breite = 0;
    std::int32_t hoehe = 0;
    const std::size_t laenge = strnlen(Text, LaengeHoechstens);
    DC.GetTextExtent(DC.Context, Text, static_cast<std::int32_t>(laenge), &breite, &hoehe);
    return {breite, hoehe};
}

// The next height of a font that is too large: half of it or one less, never
// below 1.
std::int16_t Kleiner(std::int16_t Hoehe, bool Halbieren)
{
    const int neu = Halbieren ? Hoehe / 2 : Hoehe - 1;
    return static_cast<std::int16_t>(neu < 1 ? 1 : neu);
}

} // namespace

// Tries fonts in a loop: create, select, measure, restore, delete. Only the height changes between
// passes, and it drops each time until both limits are met or it reaches 1, so the loop ends. A
// missing callback gives 0 and leaves *NewHeight untouched.
extern "C" KV_HFONT SELECTTHERIGHTFONT(KV_DC *DC, int16_t Height, int16_t Width, int16_t Escapement,
    int16_t Orientation, int16_t Weight, uint8_t Italic, uint8_t Underline, uint8_t StrikeOut, uint8_t CharSet,
    uint8_t OutputPrecision, uint8_t ClipPrecision, uint8_t Quality, uint8_t PitchAndFamily, const char *Text1,
    const char *Text2, uint16_t HR, uint16_t VR, int32_t Faktor, int16_t *NewHeight)
{
    if (!DC || !DC->CreateFont || !DC->SelectObject || !DC->DeleteObject || !DC->GetTextExtent)
        return 0;
    if (!Text1)
        Text1 = "";
    const bool zweiter = Text2 && *Text2;
    KV_LOGFONT schrift = {Height < 1 ? static_cast<int16_t>(1) : Height, Width, Escapement, Orientation, Weight, Italic,
        Underline, StrikeOut, CharSet, OutputPrecision, ClipPrecision, Quality, PitchAndFamily};
    const std::int64_t breiteErlaubt = HR;
    const std::int64_t hoeheErlaubt = VR;

    bool fertig = false;
    while (!fertig) {
        const KV_HFONT kandidat = DC->CreateFont(DC->Context, &schrift);
        const KV_HFONT alt = DC->SelectObject(DC->Context, kandidat);
        const TMass erstes = Miss(*DC, Text1);
        const TMass anderes = zweiter ? Miss(*DC, Text2) : TMass{};
        std::int64_t j = erstes.Breite * Faktor;
        if (zweiter && j < anderes.Breite * Faktor)
            j = anderes.Breite * Faktor;
        // Width is settled before height is looked at. Twice the allowed width or more halves the
        // font, less takes one step: with HR 100 and height 40, a width of 200 leads to 20, 199 to
        // 39.
        if (breiteErlaubt < j) {
            if (schrift.Height <= 1)
                fertig = true;
            else
                schrift.Height = Kleiner(schrift.Height, j >= 2 * breiteErlaubt);
        } else {
            j = erstes.Hoehe;
            if (zweiter && anderes.Hoehe > j)
                j = anderes.Hoehe;
            // Exactly double the allowed height still takes a single step, unlike the width: with
            // VR 50, 100 steps and 101 halves.
            if (hoeheErlaubt < j && schrift.Height > 1)
                schrift.Height = Kleiner(schrift.Height, j > 2 * hoeheErlaubt);
            else
                fertig = true;
        }
        // The old font goes back first, so the candidate is no longer selected when it is deleted.
        DC->SelectObject(DC->Context, alt);
        DC->DeleteObject(DC->Context, kandidat);
    }
    if (NewHeight)
        *NewHeight = schrift.Height;
    // Made afresh, since the loop deleted its candidate of this height.
    return DC->CreateFont(DC->Context, &schrift);
}
