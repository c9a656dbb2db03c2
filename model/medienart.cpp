#include "model/medienart.h"

namespace {
const char *const Kurztexte[]
    = {"Single CD", "Maxi CD", "CD", "Compact Cassette", "Mini Disc", "DAT", "DCC", "Single", "Maxi", "LP"};
const char *const Rauschtexte[] = {"Keine", "DOLBY", "DOLBY B", "DOLBY C"};

std::string Unbekannt(int code)
{
    return "unbekannt (" + std::to_string(code) + ")";
}
} // namespace

bool IstBespielbar(std::uint8_t Typ)
{
    return Typ >= 4 && Typ <= 7;
}

std::string MedienartKurztext(std::uint8_t Typ)
{
    if (Typ >= MinMedienart && Typ <= MaxMedienart)
        return Kurztexte[Typ - 1];
    return Unbekannt(Typ);
}

std::string RauschKurztext(std::uint8_t NoiseRed)
{
    if (NoiseRed <= MaxRauschCode)
        return Rauschtexte[NoiseRed];
    return Unbekannt(NoiseRed);
}
