/*
 * Splits seconds into minutes and seconds and joins them again.
 */
#pragma once

#include <cstdint>

// A duration split for display.
struct TMinSek
{
    // 16 bits, since 65535 seconds give 1092 minutes and 15 seconds.
    std::uint16_t Minuten = 0;
    std::uint8_t Sekunden = 0;

    static TMinSek AusSekunden(std::uint16_t s)
    {
        return {static_cast<std::uint16_t>(s / 60), static_cast<std::uint8_t>(s % 60)};
    }
    std::uint16_t InSekunden() const { return static_cast<std::uint16_t>(Minuten * 60u + Sekunden); }
    bool operator==(const TMinSek &o) const { return Minuten == o.Minuten && Sekunden == o.Sekunden; }
};
