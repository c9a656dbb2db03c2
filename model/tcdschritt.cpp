#include "model/tcdschritt.h"

#include "model/cdaenderung.h"
#include "model/tcdsammlung.h"

TCDSchritt::TCDSchritt(std::string Name, bool TitelBewegt, const TSeite &Vorher, const TSeite &Nachher)
    : m_name(std::move(Name)), m_titelBewegt(TitelBewegt), m_vorher(Vorher), m_nachher(Nachher)
{
}

TCDSchritt::TSeite TCDSchritt::SeiteVon(const TArbeitsstand &Stand, TCD *CD)
{
    TSeite s;
    s.CD = CD;
    s.Index = CD ? Stand.Sammlung.IndexOf(CD) : -1;
    s.Limit = Stand.Sammlung.Limit();
    s.Aktuelle = Stand.AktuelleCD;
    if (CD)
        s.Roh = CD->Rohwerte();
    return s;
}

std::unique_ptr<TSchritt> TCDSchritt::FuegeEin(TArbeitsstand &Stand, std::unique_ptr<TCD> &Neu, TEinfuegen &Ergebnis)
{
    const TSeite vorher = SeiteVon(Stand, nullptr);
    TCD *cd = Neu.get();
    Ergebnis = Stand.Sammlung.Insert(Neu);
    if (Ergebnis != TEinfuegen::Eingefuegt)
        return nullptr;
    Stand.AktuelleCD = cd;
    return std::unique_ptr<TSchritt>(new TCDSchritt("CD hinzuf\xFCgen", false, vorher, SeiteVon(Stand, cd)));
}

std::unique_ptr<TSchritt> TCDSchritt::Loesche(TArbeitsstand &Stand, TCD *CD)
{
    if (!CD || Stand.Sammlung.IndexOf(CD) < 0)
        return nullptr;
    const TSeite vorher = SeiteVon(Stand, CD);
    std::unique_ptr<TCD> weg = Stand.Sammlung.Remove(CD);
    if (Stand.AktuelleCD == CD)
        Stand.AktuelleCD = nullptr;
    std::unique_ptr<TCDSchritt> s(new TCDSchritt("CD l\xF6schen", false, vorher, SeiteVon(Stand, nullptr)));
    s->Verwahre(std::move(weg), nullptr);
    return s;
}

std::unique_ptr<TSchritt> TCDSchritt::Aendere(
    TArbeitsstand &Stand, TCD *Alt, std::unique_ptr<TCD> &Neu, TEinfuegen &Ergebnis)
{
    return Wechsle(Stand, Alt, Neu, Ergebnis, true);
}

std::unique_ptr<TSchritt> TCDSchritt::Ersetze(
    TArbeitsstand &Stand, TCD *Alt, std::unique_ptr<TCD> &Neu, TEinfuegen &Ergebnis)
{
    return Wechsle(Stand, Alt, Neu, Ergebnis, false);
}

std::unique_ptr<TSchritt> TCDSchritt::Wechsle(
    TArbeitsstand &Stand, TCD *Alt, std::unique_ptr<TCD> &Neu, TEinfuegen &Ergebnis, bool TitelBewegt)
{
    Ergebnis = TEinfuegen::Vorhanden;
    if (!Alt || !Neu || Stand.Sammlung.IndexOf(Alt) < 0)
        return nullptr;
    const TSeite vorher = SeiteVon(Stand, Alt);
    TCD *cd = Neu.get();
    std::unique_ptr<TCD> frueher;
    Ergebnis = (TitelBewegt ? AendereCD : ErsetzeCD)(Stand.Sammlung, Alt, Neu, &frueher);
    if (Ergebnis != TEinfuegen::Eingefuegt)
        return nullptr;
    Stand.AktuelleCD = cd;
    const bool nurBild = TitelBewegt && frueher->GleicheFelder(*cd) && frueher->GetBilddatei() != cd->GetBilddatei();
    const char *name = !TitelBewegt ? "Titel \xE4ndern" : nurBild ? "Bild w\xE4hlen" : "CD \xE4ndern";
    std::unique_ptr<TCDSchritt> s(new TCDSchritt(name, TitelBewegt, vorher, SeiteVon(Stand, cd)));
    s->Verwahre(std::move(frueher), cd);
    return s;
}

bool TCDSchritt::Rueckgaengig(TArbeitsstand &Stand)
{
    return Tausche(Stand, m_nachher, m_vorher);
}

bool TCDSchritt::Wiederholen(TArbeitsstand &Stand)
{
    return Tausche(Stand, m_vorher, m_nachher);
}

bool TCDSchritt::Tausche(TArbeitsstand &Stand, const TSeite &Von, const TSeite &Nach)
{
    TCDSammlung &sammlung = Stand.Sammlung;
    // The state the step left, or nothing is touched.
    if (m_verwahrt.get() != Nach.CD || (Von.CD && sammlung.IndexOf(Von.CD) != Von.Index)
        || (!Von.CD && sammlung.Count() >= MaxCollectionSize))
        return false;
    std::unique_ptr<TCD> rein = Hole(Von.CD);
    if (m_titelBewegt && rein && Von.CD) {
        rein->GibTitel(Von.CD->NimmAlleTitel());
        rein->UebernimmAngaben(*Von.CD); // they moved with the titles
    }
    std::unique_ptr<TCD> raus = Von.CD ? sammlung.Remove(Von.CD) : nullptr;
    if (rein) {
        rein->SetzeRohwerte(Nach.Roh);
        sammlung.SetzeAn(Nach.Index, rein);
    }
    sammlung.SetzeLimit(Nach.Limit);
    Stand.AktuelleCD = Nach.Aktuelle && sammlung.IndexOf(Nach.Aktuelle) >= 0 ? Nach.Aktuelle : nullptr;
    Verwahre(std::move(raus), Nach.CD);
    return true;
}

void TCDSchritt::Verwahre(std::unique_ptr<TCD> CD, const TCD *Gegenueber)
{
    m_eigene.clear();
    m_laeufe.clear();
    m_geteilt = CD && Gegenueber && !m_titelBewegt;
    if (m_geteilt) {
        // Both lists run by Position: a title alike in the other one is
        // found at or after the place where the last one was.
        const TLiedListe &andere = Gegenueber->GetTitelliste();
        int k = 0;
        for (std::unique_ptr<TLied> &t : CD->NimmAlleTitel()) {
            while (k < andere.Count() && andere.At(k)->GetPosition() < t->GetPosition())
                ++k;
            const bool gleich = k < andere.Count() && andere.At(k)->GleicheDaten(*t);
            TLauf *letzter = m_laeufe.empty() ? nullptr : &m_laeufe.back();
            if (letzter && letzter->Eigen == !gleich && (!gleich || letzter->Von + letzter->Anzahl == k))
                ++letzter->Anzahl;
            else
                m_laeufe.push_back({!gleich, gleich ? k : 0, 1});
            if (gleich)
                ++k;
            else
                m_eigene.push_back(std::move(t));
        }
        m_eigene.shrink_to_fit();
        m_laeufe.shrink_to_fit();
    }
    m_verwahrt = std::move(CD);
}

std::unique_ptr<TCD> TCDSchritt::Hole(const TCD *Gegenueber)
{
    std::unique_ptr<TCD> cd = std::move(m_verwahrt);
    if (cd && m_geteilt) {
        const TLiedListe &andere = Gegenueber->GetTitelliste();
        std::vector<std::unique_ptr<TLied>> titel;
        std::size_t e = 0;
        for (const TLauf &l : m_laeufe)
            for (int i = 0; i < l.Anzahl; ++i)
                titel.push_back(l.Eigen ? std::move(m_eigene[e++]) : andere.At(l.Von + i)->Kopie(std::string::npos));
        cd->GibTitel(std::move(titel));
    }
    m_eigene.clear();
    m_laeufe.clear();
    m_geteilt = false;
    return cd;
}

std::size_t TCDSchritt::Speicher() const
{
    std::size_t n = sizeof(*this) + m_name.capacity() + m_laeufe.capacity() * sizeof(TLauf)
        + m_eigene.capacity() * sizeof(void *);
    if (m_verwahrt)
        n += m_verwahrt->Speicher();
    for (const auto &t : m_eigene)
        n += sizeof(TLied) + t->Zusatzspeicher();
    return n;
}
