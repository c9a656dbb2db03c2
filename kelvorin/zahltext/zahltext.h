#pragma once
// Number and text helpers shared by the program, the library and the installer.
// Texts are Windows-1252 bytes; every result is cut to 255 characters.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr std::size_t KurzTextLaenge = 255;

namespace zahltext_intern {
// Capitals of the Windows-1252 letters; ß, ð, þ, œ and ž have none here.
constexpr std::array<unsigned char, 256> GrossTabelle()
{
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<unsigned char>(i);
    for (int c = 'a'; c <= 'z'; ++c)
        t[c] = static_cast<unsigned char>(c - 'a' + 'A');
    for (int c = 0xE0; c <= 0xEF; ++c) // à..ï
        t[c] = static_cast<unsigned char>(c - 0x20);
    for (int c = 0xF1; c <= 0xF6; ++c) // ñ..ö
        t[c] = static_cast<unsigned char>(c - 0x20);
    for (int c = 0xF8; c <= 0xFD; ++c) // ø..ý
        t[c] = static_cast<unsigned char>(c - 0x20);
    t[0xFF] = 0x9F; // ÿ -> Ÿ
    t[0x9A] = 0x8A; // š -> Š
    return t;
}

inline constexpr auto Gross = GrossTabelle();
} // namespace zahltext_intern

// Fixed-point text of Zahl, halves rounded away from zero, right-aligned in width.
std::string ZahlInString(double Zahl, std::uint8_t width, std::uint8_t decimals);
// What ZahlInString(Zahl, width, 0) gives for a whole number, without floating point.
std::string GanzzahlInString(long long Zahl, std::uint8_t width);
// The same into Ziel, which holds GanzzahlTextPlatz bytes; gives its length
// (no NUL is written). The writers format a number per value with it.
constexpr std::size_t GanzzahlTextPlatz = 256;
std::size_t GanzzahlInText(long long Zahl, std::uint8_t width, char *Ziel);
// Value of the longest leading part of Text that reads as a number; 0 if none.
double StringInZahl(std::string_view Text);
// Inline: the dBase writer upper-cases a field name per value.
inline char UpCase(char Ch)
{
    return static_cast<char>(zahltext_intern::Gross[static_cast<unsigned char>(Ch)]);
}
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
