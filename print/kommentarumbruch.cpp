#include "print/kommentarumbruch.h"

#include <algorithm>

#include "print/traumpruefung.h"
#include "print/tschriftblock.h"
#include "print/tseite.h"

namespace {

// Longest prefix of Rest that fits, at least one character.
std::size_t PassendeLaenge(
    std::string_view Rest, std::size_t Schaetzung, const std::function<bool(std::string_view)> &Passt)
{
    std::size_t n = std::clamp<std::size_t>(Schaetzung, 1, Rest.size());
    while (n > 1 && !Passt(Rest.substr(0, n)))
        --n;
    while (n < Rest.size() && Passt(Rest.substr(0, n + 1)))
        ++n;
    return n;
}

} // namespace

std::vector<std::string> UmbrocheneZeilen(
    const std::vector<std::string> &Zeilen, std::size_t Schaetzung, const std::function<bool(std::string_view)> &Passt)
{
    std::vector<std::string> stuecke;
    for (const std::string &zeile : Zeilen) {
        std::string_view rest = zeile;
        while (!Passt(rest) && rest.size() > 1) {
            const std::size_t n = PassendeLaenge(rest, Schaetzung, Passt);
            // A blank right after the fitting part breaks there as well.
            const std::size_t blank = rest.rfind(' ', n);
            if (blank != std::string_view::npos && blank > 0) {
                stuecke.emplace_back(rest.substr(0, blank));
                rest.remove_prefix(blank + 1);
            } else {
                stuecke.emplace_back(rest.substr(0, n));
                rest.remove_prefix(n);
            }
        }
        if (!rest.empty() || zeile.empty())
            stuecke.emplace_back(rest);
    }
    return stuecke;
}

TKommentarStuecke KommentarStuecke(const TSchriftBlock &B, const std::string &Kommentar, double X, double Rechts)
{
    const double platz = Rechts - X;
    const std::size_t schaetzung
        = B.Zeichenbreite() > 0 ? static_cast<std::size_t>(std::max(0.0, platz / B.Zeichenbreite())) : 1;
    const auto passt = [&B, platz](std::string_view Text) { return B.Breite(std::string(Text)) <= platz; };
    TKommentarStuecke k;
    const std::string anfang = Kommentar.substr(0, 5000);
    k.Offen = anfang.size() < 2 || anfang.compare(anfang.size() - 2, 2, "\r\n") != 0;
    k.Stuecke = UmbrocheneZeilen(KommentarZeilen(Kommentar), schaetzung, passt);
    return k;
}

bool DruckeKommentarzeilen(const TSeite &S, const TSchriftBlock &B, const std::string &Kommentar, double X, double &Y,
    std::int16_t &KommentarZeile, TRaumPruefung &Pruefung, bool &WeitereSeiten,
    const std::function<bool(double Y, bool Letztes)> &Raum)
{
    const TKommentarStuecke k = KommentarStuecke(B, Kommentar, X, S.Breite() - 0.5 * S.ZollX());
    const auto anzahl = static_cast<int>(k.Stuecke.size());
    for (int nr = KommentarZeile + 1; nr <= anzahl; ++nr) {
        if (!Pruefung.Passt(Raum(Y, nr == anzahl && k.Offen), WeitereSeiten))
            return false;
        Pruefung.Belegt();
        B.Text(X, Y, k.Stuecke[static_cast<std::size_t>(nr - 1)]);
        KommentarZeile = static_cast<std::int16_t>(nr);
        Y += 1.25 * B.Zeilenhoehe();
    }
    KommentarZeile = -1;
    return true;
}
