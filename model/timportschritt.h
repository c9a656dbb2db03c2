#pragma once
// An import as one step of the history: many media entered at once, and,
// where a backup was restored into an empty collection, its criteria and
// bookkeeping. The step keeps where each new medium stands, not a copy of
// the collection; undone, it holds the imported media until they go back.

#include <functional>
#include <memory>
#include <vector>

#include "model/tcdsammlung.h"
#include "model/tschritt.h"

class TImportSchritt final : public TSchritt
{
public:
    using TEinfuegung = std::function<TEinfuegen(TCDSammlung &, std::vector<std::unique_ptr<TCD>> &)>;

    // Puts Neue in by Einfuegen (the import's own insertion) and gives the
    // step; the current medium stays. Null when the collection refused them
    // (Ergebnis says why), and then nothing has changed.
    static std::unique_ptr<TSchritt> FuegeEin(TArbeitsstand &Stand, std::vector<std::unique_ptr<TCD>> &Neue,
        const TEinfuegung &Einfuegen, TEinfuegen &Ergebnis);

    std::string Name() const override { return "Importieren"; }
    bool Rueckgaengig(TArbeitsstand &Stand) override;
    bool Wiederholen(TArbeitsstand &Stand) override;
    std::size_t Speicher() const override;

private:
    struct TKopf
    {
        std::int16_t Limit = 0;
        std::int16_t Delta = 0;
        std::uint8_t Duplikate = 0;
        TSortKriterien Kriterien;
        int Anzahl = 0;
        TCD *Aktuelle = nullptr;
    };
    static TKopf KopfVon(const TArbeitsstand &Stand);
    static void Setze(TArbeitsstand &Stand, const TKopf &Kopf);

    TImportSchritt() = default;

    TKopf m_vorher;
    TKopf m_nachher;
    std::vector<int> m_stellen;     // where the new media stand, rising
    std::vector<const TCD *> m_cds; // the media there
    std::vector<std::unique_ptr<TCD>> m_verwahrt;
};
