#include "model/sammlungsdatei.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/ersetzungsziel.h"
#include "model/tinstream.h"
#include "model/toutstream.h"

namespace {

bool AllesSchreiben(int fd, const std::string &Daten)
{
    const char *p = Daten.data();
    std::size_t rest = Daten.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, rest);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::unique_ptr<TCDSammlung> LeseSammlung(std::string_view Daten)
{
    TInStream s(Daten.data(), Daten.size());
    auto sammlung = std::make_unique<TCDSammlung>(s);
    if (s.Fehler())
        return nullptr;
    return sammlung;
}

std::string SchreibeSammlung(const TCDSammlung &Sammlung)
{
    TOutStream s;
    Sammlung.Store(s);
    return s.TakeDaten();
}

TLadeErgebnis LadeSammlung(const std::string &Dateiname, std::unique_ptr<TCDSammlung> &Sammlung)
{
    // Without blocking, so that a FIFO or a device cannot hold the program;
    // anything but a regular file is refused below.
    const int fd = ::open(Dateiname.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return TLadeErgebnis::NichtLesbar;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return TLadeErgebnis::NichtLesbar;
    }
    // Read through a window: the file is never held whole beside the
    // collection it becomes.
    TInStream s(fd, static_cast<std::size_t>(st.st_size));
    auto neu = std::make_unique<TCDSammlung>(s);
    ::close(fd);
    if (s.LeseFehler())
        return TLadeErgebnis::NichtLesbar;
    if (s.Fehler())
        return TLadeErgebnis::Lesefehler;
    Sammlung = std::move(neu);
    return TLadeErgebnis::Ok;
}

TSpeicherErgebnis SpeichereSammlung(const std::string &Dateiname, const TCDSammlung &Sammlung)
{
    const std::string ziel = ErsetzungsZiel(Dateiname);
    if (ziel.empty())
        return TSpeicherErgebnis::NichtErstellbar;
    struct stat alt;
    const bool gibtEs = ::stat(ziel.c_str(), &alt) == 0;
    // The temporary name stays within the limit of one file name (255), however
    // long the target's name is.
    const std::string name = ziel.substr(ziel.find_last_of('/') + 1, 200);
    std::string vorlage = OrdnerVon(ziel) + "/." + name + ".XXXXXX";
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0)
        return TSpeicherErgebnis::NichtErstellbar;
    // The new file keeps the permissions of the one it replaces.
    if (gibtEs)
        ::fchmod(fd, alt.st_mode & 07777);
    else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        ::fchmod(fd, 0666 & ~maske);
    }
    const bool ok = AllesSchreiben(fd, SchreibeSammlung(Sammlung)) && ::fsync(fd) == 0;
    const bool zu = ::close(fd) == 0;
    if (!ok || !zu || ::rename(vorlage.c_str(), ziel.c_str()) != 0) {
        ::unlink(vorlage.c_str());
        return TSpeicherErgebnis::Schreibfehler;
    }
    // Make the rename itself durable.
    const int dir = ::open(OrdnerVon(ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return TSpeicherErgebnis::Ok;
}

const char *Meldung(TLadeErgebnis Ergebnis)
{
    switch (Ergebnis) {
    case TLadeErgebnis::NichtLesbar: return "Datei kann nicht gelesen werden!";
    case TLadeErgebnis::Lesefehler: return "Fehler beim Lesen der Datei!";
    case TLadeErgebnis::Ok: break;
    }
    return "";
}

const char *Meldung(TSpeicherErgebnis Ergebnis)
{
    switch (Ergebnis) {
    case TSpeicherErgebnis::NichtErstellbar: return "Datei kann nicht erstellt werden.";
    case TSpeicherErgebnis::Schreibfehler: return "Fehler beim Schreiben der Datei.";
    case TSpeicherErgebnis::Ok: break;
    }
    return "";
}
