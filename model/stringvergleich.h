#pragma once
// The collation of the collection's text keys.

#include <cstdint>
#include <string>
#include <string_view>

constexpr int StringsGleich = -2;

// "ß" -> "ss", capitals, blanks trimmed, a leading "_word " dropped.
std::string SortForm(std::string_view Text);
// -2 equal sort forms, -1 S1 first, 1 S1 after, in direction 1 (ascending)
// or 2 (descending).
int StringVergleich(std::string_view S1, std::string_view S2, std::uint8_t Richtung);
// The same on texts that are sort forms already: no text is built.
int SortFormVergleich(std::string_view A, std::string_view B, std::uint8_t Richtung);
