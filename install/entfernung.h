#pragma once
// The removal of an installation by its list of installed files: a file goes
// only while it still holds the installed bytes, a link only while it points
// where it was made to, a file shared with other installations only with the
// last of them, a folder only when it is empty. Files the user made or
// changed stay and are named. Nothing is removed unless every removal can
// be made; the list goes last, so a run that fails can be repeated.

#include <string>
#include <vector>

#include "install/installfehler.h"

enum class TEntfernErgebnis
{
    Entfernt,
    KeineInstallation, // Ziel holds no list of ours
    Unveraendert,      // a removal could not be made: nothing was removed
    Unvollstaendig,    // a removal failed on the way: the list stays for another run
};

struct TEntfernBericht
{
    std::vector<std::string> Geblieben; // the user's files that stay
    TFehler Fehler;
};

// Benutzerdateien: files of the user outside the target that stay and are
// named when they exist (WIN.INI).
TEntfernErgebnis EntferneInstallation(
    const std::string &Ziel, const std::vector<std::string> &Benutzerdateien, TEntfernBericht &Bericht);
