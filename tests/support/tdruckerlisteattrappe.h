#pragma once
// Test double of the printer list: the printers a test names. Installs
// itself while it lives and puts the one before back.

#include "print/tdruckerliste.h"

class TDruckerListeAttrappe final : public TDruckerListe
{
public:
    explicit TDruckerListeAttrappe(std::vector<TDruckerEintrag> Liste)
        : m_liste(std::move(Liste)), m_vorher(SetzeDruckerListe(this))
    {
    }
    ~TDruckerListeAttrappe() override { SetzeDruckerListe(m_vorher); }
    TDruckerListeAttrappe(const TDruckerListeAttrappe &) = delete;
    TDruckerListeAttrappe &operator=(const TDruckerListeAttrappe &) = delete;

    std::vector<TDruckerEintrag> Drucker() const override { return m_liste; }

private:
    std::vector<TDruckerEintrag> m_liste;
    TDruckerListe *m_vorher;
};
