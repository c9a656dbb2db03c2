#include "install/zielpfad.h"

#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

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

enum class TBelegung
{
    Frei,
    Installation,
    Fremd
};

TBelegung Belegung(const std::string &Ordner)
{
    DIR *d = opendir(Ordner.c_str());
    if (!d)
        return TBelegung::Frei; // missing or no folder: the creation decides
    // A folder with a file "varelto" is an earlier installation, whatever else it holds.
    TBelegung ergebnis = TBelegung::Frei;
    while (dirent *e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st;
        if (name == "varelto" && lstat((Ordner + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ergebnis = TBelegung::Installation;
        else if (ergebnis == TBelegung::Frei)
            ergebnis = TBelegung::Fremd;
    }
    closedir(d);
    return ergebnis;
}

} // namespace

std::optional<std::string> ZielAbbilden(const std::string &Eingabe, const std::string &HomeRoh)
{
    const std::string home = OhneEndtrenner(HomeRoh);
    if (home.empty() || home.front() != '/' || HatSteuerzeichen(home) || HatSteuerzeichen(Eingabe))
        return std::nullopt;

    std::string text = Eingabe.empty() ? std::string(StandardZiel) : Eingabe;
    for (char &c : text)
        if (c == '\\')
            c = '/';

    std::string basis;
    std::string rest;
    if (text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':') {
        basis = home; // C:\VARELTO and C:PROG alike
        rest = text.substr(2);
    } else if (text == "~" || text.rfind("~/", 0) == 0) {
        basis = home;
        rest = text.substr(1);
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
            return std::nullopt;
        pfad += '/';
        pfad += teil;
    }
    if (pfad.empty() || pfad == home)
        return std::nullopt;
    return pfad;
}

TZielFehler PruefeZiel(const std::string &Eingabe, const std::string &Home, std::string &Ziel)
{
    const auto pfad = ZielAbbilden(Eingabe, Home);
    if (!pfad)
        return TZielFehler::Ungueltig;
    if (Belegung(*pfad) == TBelegung::Fremd)
        return TZielFehler::AndereDateien;
    Ziel = *pfad;
    return TZielFehler::Keiner;
}

bool VerzeichnisAnlegen(const std::string &Pfad, std::vector<std::string> &Angelegt)
{
    if (Pfad.empty() || Pfad.front() != '/')
        return false;
    std::size_t pos = 1;
    while (pos <= Pfad.size()) {
        std::size_t ende = Pfad.find('/', pos);
        if (ende == std::string::npos)
            ende = Pfad.size();
        const std::string teil = Pfad.substr(0, ende);
        pos = ende + 1;
        struct stat st;
        if (stat(teil.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return false;
            continue;
        }
        if (mkdir(teil.c_str(), 0777) == 0)
            Angelegt.push_back(teil);
        else if (errno != EEXIST) // made by someone else meanwhile: not ours to remove
            return false;
    }
    return true;
}

void VerzeichnisseEntfernen(const std::vector<std::string> &Angelegt)
{
    for (auto it = Angelegt.rbegin(); it != Angelegt.rend(); ++it)
        rmdir(it->c_str());
}
