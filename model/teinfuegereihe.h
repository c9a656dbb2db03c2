#pragma once
// The order that inserting items one by one into a sorted collection gives,
// built on item numbers: the same binary search, step for step, so that ties
// and twins land exactly where the insertion puts them, but an insert shifts
// a short block of numbers instead of the whole list.

#include <algorithm>
#include <cstddef>
#include <vector>

// The binary search of a sorted collection over Anzahl items; Vergleich(Rang)
// is Compare(item at Rang, new item). An equal item ends it at once: the new
// one goes before it, and Gefunden is set.
template<class Vergleich>
int EinfuegeStelle(int Anzahl, Vergleich &&V, bool &Gefunden)
{
    int lo = 0;
    int hi = Anzahl - 1;
    Gefunden = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = V(mid);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                Gefunden = true;
                lo = mid;
            }
        }
    }
    return lo;
}

class TEinfuegeReihe final
{
public:
    int Count() const { return m_anzahl; }

    // The item number at Rang (0 <= Rang < Count).
    int At(int Rang) const
    {
        const std::size_t b
            = static_cast<std::size_t>(std::upper_bound(m_ende.begin(), m_ende.end(), Rang) - m_ende.begin());
        const int vor = b ? m_ende[b - 1] : 0;
        return m_bloecke[b][static_cast<std::size_t>(Rang - vor)];
    }

    // Where the collection's search puts a new item; Vergleich(Nummer) is
    // Compare(stored item Nummer, new item). Gefunden when an equal one is met.
    template<class Vergleich>
    int Suche(Vergleich &&V, bool &Gefunden) const
    {
        return EinfuegeStelle(
            m_anzahl, [&](int Rang) { return V(At(Rang)); }, Gefunden);
    }

    // Puts item Nummer at Rang (0 <= Rang <= Count).
    void Setze(int Rang, int Nummer)
    {
        if (m_bloecke.empty()) {
            m_bloecke.emplace_back();
            m_bloecke.back().reserve(2 * BlockLaenge + 1);
            m_ende.push_back(0);
        }
        std::size_t b = static_cast<std::size_t>(std::lower_bound(m_ende.begin(), m_ende.end(), Rang) - m_ende.begin());
        if (b == m_ende.size())
            b = m_ende.size() - 1;
        const int vor = b ? m_ende[b - 1] : 0;
        std::vector<int> &block = m_bloecke[b];
        block.insert(block.begin() + (Rang - vor), Nummer);
        for (std::size_t k = b; k < m_ende.size(); ++k)
            ++m_ende[k];
        ++m_anzahl;
        if (block.size() > 2 * BlockLaenge) {
            std::vector<int> hinten(block.begin() + BlockLaenge, block.end());
            hinten.reserve(2 * BlockLaenge + 1);
            block.resize(BlockLaenge);
            m_bloecke.insert(m_bloecke.begin() + static_cast<long>(b) + 1, std::move(hinten));
            m_ende.insert(m_ende.begin() + static_cast<long>(b), vor + static_cast<int>(BlockLaenge));
        }
    }

    // The item numbers in their order.
    std::vector<int> Reihenfolge() const
    {
        std::vector<int> r;
        r.reserve(static_cast<std::size_t>(m_anzahl));
        for (const std::vector<int> &block : m_bloecke)
            r.insert(r.end(), block.begin(), block.end());
        return r;
    }

private:
    static constexpr std::size_t BlockLaenge = 128;

    std::vector<std::vector<int>> m_bloecke;
    std::vector<int> m_ende; // items in the blocks up to and including this one
    int m_anzahl = 0;
};
