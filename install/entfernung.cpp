#include "install/entfernung.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "install/installregister.h"
#include "install/pruefsumme.h"
#include "install/signalwache.h"
#include "install/tinstallliste.h"
#include "install/tmenuegruppe.h"
#include "install/tstagingordner.h"
#include "install/zielpfad.h"

namespace {

std::string OrdnerVon(const std::string &Pfad)
{
    const std::size_t pos = Pfad.rfind('/');
    return pos == 0 ? std::string("/") : Pfad.substr(0, pos);
}

std::string NameVon(const std::string &Pfad)
{
    return Pfad.substr(Pfad.rfind('/') + 1);
}

bool IstDatei(const std::string &Pfad)
{
    struct stat st;
    return lstat(Pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Existiert(const std::string &Pfad)
{
    struct stat st;
    return lstat(Pfad.c_str(), &st) == 0;
}

void Einmal(std::vector<std::string> &Liste, const std::string &Wert)
{
    if (std::find(Liste.begin(), Liste.end(), Wert) == Liste.end())
        Liste.push_back(Wert);
}

std::vector<std::string> Inhalt(const std::string &Ordner)
{
    std::vector<std::string> namen;
    if (DIR *d = opendir(Ordner.c_str())) {
        while (const dirent *e = readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..")
                namen.push_back(name);
        }
        closedir(d);
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

// What update-mime-database makes from the packages: all of a folder's
// content once no package is left.
const char *const TypDatenbank[] = {"XMLnamespaces", "aliases", "generic-icons", "globs", "globs2", "icons", "magic",
    "mime.cache", "subclasses", "treemagic", "types", "version"};

} // namespace

TEntfernErgebnis EntferneInstallation(
    const std::string &Ziel, const std::vector<std::string> &Benutzerdateien, TEntfernBericht &Bericht)
{
    Bericht = {};
    TInstallListe liste;
    if (!liste.Lies(Ziel))
        return TEntfernErgebnis::KeineInstallation;
    const std::string listenpfad = TInstallListe::PfadIn(Ziel);

    std::string register_;
    for (const TListenEintrag &e : liste.Eintraege())
        if (e.Art == TListenArt::Register)
            register_ = e.Pfad;
    const bool letzte = register_.empty() || AndereInstallationen(register_, Ziel).empty();

    std::vector<std::string> weg;
    std::vector<std::string> ordner;
    std::vector<std::string> typordner;
    std::vector<std::string> anwendungsordner;
    for (const TListenEintrag &e : liste.Eintraege()) {
        switch (e.Art) {
        case TListenArt::Datei:
        case TListenArt::Gemeinsam:
            if (IstDatei(e.Pfad) && Sha256VonDatei(e.Pfad) == e.Wert) {
                if (e.Art == TListenArt::Gemeinsam && !letzte)
                    break; // another installation still uses it
                weg.push_back(e.Pfad);
                const std::string o = OrdnerVon(e.Pfad);
                if (NameVon(o) == "packages" && e.Pfad.size() > 4 && e.Pfad.compare(e.Pfad.size() - 4, 4, ".xml") == 0)
                    Einmal(typordner, OrdnerVon(o));
                if (NameVon(o) == "applications")
                    Einmal(anwendungsordner, o);
            } else if (Existiert(e.Pfad) && e.Art == TListenArt::Datei) {
                Bericht.Geblieben.push_back(e.Pfad); // changed since
            }
            break;
        case TListenArt::Verweis:
            if (Verweisziel(e.Pfad) == e.Wert)
                weg.push_back(e.Pfad);
            break;
        case TListenArt::Ordner: ordner.push_back(e.Pfad); break;
        case TListenArt::Register: break;
        }
    }
    // Whatever else is in the target is the user's: collections, a changed
    // demo, files of their own.
    for (const std::string &name : Inhalt(Ziel)) {
        const std::string pfad = Ziel + "/" + name;
        if (pfad == listenpfad || std::find(weg.begin(), weg.end(), pfad) != weg.end()
            || std::find(Bericht.Geblieben.begin(), Bericht.Geblieben.end(), pfad) != Bericht.Geblieben.end()
            || TStagingOrdner::Pruefe(pfad) != TStagingOrdner::TZustand::Fremd)
            continue;
        Bericht.Geblieben.push_back(pfad);
    }
    for (const std::string &pfad : Benutzerdateien)
        if (Existiert(pfad))
            Bericht.Geblieben.push_back(pfad);

    // Every removal must be possible before the first is made.
    std::vector<std::string> pruefen = weg;
    pruefen.push_back(listenpfad);
    if (!register_.empty() && Existiert(register_))
        pruefen.push_back(register_);
    for (const std::string &pfad : pruefen)
        if (faccessat(AT_FDCWD, OrdnerVon(pfad).c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
            Bericht.Fehler = SystemFehler(pfad, errno);
            return TEntfernErgebnis::Unveraendert;
        }

    TSignalSperre sperre;
    for (const std::string &pfad : weg)
        if (unlink(pfad.c_str()) != 0 && errno != ENOENT) {
            Bericht.Fehler = SystemFehler(pfad, errno);
            return TEntfernErgebnis::Unvollstaendig;
        }
    TStagingOrdner::VerwaisteEntfernen(Ziel);
    // The shared folders go with the last installation.
    TRegister reg;
    if (!register_.empty())
        reg = LiesRegister(register_);
    if (letzte)
        ordner.insert(ordner.end(), reg.Ordner.begin(), reg.Ordner.end());

    // The desktop's caches, and what is left of folders that only they fill.
    for (const std::string &o : typordner) {
        FuehreAus("update-mime-database", {o});
        const bool unser = std::find(ordner.begin(), ordner.end(), o + "/packages") != ordner.end();
        if (unser && Inhalt(o + "/packages").empty()) {
            for (const char *name : TypDatenbank)
                unlink((o + "/" + name).c_str());
            for (const std::string &name : Inhalt(o))
                rmdir((o + "/" + name).c_str());
        }
    }
    for (const std::string &o : anwendungsordner) {
        FuehreAus("update-desktop-database", {o});
        const bool unser = std::find(ordner.begin(), ordner.end(), o) != ordner.end();
        if (unser && Inhalt(o) == std::vector<std::string>{"mimeinfo.cache"})
            unlink((o + "/mimeinfo.cache").c_str());
    }

    if (!register_.empty()) {
        // Installations whose folder is gone count no more.
        reg.Ziele = AndereInstallationen(register_, Ziel);
        if (!SchreibeRegister(register_, reg, Bericht.Fehler))
            return TEntfernErgebnis::Unvollstaendig;
    }
    if (unlink(listenpfad.c_str()) != 0) {
        Bericht.Fehler = SystemFehler(listenpfad, errno);
        return TEntfernErgebnis::Unvollstaendig;
    }
    OrdnerEntfernen(ordner);
    return TEntfernErgebnis::Entfernt;
}
