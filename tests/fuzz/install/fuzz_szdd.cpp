// A distribution file of any content: the copy either fails and leaves no
// destination, or delivers the header's length (SZDD) or the file itself.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "install/szddkopie.h"

namespace {

// The process id keeps fuzzers that run side by side from writing to each other's files.
std::string Pfad(const char *Name)
{
    const char *tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/install-fuzz-" + std::to_string(getpid()) + Name;
}

std::string Lies(const std::string &Pfad)
{
    std::ifstream f(Pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Daten, std::size_t Groesse)
{
    static TSzddKopierer kopierer;
    const std::string ein = Pfad(".ein");
    const std::string aus = Pfad(".aus");
    if (std::FILE *f = std::fopen(ein.c_str(), "wb")) {
        std::fwrite(Daten, 1, Groesse, f);
        std::fclose(f);
    }
    // A destination left by an earlier run would be taken for the result of this copy.
    unlink(aus.c_str());
    // The size is tested first, so memcmp does not read past a short input.
    const bool szdd = Groesse >= 8 && std::memcmp(Daten, "SZDD\x88\xF0\x27\x33", 8) == 0;
    const bool gut = kopierer.Kopiere(ein, aus, 0600);
    const bool da = access(aus.c_str(), F_OK) == 0;
    // Success and an existing destination must go together, in both directions.
    if (gut != da)
        std::abort();
    if (gut && !szdd && Lies(aus) != std::string(reinterpret_cast<const char *>(Daten), Groesse))
        std::abort();
    if (gut && szdd) {
        if (Groesse < 14)
            std::abort();
        // Bytes 10 to 13 hold the length, low byte first: 0, 1, 0, 0 means 256. The cast on the
        // last byte keeps a value from 0x80 up out of an int's sign bit.
        const std::uint32_t laenge = Daten[10] | Daten[11] << 8 | Daten[12] << 16 | std::uint32_t(Daten[13]) << 24;
        if (Lies(aus).size() != laenge)
            std::abort();
    }
    unlink(ein.c_str());
    unlink(aus.c_str());
    return 0;
}
