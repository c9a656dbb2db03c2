#pragma once
// The largest collection of the model's tests and benchmarks: 16380 media of
// 20 titles each, always the same.

#include <cstdint>
#include <memory>
#include <string>

#include "model/tcdsammlung.h"

inline std::unique_ptr<TCDSammlung> GrossteSammlung()
{
    auto s = std::make_unique<TCDSammlung>();
    for (int i = 0; i < MaxCollectionSize; ++i) {
        auto cd = std::make_unique<TCD>(static_cast<std::uint8_t>(i % 10 + 1), 1, "Album " + std::to_string(i),
            "Interpret " + std::to_string(i % 700), 90, 0, 0, 0, "CD-Sammlung", 0, i % 3 == 0,
            "Ein Kommentar zur Aufnahme");
        for (std::uint16_t t = 1; t <= 20; ++t) {
            auto lied = std::make_unique<TLied>("Titel Nummer " + std::to_string(t), "Interpret", 3, 30, t, "");
            cd->AddLied(lied);
        }
        s->Insert(cd);
    }
    return s;
}
