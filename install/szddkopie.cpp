#include "install/szddkopie.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mspack.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr unsigned char SzddKennung[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};

// Writes all of Laenge bytes; short writes (a full disk, a size limit) fail.
bool SchreibeAlles(int Fd, const char *Daten, std::size_t Laenge)
{
    while (Laenge > 0) {
        const ssize_t n = write(Fd, Daten, Laenge);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        Daten += n;
        Laenge -= std::size_t(n);
    }
    return true;
}

// A new file's end: its bytes on the disk and a clean close.
bool Abschliessen(int Fd)
{
    const bool synchron = fsync(Fd) == 0;
    return close(Fd) == 0 && synchron;
}

} // namespace

// The file access that libmspack calls: POSIX descriptors, the destination
// made exclusively with our mode, every write, sync and close error kept.
struct TSzddKopierer::TSystem : mspack_system
{
    struct TDatei
    {
        int Fd = -1;
        bool Schreiben = false;
        TSystem *System = nullptr;
        // The expansion writes byte by byte; one system call each would make
        // a program's copy cost a million of them.
        std::vector<char> Puffer; // PufferGroesse bytes for a file being written
        std::size_t Belegt = 0;

        bool Leeren()
        {
            const bool gut = SchreibeAlles(Fd, Puffer.data(), Belegt);
            Belegt = 0;
            if (!gut)
                System->Fehler = true;
            return gut;
        }
    };
    static constexpr std::size_t PufferGroesse = 65536;

    mode_t Modus = 0644;
    bool Fehler = false;

    TSystem()
    {
        std::memset(static_cast<mspack_system *>(this), 0, sizeof(mspack_system));
        open = &Oeffne;
        close = &Schliesse;
        read = &Lies;
        write = &Schreibe;
        seek = &Suche;
        tell = &Stelle;
        message = &Nachricht;
        alloc = &Hole;
        free = &Gib;
        copy = &Kopie;
    }

    void Neu(mode_t M)
    {
        Modus = M;
        Fehler = false;
    }

    static TSystem *Selbst(mspack_system *s) { return static_cast<TSystem *>(s); }

    static mspack_file *Oeffne(mspack_system *s, const char *Name, int Art)
    {
        int fd = -1;
        const bool schreiben = Art == MSPACK_SYS_OPEN_WRITE;
        if (Art == MSPACK_SYS_OPEN_READ)
            fd = ::open(Name, O_RDONLY | O_CLOEXEC);
        else if (schreiben)
            fd = ::open(Name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, Selbst(s)->Modus);
        if (fd < 0)
            return nullptr;
        auto *d = new TDatei{fd, schreiben, Selbst(s), {}, 0};
        if (schreiben)
            d->Puffer.resize(PufferGroesse);
        return reinterpret_cast<mspack_file *>(d);
    }

    static void Schliesse(mspack_file *f)
    {
        auto *d = reinterpret_cast<TDatei *>(f);
        if (d->Schreiben) {
            const bool geleert = d->Leeren();
            if (!Abschliessen(d->Fd) || !geleert)
                d->System->Fehler = true;
        } else {
            ::close(d->Fd);
        }
        delete d;
    }

    static int Lies(mspack_file *f, void *Puffer, int Bytes)
    {
        auto *d = reinterpret_cast<TDatei *>(f);
        for (;;) {
            const ssize_t n = ::read(d->Fd, Puffer, std::size_t(Bytes));
            if (n < 0 && errno == EINTR)
                continue;
            return int(n);
        }
    }

    static int Schreibe(mspack_file *f, void *Puffer, int Bytes)
    {
        auto *d = reinterpret_cast<TDatei *>(f);
        if (Bytes < 0)
            return -1;
        const char *daten = static_cast<const char *>(Puffer);
        std::size_t rest = std::size_t(Bytes);
        while (rest > 0) {
            if (d->Belegt == PufferGroesse && !d->Leeren())
                return -1;
            const std::size_t n = std::min(rest, PufferGroesse - d->Belegt);
            std::memcpy(d->Puffer.data() + d->Belegt, daten, n);
            d->Belegt += n;
            daten += n;
            rest -= n;
        }
        return Bytes;
    }

    static int Suche(mspack_file *f, off_t Abstand, int Art)
    {
        auto *d = reinterpret_cast<TDatei *>(f);
        if (d->Schreiben && !d->Leeren())
            return -1;
        const int woher = Art == MSPACK_SYS_SEEK_START ? SEEK_SET : Art == MSPACK_SYS_SEEK_CUR ? SEEK_CUR : SEEK_END;
        return lseek(d->Fd, Abstand, woher) < 0 ? -1 : 0;
    }

    static off_t Stelle(mspack_file *f)
    {
        auto *d = reinterpret_cast<TDatei *>(f);
        if (d->Schreiben && !d->Leeren())
            return -1;
        return lseek(d->Fd, 0, SEEK_CUR);
    }
    static void Nachricht(mspack_file *, const char *, ...) {}
    static void *Hole(mspack_system *, size_t Bytes) { return std::malloc(Bytes); }
    static void Gib(void *Zeiger) { std::free(Zeiger); }
    static void Kopie(void *Von, void *Nach, size_t Bytes) { std::memmove(Nach, Von, Bytes); }
};

TSzddKopierer::TSzddKopierer() : m_system(std::make_unique<TSystem>())
{
    m_entpacker = mspack_create_szdd_decompressor(m_system.get());
}

TSzddKopierer::~TSzddKopierer()
{
    if (m_entpacker)
        mspack_destroy_szdd_decompressor(m_entpacker);
}

bool TSzddKopierer::IstSzdd(const std::string &Pfad)
{
    const int fd = ::open(Pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    unsigned char kopf[sizeof SzddKennung];
    const ssize_t n = ::read(fd, kopf, sizeof kopf);
    ::close(fd);
    return n == ssize_t(sizeof kopf) && std::memcmp(kopf, SzddKennung, sizeof kopf) == 0;
}

bool TSzddKopierer::Kopiere(const std::string &Quelle, const std::string &Ziel, mode_t Modus)
{
    if (access(Quelle.c_str(), R_OK) != 0)
        return false;
    const bool gut = IstSzdd(Quelle) ? Entpacke(Quelle, Ziel, Modus) : KopiereRoh(Quelle, Ziel, Modus);
    if (!gut)
        unlink(Ziel.c_str());
    return gut;
}

bool TSzddKopierer::Entpacke(const std::string &Quelle, const std::string &Ziel, mode_t Modus)
{
    if (!m_entpacker)
        return false;
    m_system->Neu(Modus);
    msszddd_header *kopf = m_entpacker->open(m_entpacker, Quelle.c_str());
    if (!kopf)
        return false;
    const off_t soll = kopf->length;
    const int ergebnis = m_entpacker->extract(m_entpacker, kopf, Ziel.c_str());
    m_entpacker->close(m_entpacker, kopf);
    if (ergebnis != MSPACK_ERR_OK || m_system->Fehler)
        return false;
    // A cut-off file expands without complaint but short.
    struct stat st;
    return stat(Ziel.c_str(), &st) == 0 && st.st_size == soll;
}

bool TSzddKopierer::KopiereRoh(const std::string &Quelle, const std::string &Ziel, mode_t Modus)
{
    const int ein = ::open(Quelle.c_str(), O_RDONLY | O_CLOEXEC);
    if (ein < 0)
        return false;
    struct stat st;
    const int aus
        = fstat(ein, &st) == 0 ? ::open(Ziel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, Modus) : -1;
    if (aus < 0) {
        ::close(ein);
        return false;
    }
    char puffer[65536];
    off_t kopiert = 0;
    bool gut = true;
    for (;;) {
        const ssize_t n = ::read(ein, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || (n > 0 && !SchreibeAlles(aus, puffer, std::size_t(n)))) {
            gut = false;
            break;
        }
        if (n == 0)
            break;
        kopiert += n;
    }
    ::close(ein);
    const bool abgeschlossen = Abschliessen(aus);
    return gut && abgeschlossen && kopiert == st.st_size;
}
