#include "install/zielpfad.h"

#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "install/tinstallliste.h"
#include "install/tstagingordner.h"

const char *const StandardZiel = "C:\\VARELTO";

namespace {

bool HatSteuerzeichen(const std::string &Text)
{
    for (unsigned char c : Text)
        if (c < 0x20 || c == 0x7F)
            return true;
    return false;
}

std::string OhneEndtrenner(std::string Pfad)
{
    while (Pfad.size() > 1 && Pfad.back() == '/')
        Pfad.pop_back();
    return Pfad;
}

std::string OhneRandLeerzeichen(const std::string &Text)
{
    const std::size_t anfang = Text.find_first_not_of(" \t");
    if (anfang == std::string::npos)
        return {};
    return Text.substr(anfang, Text.find_last_not_of(" \t") - anfang + 1);
}

// The home folder of the user Name, empty when there is none.
std::string HomeVon(const std::string &Name)
{
    struct passwd eintrag;
    struct passwd *gefunden = nullptr;
    std::string puffer(16384, '\0');
    if (getpwnam_r(Name.c_str(), &eintrag, puffer.data(), puffer.size(), &gefunden) != 0 || !gefunden
        || !gefunden->pw_dir)
        return {};
    return gefunden->pw_dir;
}

bool Setze(std::string *Grund, const std::string &Text)
{
    if (Grund)
        *Grund = Text;
    return false;
}

enum class TBelegung
{
    Frei,
    Installation,
    Fremd,
};

TBelegung Belegung(const std::string &Ordner, TFehler &Fehler)
{
    DIR *d = opendir(Ordner.c_str());
    if (!d)
        return TBelegung::Frei; // missing or no folder: the creation decides
    // Only the list of an earlier installation makes a folder one; a file
    // named like a program of ours proves nothing.
    const bool installation = TInstallListe::IstInstallation(Ordner);
    TBelegung ergebnis = installation ? TBelegung::Installation : TBelegung::Frei;
    while (ergebnis != TBelegung::Fremd) {
        const dirent *e = readdir(d);
        if (!e)
            break;
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string pfad = Ordner + "/" + name;
        const TStagingOrdner::TZustand zustand = TStagingOrdner::Pruefe(pfad);
        if (zustand == TStagingOrdner::TZustand::InGebrauch) {
            Fehler = {pfad, "Gerade installiert ein anderer Lauf in dieses Verzeichnis."};
            ergebnis = TBelegung::Fremd;
        } else if (zustand == TStagingOrdner::TZustand::Fremd && !installation) {
            Fehler = {pfad, "Gehört zu keiner Varelto-Installation."};
            ergebnis = TBelegung::Fremd;
        }
        // An orphaned staging folder is removed before the run starts.
    }
    closedir(d);
    return ergebnis;
}

} // namespace

std::optional<std::string> ZielAbbilden(const std::string &Eingabe, const std::string &HomeRoh, std::string *Grund)
{
    const std::string home = OhneEndtrenner(HomeRoh);
    if (home.empty())
        return Setze(Grund, "Die Umgebungsvariable HOME ist nicht gesetzt."), std::nullopt;
    if (home.front() != '/' || HatSteuerzeichen(home))
        return Setze(Grund, "Die Umgebungsvariable HOME nennt kein absolutes Verzeichnis: " + HomeRoh), std::nullopt;

    std::string text = OhneRandLeerzeichen(Eingabe);
    if (HatSteuerzeichen(text))
        return Setze(Grund, "Der Name enthält ein Steuerzeichen."), std::nullopt;
    if (text.empty())
        text = StandardZiel;
    for (char &c : text)
        if (c == '\\')
            c = '/';

    std::string basis;
    std::string rest;
    // The home folder that the target may not be itself.
    std::string homeDesZiels = home;
    if (text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':') {
        basis = home; // C:\VARELTO and C:PROG alike
        rest = text.substr(2);
    } else if (text[0] == '~') {
        const std::size_t trenner = text.find('/');
        const std::string name = text.substr(1, trenner == std::string::npos ? std::string::npos : trenner - 1);
        if (!name.empty()) {
            homeDesZiels = OhneEndtrenner(HomeVon(name));
            if (homeDesZiels.empty() || homeDesZiels.front() != '/')
                return Setze(Grund, "Einen Benutzer \"" + name + "\" gibt es auf diesem Rechner nicht."), std::nullopt;
        }
        basis = homeDesZiels;
        rest = trenner == std::string::npos ? std::string() : text.substr(trenner);
    } else if (text.front() == '/') {
        rest = text;
    } else {
        basis = home;
        rest = text;
    }

    std::string pfad = basis == "/" ? std::string() : basis;
    std::size_t pos = 0;
    while (pos <= rest.size()) {
        std::size_t ende = rest.find('/', pos);
        if (ende == std::string::npos)
            ende = rest.size();
        const std::string teil = rest.substr(pos, ende - pos);
        pos = ende + 1;
        if (teil.empty() || teil == ".")
            continue;
        if (teil == "..")
            return Setze(Grund, "\"..\" ist in einem Zielverzeichnis nicht erlaubt."), std::nullopt;
        pfad += '/';
        pfad += teil;
    }
    if (pfad.empty())
        return Setze(Grund, "Das Wurzelverzeichnis \"/\" ist kein Zielverzeichnis."), std::nullopt;
    if (pfad == home || pfad == homeDesZiels)
        return Setze(Grund, "Das Benutzerverzeichnis " + pfad + " selbst ist kein Zielverzeichnis."), std::nullopt;
    return pfad;
}

bool LiegtUnter(const std::string &Pfad, const std::string &Home)
{
    const std::string home = OhneEndtrenner(Home);
    if (home.empty())
        return false;
    if (home == "/")
        return Pfad.size() > 1 && Pfad[0] == '/';
    return Pfad.size() > home.size() && Pfad.compare(0, home.size(), home) == 0 && Pfad[home.size()] == '/';
}

TZielFehler PruefeZiel(
    const std::string &Eingabe, const std::string &Home, const std::string &Quelle, std::string &Ziel, TFehler &Fehler)
{
    Fehler = {};
    std::string grund;
    const auto pfad = ZielAbbilden(Eingabe, Home, &grund);
    if (!pfad) {
        Fehler.Grund = grund;
        return TZielFehler::Ungueltig;
    }
    struct stat ziel, quelle;
    if (stat(pfad->c_str(), &ziel) == 0 && stat(Quelle.c_str(), &quelle) == 0 && ziel.st_dev == quelle.st_dev
        && ziel.st_ino == quelle.st_ino) {
        Fehler.Datei = *pfad;
        return TZielFehler::Quellverzeichnis;
    }
    if (Belegung(*pfad, Fehler) == TBelegung::Fremd)
        return TZielFehler::AndereDateien;
    Fehler = {};
    Ziel = *pfad;
    return TZielFehler::Keiner;
}

bool VerzeichnisAnlegen(const std::string &Pfad, std::vector<std::string> &Angelegt, TFehler *Fehler)
{
    if (Pfad.empty() || Pfad.front() != '/') {
        if (Fehler)
            *Fehler = {Pfad, "Das ist kein absoluter Pfad."};
        return false;
    }
    std::size_t pos = 1;
    while (pos <= Pfad.size()) {
        std::size_t ende = Pfad.find('/', pos);
        if (ende == std::string::npos)
            ende = Pfad.size();
        const std::string teil = Pfad.substr(0, ende);
        pos = ende + 1;
        struct stat st;
        if (stat(teil.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                if (Fehler)
                    *Fehler = SystemFehler(teil, ENOTDIR);
                return false;
            }
            continue;
        }
        if (mkdir(teil.c_str(), 0777) == 0)
            Angelegt.push_back(teil);
        else if (errno != EEXIST) { // made by someone else meanwhile: not ours to remove
            if (Fehler)
                *Fehler = SystemFehler(teil, errno);
            return false;
        }
    }
    return true;
}

void VerzeichnisseEntfernen(const std::vector<std::string> &Angelegt)
{
    for (auto it = Angelegt.rbegin(); it != Angelegt.rend(); ++it)
        rmdir(it->c_str());
}

std::string Verweisziel(const std::string &Pfad)
{
    std::string ziel(4096, '\0');
    const ssize_t n = readlink(Pfad.c_str(), ziel.data(), ziel.size());
    if (n <= 0 || std::size_t(n) >= ziel.size())
        return {};
    ziel.resize(std::size_t(n));
    return ziel;
}
