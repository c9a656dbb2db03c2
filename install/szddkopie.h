#pragma once
// Copies one distribution file into a new file: a file in the MS-DOS
// COMPRESS form (SZDD) arrives expanded, any other file as it is. Only a
// destination whose size is right and that reached the disk counts.

#include <memory>
#include <string>
#include <sys/types.h>

struct msszdd_decompressor;

class TSzddKopierer
{
public:
    TSzddKopierer();
    ~TSzddKopierer();
    TSzddKopierer(const TSzddKopierer &) = delete;
    TSzddKopierer &operator=(const TSzddKopierer &) = delete;

    // False when the decompressor could not be made.
    bool Bereit() const { return m_entpacker != nullptr; }

    // Makes Ziel (which must not exist) with Modus less the umask, and fills
    // it from Quelle; on any failure Ziel is removed again.
    bool Kopiere(const std::string &Quelle, const std::string &Ziel, mode_t Modus);

    static bool IstSzdd(const std::string &Pfad);

    struct TSystem;

private:
    bool Entpacke(const std::string &Quelle, const std::string &Ziel, mode_t Modus);
    bool KopiereRoh(const std::string &Quelle, const std::string &Ziel, mode_t Modus);

    std::unique_ptr<TSystem> m_system;
    msszdd_decompressor *m_entpacker = nullptr;
};
