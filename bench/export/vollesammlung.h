#pragma once
// The benchmarks' largest collection (16380 media of 20 titles each), made
// once per process, and the name of a fresh file for each round.

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "model/tcdsammlung.h"

constexpr int TitelJeCD = 20;

inline const TCDSammlung &VolleSammlung()
{
    static const std::unique_ptr<TCDSammlung> sammlung = [] {
        auto s = std::make_unique<TCDSammlung>(1, 1);
        for (int m = 0; s->Count() < MaxCollectionSize; ++m) {
            const std::string n = std::to_string(m);
            auto cd = std::make_unique<TCD>(static_cast<std::uint8_t>(1 + m % 10), 1, "Platte " + n, "Interpret " + n,
                90, 0, 0, 0, "Quelle", 1, m % 2 == 0, "Kommentar zur Platte " + n);
            for (int t = 1; t <= TitelJeCD; ++t) {
                auto lied = std::make_unique<TLied>(
                    "Lied " + std::to_string(t), "S\xE4nger", 3, 25, static_cast<std::uint16_t>(t), "");
                cd->AddLied(lied);
            }
            s->Insert(cd);
        }
        return s;
    }();
    return *sammlung;
}

inline std::string Ziel(const char *Name)
{
    return (std::filesystem::temp_directory_path() / (std::string("varelto-bench-") + std::to_string(getpid()) + Name))
        .string();
}
