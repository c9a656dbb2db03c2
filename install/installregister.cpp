/*
 * Keeps a text file with one tab-separated line for each installation and each shared folder.
 * Eintragen reads it, merges the new entries and writes everything back through SchreibeRegister;
 * AndereInstallationen reads it afresh on every call. No state is held in memory between calls.
 */
#include "install/installregister.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <unistd.h>

#include "install/tinstallliste.h"
#include "model/tsicheredatei.h"

namespace {

// Skips a value already present, so installing twice into one folder leaves one entry, in the
// order of first entry.
void Einmal(std::vector<std::string> &Liste, const std::string &Wert)
{
    if (std::find(Liste.begin(), Liste.end(), Wert) == Liste.end())
        Liste.push_back(Wert);
}

} // namespace

std::string RegisterPfad(const std::string &Datenordner)
{
    return Datenordner + "/varelto/installationen.txt";
}

TRegister LiesRegister(const std::string &Pfad)
{
    TRegister r;
    std::ifstream datei(Pfad);
    std::string zeile;
    while (std::getline(datei, zeile)) {
        const std::size_t tab = zeile.find('\t');
        // Only an absolute path after the tab counts: "Ziel", tab, "/opt/v" has the tab at 4 and
        // the slash at 5. Other lines are skipped without an error.
        if (tab == std::string::npos || tab + 1 >= zeile.size() || zeile[tab + 1] != '/')
            continue;
        const std::string art = zeile.substr(0, tab);
        if (art == "Ziel")
            Einmal(r.Ziele, zeile.substr(tab + 1));
        else if (art == "Ordner")
            Einmal(r.Ordner, zeile.substr(tab + 1));
    }
    return r;
}

bool SchreibeRegister(const std::string &Pfad, const TRegister &Register, TFehler &Fehler)
{
    if (Register.Ziele.empty()) {
        // A register that is already gone counts as removed.
        if (unlink(Pfad.c_str()) == 0 || errno == ENOENT)
            return true;
        Fehler = SystemFehler(Pfad, errno);
        return false;
    }
    std::string text;
    for (const std::string &z : Register.Ziele)
        text += "Ziel\t" + z + "\n";
    for (const std::string &o : Register.Ordner)
        text += "Ordner\t" + o + "\n";
    TSichereDatei datei(Pfad);
    if (datei.Offen() && datei.Schreibe(text) && datei.Uebernehmen() == TErsetzungsFehler::Keiner)
        return true;
    // EIO stands in when the failed step left no error number, so the message still names a cause.
    Fehler = SystemFehler(Pfad, datei.Fehlernummer() ? datei.Fehlernummer() : EIO);
    return false;
}

bool Eintragen(
    const std::string &Pfad, const std::string &Ziel, const std::vector<std::string> &Ordner, TFehler &Fehler)
{
    TRegister r = LiesRegister(Pfad);
    if (!Ziel.empty())
        Einmal(r.Ziele, Ziel);
    // An entry ends at the line break, so a folder name containing one would not come back whole
    // from LiesRegister.
    for (const std::string &o : Ordner)
        if (o.find('\n') == std::string::npos)
            Einmal(r.Ordner, o);
    if (r.Ziele.empty())
        return true; // nothing to count yet
    return SchreibeRegister(Pfad, r, Fehler);
}

std::vector<std::string> AndereInstallationen(const std::string &Pfad, const std::string &Ziel)
{
    std::vector<std::string> andere;
    for (const std::string &z : LiesRegister(Pfad).Ziele)
        if (z != Ziel && TInstallListe::IstInstallation(z))
            andere.push_back(z);
    return andere;
}

void OrdnerEntfernen(std::vector<std::string> Ordner)
{
    // A subfolder's path is longer than its parent's, so sorting by length puts /a/b before /a.
    // rmdir refuses a folder that still has content, and its result is ignored on purpose: such a
    // folder stays.
    std::stable_sort(
        Ordner.begin(), Ordner.end(), [](const std::string &A, const std::string &B) { return A.size() > B.size(); });
    for (const std::string &o : Ordner)
        rmdir(o.c_str());
}
