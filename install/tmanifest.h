#pragma once
// The distribution folder's manifest (written by the dist target): the size
// and SHA-256 of every file as it must arrive, whether it is stored
// compressed, and the libraries and Qt modules the programs need with the
// Debian package of each.

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

#include "install/installfehler.h"

struct TManifestDatei
{
    std::string Sha256;
    off_t Groesse = 0;
    bool Szdd = false;
};

struct TVoraussetzung
{
    std::string Name;  // a library's soname, or a module's path below Qt's plugin folder
    std::string Paket; // the Debian package that brings it
    bool Modul = false;
};

class TManifest
{
public:
    static const char *const Dateiname;

    // Reads Ordner/Dateiname; false (Fehler set) when it is missing or damaged.
    bool Lies(const std::string &Ordner, TFehler &Fehler);
    const TManifestDatei *Datei(const std::string &Name) const;
    const std::vector<TVoraussetzung> &Voraussetzungen() const { return m_voraussetzungen; }

private:
    std::map<std::string, TManifestDatei> m_dateien;
    std::vector<TVoraussetzung> m_voraussetzungen;
};
