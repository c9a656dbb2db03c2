#include "model/tcdsammlung.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "model/stringvergleich.h"
#include "model/teinfuegereihe.h"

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

TCDSammlung::TCDSammlung(std::int16_t Limit, std::int16_t Delta) : TSortedCollection(Limit, Delta) {}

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
        case sk_Interpret: r = SortFormVergleich(Key1.SortInterpret(), Key2.SortInterpret(), p.Richtung); break;
        case sk_Titel: r = SortFormVergleich(Key1.SortTitel(), Key2.SortTitel(), p.Richtung); break;
        case sk_CDZahl: r = VergleicheZahl(Key1.GetCDZahl(), Key2.GetCDZahl(), p.Richtung); break;
        case sk_Spielzeit:
            r = VergleicheZahl(Key1.GetSpieldauer().InSekunden(), Key2.GetSpieldauer().InSekunden(), p.Richtung);
            break;
        case sk_Restzeit:
            r = VergleicheZahl(Key1.GetRestzeit().InSekunden(), Key2.GetRestzeit().InSekunden(), p.Richtung);
            break;
        case sk_Bandlaenge:
            r = VergleicheZahl(Key1.GetBandlaenge().InSekunden(), Key2.GetBandlaenge().InSekunden(), p.Richtung);
            break;
        case sk_Quelle: r = SortFormVergleich(Key1.SortQuelle(), Key2.SortQuelle(), p.Richtung); break;
        default: break;
        }
        if (r != StringsGleich)
            return r;
    }
    return Key1.GleicheAngaben(Key2) ? 0 : 1;
}

namespace {
// A medium's keys side by side: the sort forms of performer, title and
// source, then discs, playing time, remaining time, tape length.
struct TSchluessel
{
    std::string_view Text[3];
    unsigned Zahl[4];
};

TSchluessel SchluesselVon(const TCD &CD)
{
    return {{CD.SortInterpret(), CD.SortTitel(), CD.SortQuelle()},
        {CD.GetCDZahl(), CD.GetSpieldauer().InSekunden(), CD.GetRestzeit().InSekunden(),
            CD.GetBandlaenge().InSekunden()}};
}

// A pair of the criteria that decides something: the key's place in
// TSchluessel (0..2 a text, 3..6 a number) and the direction.
struct TGueltigesPaar
{
    int Stelle;
    std::uint8_t Richtung;
};

std::vector<TGueltigesPaar> GueltigePaare(const TSortKriterien &K)
{
    std::vector<TGueltigesPaar> r;
    for (const TSortPaar &p : K.Paare) {
        if (p.Richtung != Aufsteigend && p.Richtung != Absteigend)
            continue;
        switch (p.Schluessel) {
        case sk_Interpret: r.push_back({0, p.Richtung}); break;
        case sk_Titel: r.push_back({1, p.Richtung}); break;
        case sk_Quelle: r.push_back({2, p.Richtung}); break;
        case sk_CDZahl: r.push_back({3, p.Richtung}); break;
        case sk_Spielzeit: r.push_back({4, p.Richtung}); break;
        case sk_Restzeit: r.push_back({5, p.Richtung}); break;
        case sk_Bandlaenge: r.push_back({6, p.Richtung}); break;
        default: break;
        }
    }
    return r;
}

// One pair in the plain order of the ranks.
int VergleichePaar(const TGueltigesPaar &P, const TSchluessel &A, const TSchluessel &B)
{
    if (P.Stelle < 3)
        return RangVergleich(A.Text[P.Stelle], B.Text[P.Stelle], P.Richtung);
    return VergleicheZahl(A.Zahl[P.Stelle - 3], B.Zahl[P.Stelle - 3], P.Richtung);
}

// Beyond this many media that tie on every key, twins among them are not sought.
constexpr std::size_t MaxGleichstand = 64;
} // namespace

void TCDSammlung::SetKriterien(const TSortKriterien &Neu)
{
    if (Neu == m_kriterien)
        return;
    m_kriterien = Neu;
    std::vector<int> reihe;
    if (!OrdnungDurchSortieren(reihe))
        reihe = OrdnungDurchEinfuegen();
    std::vector<Ptr> neu;
    neu.reserve(m_items.size());
    for (int i : reihe)
        neu.push_back(std::move(m_items[static_cast<std::size_t>(i)]));
    m_items = std::move(neu);
}

std::vector<int> TCDSammlung::OrdnungDurchEinfuegen() const
{
    // Each medium enters the new order as a sorted insertion would put it, in
    // the old order; an equal medium is placed beside its twin rather than lost.
    TEinfuegeReihe reihe;
    for (int i = 0; i < Count(); ++i) {
        const TCD &cd = *m_items[static_cast<std::size_t>(i)];
        bool gefunden = false;
        const int stelle = reihe.Suche(
            [&](int Nummer) { return Compare(*m_items[static_cast<std::size_t>(Nummer)], cd); }, gefunden);
        reihe.Setze(stelle, i);
    }
    return reihe.Reihenfolge();
}

// Where the comparison is a plain order, the one-by-one insertion puts every
// medium before those it ties with, so its result is the sorted order with
// ties in reverse. That holds unless two media that tie on the keys before
// one text key have different sort forms that rank alike there (the collation
// answers such a pair the same both ways), or two media that tie on every key
// are twins (the insertion stops at whichever twin its search meets). Both
// are looked for in the sorted order; then it falls back.
bool TCDSammlung::OrdnungDurchSortieren(std::vector<int> &Reihe) const
{
    const std::size_t n = m_items.size();
    const std::vector<TGueltigesPaar> paare = GueltigePaare(m_kriterien);
    // The keys side by side and the sort forms in one block, so that the
    // comparisons do not wander through the records.
    std::vector<TSchluessel> s;
    s.reserve(n);
    std::size_t textLaenge = 0;
    for (const Ptr &cd : m_items) {
        s.push_back(SchluesselVon(*cd));
        for (const std::string_view t : s.back().Text)
            textLaenge += t.size();
    }
    std::string texte;
    texte.reserve(textLaenge);
    for (TSchluessel &k : s)
        for (std::string_view &t : k.Text) {
            const std::size_t ab = texte.size();
            texte.append(t);
            t = std::string_view(texte.data() + ab, t.size());
        }
    // The text pairs' first characters as numbers, a row per medium.
    const std::size_t k = paare.size();
    std::vector<std::uint64_t> praefix(n * k);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t p = 0; p < k; ++p)
            if (paare[p].Stelle < 3)
                praefix[i * k + p] = RangPraefix(s[i].Text[paare[p].Stelle], paare[p].Richtung);
    Reihe.resize(n);
    std::iota(Reihe.begin(), Reihe.end(), 0);
    std::sort(Reihe.begin(), Reihe.end(), [&](int a, int b) {
        const auto ia = static_cast<std::size_t>(a);
        const auto ib = static_cast<std::size_t>(b);
        for (std::size_t p = 0; p < k; ++p) {
            if (paare[p].Stelle < 3) {
                const std::uint64_t pa = praefix[ia * k + p];
                const std::uint64_t pb = praefix[ib * k + p];
                if (pa != pb)
                    return pa < pb;
            }
            const int r = VergleichePaar(paare[p], s[ia], s[ib]);
            if (r != StringsGleich)
                return r < 0;
        }
        return a > b;
    });
    std::size_t lauf = 0; // first of the media that tie on every key with the current one
    for (std::size_t k = 1; k <= n; ++k) {
        bool gleichstand = k < n;
        for (std::size_t p = 0; gleichstand && p < paare.size(); ++p) {
            const TSchluessel &x = s[static_cast<std::size_t>(Reihe[k - 1])];
            const TSchluessel &y = s[static_cast<std::size_t>(Reihe[k])];
            const int stelle = paare[p].Stelle;
            if (VergleichePaar(paare[p], x, y) != StringsGleich)
                gleichstand = false;
            else if (stelle < 3 && x.Text[stelle] != y.Text[stelle])
                return false;
        }
        if (gleichstand)
            continue;
        if (k - lauf > MaxGleichstand)
            return false;
        for (std::size_t i = lauf; i < k; ++i)
            for (std::size_t j = i + 1; j < k; ++j)
                if (At(Reihe[i])->GleicheAngaben(*At(Reihe[j])))
                    return false;
        lauf = k;
    }
    return true;
}

std::string CDEinfuegenFehlerText(TEinfuegen Ergebnis)
{
    if (Ergebnis == TEinfuegen::Voll)
        return "Die Sammlung ist voll: Sie kann h\xF6"
               "chstens 16380 CDs aufnehmen.";
    return "Eine CD mit genau diesen Angaben gibt es schon in der Sammlung. Bitte unterscheiden Sie "
           "die neue CD zum Beispiel durch die Quelle.";
}
