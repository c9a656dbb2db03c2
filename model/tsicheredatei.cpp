#include "model/tsicheredatei.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/ersetzungsziel.h"
#include "model/tleihpuffer.h"

namespace {

// Large enough that a collection goes out in few writes, small enough to be
// reused rather than grown with the file.
constexpr std::size_t PufferGroesse = 256 * 1024;
constexpr std::size_t GrossesStueck = 64 * 1024;
constexpr off_t AnstossAb = 1 << 20;

bool AllesSchreiben(int Fd, const char *Daten, std::size_t Laenge)
{
    while (Laenge > 0) {
        const ssize_t n = ::write(Fd, Daten, Laenge);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        Daten += n;
        Laenge -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

TSichereDatei::TSichereDatei(const std::string &Ziel, const std::vector<std::string> &Eingaben)
{
    int grund = 0;
    m_ziel = ErsetzungsZiel(Ziel, &grund);
    if (m_ziel.empty()) {
        Scheitern(TErsetzungsFehler::NichtErsetzbar, grund);
        return;
    }
    for (const std::string &e : Eingaben)
        if (GleicheDatei(m_ziel, e)) {
            Scheitern(TErsetzungsFehler::GleicheDatei, 0);
            return;
        }
    struct stat alt;
    m_altGibtEs = ::stat(m_ziel.c_str(), &alt) == 0;
    if (m_altGibtEs) {
        m_altUid = alt.st_uid;
        m_altGid = alt.st_gid;
        m_rechte = alt.st_mode & 07777;
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        m_rechte = 0666 & ~maske;
    }
    // The temporary name stays within the limit of one file name (255),
    // however long the target's name is.
    const std::string name = m_ziel.substr(m_ziel.find_last_of('/') + 1, 200);
    m_temp = OrdnerVon(m_ziel) + "/." + name + ".XXXXXX";
    m_fd = ::mkostemp(m_temp.data(), O_CLOEXEC);
    if (m_fd < 0) {
        const int nummer = errno;
        m_temp.clear();
        Scheitern(TErsetzungsFehler::NichtErstellbar, nummer);
    }
}

TSichereDatei::~TSichereDatei()
{
    Verwerfen();
}

void TSichereDatei::Scheitern(TErsetzungsFehler Fehler, int Nummer)
{
    if (m_fehler != TErsetzungsFehler::Keiner)
        return;
    m_fehler = Fehler;
    m_errno = Nummer;
}

bool TSichereDatei::Schreibe(const void *Daten, std::size_t Laenge)
{
    if (m_fd < 0 || m_fehler != TErsetzungsFehler::Keiner)
        return false;
    m_geschrieben += static_cast<off_t>(Laenge);
    const char *p = static_cast<const char *>(Daten);
    if (m_belegt + Laenge > PufferGroesse && !Leeren())
        return false;
    // A large piece goes out as it is, without a copy (a writer with a
    // buffer of its own hands over whole buffers).
    if (m_belegt == 0 && Laenge >= GrossesStueck)
        return Senden(p, Laenge);
    if (!m_puffer)
        m_puffer = std::make_unique<TLeihPuffer>(PufferGroesse);
    std::memcpy(m_puffer->Daten() + m_belegt, p, Laenge);
    m_belegt += Laenge;
    return true;
}

bool TSichereDatei::Ueberschreibe(off_t Stelle, const void *Daten, std::size_t Laenge)
{
    if (m_fd < 0 || m_fehler != TErsetzungsFehler::Keiner)
        return false;
    if (Stelle < 0 || Stelle > m_geschrieben || static_cast<std::size_t>(m_geschrieben - Stelle) < Laenge) {
        Scheitern(TErsetzungsFehler::Schreibfehler, EINVAL);
        return false;
    }
    const char *p = static_cast<const char *>(Daten);
    // Bytes still in the buffer are changed there, the others on disk.
    const off_t gepuffert = m_geschrieben - static_cast<off_t>(m_belegt);
    while (Laenge > 0 && Stelle < gepuffert) {
        const std::size_t stueck = std::min(Laenge, static_cast<std::size_t>(gepuffert - Stelle));
        const ssize_t n = ::pwrite(m_fd, p, stueck, Stelle);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Scheitern(TErsetzungsFehler::Schreibfehler, n < 0 ? errno : EIO);
            return false;
        }
        p += n;
        Stelle += n;
        Laenge -= static_cast<std::size_t>(n);
    }
    if (Laenge > 0)
        std::memcpy(m_puffer->Daten() + static_cast<std::size_t>(Stelle - gepuffert), p, Laenge);
    return true;
}

bool TSichereDatei::Leeren()
{
    if (m_belegt == 0)
        return true;
    const bool gut = Senden(m_puffer->Daten(), m_belegt);
    m_belegt = 0;
    return gut;
}

bool TSichereDatei::Senden(const char *Daten, std::size_t Laenge)
{
    if (!AllesSchreiben(m_fd, Daten, Laenge)) {
        Scheitern(TErsetzungsFehler::Schreibfehler, errno);
        return false;
    }
    m_gesendet += static_cast<off_t>(Laenge);
    AnstossenBis(m_gesendet);
    return true;
}

void TSichereDatei::Anstossen()
{
    struct stat st;
    if (m_fd >= 0 && ::fstat(m_fd, &st) == 0)
        AnstossenBis(st.st_size);
}

void TSichereDatei::AnstossenBis(off_t Ende)
{
    // The disk starts on what is written while the rest is made. Only a hint:
    // its result does not matter, the sync at the end checks.
    if (Ende - m_angestossen >= AnstossAb) {
        (void)::sync_file_range(m_fd, m_angestossen, Ende - m_angestossen, SYNC_FILE_RANGE_WRITE);
        m_angestossen = Ende;
    }
}

TErsetzungsFehler TSichereDatei::Uebernehmen()
{
    if (m_fd < 0 || m_fehler != TErsetzungsFehler::Keiner) {
        Verwerfen();
        return m_fehler == TErsetzungsFehler::Keiner ? TErsetzungsFehler::Schreibfehler : m_fehler;
    }
    bool gut = Leeren();
    if (gut && ::fsync(m_fd) != 0) {
        Scheitern(TErsetzungsFehler::Schreibfehler, errno);
        gut = false;
    }
    // A full disk or a size limit can cut a file short without a failed call
    // reaching the writer (a writer by name may not check its close): what is
    // on disk must be what was written.
    struct stat st;
    if (gut && ::fstat(m_fd, &st) != 0) {
        Scheitern(TErsetzungsFehler::Schreibfehler, errno);
        gut = false;
    }
    const off_t erwartet = m_erwartet >= 0 ? m_erwartet : m_geschrieben;
    if (gut && (m_erwartet >= 0 || m_geschrieben > 0) && st.st_size != erwartet) {
        Scheitern(TErsetzungsFehler::Schreibfehler, ENOSPC);
        gut = false;
    }
    if (gut) {
        // Owner first: changing it clears the set-id bits that the mode then
        // puts back. Where the group or owner cannot be kept, the file keeps
        // what a new file gets.
        if (m_altGibtEs) {
            if (::geteuid() == 0)
                (void)::fchown(m_fd, m_altUid, m_altGid);
            else if (st.st_gid != m_altGid)
                (void)::fchown(m_fd, static_cast<uid_t>(-1), m_altGid);
        }
        (void)::fchmod(m_fd, m_rechte);
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && gut) {
        Scheitern(TErsetzungsFehler::Schreibfehler, errno);
        gut = false;
    }
    if (gut && ::rename(m_temp.c_str(), m_ziel.c_str()) != 0) {
        Scheitern(TErsetzungsFehler::Schreibfehler, errno);
        gut = false;
    }
    if (!gut) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
        return m_fehler;
    }
    m_temp.clear();
    // Make the rename itself durable.
    const int ordner = ::open(OrdnerVon(m_ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner >= 0) {
        ::fsync(ordner);
        ::close(ordner);
    }
    return TErsetzungsFehler::Keiner;
}

void TSichereDatei::Verwerfen()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}

bool TSichereDatei::GleicheDatei(const std::string &A, const std::string &B)
{
    struct stat a, b;
    return ::stat(A.c_str(), &a) == 0 && ::stat(B.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

const char *ErsetzungsGrund(TErsetzungsFehler Fehler, int Nummer)
{
    if (Fehler == TErsetzungsFehler::GleicheDatei)
        return "Die Ausgabe kann nicht in die Datei geschrieben werden, aus der sie entsteht.";
    switch (Nummer) {
    case ELOOP: return "Die Verkn\xFCpfungen bilden eine Schleife.";
    case EISDIR: return "Das ist keine gew\xF6hnliche Datei.";
    case EACCES:
    case EPERM: return "Keine Berechtigung zum Schreiben.";
    case EROFS: return "Das Dateisystem ist schreibgesch\xFCtzt.";
    case ENOSPC:
    case EDQUOT: return "Zu wenig Plattenspeicher frei.";
    case EFBIG:
        return "Die Datei w\xFCrde gr\xF6\xDF"
               "er als erlaubt.";
    case ENOENT: return "Den Ordner gibt es nicht.";
    case ENOTDIR: return "Ein Teil des Pfades ist kein Ordner.";
    case ENAMETOOLONG: return "Der Name ist zu lang.";
    case EIO: return "Ein- oder Ausgabefehler des Datentr\xE4gers.";
    default: break;
    }
    return Fehler == TErsetzungsFehler::NichtErsetzbar ? "Die Datei kann nicht ersetzt werden."
                                                       : "Fehler beim Schreiben der Datei.";
}
