#pragma once
// Codes of the kind of medium and of the noise reduction, with their short texts.

#include <cstdint>
#include <string>

constexpr std::uint8_t MinMedienart = 1;
constexpr std::uint8_t MaxMedienart = 10;
constexpr std::uint8_t MaxRauschCode = 3;

// True for the recordable kinds 4 to 7 (cassette, MiniDisc, DAT, DCC).
bool IstBespielbar(std::uint8_t Typ);
// "Single CD" .. "LP"; codes only a foreign file can hold give "unbekannt (N)".
std::string MedienartKurztext(std::uint8_t Typ);
// "Keine", "DOLBY", "DOLBY B", "DOLBY C".
std::string RauschKurztext(std::uint8_t NoiseRed);
