#pragma once
// Number and text helpers shared by the program, the library and the installer.
// Texts are Windows-1252 bytes; every result is cut to 255 characters.

#include <cstdint>
#include <string>
#include <string_view>

constexpr std::size_t KurzTextLaenge = 255;

// Fixed-point text of Zahl, halves rounded away from zero, right-aligned in width.
std::string ZahlInString(double Zahl, std::uint8_t width, std::uint8_t decimals);
// What ZahlInString(Zahl, width, 0) gives for a whole number, without floating point.
std::string GanzzahlInString(long long Zahl, std::uint8_t width);
// Value of the longest leading part of Text that reads as a number; 0 if none.
double StringInZahl(std::string_view Text);
char UpCase(char Ch);
std::string StringUpCase(std::string_view Str);
// Removes trailing, then leading blanks (0x20 only).
std::string RemoveSpaces(std::string_view Str);
std::string PrependZeros(std::string_view Text, std::uint8_t length);
std::string PrependSpaces(std::string_view Text, std::uint8_t length);
std::string ReplaceSharpS(std::string_view Text);
// The same into Ziel, whose room is reused.
void ReplaceSharpS(std::string_view Text, std::string &Ziel);
// "_Die Rosen" -> "Rosen": a leading word marked with "_" does not count.
std::string RemoveUnderscoreWord(std::string_view Text);
