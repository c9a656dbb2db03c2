/*
 * Reads the distribution's list of files and prerequisites, one record per line, split at white
 * space. Lies checks each record before storing it and stops at the first bad one, so its return
 * value must be looked at before Datei or Voraussetzungen is used: after a failure they may still
 * hold the records before the bad line.
 */
#include "install/tmanifest.h"

#include <cctype>
#include <cerrno>
#include <sstream>
#include <unistd.h>

#include "install/szddkopie.h"

const char *const TManifest::Dateiname = "MANIFEST.TXT";

namespace {

// Only lower-case digits pass, so each checksum has a single spelling.
bool IstHex64(const std::string &Text)
{
    if (Text.size() != 64)
        return false;
    for (char c : Text)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// At most 15 digits keep the value below 10^15, so the std::stoll in Lies can neither overflow nor
// throw.
bool IstZahl(const std::string &Text)
{
    if (Text.empty() || Text.size() > 15)
        return false;
    for (char c : Text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace

bool TManifest::Lies(const std::string &Ordner, TFehler &Fehler)
{
    m_dateien.clear();
    m_voraussetzungen.clear();
    const std::string pfad = Ordner + "/" + Dateiname;
    const int fd = OeffneGewoehnlicheDatei(pfad);
    if (fd < 0) {
        Fehler = errno == ENOENT ? TFehler{pfad, "Die Liste der Dateien der Distribution fehlt."}
                                 : SystemFehler(pfad, errno);
        return false;
    }
    std::string inhalt;
    char puffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || inhalt.size() > (1u << 20))
            break;
        inhalt.append(puffer, std::size_t(n));
    }
    ::close(fd);

    const TFehler beschaedigt{pfad, "Die Liste der Dateien der Distribution ist beschädigt."};
    std::istringstream zeilen(inhalt);
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
        if (zeile.empty() || zeile[0] == '#')
            continue;
        std::istringstream teile(zeile);
        std::string art, a, b, c, name, rest;
        teile >> art;
        if (art == "Datei") {
            teile >> a >> b >> c >> name;
            // Missing fields leave strings empty and fail these tests; a further word is caught by
            // reading rest. The name must be a plain file name without a slash, and a second
            // record for the same name is an error, not a replacement.
            if (!IstHex64(a) || !IstZahl(b) || (c != "szdd" && c != "roh") || name.empty() || (teile >> rest)
                || name.find('/') != std::string::npos || m_dateien.count(name)) {
                Fehler = beschaedigt;
                return false;
            }
            m_dateien[name] = {a, off_t(std::stoll(b)), c == "szdd"};
        } else if (art == "Bibliothek" || art == "Modul") {
            teile >> a >> b;
            // A slash is allowed here, since modules are given as paths, but ".." anywhere in the
            // name is refused.
            if (a.empty() || b.empty() || (teile >> rest) || a.find("..") != std::string::npos) {
                Fehler = beschaedigt;
                return false;
            }
            m_voraussetzungen.push_back({a, b, art == "Modul"});
        } else {
            Fehler = beschaedigt;
            return false;
        }
    }
    // A list with prerequisites alone, or with nothing but comments, counts as damaged.
    if (m_dateien.empty()) {
        Fehler = beschaedigt;
        return false;
    }
    return true;
}

// Null means the manifest does not name the file. The pointer is good until the next Lies.
const TManifestDatei *TManifest::Datei(const std::string &Name) const
{
    const auto it = m_dateien.find(Name);
    return it == m_dateien.end() ? nullptr : &it->second;
}
