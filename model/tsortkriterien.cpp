#include "model/tsortkriterien.h"

TSortKriterien TSortKriterien::Standard()
{
    TSortKriterien k;
    k.Paare = {{{sk_Interpret, Aufsteigend}, {sk_Titel, Aufsteigend}, {sk_Spielzeit, Absteigend},
        {sk_Restzeit, Absteigend}, {sk_Quelle, Aufsteigend}, {sk_CDZahl, Absteigend}, {sk_Bandlaenge, Absteigend}}};
    return k;
}

TSortDialogPuffer SortDialogStart()
{
    TSortDialogPuffer p{};
    for (int id : {101, 109, 117, 122, 124, 126})
        p[static_cast<std::size_t>(id - 101)] = 1;
    return p;
}

namespace {
std::uint8_t Weiter(std::uint8_t Code)
{
    return Code == 7 ? 1 : static_cast<std::uint8_t>(Code + 1);
}

bool IstTextSchluessel(std::uint8_t Code)
{
    return Code == sk_Interpret || Code == sk_Titel || Code == sk_Quelle;
}
} // namespace

TSortKriterien KriterienAusSortDialog(const TSortDialogPuffer &Puffer)
{
    std::uint8_t schluessel[3];
    std::uint8_t richtung[3];
    for (int g = 0; g < 3; ++g) {
        schluessel[g] = static_cast<std::uint8_t>(g + 1);
        for (int n = 0; n < 7; ++n)
            if (Puffer[static_cast<std::size_t>(g * 7 + n)])
                schluessel[g] = static_cast<std::uint8_t>(n + 1);
        richtung[g] = Puffer[static_cast<std::size_t>(21 + 2 * g + 1)] ? Absteigend : Aufsteigend;
        if (Puffer[static_cast<std::size_t>(21 + 2 * g)])
            richtung[g] = Aufsteigend;
    }
    while (schluessel[0] == schluessel[1] || schluessel[0] == schluessel[2] || schluessel[1] == schluessel[2]) {
        if (schluessel[0] == schluessel[1])
            schluessel[1] = Weiter(schluessel[1]);
        if (schluessel[0] == schluessel[2])
            schluessel[2] = Weiter(schluessel[2]);
        if (schluessel[1] == schluessel[2])
            schluessel[2] = Weiter(schluessel[2]);
    }
    TSortKriterien k;
    for (int g = 0; g < 3; ++g)
        k.Paare[static_cast<std::size_t>(g)] = {schluessel[g], richtung[g]};
    std::size_t naechstes = 3;
    for (std::uint8_t code = 1; code <= 7; ++code) {
        if (code == schluessel[0] || code == schluessel[1] || code == schluessel[2])
            continue;
        k.Paare[naechstes++] = {code, IstTextSchluessel(code) ? Aufsteigend : Absteigend};
    }
    return k;
}
