#pragma once
// The programs in PATH: symbolic links in ~/.local/bin (or /usr/local/bin
// for every user) to the installed programs. A file there that is not a
// link into a Varelto installation is the user's and stays.

#include <string>
#include <vector>

#include "install/installfehler.h"
#include "install/tinstallliste.h"

struct TPfadVerweise
{
    std::vector<std::string> Verknuepft; // the links that point at the target now
    std::vector<std::string> Fremd;      // foreign files left as they are
    bool ImSuchpfad = false;             // the folder is in $PATH
    TFehler Fehler;
};

// Links Ordner/Name to Ziel/Name for each of Namen; the links are entered in
// Liste (written into Ziel) before they are made, the folders made in the
// register (or, without one, in Liste). False when the folder or a link
// cannot be made.
bool ProgrammeVerknuepfen(const std::string &Ziel, const std::string &Ordner, const std::vector<std::string> &Namen,
    TInstallListe &Liste, const std::string &Register, TPfadVerweise &Ergebnis);

// Whether Ordner is one of $PATH's folders.
bool ImSuchpfad(const std::string &Ordner);
