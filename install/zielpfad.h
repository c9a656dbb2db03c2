#pragma once
// The target directory: a Windows-style text mapped to a folder of this
// machine, its checks, the creation of missing folders and the reading of
// a link.

#include <optional>
#include <string>
#include <vector>

#include "install/installfehler.h"

// What the user gets when nothing is entered.
extern const char *const StandardZiel;

enum class TZielFehler
{
    Keiner,
    Ungueltig,        // "..", a control character, $HOME or "/" itself, no usable $HOME, an unknown ~user
    AndereDateien,    // an existing folder that holds foreign files
    Quellverzeichnis, // the distribution folder itself
};

// Blanks around the text are dropped; "\" and "/" separate; empty means
// StandardZiel; a drive prefix or a relative path lies under Home, "~/..."
// too, "~name/..." under that user's home; an absolute path stays; empty and
// "." components and trailing separators are dropped. Grund, when given,
// gets why a text is refused.
std::optional<std::string> ZielAbbilden(
    const std::string &Eingabe, const std::string &Home, std::string *Grund = nullptr);

// The mapped target, or why it is refused (Fehler: the second line). An
// existing folder must be empty or hold an earlier installation (its list of
// installed files); staging folders that an interrupted run left are not
// counted. Quelle is the distribution folder, which is never a target.
TZielFehler PruefeZiel(
    const std::string &Eingabe, const std::string &Home, const std::string &Quelle, std::string &Ziel, TFehler &Fehler);

// Whether Pfad lies below Home (Home itself is no target).
bool LiegtUnter(const std::string &Pfad, const std::string &Home);

// Makes Pfad and every missing folder above it, top down; each folder made is
// appended to Angelegt, so that a failed run can take them away again.
bool VerzeichnisAnlegen(const std::string &Pfad, std::vector<std::string> &Angelegt, TFehler *Fehler = nullptr);
// Removes the folders of Angelegt, last first, as far as they are empty.
void VerzeichnisseEntfernen(const std::vector<std::string> &Angelegt);

// The text of the symbolic link Pfad; empty when it is none or cannot be read.
std::string Verweisziel(const std::string &Pfad);
