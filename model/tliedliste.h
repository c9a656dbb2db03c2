#pragma once
// The titles of one medium, ordered by Position; no two share a Position.

#include "model/tlied.h"
#include "model/tsortedcollection.h"

constexpr std::uint16_t TLiedListeObjType = 1006;

class TLiedListe final : public TSortedCollection<TLied>
{
public:
    TLiedListe() : TSortedCollection(4, 1) {}
    explicit TLiedListe(TInStream &S);
    ~TLiedListe() override;
    TLiedListe(TLiedListe &&) = default;
    TLiedListe &operator=(TLiedListe &&) = default;

    std::uint16_t ObjType() const { return TLiedListeObjType; }
    void Store(TOutStream &S) const { StoreItems(S); }
    int Compare(const TLied &Key1, const TLied &Key2) const override;
};
