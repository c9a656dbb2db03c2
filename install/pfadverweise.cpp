/*
 * Puts programs into a folder as symbolic links and reports what became of each name.
 * ProgrammeVerknuepfen first sorts the names into foreign files, which it leaves alone, and a
 * plan; IstUnserVerweis decides which existing entries may be replaced. Then it writes the list to
 * disk, and only after that does it make the links. An interrupted run can therefore leave a
 * recorded link that is missing, but not a new link that the list does not know.
 */
#include "install/pfadverweise.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "install/installregister.h"
#include "install/zielpfad.h"

namespace {

// A link that an installation of ours made: it points at a program in a
// folder that holds an installation's list (or held it: a link this list
// recorded).
bool IstUnserVerweis(const std::string &Pfad, const TInstallListe &Liste)
{
    struct stat st;
    // lstat looks at the link itself, so a link whose program is gone is still recognised.
    if (lstat(Pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return false;
    const std::string ziel = Verweisziel(Pfad);
    if (const TListenEintrag *e = Liste.Finde(Pfad); e && e->Art == TListenArt::Verweis && e->Wert == ziel)
        return true;
    const std::size_t pos = ziel.rfind('/');
    // For the target /opt/v/prog the last slash is at 6, and /opt/v is tested. A program directly
    // under the root has pos 0 and is never ours by this test.
    return pos != std::string::npos && pos > 0 && TInstallListe::IstInstallation(ziel.substr(0, pos));
}

std::string OhneEndtrenner(std::string Pfad)
{
    // The size test keeps the root "/" from becoming an empty string.
    while (Pfad.size() > 1 && Pfad.back() == '/')
        Pfad.pop_back();
    return Pfad;
}

} // namespace

bool ImSuchpfad(const std::string &Ordner)
{
    const char *pfad = std::getenv("PATH");
    if (!pfad)
        return false;
    const std::string gesucht = OhneEndtrenner(Ordner);
    std::string teile = pfad;
    std::size_t pos = 0;
    // With "/bin:/usr/bin/" the pieces start at 0 and 5; after the second, pos is 15, past the
    // length of 14, and the loop ends.
    while (pos <= teile.size()) {
        std::size_t ende = teile.find(':', pos);
        if (ende == std::string::npos)
            ende = teile.size();
        if (OhneEndtrenner(teile.substr(pos, ende - pos)) == gesucht)
            return true;
        pos = ende + 1;
    }
    return false;
}

bool ProgrammeVerknuepfen(const std::string &Ziel, const std::string &Ordner, const std::vector<std::string> &Namen,
    TInstallListe &Liste, const std::string &Register, TPfadVerweise &Ergebnis)
{
    Ergebnis = {};
    Ergebnis.ImSuchpfad = ImSuchpfad(Ordner);
    std::vector<std::string> angelegt;
    if (!VerzeichnisAnlegen(Ordner, angelegt, &Ergebnis.Fehler))
        return false;
    TFehler egal;
    // A register that cannot be written does not stop the linking: the new folders go into Liste
    // instead and the cause is dropped.
    if (Register.empty() || !Eintragen(Register, Ziel, angelegt, egal))
        for (const std::string &o : angelegt)
            Liste.Setze({TListenArt::Ordner, o, {}});

    struct TPlan
    {
        std::string Pfad;
        std::string Ziel;
    };
    std::vector<TPlan> plan;
    for (const std::string &name : Namen) {
        const std::string pfad = Ordner + "/" + name;
        const std::string ziel = Ziel + "/" + name;
        struct stat st;
        const bool gibtEs = lstat(pfad.c_str(), &st) == 0;
        if (gibtEs && !IstUnserVerweis(pfad, Liste)) {
            Ergebnis.Fremd.push_back(pfad);
            continue;
        }
        plan.push_back({pfad, ziel});
        Liste.Setze({TListenArt::Verweis, pfad, ziel});
    }
    if (!Liste.Schreibe(Ziel, Ergebnis.Fehler)) {
        OrdnerEntfernen(angelegt);
        return false;
    }
    for (const TPlan &p : plan) {
        // A link that already has the right target is left untouched but still reported as linked.
        if (Verweisziel(p.Pfad) == p.Ziel) {
            Ergebnis.Verknuepft.push_back(p.Pfad);
            continue;
        }
        // A new link beside it, renamed over the old one: never a moment
        // without the command.
        const std::string vorlaeufig = Ordner + "/." + p.Pfad.substr(Ordner.size() + 1) + ".varelto-neu";
        // A leftover from an interrupted run would make symlink fail with EEXIST.
        unlink(vorlaeufig.c_str());
        if (symlink(p.Ziel.c_str(), vorlaeufig.c_str()) != 0 || std::rename(vorlaeufig.c_str(), p.Pfad.c_str()) != 0) {
            // errno is read before unlink can change it, and the later Schreibe reports into egal,
            // so this first cause is the one the caller sees.
            Ergebnis.Fehler = SystemFehler(p.Pfad, errno);
            unlink(vorlaeufig.c_str());
            Liste.Entferne(p.Pfad);
            Liste.Schreibe(Ziel, egal);
            return false;
        }
        Ergebnis.Verknuepft.push_back(p.Pfad);
    }
    return true;
}
