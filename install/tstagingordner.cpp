/*
 * Makes a run's temporary folder inside the given folder and clears up those that ended runs left
 * behind. Each folder holds a marker file whose lock the run keeps through the open descriptor
 * m_marke; Pruefe tells a folder in use from an orphan by trying that lock. The marker also lists
 * the folders the run had made, which VerwaisteEntfernen hands back to its caller.
 */
#include "install/tstagingordner.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string Vorsilbe = ".varelto-install-";
const std::string Marke = ".varelto-install";
const std::string MarkenText = "varelto-install staging\n";

// The prefix has 17 characters and mkdtemp fills in 6, so a matching name has 23.
bool HatStagingNamen(const std::string &Name)
{
    return Name.size() == Vorsilbe.size() + 6 && Name.compare(0, Vorsilbe.size(), Vorsilbe) == 0;
}

std::string NameVon(const std::string &Pfad)
{
    return Pfad.substr(Pfad.rfind('/') + 1);
}

// Removes the files of a staging folder and the folder; one that holds a
// folder is not what a run makes and stays.
void Raeumen(const std::string &Pfad)
{
    DIR *d = opendir(Pfad.c_str());
    if (!d)
        return;
    std::vector<std::string> namen;
    bool nurDateien = true;
    while (dirent *e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st;
        if (lstat((Pfad + "/" + name).c_str(), &st) != 0 || S_ISDIR(st.st_mode))
            nurDateien = false;
        else
            namen.push_back(name);
    }
    closedir(d);
    if (!nurDateien)
        return;
    // The marker goes last: if the clearing is interrupted, the folder can still be recognised as
    // an orphan by a later run.
    for (const std::string &name : namen)
        if (name != Marke)
            unlink((Pfad + "/" + name).c_str());
    unlink((Pfad + "/" + Marke).c_str());
    rmdir(Pfad.c_str());
}

} // namespace

bool TStagingOrdner::Anlegen(const std::string &Ordner, const std::vector<std::string> &Angelegt, TFehler &Fehler)
{
    // An object owns one folder at a time, so an earlier one is removed first.
    Entfernen();
    std::string muster = Ordner + "/" + Vorsilbe + "XXXXXX";
    // mkdtemp replaces the six X in place, so muster then holds the real path.
    if (!mkdtemp(muster.data())) {
        Fehler = SystemFehler(Ordner, errno);
        return false;
    }
    const std::string marke = muster + "/" + Marke;
    const int fd = ::open(marke.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    std::string text = MarkenText;
    // One path per line after the heading; a path with a line break would read back as two and is
    // left out.
    for (const std::string &o : Angelegt)
        if (o.find('\n') == std::string::npos)
            text += o + "\n";
    // The lock is taken before the text is written, so a marker with complete text is already
    // locked. fsync puts the text on disk before the folder is used.
    const bool gut = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0
        && write(fd, text.data(), text.size()) == ssize_t(text.size()) && fsync(fd) == 0;
    if (!gut) {
        Fehler = SystemFehler(marke, errno);
        if (fd >= 0)
            ::close(fd);
        unlink(marke.c_str());
        rmdir(muster.c_str());
        return false;
    }
    m_pfad = muster;
    // The descriptor stays open, since closing it would release the lock and make the folder look
    // orphaned.
    m_marke = fd;
    return true;
}

void TStagingOrdner::Entfernen()
{
    if (m_pfad.empty())
        return;
    // Clearing happens while the lock is still held, so no other run takes the folder for an
    // orphan meanwhile.
    Raeumen(m_pfad);
    if (m_marke >= 0)
        ::close(m_marke);
    m_marke = -1;
    m_pfad.clear();
}

TStagingOrdner::TZustand TStagingOrdner::Pruefe(const std::string &Pfad)
{
    struct stat st;
    if (!HatStagingNamen(NameVon(Pfad)) || lstat(Pfad.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return TZustand::Fremd;
    const std::string marke = Pfad + "/" + Marke;
    // O_NOFOLLOW refuses a symbolic link as marker, and O_NONBLOCK keeps a FIFO of that name from
    // blocking the open.
    const int fd = ::open(marke.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return TZustand::Fremd;
    char text[64];
    const ssize_t n = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? read(fd, text, MarkenText.size()) : -1;
    TZustand zustand = TZustand::Fremd;
    if (n == ssize_t(MarkenText.size()) && std::memcmp(text, MarkenText.data(), MarkenText.size()) == 0) {
        // The lock dies with its run, however the run ended.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            zustand = TZustand::Verwaist;
        else if (errno == EWOULDBLOCK)
            zustand = TZustand::InGebrauch;
    }
    ::close(fd);
    return zustand;
}

std::vector<std::string> TStagingOrdner::VerwaisteEntfernen(const std::string &Ordner)
{
    // Orphans are collected first and removed after closedir, so the directory does not change
    // while it is being read.
    std::vector<std::string> verwaist;
    if (DIR *d = opendir(Ordner.c_str())) {
        while (dirent *e = readdir(d)) {
            const std::string pfad = Ordner + "/" + e->d_name;
            if (HatStagingNamen(e->d_name) && Pruefe(pfad) == TZustand::Verwaist)
                verwaist.push_back(pfad);
        }
        closedir(d);
    }
    std::vector<std::string> ordner;
    for (const std::string &pfad : verwaist) {
        std::ifstream marke(pfad + "/" + Marke);
        std::string zeile;
        // Skips the heading; the folder paths start on the second line.
        std::getline(marke, zeile);
        while (std::getline(marke, zeile)) {
            struct stat st;
            // Keeps absolute paths that are still folders, each once, in the order found.
            if (!zeile.empty() && zeile[0] == '/' && stat(zeile.c_str(), &st) == 0 && S_ISDIR(st.st_mode)
                && std::find(ordner.begin(), ordner.end(), zeile) == ordner.end())
                ordner.push_back(zeile);
        }
        // Only now, since this deletes the marker just read.
        Raeumen(pfad);
    }
    return ordner;
}
