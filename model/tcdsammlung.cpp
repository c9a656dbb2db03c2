#include "tcdsammlung.h"

#include "stringvergleich.h"
#include "teinfuegereihe.h"

namespace {
// Type number, two bytes, four empty texts, an empty title list, times, codes.
constexpr std::size_t MinCDBytes = 27;

int VergleicheZahl(unsigned a, unsigned b, std::uint8_t Richtung)
{
    if (a == b)
        return StringsGleich;
    const int r = a > b ? 1 : -1;
    return Richtung == 1 ? r : -r;
}
} // namespace

TCDSammlung::TCDSammlung(std::int16_t Limit, std::int16_t Delta) : TSortedCollection(Limit, Delta)
{
}

TCDSammlung::TCDSammlung(TInStream &S) : TSortedCollection(1, 1)
{
    LoadItems(S, TCDObjType, MinCDBytes);
    for (TSortPaar &p : m_kriterien.Paare) {
        p.Schluessel = S.ReadU8();
        p.Richtung = S.ReadU8();
    }
}

void TCDSammlung::Store(TOutStream &S) const
{
    StoreItems(S);
    for (const TSortPaar &p : m_kriterien.Paare) {
        S.WriteU8(p.Schluessel);
        S.WriteU8(p.Richtung);
    }
}

int TCDSammlung::Compare(const TCD &Key1, const TCD &Key2) const
{
    // Media equal in every field tie on every key, so the keys go first and the
    // field test is needed only on a full tie.
    for (const TSortPaar &p : m_kriterien.Paare) {
        if (p.Richtung != Aufsteigend && p.Richtung != Absteigend)
            continue;
        int r = StringsGleich;
        switch (p.Schluessel) {
        case sk_Interpret:
            r = SortFormVergleich(Key1.SortInterpret(), Key2.SortInterpret(), p.Richtung);
            break;
        case sk_Titel:
            r = SortFormVergleich(Key1.SortTitel(), Key2.SortTitel(), p.Richtung);
            break;
        case sk_CDZahl:
            r = VergleicheZahl(Key1.GetCDZahl(), Key2.GetCDZahl(), p.Richtung);
            break;
        case sk_Spielzeit:
            r = VergleicheZahl(Key1.GetSpieldauer().InSekunden(), Key2.GetSpieldauer().InSekunden(), p.Richtung);
            break;
        case sk_Restzeit:
            r = VergleicheZahl(Key1.GetRestzeit().InSekunden(), Key2.GetRestzeit().InSekunden(), p.Richtung);
            break;
        case sk_Bandlaenge:
            r = VergleicheZahl(Key1.GetBandlaenge().InSekunden(), Key2.GetBandlaenge().InSekunden(), p.Richtung);
            break;
        case sk_Quelle:
            r = SortFormVergleich(Key1.SortQuelle(), Key2.SortQuelle(), p.Richtung);
            break;
        default:
            break;
        }
        if (r != StringsGleich)
            return r;
    }
    return Key1.GleicheAngaben(Key2) ? 0 : 1;
}

void TCDSammlung::SetKriterien(const TSortKriterien &Neu)
{
    if (Neu == m_kriterien)
        return;
    m_kriterien = Neu;
    // Each medium enters the new order as a sorted insertion would put it, in
    // the old order; an equal medium is placed beside its twin rather than lost.
    TEinfuegeReihe reihe;
    for (int i = 0; i < Count(); ++i) {
        const TCD &cd = *m_items[static_cast<std::size_t>(i)];
        bool gefunden = false;
        const int stelle =
            reihe.Suche([&](int Nummer) { return Compare(*m_items[static_cast<std::size_t>(Nummer)], cd); }, gefunden);
        reihe.Setze(stelle, i);
    }
    std::vector<Ptr> neu;
    neu.reserve(m_items.size());
    for (int i : reihe.Reihenfolge())
        neu.push_back(std::move(m_items[static_cast<std::size_t>(i)]));
    m_items = std::move(neu);
}

std::string CDEinfuegenFehlerText(TEinfuegen Ergebnis)
{
    if (Ergebnis == TEinfuegen::Voll)
        return "Die Sammlung ist voll: Sie kann h\xF6" "chstens 16380 CDs aufnehmen.";
    return "Eine CD mit genau diesen Angaben gibt es schon in der Sammlung. Bitte unterscheiden Sie "
           "die neue CD zum Beispiel durch die Quelle.";
}
