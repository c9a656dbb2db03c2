#include "model/timportschritt.h"

#include <unordered_set>

TImportSchritt::TKopf TImportSchritt::KopfVon(const TArbeitsstand &Stand)
{
    const TCDSammlung &s = Stand.Sammlung;
    return {s.Limit(), s.Delta(), s.DuplicatesByte(), s.Kriterien(), s.Count(), Stand.AktuelleCD};
}

void TImportSchritt::Setze(TArbeitsstand &Stand, const TKopf &Kopf)
{
    TCDSammlung &s = Stand.Sammlung;
    // Criteria change only with a backup restored into an empty collection,
    // which is empty again (or still) when they are set.
    s.SetKriterien(Kopf.Kriterien);
    s.SetzeDelta(Kopf.Delta);
    s.SetzeDuplicatesByte(Kopf.Duplikate);
}

std::unique_ptr<TSchritt> TImportSchritt::FuegeEin(
    TArbeitsstand &Stand, std::vector<std::unique_ptr<TCD>> &Neue, const TEinfuegung &Einfuegen, TEinfuegen &Ergebnis)
{
    std::unique_ptr<TImportSchritt> schritt(new TImportSchritt);
    schritt->m_vorher = KopfVon(Stand);
    std::unordered_set<const TCD *> neu;
    for (const auto &cd : Neue)
        neu.insert(cd.get());
    Ergebnis = Einfuegen(Stand.Sammlung, Neue);
    if (Ergebnis != TEinfuegen::Eingefuegt)
        return nullptr;
    const TCDSammlung &s = Stand.Sammlung;
    for (int i = 0; i < s.Count(); ++i)
        if (neu.count(s.At(i))) {
            schritt->m_stellen.push_back(i);
            schritt->m_cds.push_back(s.At(i));
        }
    schritt->m_nachher = KopfVon(Stand);
    return schritt;
}

bool TImportSchritt::Rueckgaengig(TArbeitsstand &Stand)
{
    TCDSammlung &s = Stand.Sammlung;
    if (s.Count() != m_nachher.Anzahl)
        return false;
    for (std::size_t k = 0; k < m_stellen.size(); ++k)
        if (s.At(m_stellen[k]) != m_cds[k])
            return false;
    m_verwahrt = s.NimmHeraus(m_stellen);
    Setze(Stand, m_vorher);
    s.SetzeLimit(m_vorher.Limit);
    Stand.AktuelleCD = m_vorher.Aktuelle;
    return true;
}

bool TImportSchritt::Wiederholen(TArbeitsstand &Stand)
{
    TCDSammlung &s = Stand.Sammlung;
    if (s.Count() != m_vorher.Anzahl || m_verwahrt.size() != m_stellen.size())
        return false;
    if (s.Count() == 0)
        Setze(Stand, m_nachher);
    if (!s.SetzeEin(m_verwahrt, m_stellen)) {
        Setze(Stand, m_vorher);
        return false;
    }
    s.SetzeLimit(m_nachher.Limit);
    Stand.AktuelleCD = m_nachher.Aktuelle;
    return true;
}

std::size_t TImportSchritt::Speicher() const
{
    std::size_t n = sizeof(*this) + m_stellen.capacity() * sizeof(int) + m_cds.capacity() * sizeof(void *)
        + m_verwahrt.capacity() * sizeof(void *);
    for (const auto &cd : m_verwahrt)
        n += cd->Speicher();
    return n;
}
