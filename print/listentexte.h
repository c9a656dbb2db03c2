#pragma once
// Texts of the list print commands (Windows-1252), shared by the window and varelto-cli.

#include <string>

#include "print/drucktexte.h"

class QString;

inline constexpr const char *ListeDruckenTitel = "CD Liste drucken";
inline constexpr const char *KeineSammlungText
    = "Es ist noch keine Sammlung angelegt worden, deshalb kann auch keine gedruckt werden.";
inline constexpr const char *OhneNamenText = "(Ohne Namen)";
inline constexpr const char *TitellisteDruckenTitel = "Titelliste drucken";
// The page layout value when WIN.INI holds none.
inline constexpr int StandardSeitenlayout = 139287;

// The collection's file name as the list prints it: "(Ohne Namen)" for none; a
// character Windows-1252 cannot hold becomes "?", since the name only labels
// the paper.
std::string DruckName(const QString &Dateiname);
