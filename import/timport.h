#pragma once
// One import: the media of a reader, each through the entry forms' checks
// and the collection's equality, as rows "neu", "doppelt" or "abgelehnt";
// then the new ones into the collection in one step. The window and
// varelto-cli run the same.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "import/timportleser.h"
#include "model/tcdsammlung.h"

enum class TImportStatus
{
    Neu,
    Doppelt,   // equal to a medium of the collection or of this import before it
    Abgelehnt, // refused by a check; Grund says which
};

struct TImportZeile
{
    TImportStatus Status = TImportStatus::Neu;
    long Nummer = 0; // 1 for the input's first medium
    std::uint8_t Typ = 0;
    std::uint8_t Platten = 0;
    int AnzahlTitel = 0;
    std::uint16_t Spieldauer = 0; // seconds
    std::string Titel;            // Windows-1252
    std::string Interpret;        // Windows-1252
    std::string Grund;            // UTF-8: the refusal, or where the twin is
    std::string Stelle;           // UTF-8: where the input holds it ("Zeile 12")
};

// "neu", "doppelt", "abgelehnt".
const char *StatusText(TImportStatus Status);
// The line varelto-cli prints (UTF-8): "neu: Titel // Interpret",
// "abgelehnt: Titel // Interpret: Stelle: Grund".
std::string ImportZeilenText(const TImportZeile &Zeile);

class TImport final
{
public:
    using TZeilenRuf = std::function<void(const TImportZeile &)>;
    // Gelesen of Gesamt so far; false gives the import up.
    using TFortschritt = std::function<bool(std::uint64_t Gelesen, std::uint64_t Gesamt)>;

    // Into Sammlung, which is only looked at until Uebernimm.
    explicit TImport(const TCDSammlung &Sammlung);

    // Reads the input to its end, each row to Zeile as it is decided. True
    // when the input was read whole (whatever its rows); false when it could
    // not be read on or was given up (Fehler()).
    bool Lies(TImportLeser &Leser, const TZeilenRuf &Zeile = {}, const TFortschritt &Weiter = {});

    long Neu() const { return m_neu; }
    long Doppelt() const { return m_doppelt; }
    long Abgelehnt() const { return m_abgelehnt; }
    // Why the input could not be read on, or that it was given up (UTF-8).
    const std::string &Fehler() const { return m_fehler; }
    bool Abgebrochen() const { return m_abgebrochen; }
    // What the reader found out about the input (UTF-8).
    const std::string &Erkannt() const { return m_erkannt; }

    // Whether the new media and the collection's stay within its limit.
    bool PasstInSammlung() const;
    // The refusal when they do not (UTF-8).
    std::string LimitText() const;
    // Puts every new medium into Sammlung (the one given above, unchanged
    // since) and gives how many; -1, with nothing changed, when they would
    // pass its limit. Once only: the media go over. A backup into an empty
    // collection restores it: its criteria and bookkeeping, and its media
    // in their stored order.
    long Uebernimm(TCDSammlung &Sammlung);
    // The new media, for a caller that puts them in itself (the window's
    // step); Kopf() says whether they restore a backup.
    std::vector<std::unique_ptr<TCD>> NimmNeue();
    const std::optional<TSammlungsKopf> &Kopf() const { return m_kopf; }

private:
    struct TBekannt
    {
        const TCD *CD;
        long Nummer; // its row, 0 for a medium of the collection
    };
    const TBekannt *Zwilling(const TCD &CD, std::size_t Schluessel) const;

    long m_vorhanden;
    std::unordered_multimap<std::size_t, TBekannt> m_bekannt; // the collection's and the new ones
    std::vector<std::unique_ptr<TCD>> m_neue;
    long m_neu = 0;
    long m_doppelt = 0;
    long m_abgelehnt = 0;
    std::string m_fehler;
    std::string m_erkannt;
    bool m_abgebrochen = false;
    std::optional<TSammlungsKopf> m_kopf;
};

// Puts Neue into Sammlung as an import does: a backup (Kopf) into an empty
// collection restores it whole, in the backup's order; otherwise by
// FuegeAlleEin. Voll, with nothing changed, past the limit.
TEinfuegen FuegeImportEin(
    TCDSammlung &Sammlung, std::vector<std::unique_ptr<TCD>> &Neue, const std::optional<TSammlungsKopf> &Kopf);
