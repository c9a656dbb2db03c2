// cddb: xmcd disc files as the CDDB text format describes them: the track
// frame offsets and the disc length in the comments, then KEYWORD=data lines
// (a keyword given again continues its data). A folder imports every file
// in it and in its subfolders, in the order of their names.

#include "import/timportleser.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>
#include <system_error>
#include <vector>

#include "import/importfelder.h"
#include "import/importpruefung.h"
#include "import/tquelldatei.h"
#include "import/zeichensaetze.h"
#include "kelvorin/zahltext/zahltext.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t MaxDateiGroesse = std::uint64_t{1} << 20;
constexpr std::size_t MaxDateien = 100000;
constexpr long FramesJeSekunde = 75;

// "\n", "\t" and "\\" of the data; a line break becomes CR LF.
std::string OhneFluchtzeichen(std::string_view Text)
{
    std::string r;
    r.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == '\\' && i + 1 < Text.size()) {
            const char c = Text[++i];
            if (c == 'n')
                r += "\r\n";
            else if (c == 't')
                r += '\t';
            else if (c == '\\')
                r += '\\';
            else {
                r += '\\';
                r += c;
            }
            continue;
        }
        r += Text[i];
    }
    return r;
}

bool NurZiffern(std::string_view T)
{
    if (T.empty() || T.size() > 9)
        return false;
    for (char c : T)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The part before and after the first " / ", or none.
bool Teile(const std::string &Text, std::string &Vorn, std::string &Hinten)
{
    const std::size_t k = Text.find(" / ");
    if (k == std::string::npos)
        return false;
    Vorn = Text.substr(0, k);
    Hinten = Text.substr(k + 3);
    return true;
}

class TCddbLeser final : public TImportLeser
{
public:
    TCddbLeser(const TImportOptionen &Optionen, std::string Pfad) : m_optionen(Optionen), m_pfad(std::move(Pfad)) {}

    std::uint64_t Gelesen() const override { return m_naechste; }
    std::uint64_t Gesamt() const override { return m_dateien.size(); }

    bool Naechste(TRohCD &CD) override
    {
        if (!Fehler().empty() || !Bereit())
            return false;
        if (m_naechste >= m_dateien.size())
            return false;
        const fs::path &datei = m_dateien[m_naechste++];
        CD.Leeren();
        std::error_code f;
        const fs::path relativ = m_ordner ? fs::relative(datei, m_pfad, f) : datei.filename();
        CD.Stelle = (f || relativ.empty() ? datei.filename() : relativ).string();
        LiesDatei(datei, CD);
        return true;
    }

private:
    bool Bereit()
    {
        if (m_bereit)
            return true;
        m_bereit = true;
        std::error_code f;
        const fs::file_status st = fs::status(m_pfad, f);
        if (f || !fs::exists(st))
            return Scheitere("Die Datei oder den Ordner gibt es nicht.");
        if (!fs::is_directory(st)) {
            m_dateien.emplace_back(m_pfad);
            return true;
        }
        m_ordner = true;
        // Folders linked from inside are not followed: a link could lead back up.
        for (fs::recursive_directory_iterator i(m_pfad, fs::directory_options::skip_permission_denied, f), ende;
             !f && i != ende; i.increment(f)) {
            if (!i->is_regular_file(f))
                continue;
            if (m_dateien.size() >= MaxDateien)
                return Scheitere("Der Ordner enth\xC3\xA4lt mehr als " + std::to_string(MaxDateien)
                    + " Dateien; eine Sammlung nimmt h\xC3\xB6"
                      "chstens 16380 CDs auf.");
            m_dateien.push_back(i->path());
        }
        if (f)
            return Scheitere("Der Ordner kann nicht gelesen werden: " + LeseGrund(f.value()));
        std::sort(m_dateien.begin(), m_dateien.end());
        m_erkannt = std::to_string(m_dateien.size()) + " Dateien";
        return true;
    }

    void LiesDatei(const fs::path &Datei, TRohCD &CD)
    {
        TQuellDatei quelle(Datei.string());
        if (!quelle.Offen()) {
            CD.Fehler = "Die Datei kann nicht gelesen werden: " + quelle.Fehler();
            return;
        }
        if (quelle.Groesse() > MaxDateiGroesse) {
            CD.Fehler = "Die Datei ist gr\xC3\xB6\xC3\x9F"
                        "er als 1 MiB; eine CDDB-Datei ist viel kleiner.";
            return;
        }
        const std::string inhalt = quelle.Anfang(static_cast<std::size_t>(quelle.Groesse()));
        if (inhalt.compare(0, 6, "# xmcd") != 0) {
            CD.Fehler = "Die Datei ist keine CDDB-Datei: Ihre erste Zeile ist nicht \xE2\x80\x9E# xmcd\xE2\x80\x9C.";
            return;
        }
        if (inhalt.find('\0') != std::string::npos) {
            CD.Fehler = "Die Datei enth\xC3\xA4lt Bin\xC3\xA4rdaten; sie ist keine CDDB-Datei.";
            return;
        }
        const TZeichensatz zs
            = m_optionen.Zeichensatz == TZeichensatz::Auto ? ErkenneZeichensatz(inhalt) : m_optionen.Zeichensatz;
        const TDekodierer dekodierer(zs == TZeichensatz::Cp850 && m_optionen.Zeichensatz == TZeichensatz::Auto
                ? TZeichensatz::Windows1252 // the format knows ISO-8859-1 and UTF-8 only
                : zs);

        std::vector<long> offsets;
        long laenge = -1;
        bool inOffsets = false;
        std::map<std::string, std::string> werte; // keyword -> data, continued lines joined
        std::size_t anfang = 0;
        while (anfang < inhalt.size()) {
            std::size_t ende = inhalt.find('\n', anfang);
            if (ende == std::string::npos)
                ende = inhalt.size();
            std::string_view zeile(inhalt.data() + anfang, ende - anfang);
            anfang = ende + 1;
            if (!zeile.empty() && zeile.back() == '\r')
                zeile.remove_suffix(1);
            if (!zeile.empty() && zeile.front() == '#') {
                const std::string_view text = OhneRaender(zeile.substr(1));
                if (inOffsets && NurZiffern(text)) {
                    offsets.push_back(std::stol(std::string(text)));
                    continue;
                }
                inOffsets = text == "Track frame offsets:";
                const std::string_view dl = "Disc length:";
                if (text.substr(0, dl.size()) == dl) {
                    std::string_view n = OhneRaender(text.substr(dl.size()));
                    n = n.substr(0, n.find(' '));
                    if (NurZiffern(n))
                        laenge = std::stol(std::string(n));
                }
                continue;
            }
            inOffsets = false;
            const std::size_t gleich = zeile.find('=');
            if (gleich == std::string_view::npos)
                continue;
            std::string &w = werte[std::string(OhneRaender(zeile.substr(0, gleich)))];
            w.append(zeile.substr(gleich + 1));
        }
        auto text = [&](const std::string &Schluessel) {
            const auto i = werte.find(Schluessel);
            std::string r;
            if (i == werte.end())
                return r;
            std::string fehler;
            if (!dekodierer.Dekodiere(i->second, r, fehler) && CD.Fehler.empty())
                CD.Fehler = Schluessel + ": " + fehler;
            return OhneFluchtzeichen(r);
        };

        // "Artist / Title"; without the separator both are the whole text.
        const std::string dtitle = text("DTITLE");
        std::string interpret = dtitle;
        std::string titel = dtitle;
        Teile(dtitle, interpret, titel);
        CD.Feld[cf_Typ] = "3";
        CD.Feld[cf_CDTitel] = titel;
        CD.Feld[cf_CDInterpret] = interpret;
        const std::string extd = text("EXTD");
        if (!extd.empty())
            CD.Feld[cf_Kommentar] = extd;
        AngabeOderAnmerkung(CD, ag_Jahr, text("DYEAR"));
        AngabeOderAnmerkung(CD, ag_Genre, text("DGENRE"));

        // The titles: TTITLE0.. as far as any is given, or as the offsets count.
        std::size_t anzahl = offsets.size();
        for (const auto &[schluessel, wert] : werte) {
            const std::string_view s = schluessel;
            if (s.substr(0, 6) == "TTITLE" && NurZiffern(s.substr(6)))
                anzahl = std::max<std::size_t>(anzahl, std::stoul(std::string(s.substr(6))) + 1);
        }
        if (anzahl > 999) {
            if (CD.Fehler.empty())
                CD.Fehler = "Die Datei nennt mehr als 999 Titel.";
            return;
        }
        std::vector<std::string> titelTexte(anzahl);
        bool sampler = StringUpCase(OhneRaender(interpret)) == "VARIOUS"
            || StringUpCase(OhneRaender(interpret)) == "VARIOUS ARTISTS";
        for (std::size_t n = 0; n < anzahl; ++n) {
            titelTexte[n] = text("TTITLE" + std::to_string(n));
            sampler = sampler || titelTexte[n].find(" / ") != std::string::npos;
        }
        if (sampler)
            CD.Feld[cf_Gemischt] = "1";
        for (std::size_t n = 0; n < anzahl; ++n) {
            TRohTitel t;
            std::string vorn;
            std::string hinten;
            if (sampler && Teile(titelTexte[n], vorn, hinten)) {
                t.Feld[tf_LiedInterpret] = vorn;
                t.Feld[tf_LiedTitel] = hinten;
            } else {
                t.Feld[tf_LiedTitel] = titelTexte[n];
                t.Feld[tf_LiedInterpret] = sampler && StringUpCase(interpret).rfind("VARIOUS", 0) == 0 ? "" : interpret;
            }
            t.Feld[tf_Position] = std::to_string(n + 1);
            // 75 frames a second; the last track ends with the disc.
            if (n < offsets.size()) {
                const long bis = n + 1 < offsets.size() ? offsets[n + 1] : laenge >= 0 ? laenge * FramesJeSekunde : -1;
                if (bis >= 0) {
                    if (bis < offsets[n]) {
                        if (CD.Fehler.empty())
                            CD.Fehler = "Die Spuranf\xC3\xA4nge der Datei steigen nicht an (Titel "
                                + std::to_string(n + 1) + ").";
                        return;
                    }
                    const long sekunden = (bis - offsets[n]) / FramesJeSekunde;
                    t.Feld[tf_Dauer] = std::to_string(sekunden / 60) + ":" + (sekunden % 60 < 10 ? "0" : "")
                        + std::to_string(sekunden % 60);
                }
            }
            const std::string extt = text("EXTT" + std::to_string(n));
            if (!extt.empty())
                t.Feld[tf_LiedKommentar] = extt;
            CD.Titel.push_back(std::move(t));
        }
    }

    TImportOptionen m_optionen;
    std::string m_pfad;
    bool m_bereit = false;
    bool m_ordner = false;
    std::vector<fs::path> m_dateien;
    std::size_t m_naechste = 0;
};

} // namespace

std::unique_ptr<TImportLeser> CddbLeser(const TImportOptionen &Optionen, const std::string &Pfad)
{
    return std::make_unique<TCddbLeser>(Optionen, Pfad);
}
