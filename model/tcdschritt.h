#pragma once
// A step on whole media: one enters the collection, leaves it, or takes
// another's place (add, delete and change of a medium, and the title change,
// which swaps the medium for its edited copy). The medium that is out of the
// collection belongs to the step; of its titles it keeps only those that the
// medium in its place does not hold alike, so that a title change of a
// medium with thousands of titles costs the titles changed, not a copy.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/tcd.h"
#include "model/tschritt.h"
#include "model/tsortedcollection.h"

class TCDSchritt final : public TSchritt
{
public:
    // Each makes the change as the command does, the current medium
    // included, and gives its step; null when the collection refuses it
    // (Ergebnis says why), and then nothing has changed.

    // Neu enters by sorted insertion and becomes the current medium.
    static std::unique_ptr<TSchritt> FuegeEin(TArbeitsstand &Stand, std::unique_ptr<TCD> &Neu, TEinfuegen &Ergebnis);
    // That very medium leaves; the current medium is none if it was that one.
    static std::unique_ptr<TSchritt> Loesche(TArbeitsstand &Stand, TCD *CD);
    // The change of a medium (AendereCD): Alt's titles move to Neu, which
    // takes Alt's place and becomes current. "Bild wählen" when only the
    // picture file differs, else "CD ändern".
    static std::unique_ptr<TSchritt> Aendere(
        TArbeitsstand &Stand, TCD *Alt, std::unique_ptr<TCD> &Neu, TEinfuegen &Ergebnis);
    // The title change (ErsetzeCD): the edited copy Neu, with titles of its
    // own, takes Alt's place and becomes current.
    static std::unique_ptr<TSchritt> Ersetze(
        TArbeitsstand &Stand, TCD *Alt, std::unique_ptr<TCD> &Neu, TEinfuegen &Ergebnis);

    std::string Name() const override { return m_name; }
    bool Rueckgaengig(TArbeitsstand &Stand) override;
    bool Wiederholen(TArbeitsstand &Stand) override;
    std::size_t Speicher() const override;

private:
    // One side of the step: the medium that stands in the collection in that
    // state (none for the side without it), its index, the collection's
    // capacity, the current medium and the medium's raw values.
    struct TSeite
    {
        TCD *CD = nullptr;
        int Index = -1;
        std::int16_t Limit = 0;
        TCD *Aktuelle = nullptr;
        TCD::TRohwerte Roh;
    };
    // A run of the kept medium's titles: its own ones (in m_eigene, in
    // order) or copies of the titles Von.. of the medium in the collection.
    struct TLauf
    {
        bool Eigen;
        int Von;
        int Anzahl;
    };

    TCDSchritt(std::string Name, bool TitelBewegt, const TSeite &Vorher, const TSeite &Nachher);
    static TSeite SeiteVon(const TArbeitsstand &Stand, TCD *CD);
    // Neu takes Alt's place, by AendereCD when Alt's titles move to it, else
    // by ErsetzeCD.
    static std::unique_ptr<TSchritt> Wechsle(
        TArbeitsstand &Stand, TCD *Alt, std::unique_ptr<TCD> &Neu, TEinfuegen &Ergebnis, bool TitelBewegt);

    // From the state of Von to that of Nach.
    bool Tausche(TArbeitsstand &Stand, const TSeite &Von, const TSeite &Nach);
    // Takes CD out of the collection's hands; Gegenueber is the medium in its place.
    void Verwahre(std::unique_ptr<TCD> CD, const TCD *Gegenueber);
    std::unique_ptr<TCD> Hole(const TCD *Gegenueber);

    std::string m_name;
    bool m_titelBewegt;
    TSeite m_vorher;
    TSeite m_nachher;
    std::unique_ptr<TCD> m_verwahrt;
    bool m_geteilt = false; // m_verwahrt's titles are in m_eigene and m_laeufe
    std::vector<std::unique_ptr<TLied>> m_eigene;
    std::vector<TLauf> m_laeufe;
};
