#pragma once
// Both reader fuzzers: the input as a file, and a check of the value file left behind.

#include "kelvorin/kelvorin.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

inline std::string FuzzPfad(const char *endung)
{
    const char *tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/kelvorin-fuzz-" + std::to_string(getpid()) + endung;
}

inline void SchreibeDatei(const std::string &pfad, const std::uint8_t *daten, std::size_t groesse)
{
    if (std::FILE *f = std::fopen(pfad.c_str(), "wb")) {
        std::fwrite(daten, 1, groesse, f);
        std::fclose(f);
    }
}

// Every item must be whole and its length must agree with its size byte.
inline void PruefeUndLoesche(TDatei &TmpF)
{
    if (!TmpF.Name[0])
        return;
    if (TmpF.Handle != 0)
        std::abort(); // the reader must leave the value file closed
    std::vector<unsigned char> b;
    if (std::FILE *f = std::fopen(TmpF.Name, "rb")) {
        int c;
        while ((c = std::fgetc(f)) != EOF)
            b.push_back(static_cast<unsigned char>(c));
        std::fclose(f);
    }
    std::remove(TmpF.Name);
    TmpF.Name[0] = '\0';
    std::size_t pos = 0;
    while (pos < b.size()) {
        if (b.size() - pos < 5)
            std::abort();
        const unsigned laenge = b[pos] | b[pos + 1] << 8;
        if (laenge != 5u + b[pos + 4] || b.size() - pos < laenge)
            std::abort();
        pos += laenge;
    }
}
