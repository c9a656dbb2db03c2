#include "model/tliedliste.h"

#include "model/ttextvorrat.h"

namespace {
// Type number and five empty fields: the least a title takes in a file.
constexpr std::size_t MinLiedBytes = 12;
} // namespace

TLiedListe::TLiedListe(TInStream &S) : TSortedCollection(4, 1)
{
    if (S.OhneTitel())
        LoadItems<false>(S, TLiedObjType, MinLiedBytes);
    else
        LoadItems(S, TLiedObjType, MinLiedBytes);
}

TLiedListe::~TLiedListe()
{
    TTextRueckgabe rueckgabe;
    for (int i = 0; i < Count(); ++i)
        At(i)->TexteAbgeben(rueckgabe);
}

int TLiedListe::Compare(const TLied &Key1, const TLied &Key2) const
{
    const auto a = Key1.GetPosition();
    const auto b = Key2.GetPosition();
    return a < b ? -1 : (a == b ? 0 : 1);
}
