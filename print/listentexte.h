#pragma once
// Texts of the list print commands (Windows-1252), shared by the window and varelto-cli.

#include "drucktexte.h"

inline constexpr const char *ListeDruckenTitel = "CD Liste drucken";
inline constexpr const char *KeineSammlungText =
    "Es ist noch keine Sammlung angelegt worden, deshalb kann auch keine gedruckt werden.";
inline constexpr const char *OhneNamenText = "(Ohne Namen)";
inline constexpr const char *TitellisteDruckenTitel = "Titelliste drucken";
// The page layout value when WIN.INI holds none.
inline constexpr int StandardSeitenlayout = 139287;
