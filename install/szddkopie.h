#pragma once
// Copies one distribution file into a new file: a file in the MS-DOS
// COMPRESS form (SZDD) arrives expanded, any other file as it is. Only a
// destination whose size is right and that reached the disk counts; the
// bytes go through the safe-replace writer.

#include <memory>
#include <string>
#include <sys/types.h>

#include "install/installfehler.h"

struct msszdd_decompressor;

enum class TKopierForm
{
    Erkennen, // by the file's first bytes
    Szdd,     // must be SZDD: a file without the signature is damaged
    Roh,      // copied as it is
};

class TSzddKopierer
{
public:
    TSzddKopierer();
    ~TSzddKopierer();
    TSzddKopierer(const TSzddKopierer &) = delete;
    TSzddKopierer &operator=(const TSzddKopierer &) = delete;

    // False when the decompressor could not be made.
    bool Bereit() const { return m_entpacker != nullptr; }

    // Makes Ziel (which should not exist) with Modus less the umask, and fills
    // it from Quelle, which must be a regular file; on any failure Ziel is
    // not there and Fehler() says why.
    bool Kopiere(
        const std::string &Quelle, const std::string &Ziel, mode_t Modus, TKopierForm Form = TKopierForm::Erkennen);
    const TFehler &Fehler() const { return m_fehler; }

    static bool IstSzdd(const std::string &Pfad);

    struct TSystem;

private:
    bool Entpacke(const std::string &Quelle, const std::string &Ziel);
    bool KopiereRoh(const std::string &Quelle, const std::string &Ziel);

    std::unique_ptr<TSystem> m_system;
    msszdd_decompressor *m_entpacker = nullptr;
    TFehler m_fehler;
};

// Opens Pfad for reading without blocking on a FIFO or a device: -1 (errno
// set, EINVAL for anything but a regular file) unless it is a regular file.
int OeffneGewoehnlicheDatei(const std::string &Pfad);
