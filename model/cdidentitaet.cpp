#include "model/cdidentitaet.h"

namespace {
char *Zahl16(char *Aus, std::uint16_t Wert)
{
    *Aus++ = static_cast<char>(Wert & 0xFF);
    *Aus++ = static_cast<char>(Wert >> 8);
    return Aus;
}

// With its length in front, so that no two sequences of texts run together.
char *Text(char *Aus, std::string_view Wert)
{
    Aus = Zahl16(Aus, static_cast<std::uint16_t>(Wert.size()));
    Wert.copy(Aus, Wert.size());
    return Aus + Wert.size();
}
} // namespace

std::string CDIdentitaet(const TCD &CD)
{
    std::string s;
    CDIdentitaet(CD, s);
    return s;
}

void CDIdentitaet(const TCD &CD, std::string &s)
{
    const std::string_view titel = CD.CDTitelView(), interpret = CD.CDInterpretView(), quelle = CD.QuelleView();
    // Sized once and filled in place: a load and a save make it for every medium.
    s.resize(16 + titel.size() + interpret.size() + quelle.size());
    char *p = s.data();
    *p++ = static_cast<char>(CD.GetTyp());
    *p++ = static_cast<char>(CD.GetCDZahl());
    p = Zahl16(p, CD.GetBandlaenge().InSekunden());
    p = Zahl16(p, CD.GetSpieldauer().InSekunden());
    p = Zahl16(p, CD.GetRestzeit().InSekunden());
    *p++ = static_cast<char>(CD.GetNoiseRed());
    *p++ = CD.GetGemischt() ? 1 : 0;
    p = Text(p, titel);
    p = Text(p, interpret);
    Text(p, quelle);
}

bool ZerlegeIdentitaet(std::string_view I, TCDKennung &K)
{
    std::size_t pos = 0;
    const auto u8 = [&](std::uint8_t &Z) {
        if (pos >= I.size())
            return false;
        Z = static_cast<std::uint8_t>(I[pos++]);
        return true;
    };
    const auto u16 = [&](std::uint16_t &Z) {
        std::uint8_t a = 0, b = 0;
        if (!u8(a) || !u8(b))
            return false;
        Z = static_cast<std::uint16_t>(a | (b << 8));
        return true;
    };
    const auto text = [&](std::string &Z) {
        std::uint16_t n = 0;
        if (!u16(n) || I.size() - pos < n)
            return false;
        Z = std::string(I.substr(pos, n));
        pos += n;
        return true;
    };
    std::uint8_t gemischt = 0;
    return u8(K.Typ) && u8(K.CDZahl) && u16(K.Bandlaenge) && u16(K.Spieldauer) && u16(K.Restzeit) && u8(K.NoiseRed)
        && u8(gemischt) && (K.Gemischt = gemischt != 0, true) && text(K.Titel) && text(K.Interpret) && text(K.Quelle)
        && pos == I.size();
}
