#include "model/tcdangaben.h"

#include <tuple>

#include "model/tcd.h"

const char *const WunschMarke = " (Wunsch)";

namespace {
auto Werte(const TCDAngaben &A)
{
    return std::tie(A.Jahr, A.Label, A.Katalognummer, A.Barcode, A.Genre, A.Bewertung, A.ZustandMedium, A.ZustandHuelle,
        A.Standort, A.VerliehenAn, A.VerliehenSeit, A.Wunschliste, A.GekauftAm, A.PreisCent, A.Seitenwechsel);
}
} // namespace

bool TCDAngaben::Leer() const
{
    // One empty set for every call: a load asks it of every medium with details.
    static const TCDAngaben leer;
    return GleicheWerte(leer);
}

bool TCDAngaben::GleicheWerte(const TCDAngaben &Andere) const
{
    return Werte(*this) == Werte(Andere);
}

bool AufWunschliste(const TCD &CD)
{
    const TCDAngaben *a = CD.Angaben();
    return a && a->Wunschliste;
}
