#include "install/szddkopie.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mspack.h>
#include <sys/stat.h>
#include <unistd.h>

#include "install/signalwache.h"
#include "model/tsicheredatei.h"

namespace {

constexpr unsigned char SzddKennung[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};

const char *const KeineDatei = "Das ist keine gewöhnliche Datei.";

TFehler LeseFehler(const std::string &Pfad, int Nummer)
{
    if (Nummer == EINVAL)
        return {Pfad, KeineDatei};
    return SystemFehler(Pfad, Nummer);
}

} // namespace

int OeffneGewoehnlicheDatei(const std::string &Pfad)
{
    // O_NONBLOCK: opening a FIFO for reading would wait for a writer.
    const int fd = ::open(Pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    const int art = fcntl(fd, F_GETFL);
    if (art >= 0)
        fcntl(fd, F_SETFL, art & ~O_NONBLOCK);
    return fd;
}

// The file access that libmspack calls: the source a regular file read by a
// POSIX descriptor, the destination the safe-replace writer.
struct TSzddKopierer::TSystem : mspack_system
{
    struct TDatei
    {
        int Fd = -1;                  // the source
        TSichereDatei *Aus = nullptr; // the destination
        TSystem *System = nullptr;
    };

    std::unique_ptr<TSichereDatei> Ausgabe;
    int LeseErrno = 0;
    std::string AusgabePfad;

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

    static TSystem *Selbst(mspack_system *s) { return static_cast<TSystem *>(s); }

    static mspack_file *Oeffne(mspack_system *s, const char *Name, int Art)
    {
        TSystem *selbst = Selbst(s);
        if (Art == MSPACK_SYS_OPEN_READ) {
            const int fd = OeffneGewoehnlicheDatei(Name);
            if (fd < 0) {
                selbst->LeseErrno = errno;
                return nullptr;
            }
            return reinterpret_cast<mspack_file *>(new TDatei{fd, nullptr, selbst});
        }
        if (Art != MSPACK_SYS_OPEN_WRITE || selbst->Ausgabe || Name != selbst->AusgabePfad)
            return nullptr;
        selbst->Ausgabe = std::make_unique<TSichereDatei>(Name);
        if (!selbst->Ausgabe->Offen())
            return nullptr; // Kopiere reports the writer's failure
        return reinterpret_cast<mspack_file *>(new TDatei{-1, selbst->Ausgabe.get(), selbst});
    }

    static void Schliesse(mspack_file *f)
    {
        auto *d = reinterpret_cast<TDatei *>(f);
        if (d->Fd >= 0)
            ::close(d->Fd);
        delete d; // the destination is taken over by Kopiere
    }

    static int Lies(mspack_file *f, void *Puffer, int Bytes)
    {
        auto *d = reinterpret_cast<TDatei *>(f);
        if (d->Fd < 0 || Bytes < 0)
            return -1;
        for (;;) {
            const ssize_t n = ::read(d->Fd, Puffer, std::size_t(Bytes));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                d->System->LeseErrno = errno;
            return int(n);
        }
    }

    static int Schreibe(mspack_file *f, void *Puffer, int Bytes)
    {
        auto *d = reinterpret_cast<TDatei *>(f);
        // An interrupt stops the expansion at its next block.
        if (!d->Aus || Bytes < 0 || AbbruchVerlangt())
            return -1;
        return d->Aus->Schreibe(Puffer, std::size_t(Bytes)) ? Bytes : -1;
    }

    static int Suche(mspack_file *f, off_t Abstand, int Art)
    {
        auto *d = reinterpret_cast<TDatei *>(f);
        if (d->Fd < 0)
            return -1; // the destination is written front to back only
        const int woher = Art == MSPACK_SYS_SEEK_START ? SEEK_SET : Art == MSPACK_SYS_SEEK_CUR ? SEEK_CUR : SEEK_END;
        return lseek(d->Fd, Abstand, woher) < 0 ? -1 : 0;
    }

    static off_t Stelle(mspack_file *f)
    {
        auto *d = reinterpret_cast<TDatei *>(f);
        if (d->Aus)
            return d->Aus->Geschrieben();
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
    const int fd = OeffneGewoehnlicheDatei(Pfad);
    if (fd < 0)
        return false;
    unsigned char kopf[sizeof SzddKennung];
    const ssize_t n = ::read(fd, kopf, sizeof kopf);
    ::close(fd);
    return n == ssize_t(sizeof kopf) && std::memcmp(kopf, SzddKennung, sizeof kopf) == 0;
}

bool TSzddKopierer::Kopiere(const std::string &Quelle, const std::string &Ziel, mode_t Modus, TKopierForm Form)
{
    m_fehler = {};
    // Checked before anything is made, and without blocking on a FIFO.
    const int fd = OeffneGewoehnlicheDatei(Quelle);
    if (fd < 0) {
        m_fehler = LeseFehler(Quelle, errno);
        return false;
    }
    ::close(fd);
    const bool szdd = IstSzdd(Quelle);
    if (Form == TKopierForm::Szdd && !szdd) {
        // Taken as plain it would install the compressed bytes.
        m_fehler = {Quelle, "Die Datei hat keine gültige Kennung des komprimierten Formats; sie ist beschädigt."};
        return false;
    }
    const bool gut = (Form != TKopierForm::Roh && szdd) ? Entpacke(Quelle, Ziel) : KopiereRoh(Quelle, Ziel);
    if (!gut)
        return false;
    const mode_t maske = umask(0);
    umask(maske);
    if (chmod(Ziel.c_str(), Modus & ~maske) != 0) {
        m_fehler = SystemFehler(Ziel, errno);
        unlink(Ziel.c_str());
        return false;
    }
    return true;
}

bool TSzddKopierer::Entpacke(const std::string &Quelle, const std::string &Ziel)
{
    if (!m_entpacker) {
        m_fehler = {Quelle, "Das Entpacken kann nicht beginnen."};
        return false;
    }
    m_system->LeseErrno = 0;
    m_system->Ausgabe.reset();
    m_system->AusgabePfad = Ziel;
    msszddd_header *kopf = m_entpacker->open(m_entpacker, Quelle.c_str());
    if (!kopf) {
        m_fehler = m_system->LeseErrno ? LeseFehler(Quelle, m_system->LeseErrno)
                                       : TFehler{Quelle, "Die Datei lässt sich nicht entpacken; sie ist beschädigt."};
        return false;
    }
    const off_t soll = kopf->length;
    const int ergebnis = m_entpacker->extract(m_entpacker, kopf, Ziel.c_str());
    m_entpacker->close(m_entpacker, kopf);
    std::unique_ptr<TSichereDatei> aus = std::move(m_system->Ausgabe);
    if (ergebnis != MSPACK_ERR_OK || m_system->LeseErrno || !aus || !aus->Offen()) {
        if (aus && aus->Fehlernummer())
            m_fehler = SystemFehler(Ziel, aus->Fehlernummer());
        else if (m_system->LeseErrno)
            m_fehler = LeseFehler(Quelle, m_system->LeseErrno);
        else if (aus && !aus->Offen())
            m_fehler = SystemFehler(Ziel, EACCES);
        else
            m_fehler = {Quelle, "Die Datei lässt sich nicht entpacken; sie ist beschädigt."};
        return false;
    }
    // A cut-off file expands without complaint but short.
    if (aus->Geschrieben() != soll) {
        m_fehler = {Quelle, "Die Datei ist unvollständig; sie ist beschädigt."};
        return false;
    }
    if (aus->Uebernehmen() != TErsetzungsFehler::Keiner) {
        m_fehler = SystemFehler(Ziel, aus->Fehlernummer() ? aus->Fehlernummer() : EIO);
        return false;
    }
    return true;
}

bool TSzddKopierer::KopiereRoh(const std::string &Quelle, const std::string &Ziel)
{
    const int ein = OeffneGewoehnlicheDatei(Quelle);
    if (ein < 0) {
        m_fehler = LeseFehler(Quelle, errno);
        return false;
    }
    struct stat st;
    if (fstat(ein, &st) != 0) {
        m_fehler = SystemFehler(Quelle, errno);
        ::close(ein);
        return false;
    }
    TSichereDatei aus(Ziel);
    if (!aus.Offen()) {
        m_fehler = SystemFehler(Ziel, aus.Fehlernummer() ? aus.Fehlernummer() : EACCES);
        ::close(ein);
        return false;
    }
    char puffer[65536];
    for (;;) {
        if (AbbruchVerlangt()) {
            m_fehler = SystemFehler(Quelle, EINTR);
            ::close(ein);
            return false;
        }
        const ssize_t n = ::read(ein, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_fehler = SystemFehler(Quelle, errno);
            ::close(ein);
            return false;
        }
        if (n == 0)
            break;
        if (!aus.Schreibe(puffer, std::size_t(n))) {
            m_fehler = SystemFehler(Ziel, aus.Fehlernummer() ? aus.Fehlernummer() : EIO);
            ::close(ein);
            return false;
        }
    }
    ::close(ein);
    if (aus.Geschrieben() != st.st_size) {
        m_fehler = {Quelle, "Die Datei hat sich beim Lesen verändert."};
        return false;
    }
    if (aus.Uebernehmen() != TErsetzungsFehler::Keiner) {
        m_fehler = SystemFehler(Ziel, aus.Fehlernummer() ? aus.Fehlernummer() : EIO);
        return false;
    }
    return true;
}
