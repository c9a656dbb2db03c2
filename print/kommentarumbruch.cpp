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
    std::vector<std::string> Stuecke;
    for (const std::string &Zeile : Zeilen) {
        std::string_view Rest = Zeile;
        while (!Passt(Rest) && Rest.size() > 1) {
            const std::size_t n = PassendeLaenge(Rest, Schaetzung, Passt);
            // A blank right after the fitting part breaks there as well.
            const std::size_t Blank = Rest.rfind(' ', n);
            if (Blank != std::string_view::npos && Blank > 0) {
                Stuecke.emplace_back(Rest.substr(0, Blank));
                Rest.remove_prefix(Blank + 1);
            } else {
                Stuecke.emplace_back(Rest.substr(0, n));
                Rest.remove_prefix(n);
            }
        }
        if (!Rest.empty() || Zeile.empty())
            Stuecke.emplace_back(Rest);
    }
    return Stuecke;
}

TKommentarStuecke KommentarStuecke(const TSchriftBlock &B, const std::string &Kommentar, double X, double Rechts)
{
    const double Platz = Rechts - X;
    const std::size_t Schaetzung
        = B.Zeichenbreite() > 0 ? static_cast<std::size_t>(std::max(0.0, Platz / B.Zeichenbreite())) : 1;
    const auto Passt = [&B, Platz](std::string_view Text) { return B.Breite(std::string(Text)) <= Platz; };
    TKommentarStuecke K;
    const std::string Anfang = Kommentar.substr(0, 5000);
    K.Offen = Anfang.size() < 2 || Anfang.compare(Anfang.size() - 2, 2, "\r\n") != 0;
    K.Stuecke = UmbrocheneZeilen(KommentarZeilen(Kommentar), Schaetzung, Passt);
    return K;
}

bool DruckeKommentarzeilen(const TSeite &S, const TSchriftBlock &B, const std::string &Kommentar, double X, double &Y,
    std::int16_t &KommentarZeile, TRaumPruefung &Pruefung, bool &WeitereSeiten,
    const std::function<bool(double Y, bool Letztes)> &Raum)
{
    const TKommentarStuecke K = KommentarStuecke(B, Kommentar, X, S.Breite() - 0.5 * S.ZollX());
    const auto Anzahl = static_cast<int>(K.Stuecke.size());
    for (int Nr = KommentarZeile + 1; Nr <= Anzahl; ++Nr) {
        if (!Pruefung.Passt(Raum(Y, Nr == Anzahl && K.Offen), WeitereSeiten))
            return false;
        Pruefung.Belegt();
        B.Text(X, Y, K.Stuecke[static_cast<std::size_t>(Nr - 1)]);
        KommentarZeile = static_cast<std::int16_t>(Nr);
        Y += 1.25 * B.Zeilenhoehe();
    }
    KommentarZeile = -1;
    return true;
}
