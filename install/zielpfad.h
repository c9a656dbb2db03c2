#pragma once
// The target directory: a Windows-style text mapped to a folder of this
// machine, its checks, and the creation of missing folders.

#include <optional>
#include <string>
#include <vector>

// What the user gets when nothing is entered.
extern const char *const StandardZiel;

enum class TZielFehler
{
    Keiner,
    Ungueltig,     // "..", a control character, $HOME or "/" itself, no usable $HOME
    AndereDateien, // an existing folder that holds foreign files
};

// "\" and "/" separate; empty means StandardZiel; a drive prefix or a
// relative path lies under Home, "~/..." too; an absolute path stays;
// empty and "." components and trailing separators are dropped.
std::optional<std::string> ZielAbbilden(const std::string &Eingabe, const std::string &Home);

// The mapped target, or why it is refused. An existing folder must be empty
// or hold a file "varelto" (an earlier installation).
TZielFehler PruefeZiel(const std::string &Eingabe, const std::string &Home, std::string &Ziel);

// Makes Pfad and every missing folder above it, top down; each folder made is
// appended to Angelegt, so that a failed run can take them away again.
bool VerzeichnisAnlegen(const std::string &Pfad, std::vector<std::string> &Angelegt);
// Removes the folders of Angelegt, last first, as far as they are empty.
void VerzeichnisseEntfernen(const std::vector<std::string> &Angelegt);
