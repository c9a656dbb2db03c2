#pragma once
// The collation of the collection's text keys.

#include <cstdint>
#include <string>
#include <string_view>

constexpr int StringsGleich = -2;

// "ß" -> "ss", capitals, blanks trimmed, a leading "_word " dropped.
std::string SortForm(std::string_view Text);
// The same into Ziel, whose room is reused; the view is into Ziel.
std::string_view SortForm(std::string_view Text, std::string &Ziel);
// The same into Ziel, room for KurzTextLaenge characters; the view is into Ziel.
std::string_view SortForm(std::string_view Text, char *Ziel);
// -2 equal sort forms, -1 S1 first, 1 S1 after, in direction 1 (ascending)
// or 2 (descending).
int StringVergleich(std::string_view S1, std::string_view S2, std::uint8_t Richtung);
// The same on texts that are sort forms already: no text is built.
int SortFormVergleich(std::string_view A, std::string_view B, std::uint8_t Richtung);
// As SortFormVergleich, except that two sort forms of one length whose
// characters rank alike throughout tie even when they differ (there the
// collation says -1 both ways, in direction 2 1 both ways). Without that
// exception the ranks give a plain order, fit for a sort.
int RangVergleich(std::string_view A, std::string_view B, std::uint8_t Richtung);
// The first eight characters of a sort form as one number: where the numbers
// of two forms differ they order as RangVergleich does; equal numbers leave it
// to RangVergleich. A sort compares numbers side by side instead of texts.
std::uint64_t RangPraefix(std::string_view Form, std::uint8_t Richtung);
