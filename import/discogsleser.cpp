// discogs: the collection CSV that Discogs exports, one medium per line.
// The format gives kind and discs, the performer loses Discogs' marks of
// its own ("Name (2)", "Name*"), and what the record has no field for goes
// to the details or the comment. Nothing is looked up: no network is used.

#include "import/timportleser.h"

#include <vector>

#include "import/discogsformat.h"
#include "import/importfelder.h"
#include "import/importpruefung.h"
#include "import/tcsvdateileser.h"
#include "kelvorin/zahltext/zahltext.h"

namespace {

enum TSpalte : int
{
    ds_Katalog,
    ds_Artist,
    ds_Title,
    ds_Label,
    ds_Format,
    ds_Rating,
    ds_Released,
    ds_ReleaseId,
    ds_Ordner,
    ds_Hinzugefuegt,
    ds_ZustandMedium,
    ds_ZustandHuelle,
    ds_Notizen,
    AnzahlSpalten
};

constexpr const char *SpaltenNamen[AnzahlSpalten]
    = {"Catalog#", "Artist", "Title", "Label", "Format", "Rating", "Released", "release_id", "CollectionFolder",
        "Date Added", "Collection Media Condition", "Collection Sleeve Condition", "Collection Notes"};

class TDiscogsLeser final : public TCsvDateiLeser
{
public:
    TDiscogsLeser(const TImportOptionen &Optionen, const std::string &Pfad) : TCsvDateiLeser(Optionen, Pfad) {}

    bool Naechste(TRohCD &CD) override
    {
        if (!Fehler().empty() || !Bereit() || !NaechsterSatz())
            return false;
        CD.Leeren();
        CD.Stelle = "Zeile " + std::to_string(m_zerleger.Zeile());
        std::array<std::string, AnzahlSpalten> wert;
        for (int s = 0; s < AnzahlSpalten; ++s)
            wert[static_cast<std::size_t>(s)] = Text(m_spalte[static_cast<std::size_t>(s)], CD);
        CD.Feld[cf_CDTitel] = wert[ds_Title];
        CD.Feld[cf_CDInterpret] = DiscogsKuenstler(wert[ds_Artist]);
        if (IstVarious(*CD.Feld[cf_CDInterpret]))
            CD.Feld[cf_Gemischt] = "1";
        const TDiscogsFormat format = LeseDiscogsFormat(wert[ds_Format]);
        if (!format.Art && CD.Fehler.empty())
            CD.Fehler = format.Fehler;
        CD.Feld[cf_Typ] = std::to_string(format.Art);
        CD.Feld[cf_CDZahl] = std::to_string(format.Anzahl);
        CD.Feld[cf_Kommentar] = wert[ds_Notizen];
        AngabeOderAnmerkung(CD, ag_Label, wert[ds_Label]);
        AngabeOderAnmerkung(CD, ag_Katalognummer, wert[ds_Katalog]);
        AngabeOderAnmerkung(CD, ag_Jahr, DiscogsJahr(wert[ds_Released]));
        if (OhneRaender(wert[ds_Rating]) != "0")
            AngabeOderAnmerkung(CD, ag_Bewertung, std::string(OhneRaender(wert[ds_Rating])));
        AngabeOderAnmerkung(CD, ag_ZustandMedium, DiscogsZustand(wert[ds_ZustandMedium]));
        AngabeOderAnmerkung(CD, ag_ZustandHuelle, DiscogsZustand(wert[ds_ZustandHuelle]));
        if (!format.Weitere.empty())
            CD.Anmerkungen.push_back("Weitere Formate: " + format.Weitere);
        auto anmerkung = [&CD](const char *Name, const std::string &Wert) {
            if (!OhneRaender(Wert).empty())
                CD.Anmerkungen.push_back(std::string(Name) + ": " + Wert);
        };
        anmerkung("Discogs-Release", wert[ds_ReleaseId]);
        // Discogs' own folder for what the user did not sort is no folder.
        if (OhneRaender(wert[ds_Ordner]) != "Uncategorized")
            anmerkung("Discogs-Ordner", wert[ds_Ordner]);
        anmerkung("Hinzugef\xFCgt", wert[ds_Hinzugefuegt]);
        for (const auto &[spalte, name] : m_eigene)
            anmerkung(name.c_str(), Text(spalte, CD));
        return true;
    }

private:
    std::string Text(int Spalte, TRohCD &CD) const
    {
        if (Spalte < 0 || static_cast<std::size_t>(Spalte) >= m_felder.size())
            return {};
        std::string text;
        std::string fehler;
        if (!m_dekodierer.Dekodiere(m_felder[static_cast<std::size_t>(Spalte)], text, fehler) && CD.Fehler.empty())
            CD.Fehler = fehler;
        return text;
    }

    bool Bereit()
    {
        if (m_bereit)
            return true;
        m_bereit = true;
        if (!Geoeffnet(m_datei))
            return false;
        const std::string probe = m_datei.Anfang(TCsvZerleger::StandardGrenze);
        if (probe.find('\0') != std::string::npos)
            return Scheitere("Die Datei enth\xC3\xA4lt Bin\xC3\xA4rdaten; sie ist keine Discogs-Sammlung (CSV).");
        const TZeichensatz zs
            = m_optionen.Zeichensatz == TZeichensatz::Auto ? ErkenneZeichensatz(probe) : m_optionen.Zeichensatz;
        m_dekodierer = TDekodierer(zs);
        std::vector<std::string> kopf;
        if (!m_zerleger.Naechster(kopf))
            return Scheitere(m_zerleger.Fehler().empty() ? std::string("Die Datei ist leer.") : m_zerleger.Fehler());
        m_spalte.fill(-1);
        for (std::size_t s = 0; s < kopf.size(); ++s) {
            std::string name;
            std::string fehler;
            if (!m_dekodierer.Dekodiere(kopf[s], name, fehler))
                return Scheitere("Kopfzeile: " + fehler);
            const std::string schluessel = StringUpCase(OhneRaender(name));
            bool bekannt = false;
            for (int k = 0; k < AnzahlSpalten && !bekannt; ++k)
                if (schluessel == StringUpCase(SpaltenNamen[k]) && m_spalte[static_cast<std::size_t>(k)] < 0) {
                    m_spalte[static_cast<std::size_t>(k)] = static_cast<int>(s);
                    bekannt = true;
                }
            // Fields of the user's own: "Collection Name".
            const std::string vorn = "COLLECTION ";
            if (!bekannt && schluessel.compare(0, vorn.size(), vorn) == 0 && schluessel.size() > vorn.size())
                m_eigene.emplace_back(static_cast<int>(s), std::string(OhneRaender(name)).substr(vorn.size()));
        }
        if (m_spalte[ds_Artist] < 0 || m_spalte[ds_Title] < 0 || m_spalte[ds_Format] < 0)
            return Scheitere("Die Datei ist keine Sammlung aus Discogs: Es fehlen die Spalten Artist, Title und "
                             "Format.");
        m_erkannt = std::string("Discogs-Sammlung, Zeichensatz ") + ZeichensatzAnzeige(zs);
        return true;
    }

    std::array<int, AnzahlSpalten> m_spalte{};
    std::vector<std::pair<int, std::string>> m_eigene;
};

} // namespace

std::unique_ptr<TImportLeser> DiscogsLeser(const TImportOptionen &Optionen, const std::string &Pfad)
{
    return std::make_unique<TDiscogsLeser>(Optionen, Pfad);
}
