#pragma once
// The page fonts of one job, each fitted once.

#include <cstdint>
#include <map>
#include <tuple>

#include "kelvorin/kelvorin.h"

class TGeraet;
class TSeite;

// A page font's fitting depends only on the device and the page width, which
// stay the same for a job; a list of a thousand pages need not fit its fonts
// a thousand times. The fonts are the ones Seitenschrift would make.
class TSchriftVorrat
{
public:
    // A new font (the caller's, as from TSeite::Seitenschrift).
    KV_HFONT Seitenschrift(const TSeite &S, std::int32_t Faktor, std::uint8_t Italic);
    void Vergessen() { m_hoehen.clear(); }

private:
    std::map<std::tuple<const TGeraet *, int, std::int32_t, std::uint8_t>, std::int16_t> m_hoehen;
};
