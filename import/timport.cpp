/*
 * Sorts a reader's media into new, equal to a known one, or refused, and afterwards moves the new
 * ones into a collection. The constructor indexes the collection's media by hash; Lies looks up
 * each accepted medium there and adds the new ones, which m_neue owns while the index merely
 * points at them. Lies runs first, then PasstInSammlung tells whether the result can be taken, and
 * Uebernimm or NimmNeue hands the media over.
 */
#include "import/timport.h"

#include <string_view>

#include "import/importpruefung.h"
#include "import/importtexte.h"
#include "model/tinstream.h"
#include "model/zeichensatz.h"

namespace {

// Over the fields of the collection's equality test, so that equal media
// fall together.
std::size_t Schluessel(const TCD &CD)
{
    // The key is a first sieve: Zwilling still compares the media, so unequal ones sharing a key
    // do no harm. A field that GleicheAngaben ignores must not enter here, or equal media would
    // get different keys and be missed.
    std::size_t h = std::hash<std::string_view>()(CD.CDTitelView());
    auto dazu = [&h](std::size_t Wert) { h ^= Wert + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    dazu(std::hash<std::string_view>()(CD.CDInterpretView()));
    dazu(std::hash<std::string_view>()(CD.QuelleView()));
    // Small fields share one word by shifts: type 1 with a count of 2 and the rest zero gives 1 |
    // 512 = 513.
    dazu(CD.GetTyp() | CD.GetCDZahl() << 8 | CD.GetNoiseRed() << 16 | static_cast<std::size_t>(CD.GetGemischt()) << 24);
    dazu(CD.GetBandlaenge().InSekunden() | static_cast<std::size_t>(CD.GetSpieldauer().InSekunden()) << 16
        | static_cast<std::size_t>(CD.GetRestzeit().InSekunden()) << 32);
    return h;
}

} // namespace

const char *StatusText(TImportStatus Status)
{
    switch (Status) {
    case TImportStatus::Neu: return StatusNeu;
    case TImportStatus::Doppelt: return StatusDoppelt;
    case TImportStatus::Abgelehnt: break;
    }
    return StatusAbgelehnt;
}

std::string ImportZeilenText(const TImportZeile &Zeile)
{
    std::string s
        = std::string(StatusText(Zeile.Status)) + ": " + AnsiInUtf8(Zeile.Titel) + " // " + AnsiInUtf8(Zeile.Interpret);
    if (Zeile.Status == TImportStatus::Abgelehnt)
        s += ": " + (Zeile.Stelle.empty() ? std::string() : Zeile.Stelle + ": ") + Zeile.Grund;
    return s;
}

std::string ImportZusammenfassung(long Neu, long Doppelt, long Abgelehnt)
{
    return std::to_string(Neu) + " neu, " + std::to_string(Doppelt) + " doppelt, " + std::to_string(Abgelehnt)
        + " abgelehnt";
}

std::string ImportLimitText(long Vorhanden, long Neu)
{
    // The literals are split because a hex escape takes in every hex digit after it: the c of
    // "chstens" would otherwise belong to \xB6.
    return "Eine Sammlung nimmt h\xC3\xB6"
           "chstens "
        + std::to_string(MaxCollectionSize) + " CDs auf: Sie hat " + std::to_string(Vorhanden)
        + ", der Import br\xC3\xA4"
          "chte "
        + std::to_string(Neu) + " neue dazu. Es wurde nichts importiert.";
}

TImport::TImport(const TCDSammlung &Sammlung) : m_vorhanden(Sammlung.Count())
{
    m_bekannt.reserve(static_cast<std::size_t>(Sammlung.Count()) * 2);
    // Number 0 marks a medium of the collection, as an import's rows count from 1. The pointers
    // need the collection's media to stay alive until Lies is done.
    for (int i = 0; i < Sammlung.Count(); ++i)
        m_bekannt.emplace(Schluessel(*Sammlung.At(i)), TBekannt{Sammlung.At(i), 0});
}

const TImport::TBekannt *TImport::Zwilling(const TCD &CD, std::size_t S) const
{
    const auto [von, bis] = m_bekannt.equal_range(S);
    for (auto i = von; i != bis; ++i)
        if (i->second.CD->GleicheAngaben(CD))
            return &i->second;
    return nullptr;
}

bool TImport::Lies(TImportLeser &Leser, const TZeilenRuf &Zeile, const TFortschritt &Weiter)
{
    TRohCD roh;
    TImportZeile zeile;
    long nummer = 0;
    const long platz = MaxCollectionSize - m_vorhanden;
    while (Leser.Naechste(roh)) {
        TGeprueft g = PruefeCD(roh);
        if (g.CD && !roh.Satz.empty()) {
            // A backup's medium: the stored record, every byte of it.
            TInStream ein(roh.Satz.data(), roh.Satz.size());
            // The checked medium must live until its Angaben are handed to the reread one; the
            // assignment below then destroys it.
            auto genau = std::make_unique<TCD>(ein);
            if (const TCDAngaben *a = g.CD->Angaben())
                genau->SetzeAngaben(*a);
            g.CD = std::move(genau);
        }
        zeile.Nummer = ++nummer;
        zeile.Typ = g.Typ;
        zeile.Platten = g.Platten;
        zeile.AnzahlTitel = g.AnzahlTitel;
        zeile.Spieldauer = g.Spieldauer;
        zeile.Titel = std::move(g.Titel);
        zeile.Interpret = std::move(g.Interpret);
        // The row object is reused, and a new medium sets no reason, so the last row's must go.
        zeile.Grund.clear();
        zeile.Stelle = std::move(roh.Stelle);
        if (!g.CD) {
            zeile.Status = TImportStatus::Abgelehnt;
            zeile.Grund = std::move(g.Grund);
            ++m_abgelehnt;
        } else {
            const std::size_t s = Schluessel(*g.CD);
            if (const TBekannt *zwilling = Zwilling(*g.CD, s)) {
                zeile.Status = TImportStatus::Doppelt;
                zeile.Grund = zwilling->Nummer == 0
                    ? std::string("gleich einer CD der Sammlung")
                    : "gleich der CD " + std::to_string(zwilling->Nummer) + " dieses Imports";
                ++m_doppelt;
            } else {
                zeile.Status = TImportStatus::Neu;
                ++m_neu;
                // Beyond the limit the import cannot be taken: the media are
                // only counted, so that memory stays bounded.
                if (m_neu <= platz) {
                    // The index takes the raw pointer before the move. It stays valid when m_neue
                    // grows, since that moves the owners and not the media.
                    m_bekannt.emplace(s, TBekannt{g.CD.get(), nummer});
                    m_neue.push_back(std::move(g.CD));
                }
            }
        }
        if (Zeile)
            Zeile(zeile);
        if (Weiter && !Weiter(Leser.Gelesen(), Leser.Gesamt())) {
            m_abgebrochen = true;
            m_fehler = ImportAbgebrochenText;
            return false;
        }
        roh.Leeren();
    }
    // Naechste gives false both at the end and on a failure, so the reader's Fehler decides which
    // it was. An import given up never gets here and keeps m_erkannt and m_kopf empty.
    m_erkannt = Leser.Erkannt();
    m_kopf = Leser.Kopf();
    if (!Leser.Fehler().empty()) {
        m_fehler = Leser.Fehler();
        return false;
    }
    return true;
}

bool TImport::PasstInSammlung() const
{
    // Counts by m_neu, not by the size of m_neue, which stops growing at the limit.
    return m_vorhanden + m_neu <= MaxCollectionSize;
}

std::string TImport::LimitText() const
{
    return ImportLimitText(m_vorhanden, m_neu);
}

long TImport::Uebernimm(TCDSammlung &Sammlung)
{
    if (!PasstInSammlung() || Sammlung.Count() != m_vorhanden)
        return -1;
    const long anzahl = static_cast<long>(m_neue.size());
    std::vector<std::unique_ptr<TCD>> neue = NimmNeue();
    if (FuegeImportEin(Sammlung, neue, m_kopf) != TEinfuegen::Eingefuegt) {
        // On a refusal the media go back, so that this object still owns them.
        m_neue = std::move(neue);
        return -1;
    }
    return anzahl;
}

std::vector<std::unique_ptr<TCD>> TImport::NimmNeue()
{
    // The index points at media that now leave this object, so it must not outlive the handover.
    m_bekannt.clear();
    return std::move(m_neue);
}

TEinfuegen FuegeImportEin(
    TCDSammlung &Sammlung, std::vector<std::unique_ptr<TCD>> &Neue, const std::optional<TSammlungsKopf> &Kopf)
{
    if (!Kopf || Sammlung.Count() > 0)
        return Sammlung.FuegeAlleEin(Neue);
    // Checked before the criteria and bookkeeping are set, so that Voll leaves the collection as
    // it was.
    if (Neue.size() > static_cast<std::size_t>(MaxCollectionSize))
        return TEinfuegen::Voll;
    Sammlung.SetKriterien(Kopf->Kriterien);
    Sammlung.SetzeDelta(Kopf->Delta);
    Sammlung.SetzeDuplicatesByte(Kopf->Duplikate);
    for (auto &cd : Neue)
        Sammlung.Anhaengen(cd);
    Neue.clear();
    Sammlung.SetzeLimit(Kopf->Limit);
    return TEinfuegen::Eingefuegt;
}
