#pragma once
// An owning collection kept sorted by Compare, with the capacity bookkeeping
// (Limit, Delta) that the file format records.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/teinfuegereihe.h"
#include "model/tinstream.h"
#include "model/toutstream.h"
#include "model/tstreamable.h"

// The most items one collection can hold.
constexpr int MaxCollectionSize = 16380;

enum class TEinfuegen
{
    Eingefuegt,
    Vorhanden, // an equal item is stored; the new one stays the caller's
    Voll,      // MaxCollectionSize reached
};

template<class T>
class TSortedCollection
{
public:
    using Ptr = std::unique_ptr<T>;

    TSortedCollection(std::int16_t Limit, std::int16_t Delta) : m_limit(Limit), m_delta(Delta) {}
    virtual ~TSortedCollection() = default;
    TSortedCollection(TSortedCollection &&) = default;
    TSortedCollection &operator=(TSortedCollection &&) = default;

    int Count() const { return static_cast<int>(m_items.size()); }
    T *At(int Index) const { return m_items.at(static_cast<std::size_t>(Index)).get(); }
    std::int16_t Limit() const { return m_limit; }
    std::int16_t Delta() const { return m_delta; }
    bool Duplicates() const { return m_duplicates != 0; }
    // The byte as the file holds it (the program writes 0), for a backup that keeps every byte.
    std::uint8_t DuplicatesByte() const { return m_duplicates; }

    int IndexOf(const T *Item) const
    {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].get() == Item)
                return static_cast<int>(i);
        return -1;
    }

    // Sorted insertion; on refusal Item stays set and the caller's.
    TEinfuegen Insert(Ptr &Item)
    {
        if (!Item)
            return TEinfuegen::Vorhanden;
        bool gefunden = false;
        const std::size_t stelle = Search(*Item, gefunden);
        if (gefunden && m_duplicates == 0)
            return TEinfuegen::Vorhanden;
        return PlaceAt(stelle, Item) ? TEinfuegen::Eingefuegt : TEinfuegen::Voll;
    }

    // Appends Item behind the others without comparing, for copying a list
    // that is in order already; false when the collection is full.
    bool Anhaengen(Ptr &Item) { return Item && PlaceAt(m_items.size(), Item); }

    // Removes the item by identity and hands it back; null if it is not here.
    Ptr Remove(const T *Item)
    {
        const int i = IndexOf(Item);
        if (i < 0)
            return nullptr;
        Ptr p = std::move(m_items[static_cast<std::size_t>(i)]);
        m_items.erase(m_items.begin() + i);
        return p;
    }

    // Puts Neu in the very place of Alt (found by identity) and hands Alt
    // back; for an item that sorts exactly as Alt. Null, and Neu still the
    // caller's, if Alt is not here.
    Ptr Ersetze(const T *Alt, Ptr &Neu)
    {
        const int i = IndexOf(Alt);
        if (i < 0 || !Neu)
            return nullptr;
        Ptr p = std::move(m_items[static_cast<std::size_t>(i)]);
        m_items[static_cast<std::size_t>(i)] = std::move(Neu);
        return p;
    }

    // Taking a change back: Item goes to Index (clamped) without comparing,
    // where it stood before; false when the collection is full.
    bool SetzeAn(int Index, Ptr &Item)
    {
        if (!Item)
            return false;
        return PlaceAt(static_cast<std::size_t>(std::clamp(Index, 0, Count())), Item);
    }
    // The capacity the file records; a change taken back restores it.
    void SetzeLimit(std::int16_t Limit) { m_limit = static_cast<std::int16_t>(std::max<int>(Limit, Count())); }
    // The growth step and the Duplicates byte a backup brings back.
    void SetzeDelta(std::int16_t Delta) { m_delta = Delta; }
    void SetzeDuplicatesByte(std::uint8_t Byte) { m_duplicates = Byte; }

    // Takes the items at Stellen (rising indices) out, in that order; the
    // others keep theirs. Empty, with nothing changed, for an index beyond.
    std::vector<Ptr> NimmHeraus(const std::vector<int> &Stellen)
    {
        for (std::size_t k = 0; k < Stellen.size(); ++k)
            if (Stellen[k] < 0 || Stellen[k] >= Count() || (k > 0 && Stellen[k] <= Stellen[k - 1]))
                return {};
        std::vector<Ptr> heraus;
        heraus.reserve(Stellen.size());
        std::vector<Ptr> bleiben;
        bleiben.reserve(m_items.size() - Stellen.size());
        std::size_t k = 0;
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (k < Stellen.size() && static_cast<int>(i) == Stellen[k]) {
                heraus.push_back(std::move(m_items[i]));
                ++k;
            } else {
                bleiben.push_back(std::move(m_items[i]));
            }
        }
        m_items = std::move(bleiben);
        return heraus;
    }
    // Puts Items back so that each stands at its index of Stellen (rising,
    // one per item), the others in their order around them; false, with
    // nothing changed, when the indices do not fit.
    bool SetzeEin(std::vector<Ptr> &Items, const std::vector<int> &Stellen)
    {
        const std::size_t ganz = m_items.size() + Items.size();
        if (Items.size() != Stellen.size() || ganz > static_cast<std::size_t>(MaxCollectionSize))
            return false;
        for (std::size_t k = 0; k < Stellen.size(); ++k)
            if (Stellen[k] < 0 || static_cast<std::size_t>(Stellen[k]) >= ganz
                || (k > 0 && Stellen[k] <= Stellen[k - 1]))
                return false;
        std::vector<Ptr> alle;
        alle.reserve(ganz);
        std::size_t k = 0;
        std::size_t alt = 0;
        for (std::size_t i = 0; i < ganz; ++i)
            alle.push_back(k < Stellen.size() && static_cast<std::size_t>(Stellen[k]) == i ? std::move(Items[k++])
                                                                                           : std::move(m_items[alt++]));
        m_items = std::move(alle);
        Items.clear();
        return true;
    }

    // Empties the collection without destroying the items.
    std::vector<Ptr> TakeAll()
    {
        std::vector<Ptr> alle = std::move(m_items);
        m_items.clear();
        return alle;
    }

    // Order of two items: <0 Key1 first, 0 equal, >0 Key1 after.
    virtual int Compare(const T &Key1, const T &Key2) const = 0;

protected:
    // Binary search for where Item goes; Gefunden when an equal item is stored.
    std::size_t Search(const T &Item, bool &Gefunden) const
    {
        return static_cast<std::size_t>(EinfuegeStelle(
            Count(), [&](int Rang) { return Compare(*m_items[static_cast<std::size_t>(Rang)], Item); }, Gefunden));
    }

    // Puts Item at Index, growing the capacity by Delta (at least 1) when full.
    bool PlaceAt(std::size_t Index, Ptr &Item)
    {
        if (Count() >= MaxCollectionSize)
            return false;
        if (Count() >= m_limit) {
            const int schritt = std::max<int>(m_delta, 1);
            m_limit = static_cast<std::int16_t>(std::min(Count() + schritt, MaxCollectionSize));
        }
        m_items.insert(m_items.begin() + static_cast<long>(Index), std::move(Item));
        return true;
    }

    // Takes Alle as the items, in this order, of which Neu came in since the
    // items held before: the capacity grows as Neu insertions one by one
    // would have grown it. The caller has kept the count within the limit.
    void NimmAlle(std::vector<Ptr> Alle, std::size_t Neu)
    {
        for (std::size_t n = Alle.size() - Neu; n < Alle.size(); ++n)
            if (static_cast<int>(n) >= m_limit)
                m_limit = static_cast<std::int16_t>(
                    std::min(static_cast<int>(n) + std::max<int>(m_delta, 1), MaxCollectionSize));
        m_items = std::move(Alle);
    }

    // Count, Limit, Delta, the items in file order (no comparisons), Duplicates.
    // Without Behalten every item is read and checked as it is, by
    // T::Ueberspringen, and none is kept.
    template<bool Behalten = true>
    void LoadItems(TInStream &S, std::uint16_t ItemType, std::size_t MinItemBytes)
    {
        const std::int16_t count = S.ReadI16();
        m_limit = S.ReadI16();
        m_delta = S.ReadI16();
        // Every item needs at least MinItemBytes: a count the rest of the file
        // cannot hold is refused before anything is reserved for it.
        if (S.Fehler() || count < 0 || count > MaxCollectionSize
            || static_cast<std::size_t>(count) * MinItemBytes > S.Rest()) {
            S.SetFehler();
            return;
        }
        if constexpr (Behalten) {
            m_items.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count && !S.Fehler(); ++i) {
                auto item = S.GetAs<T>(ItemType);
                if (item)
                    m_items.push_back(std::move(item));
            }
        } else {
            for (int i = 0; i < count && !S.Fehler(); ++i)
                if (S.Typ(ItemType))
                    T::Ueberspringen(S);
        }
        m_duplicates = S.ReadU8();
        m_limit = static_cast<std::int16_t>(std::clamp<int>(m_limit, Count(), MaxCollectionSize));
    }

    void StoreItems(TOutStream &S) const
    {
        S.WriteI16(static_cast<std::int16_t>(Count()));
        S.WriteI16(m_limit);
        S.WriteI16(m_delta);
        for (const Ptr &item : m_items)
            S.Put(*item);
        S.WriteU8(m_duplicates);
    }

    std::vector<Ptr> m_items;

private:
    std::int16_t m_limit;
    std::int16_t m_delta;
    std::uint8_t m_duplicates = 0;
};
