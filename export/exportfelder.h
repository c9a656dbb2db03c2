#pragma once
// The fifteen export fields: ten of the medium, five of its titles. The number
// i (1..15) links the check box 100 + i, the field name, its kind and length.

#include <array>
#include <cstdint>

#include "kelvorin/kelvorin.h"

constexpr int AnzahlExportFelder = 15;
// Fields 11..15 belong to the titles; choosing any of them exports titles.
constexpr int ErstesTitelFeld = 11;
// Check box of field i is ErsteFeldKnopfId - 1 + i.
constexpr int ErsteFeldKnopfId = 101;

struct TExportFeld
{
    const char *FeldName;
    std::uint8_t FeldArt; // db_Char, db_LongInt or db_Logical
    std::uint8_t FeldLaenge;
};

inline constexpr std::array<TExportFeld, AnzahlExportFelder> ExportFelder = {{
    {"Typ", db_LongInt, 10},
    {"CDZahl", db_LongInt, 10},
    {"CDTitel", db_Char, 100},
    {"CDInterpre", db_Char, 100},
    {"Bandlaenge", db_Char, 10},
    {"Spieldauer", db_Char, 10},
    {"Quelle", db_Char, 100},
    {"Noise_Red", db_Char, 10},
    {"Gemischt", db_Logical, 1},
    {"Kommentar", db_Char, 254},
    {"LiedTitel", db_Char, 100},
    {"LiedInterp", db_Char, 100},
    {"Dauer", db_Char, 10},
    {"Position", db_LongInt, 10},
    {"Lied_Komme", db_Char, 254},
}};

// The extra field that tells title records from medium records.
inline constexpr TExportFeld IstTitelFeld = {"IST_TITEL", db_Logical, 1};

// Field i, 1-based.
inline const TExportFeld &ExportFeld(int i)
{
    return ExportFelder[static_cast<std::size_t>(i - 1)];
}
