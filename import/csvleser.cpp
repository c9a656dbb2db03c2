// csv: a spreadsheet's file with a header line. Separator and character set
// are found from the file; columns are taken by their names (the export's
// field names, the dialogs' labels, common English ones) or as --spalten
// gives them. One medium per line, or lines of titles that repeat their
// medium's columns, or the export's layout (a column "Satzart").

#include "import/timportleser.h"

#include <vector>

#include "import/csvspalten.h"
#include "import/importfelder.h"
#include "import/tcsvdateileser.h"

namespace {

class TCsvLeser final : public TCsvDateiLeser
{
public:
    TCsvLeser(const TImportOptionen &Optionen, const std::string &Pfad) : TCsvDateiLeser(Optionen, Pfad) {}

    bool Naechste(TRohCD &CD) override
    {
        if (!Fehler().empty() || !Bereit())
            return false;
        while (NaechsterSatz())
            if (Zeile(CD))
                return true;
        if (!Fehler().empty() || !m_hatCD)
            return false;
        CD = std::move(m_cd);
        m_cd.Leeren();
        m_hatCD = false;
        return true;
    }

private:
    bool Bereit()
    {
        if (m_bereit)
            return true;
        m_bereit = true;
        if (!Geoeffnet(m_datei))
            return false;
        const std::string probe = m_datei.Anfang(TCsvZerleger::StandardGrenze);
        if (probe.substr(0, 2) == "\xFF\xFE" || probe.substr(0, 2) == "\xFE\xFF")
            return Scheitere("Die Datei ist in UTF-16 geschrieben; bitte speichern Sie sie als UTF-8 oder "
                             "Windows-1252.");
        if (probe.find('\0') != std::string::npos)
            return Scheitere("Die Datei enth\xC3\xA4lt Bin\xC3\xA4rdaten; sie ist keine Textdatei.");
        const TZeichensatz zs
            = m_optionen.Zeichensatz == TZeichensatz::Auto ? ErkenneZeichensatz(probe) : m_optionen.Zeichensatz;
        m_dekodierer = TDekodierer(zs);
        const char trenner = ErkenneTrenner(HatUtf8Bom(probe) ? std::string_view(probe).substr(3) : probe);
        m_zerleger.SetzeTrenner(trenner);

        std::vector<std::string> kopf;
        if (!m_zerleger.Naechster(kopf)) {
            if (!m_zerleger.Fehler().empty())
                return Scheitere(m_zerleger.Fehler());
            return Scheitere("Die Datei ist leer: Es fehlt die Kopfzeile mit den Namen der Spalten.");
        }
        std::vector<std::string> namen;
        for (const std::string &k : kopf) {
            std::string name;
            std::string fehler;
            if (!m_dekodierer.Dekodiere(k, name, fehler))
                return Scheitere("Kopfzeile: " + fehler);
            namen.push_back(std::move(name));
        }
        std::string fehler;
        if (!OrdneSpaltenZu(namen, m_optionen.Spalten, m_spalten, fehler))
            return Scheitere(fehler);
        const char *trennerName = trenner == ',' ? "\xE2\x80\x9E,\xE2\x80\x9C"
            : trenner == ';'                     ? "\xE2\x80\x9E;\xE2\x80\x9C"
                                                 : "Tabulator";
        m_erkannt = std::string("Trennzeichen ") + trennerName + ", Zeichensatz " + ZeichensatzAnzeige(zs) + "; "
            + SpaltenBeschreibung(namen, m_spalten);
        return true;
    }

    // One line of the file; true when it completes the medium before it,
    // which is then in CD.
    bool Zeile(TRohCD &CD)
    {
        const long zeile = m_zerleger.Zeile();
        TRohCD neu;
        TRohTitel titel;
        std::string fehler;
        bool titelDa = false;
        std::string schluessel; // the medium's columns, which group title lines
        int satzart = 0;        // 1 medium, 2 title, by the column "Satzart"
        for (std::size_t s = 0; s < m_spalten.Ziel.size(); ++s) {
            const int ziel = m_spalten.Ziel[s];
            if (ziel == sz_Keins)
                continue;
            const std::string leer;
            const std::string &roh = s < m_felder.size() ? m_felder[s] : leer;
            std::string text;
            std::string f;
            if (!m_dekodierer.Dekodiere(roh, text, f) && fehler.empty())
                fehler = f;
            if (ziel == sz_IstTitel) {
                satzart = LeseSatzart(text);
                if (satzart == 0 && fehler.empty())
                    fehler = "Die Satzart \xE2\x80\x9E" + roh
                        + "\xE2\x80\x9C ist weder \xE2\x80\x9E"
                          "CD\xE2\x80\x9C noch "
                          "\xE2\x80\x9ETitel\xE2\x80\x9C.";
            } else if (ziel >= sz_Titel && ziel < sz_Titel + AnzahlTitelFelder) {
                titelDa = titelDa || !text.empty();
                titel.Feld[static_cast<std::size_t>(ziel - sz_Titel)] = std::move(text);
            } else {
                schluessel += roh;
                schluessel += '\x1F';
                if (ziel >= sz_Angabe)
                    neu.Angabe[static_cast<std::size_t>(ziel - sz_Angabe)] = std::move(text);
                else
                    neu.Feld[static_cast<std::size_t>(ziel)] = std::move(text);
            }
        }
        if (!fehler.empty())
            fehler = (titelDa && satzart != 1 ? "Titel: " : "") + fehler;

        bool zumBisherigen = false;
        if (m_spalten.MitSatzart)
            zumBisherigen = satzart == 2 && m_hatCD;
        else if (m_spalten.MitTitel)
            zumBisherigen = m_hatCD && schluessel == m_schluessel;
        if (zumBisherigen) {
            if (m_cd.Fehler.empty() && !fehler.empty())
                m_cd.Fehler = "Zeile " + std::to_string(zeile) + ": " + fehler;
            if (titelDa)
                m_cd.Titel.push_back(std::move(titel));
            return false;
        }
        const bool abgeben = m_hatCD;
        if (abgeben)
            CD = std::move(m_cd);
        m_cd = std::move(neu);
        m_cd.Stelle = "Zeile " + std::to_string(zeile);
        m_cd.Fehler = std::move(fehler);
        if (m_spalten.MitSatzart && satzart == 2 && m_cd.Fehler.empty())
            m_cd.Fehler = "Titel ohne CD: Vor diesem Titel steht keine CD.";
        if (titelDa && !(m_spalten.MitSatzart && satzart == 1))
            m_cd.Titel.push_back(std::move(titel));
        m_hatCD = true;
        m_schluessel = std::move(schluessel);
        return abgeben;
    }

    static int LeseSatzart(const std::string &Text)
    {
        const std::string s = NamensSchluessel(OhneRaender(Text));
        if (s == "CD" || s == "F" || s == "NEIN" || s == "0" || s == "FALSE" || s == "MEDIUM")
            return 1;
        if (s == "TITEL" || s == "T" || s == "JA" || s == "1" || s == "TRUE" || s == "TRACK")
            return 2;
        return 0;
    }

    TSpaltenZuordnung m_spalten;
    TRohCD m_cd;
    bool m_hatCD = false;
    std::string m_schluessel;
};

} // namespace

std::unique_ptr<TImportLeser> CsvLeser(const TImportOptionen &Optionen, const std::string &Pfad)
{
    return std::make_unique<TCsvLeser>(Optionen, Pfad);
}
