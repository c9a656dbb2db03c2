#include "model/tcdsammlung.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "kelvorin/zahltext/zahltext.h"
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

TCDSammlung::TCDSammlung(TInStream &S) : TSortedCollection(1, 1), m_ohneTitel(S.OhneTitel())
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
    return Vergleiche(Key1, Key2, 1);
}

int TCDSammlung::Vergleiche(const TCD &Key1, const TCD &Key2, int Gleichstand) const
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
    return Key1.GleicheAngaben(Key2) ? 0 : Gleichstand;
}

TEinfuegen TCDSammlung::FuegeAlleEin(std::vector<Ptr> &Neue)
{
    const std::size_t alt = m_items.size();
    if (alt + Neue.size() > static_cast<std::size_t>(MaxCollectionSize))
        return TEinfuegen::Voll;
    // The search of one-by-one insertion on item numbers, in blocks, so that
    // thousands of new media do not each move the whole list.
    std::vector<const TCD *> alle;
    alle.reserve(alt + Neue.size());
    TEinfuegeReihe reihe;
    for (std::size_t i = 0; i < alt; ++i) {
        alle.push_back(m_items[i].get());
        reihe.Setze(static_cast<int>(i), static_cast<int>(i));
    }
    for (const Ptr &cd : Neue) {
        bool gefunden = false;
        const int stelle = reihe.Suche(
            [&](int Nummer) { return Vergleiche(*alle[static_cast<std::size_t>(Nummer)], *cd, -1); }, gefunden);
        reihe.Setze(stelle, static_cast<int>(alle.size()));
        alle.push_back(cd.get());
    }
    std::vector<Ptr> neu;
    neu.reserve(alle.size());
    for (int nummer : reihe.Reihenfolge()) {
        const auto n = static_cast<std::size_t>(nummer);
        neu.push_back(n < alt ? std::move(m_items[n]) : std::move(Neue[n - alt]));
    }
    const std::size_t hinzu = Neue.size();
    Neue.clear();
    NimmAlle(std::move(neu), hinzu);
    return TEinfuegen::Eingefuegt;
}

namespace {
// A medium's keys side by side: the sort forms of performer, title and
// source, then discs, playing time, remaining time, tape length.
struct TSchluessel
{
    std::string_view Text[3];
    unsigned Zahl[4];
};

// The sort forms of a re-sort, in blocks that are never moved: made in one
// pass without an allocation per text, and dropped with the re-sort.
class TFormVorrat final
{
public:
    std::string_view Form(std::string_view Text)
    {
        Text = Text.substr(0, KurzTextLaenge);
        if (m_frei < KurzTextLaenge) {
            m_bloecke.push_back(std::make_unique<char[]>(BlockGroesse));
            m_naechste = m_bloecke.back().get();
            m_frei = BlockGroesse;
        }
        const std::string_view f = SortForm(Text, m_naechste);
        if (f.empty())
            return {};
        const auto belegt = static_cast<std::size_t>(f.data() + f.size() - m_naechste);
        m_naechste += belegt;
        m_frei -= belegt;
        return f;
    }

private:
    static constexpr std::size_t BlockGroesse = std::size_t{1} << 16;

    std::vector<std::unique_ptr<char[]>> m_bloecke;
    char *m_naechste = nullptr;
    std::size_t m_frei = 0;
};

TSchluessel SchluesselVon(const TCD &CD, TFormVorrat &Vorrat)
{
    return {{Vorrat.Form(CD.CDInterpretView()), Vorrat.Form(CD.CDTitelView()), Vorrat.Form(CD.QuelleView())},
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

// Beyond this many media that tie on every key, twins among them are not sought.
constexpr std::size_t MaxGleichstand = 64;
} // namespace

void TCDSammlung::SetKriterien(const TSortKriterien &Neu)
{
    if (Neu == m_kriterien)
        return;
    const std::vector<int> reihe = OrdnungUnter(Neu);
    Umordnen(reihe, Neu);
}

std::vector<int> TCDSammlung::OrdnungUnter(const TSortKriterien &K)
{
    std::vector<int> reihe;
    if (K == m_kriterien) {
        reihe.resize(m_items.size());
        std::iota(reihe.begin(), reihe.end(), 0);
        return reihe;
    }
    // Compare reads the criteria of the collection: the new ones for the
    // while, the present ones back afterwards.
    const TSortKriterien bisher = m_kriterien;
    m_kriterien = K;
    if (!OrdnungDurchSortieren(reihe))
        reihe = OrdnungDurchEinfuegen();
    m_kriterien = bisher;
    return reihe;
}

bool TCDSammlung::Umordnen(const std::vector<int> &Reihe, const TSortKriterien &K)
{
    const std::size_t n = m_items.size();
    if (Reihe.size() != n)
        return false;
    std::vector<bool> gesehen(n);
    for (const int i : Reihe) {
        if (i < 0 || static_cast<std::size_t>(i) >= n || gesehen[static_cast<std::size_t>(i)])
            return false;
        gesehen[static_cast<std::size_t>(i)] = true;
    }
    std::vector<Ptr> neu;
    neu.reserve(n);
    for (const int i : Reihe)
        neu.push_back(std::move(m_items[static_cast<std::size_t>(i)]));
    m_items = std::move(neu);
    m_kriterien = K;
    return true;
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
    const std::size_t k = paare.size();
    TFormVorrat vorrat;
    std::vector<TSchluessel> s;
    s.reserve(n);
    // The records lie apart in memory: each is asked for a few media ahead,
    // so that its texts are at hand when their forms are made.
    constexpr std::size_t Voraus = 8;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + Voraus < n) {
            const char *satz = reinterpret_cast<const char *>(m_items[i + Voraus].get());
            for (std::size_t ab = 0; ab < sizeof(TCD); ab += 64)
                __builtin_prefetch(satz + ab);
        }
        s.push_back(SchluesselVon(*m_items[i], vorrat));
    }
    // Every pair as a number, a row per medium: a number key in its direction,
    // a text key's first eight ranks. Equal numbers of a text key leave the
    // order to the texts only where one is longer than eight characters.
    std::vector<std::uint64_t> wert(n * k);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t p = 0; p < k; ++p) {
            const int stelle = paare[p].Stelle;
            const bool auf = paare[p].Richtung == Aufsteigend;
            wert[i * k + p] = stelle < 3 ? RangPraefix(s[i].Text[stelle], paare[p].Richtung)
                : auf                    ? s[i].Zahl[stelle - 3]
                                         : ~std::uint64_t{s[i].Zahl[stelle - 3]};
        }
    const auto lang = [&](std::size_t Stelle, std::size_t a, std::size_t b) {
        return Stelle < 3 && (s[a].Text[Stelle].size() > 8 || s[b].Text[Stelle].size() > 8);
    };
    // The first pair's number beside the item number, so that most
    // comparisons of the sort touch nothing else.
    struct TEintrag
    {
        std::uint64_t Erster;
        int Nummer;
    };
    std::vector<TEintrag> e(n);
    for (std::size_t i = 0; i < n; ++i)
        e[i] = {k ? wert[i * k] : 0, static_cast<int>(i)};
    std::sort(e.begin(), e.end(), [&](const TEintrag &x, const TEintrag &y) {
        if (x.Erster != y.Erster)
            return x.Erster < y.Erster;
        const auto ia = static_cast<std::size_t>(x.Nummer);
        const auto ib = static_cast<std::size_t>(y.Nummer);
        for (std::size_t p = 0; p < k; ++p) {
            const std::uint64_t pa = wert[ia * k + p];
            const std::uint64_t pb = wert[ib * k + p];
            if (pa != pb)
                return pa < pb;
            const auto stelle = static_cast<std::size_t>(paare[p].Stelle);
            if (lang(stelle, ia, ib)) {
                const int r = RangVergleich(s[ia].Text[stelle], s[ib].Text[stelle], paare[p].Richtung);
                if (r != StringsGleich)
                    return r < 0;
            }
        }
        return x.Nummer > y.Nummer;
    });
    Reihe.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        Reihe[i] = e[i].Nummer;
    std::size_t lauf = 0; // first of the media that tie on every key with the current one
    for (std::size_t j = 1; j <= n; ++j) {
        bool gleichstand = j < n;
        for (std::size_t p = 0; gleichstand && p < k; ++p) {
            const auto ix = static_cast<std::size_t>(Reihe[j - 1]);
            const auto iy = static_cast<std::size_t>(Reihe[j]);
            const auto stelle = static_cast<std::size_t>(paare[p].Stelle);
            if (wert[ix * k + p] != wert[iy * k + p])
                gleichstand = false;
            else if (lang(stelle, ix, iy)
                && RangVergleich(s[ix].Text[stelle], s[iy].Text[stelle], paare[p].Richtung) != StringsGleich)
                gleichstand = false;
            else if (stelle < 3 && s[ix].Text[stelle] != s[iy].Text[stelle])
                return false;
        }
        if (gleichstand)
            continue;
        if (j - lauf > MaxGleichstand)
            return false;
        for (std::size_t i = lauf; i < j; ++i)
            for (std::size_t m = i + 1; m < j; ++m)
                if (At(Reihe[i])->GleicheAngaben(*At(Reihe[m])))
                    return false;
        lauf = j;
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
