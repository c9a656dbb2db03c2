#pragma once
// Why a step of the setup program failed: the file it was about and the
// cause, shown as the second line under the message.

#include <string>

struct TFehler
{
    std::string Datei;
    std::string Grund;

    bool Gesetzt() const { return !Datei.empty() || !Grund.empty(); }
    // "Datei: Grund", or the one that is set.
    std::string Zeile() const;
};

// The system's reason for the errno Nummer, in German whatever the locale.
std::string SystemGrund(int Nummer);
TFehler SystemFehler(const std::string &Datei, int Nummer);
