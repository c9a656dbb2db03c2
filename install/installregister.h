#pragma once
// The register of the installations that share one library folder, one file
// type, one set of icons and the desktop's folders: which installations
// there are, and which of the shared folders they made. A shared file goes
// with the last installation that is removed, and the folders with it.

#include <string>
#include <vector>

#include "install/installfehler.h"

struct TRegister
{
    std::vector<std::string> Ziele;
    std::vector<std::string> Ordner; // shared folders an installation made
};

// <Datenordner>/varelto/installationen.txt
std::string RegisterPfad(const std::string &Datenordner);

TRegister LiesRegister(const std::string &Pfad);
// Replaces the register; one without installations is removed.
bool SchreibeRegister(const std::string &Pfad, const TRegister &Register, TFehler &Fehler);
// Enters Ziel (unless empty) and the folders made.
bool Eintragen(
    const std::string &Pfad, const std::string &Ziel, const std::vector<std::string> &Ordner, TFehler &Fehler);

// The registered installations other than Ziel that still exist.
std::vector<std::string> AndereInstallationen(const std::string &Pfad, const std::string &Ziel);

// Removes the folders of Ordner that are empty, the deepest first.
void OrdnerEntfernen(std::vector<std::string> Ordner);
