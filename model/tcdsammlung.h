#pragma once
// The collection: all media in the order of its sort criteria.

#include <vector>

#include "model/tcd.h"
#include "model/tsortedcollection.h"
#include "model/tsortkriterien.h"

constexpr std::uint16_t TCDSammlungObjType = 1007;

class TCDSammlung final : public TSortedCollection<TCD>
{
public:
    // Empty, with the default criteria; the program passes 1 and 1.
    TCDSammlung(std::int16_t Limit = 1, std::int16_t Delta = 1);
    // Items in file order, without comparisons, then the criteria.
    explicit TCDSammlung(TInStream &S);

    std::uint16_t ObjType() const { return TCDSammlungObjType; }
    void Store(TOutStream &S) const;

    // 0 equal, -1 Key1 first, 1 Key1 after (also on a tie of all seven keys).
    int Compare(const TCD &Key1, const TCD &Key2) const override;

    // Puts every medium of Neue in, in this order, where a sorted insertion
    // one by one puts it, except that a medium that ties with others on all
    // seven keys goes after them: an imported file keeps its order among such
    // media (and an exported collection comes back in its own order). None of
    // Neue may equal a stored medium or another of Neue (the caller has
    // looked). Voll, and Neue untouched, when they would not all fit.
    TEinfuegen FuegeAlleEin(std::vector<Ptr> &Neue);

    const TSortKriterien &Kriterien() const { return m_kriterien; }
    // Read without its titles (TLadeUmfang::OhneTitel): never written back.
    bool OhneTitel() const { return m_ohneTitel; }
    // Takes new criteria and re-sorts when they differ. Media that have come to
    // compare equal since they were inserted all stay.
    void SetKriterien(const TSortKriterien &Neu);

    // The order, as item numbers, that SetKriterien(K) would give; the
    // present one when K is the present criteria. The collection is left as it is.
    std::vector<int> OrdnungUnter(const TSortKriterien &K);
    // Puts the media in the order Reihe (item numbers, each once) and takes K
    // without re-sorting: a re-sort taken back. False, and nothing changed,
    // when Reihe is no such order.
    bool Umordnen(const std::vector<int> &Reihe, const TSortKriterien &K);

private:
    // Compare, with Gleichstand as the result of a tie that is no equality.
    int Vergleiche(const TCD &Key1, const TCD &Key2, int Gleichstand) const;
    // The new order as item numbers: by one-by-one insertion, and by a sort
    // where that gives the same (false where it may not).
    std::vector<int> OrdnungDurchEinfuegen() const;
    bool OrdnungDurchSortieren(std::vector<int> &Reihe) const;

    TSortKriterien m_kriterien = TSortKriterien::Standard();
    bool m_ohneTitel = false;
};

// Why a medium was not taken into the collection (Windows-1252).
std::string CDEinfuegenFehlerText(TEinfuegen Ergebnis);
