#pragma once
// The cover's texts: its info lines, its title lines and its messages
// (Windows-1252 bytes, as in the model).

#include <string>
#include <vector>

class TCD;
class TLied;

// "DOLBY B ein - Gesamtzeit:  90:00 Min - Spielzeit:  45:10 Min - Rest:  44:50 Min "
std::string CoverInfoZeile1(const TCD &CD);
// "Quelle: " and the source.
std::string CoverInfoZeile2(const TCD &CD);
// One line " 1. Titel - 3:05", or for mixed media " 1.) Titel" and "     Interpret - 3:05".
std::vector<std::string> CoverTitelZeilen(const TLied &Lied, bool Gemischt);

extern const char *const CoverCaption;
extern const char *const CoverKeinCoverText;
extern const char *const CoverZuSchmalText;
extern const char *const CoverZuKurzText;
