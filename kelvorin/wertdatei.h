#pragma once
// The value file that both readers write: tagged items, no header.

#include "kelvorin/kelvorin.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvorin {

// Longest text an item holds; with its NUL it fills the size byte.
constexpr std::size_t WertTextLaenge = 254;

// A fresh, private "KELV..." file in the temporary directory, bound to TmpF
// and open for writing; 0 or errno.
int ErzeugeWertdatei(TDatei &TmpF);

// The 6-byte real of the value file; out of its range clamped to the largest
// magnitude, below it zero.
std::array<std::uint8_t, 6> InReal48(double Wert);

// A text item: at most WertTextLaenge bytes plus NUL; 0 or errno.
std::int16_t TextEintrag(TDatei &TmpF, std::uint8_t FeldNummer, std::uint8_t FeldArt, std::string_view Text);

} // namespace kelvorin
