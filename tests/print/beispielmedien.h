#pragma once
// Collections for the printout tests.

#include <memory>
#include <string>

#include "model/tcdsammlung.h"

namespace beispiel {

// "Titel 00007" style names keep the media in the order they were made.
inline std::string Nummer(int i)
{
    std::string n = std::to_string(i);
    return std::string(n.size() < 5 ? 5 - n.size() : 0, '0') + n;
}

struct TMedienArt
{
    int Titel = 0;              // titles per medium
    std::string Kommentar;      // of each medium
    std::string TitelKommentar; // of each title
    bool Gemischt = false;
};

inline std::unique_ptr<TCD> Medium(int i, const TMedienArt &Art = {})
{
    auto cd = std::make_unique<TCD>(
        4, 1, "Titel " + Nummer(i), "Interpret " + Nummer(i), 60, 0, 0, 0, "Radio", 2, Art.Gemischt, Art.Kommentar);
    for (int t = 1; t <= Art.Titel; ++t) {
        auto lied = std::make_unique<TLied>("Lied " + std::to_string(t), "Saenger " + std::to_string(t), 2, 5,
            static_cast<std::uint16_t>(t), Art.TitelKommentar);
        cd->AddLied(lied);
    }
    return cd;
}

inline std::unique_ptr<TCDSammlung> Medien(int Anzahl, const TMedienArt &Art = {})
{
    auto s = std::make_unique<TCDSammlung>(1, 1);
    for (int i = 1; i <= Anzahl; ++i) {
        auto cd = Medium(i, Art);
        s->Insert(cd);
    }
    return s;
}

// Lines joined by CR LF.
inline std::string Zeilen(int Anzahl, const std::string &Wort = "Zeile")
{
    std::string k;
    for (int i = 1; i <= Anzahl; ++i)
        k += (i > 1 ? "\r\n" : "") + Wort + " " + std::to_string(i);
    return k;
}

} // namespace beispiel
