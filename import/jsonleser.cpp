// json: the collection's full backup (docs/json-sicherung.md), read a medium
// at a time. Each medium's record is built from its stored values, byte for
// byte; its fields in their text forms go through the same checks as every
// import's, and the stored record is what enters the collection.

#include "import/timportleser.h"

#include <vector>

#include "import/jsonzerleger.h"
#include "import/tquelldatei.h"
#include "model/pchar.h"
#include "model/tcd.h"
#include "model/tinstream.h"
#include "model/toutstream.h"
#include "model/zeichensatz.h"
#include "model/zeit.h"

namespace {

struct TBuchfuehrung
{
    long long Limit = 0, Delta = 0, Duplikate = 0;
};

struct TTitelWerte
{
    std::string LiedTitel, LiedInterpret, LiedKommentar;
    long long Dauer = 0, Position = 0;
};

class TJsonLeser final : public TImportLeser
{
public:
    TJsonLeser(const std::string &Pfad) : m_datei(Pfad), m_json(m_datei) {}

    std::uint64_t Gelesen() const override { return m_datei.Gelesen(); }
    std::uint64_t Gesamt() const override { return m_datei.Groesse(); }
    std::optional<TSammlungsKopf> Kopf() const override
    {
        return m_fertig ? std::optional<TSammlungsKopf>(m_kopf) : std::nullopt;
    }

    bool Naechste(TRohCD &CD) override
    {
        if (!Fehler().empty())
            return false;
        if (!m_offen) {
            m_offen = true;
            if (!Geoeffnet(m_datei))
                return false;
            if (!m_json.Erwarte('{'))
                return Misslungen();
            if (!Schluessel())
                return false;
        }
        if (!m_inMedien)
            return false;
        // The next medium, or the end of the list and then of the file.
        if (m_json.Naechstes() == ']') {
            m_json.Erwarte(']');
            m_inMedien = false;
            return Weiter() && false;
        }
        if (m_medien > 0 && !m_json.Erwarte(','))
            return Misslungen();
        ++m_medien;
        if (m_medien > MaxCollectionSize + 1)
            return Scheitere("Die Sicherung hat mehr Medien als eine Sammlung aufnimmt.");
        return Medium(CD) || Misslungen();
    }

private:
    bool Misslungen() { return Scheitere(m_json.Fehler()); }

    // The keys of the top object up to "medien" (true, the list opened) or
    // to its end.
    bool Schluessel()
    {
        for (;;) {
            std::string name;
            std::string unmoeglich;
            if (!m_json.Text(name, unmoeglich) || !m_json.Erwarte(':'))
                return Misslungen();
            if (name == "medien") {
                if (m_gesehen & 16)
                    return Scheitere("Die Sicherung nennt \xE2\x80\x9Emedien\xE2\x80\x9C zweimal.");
                m_gesehen |= 16;
                if (!m_json.Erwarte('['))
                    return Misslungen();
                if (m_json.Naechstes() == ']') {
                    m_json.Erwarte(']');
                    return Weiter();
                }
                m_inMedien = true;
                return true;
            }
            if (!Oben(name))
                return false;
            if (!NachWert())
                return m_fertig ? Pruefe() : Fehler().empty() ? Misslungen() : false;
        }
    }

    // After a value of the top object: true for a further key, false at its end.
    bool NachWert()
    {
        if (m_json.Naechstes() == ',') {
            m_json.Erwarte(',');
            return true;
        }
        if (m_json.Erwarte('}') && m_json.AmEnde())
            m_fertig = true;
        else if (m_json.Fehler().empty())
            m_json.Scheitere("Nach der Sicherung steht noch etwas.");
        return false;
    }

    // On after the list of media: the keys after it.
    bool Weiter()
    {
        if (!NachWert())
            return m_fertig ? Pruefe() : Misslungen();
        return Schluessel();
    }

    bool Pruefe()
    {
        if (m_gesehen != 31)
            return Scheitere("Der Sicherung fehlt einer der Schl\xC3\xBCssel format, version, sammlung, kriterien, "
                             "medien.");
        return true;
    }

    bool Oben(const std::string &Name)
    {
        std::string text;
        std::string unmoeglich;
        long long zahl = 0;
        if (Name == "format") {
            m_gesehen |= 1;
            if (!m_json.Text(text, unmoeglich))
                return Misslungen();
            if (text != "varelto-sammlung")
                return Scheitere("Die Datei ist keine Sicherung einer Sammlung (format ist nicht "
                                 "\xE2\x80\x9Evarelto-sammlung\xE2\x80\x9C).");
            return true;
        }
        if (Name == "version") {
            m_gesehen |= 2;
            if (!m_json.Zahl(-1000000, 1000000, zahl))
                return Misslungen();
            if (zahl != 1)
                return Scheitere(
                    "Die Sicherung hat die Version " + std::to_string(zahl) + "; dieses Programm liest die Version 1.");
            return true;
        }
        if (Name == "sammlung") {
            m_gesehen |= 4;
            TBuchfuehrung b;
            if (!Buchfuehrung(b))
                return false;
            m_kopf.Limit = static_cast<std::int16_t>(b.Limit);
            m_kopf.Delta = static_cast<std::int16_t>(b.Delta);
            m_kopf.Duplikate = static_cast<std::uint8_t>(b.Duplikate);
            return true;
        }
        if (Name == "kriterien") {
            m_gesehen |= 8;
            if (!m_json.Erwarte('['))
                return Misslungen();
            for (std::size_t i = 0; i < 7; ++i) {
                if ((i > 0 && !m_json.Erwarte(',')) || !m_json.Erwarte('{'))
                    return Misslungen();
                long long schluessel = -1;
                long long richtung = -1;
                for (int k = 0; k < 2; ++k) {
                    if ((k > 0 && !m_json.Erwarte(',')) || !m_json.Text(text, unmoeglich) || !m_json.Erwarte(':'))
                        return Misslungen();
                    long long &ziel = text == "schluessel" ? schluessel : text == "richtung" ? richtung : zahl;
                    if (&ziel == &zahl)
                        return Unbekannt(text);
                    if (!m_json.Zahl(0, 255, ziel))
                        return Misslungen();
                }
                if (schluessel < 0 || richtung < 0 || !m_json.Erwarte('}'))
                    return m_json.Fehler().empty() ? Scheitere("Einem Kriterium fehlt schluessel oder richtung.")
                                                   : Misslungen();
                m_kopf.Kriterien.Paare[i]
                    = {static_cast<std::uint8_t>(schluessel), static_cast<std::uint8_t>(richtung)};
            }
            return m_json.Erwarte(']') || Misslungen();
        }
        return Unbekannt(Name);
    }

    bool Unbekannt(const std::string &Name)
    {
        return Scheitere("Die Sicherung hat den unbekannten Schl\xC3\xBCssel \xE2\x80\x9E" + AnsiInUtf8(Name)
            + "\xE2\x80\x9C: Sie ist neuer als dieses Programm.");
    }

    // {"limit": .., "delta": .., "duplikate": ..}
    bool Buchfuehrung(TBuchfuehrung &B)
    {
        if (!m_json.Erwarte('{'))
            return Misslungen();
        int gesehen = 0;
        for (int k = 0; k < 3; ++k) {
            std::string name;
            std::string unmoeglich;
            if ((k > 0 && !m_json.Erwarte(',')) || !m_json.Text(name, unmoeglich) || !m_json.Erwarte(':'))
                return Misslungen();
            if (name == "limit" && !(gesehen & 1)) {
                gesehen |= 1;
                if (!m_json.Zahl(-32768, 32767, B.Limit))
                    return Misslungen();
            } else if (name == "delta" && !(gesehen & 2)) {
                gesehen |= 2;
                if (!m_json.Zahl(-32768, 32767, B.Delta))
                    return Misslungen();
            } else if (name == "duplikate" && !(gesehen & 4)) {
                gesehen |= 4;
                if (!m_json.Zahl(0, 255, B.Duplikate))
                    return Misslungen();
            } else {
                return Unbekannt(name);
            }
        }
        return m_json.Erwarte('}') || Misslungen();
    }

    // One medium: its record as stored, and its fields for the checks.
    bool Medium(TRohCD &CD)
    {
        CD.Leeren();
        CD.Stelle = "CD " + std::to_string(m_medien);
        CD.ZeilenWieGespeichert = true;
        if (!m_json.Erwarte('{'))
            return false;
        long long typ = 0, cdZahl = 0, band = 0, spiel = 0, rausch = 0, gemischt = 0;
        std::string cdTitel, cdInterpret, quelle, kommentar, bilddatei;
        TBuchfuehrung liste;
        std::vector<TTitelWerte> titel;
        std::string unmoeglich;
        int gesehen = 0;
        static const char *const namen[] = {"typ", "cdZahl", "cdTitel", "cdInterpret", "bandlaenge", "spieldauer",
            "quelle", "noiseRed", "gemischt", "kommentar", "bilddatei", "titelliste", "titel"};
        constexpr int alle = (1 << 13) - 1;
        for (bool erster = true;; erster = false) {
            if (!erster) {
                if (m_json.Naechstes() == '}')
                    break;
                if (!m_json.Erwarte(','))
                    return false;
            }
            std::string name;
            std::string u;
            if (!m_json.Text(name, u) || !m_json.Erwarte(':'))
                return false;
            if (name == "details") {
                if (CD.GenaueAngaben)
                    return Scheitere("Ein Medium nennt details zweimal.");
                TCDAngaben a;
                if (!Angaben(a, unmoeglich))
                    return false;
                CD.GenaueAngaben = a;
                continue;
            }
            int k = 0;
            while (k < 13 && name != namen[k])
                ++k;
            if (k == 13 || (gesehen & (1 << k)))
                return k == 13 ? Unbekannt(name) : Scheitere("Ein Medium nennt " + name + " zweimal.");
            gesehen |= 1 << k;
            bool ok = true;
            switch (k) {
            case 0: ok = m_json.Zahl(0, 255, typ); break;
            case 1: ok = m_json.Zahl(0, 255, cdZahl); break;
            case 2: ok = m_json.Text(cdTitel, unmoeglich); break;
            case 3: ok = m_json.Text(cdInterpret, unmoeglich); break;
            case 4: ok = m_json.Zahl(0, 65535, band); break;
            case 5: ok = m_json.Zahl(0, 65535, spiel); break;
            case 6: ok = m_json.Text(quelle, unmoeglich); break;
            case 7: ok = m_json.Zahl(0, 255, rausch); break;
            case 8: ok = m_json.Zahl(0, 255, gemischt); break;
            case 9: ok = m_json.Text(kommentar, unmoeglich); break;
            case 10: ok = m_json.Text(bilddatei, unmoeglich); break;
            case 11: ok = Buchfuehrung(liste); break;
            case 12: ok = Titel(titel, unmoeglich); break;
            }
            if (!ok)
                return false;
        }
        if (!m_json.Erwarte('}'))
            return false;
        if (gesehen != alle)
            return Scheitere("Einem Medium fehlt einer seiner Schl\xC3\xBCssel.");

        // The record in the collection file's layout, read back as a load reads it.
        TOutStream aus;
        aus.WriteU8(static_cast<std::uint8_t>(typ));
        aus.WriteU8(static_cast<std::uint8_t>(cdZahl));
        WritePChar(aus, cdTitel);
        WritePChar(aus, cdInterpret);
        aus.WriteI16(static_cast<std::int16_t>(titel.size()));
        aus.WriteI16(static_cast<std::int16_t>(liste.Limit));
        aus.WriteI16(static_cast<std::int16_t>(liste.Delta));
        for (const TTitelWerte &t : titel) {
            aus.WriteU16(1005);
            WritePChar(aus, t.LiedTitel);
            WritePChar(aus, t.LiedInterpret);
            aus.WriteU16(static_cast<std::uint16_t>(t.Dauer));
            aus.WriteU16(static_cast<std::uint16_t>(t.Position));
            WritePChar(aus, t.LiedKommentar);
        }
        aus.WriteU8(static_cast<std::uint8_t>(liste.Duplikate));
        aus.WriteU16(static_cast<std::uint16_t>(band));
        aus.WriteU16(static_cast<std::uint16_t>(spiel));
        WritePChar(aus, quelle);
        aus.WriteU8(static_cast<std::uint8_t>(rausch));
        aus.WriteU8(static_cast<std::uint8_t>(gemischt));
        WritePChar(aus, kommentar);
        WritePChar(aus, bilddatei);
        std::string bytes = aus.TakeDaten();
        TInStream ein(bytes.data(), bytes.size());
        const auto genau = std::make_unique<TCD>(ein);
        if (ein.Fehler())
            return Scheitere("Ein Medium l\xC3\xA4sst sich nicht als Satz der Sammlung schreiben.");

        // The fields as the checks read them.
        CD.Feld[cf_Typ] = std::to_string(typ);
        CD.Feld[cf_CDZahl] = std::to_string(cdZahl);
        CD.Feld[cf_CDTitel] = cdTitel;
        CD.Feld[cf_CDInterpret] = cdInterpret;
        CD.Feld[cf_Bandlaenge] = ZeitInString(genau->GetBandlaenge());
        CD.Feld[cf_Spieldauer] = ZeitInString(genau->GetSpieldauer());
        CD.Feld[cf_Quelle] = quelle;
        CD.Feld[cf_NoiseRed] = std::to_string(rausch);
        CD.Feld[cf_Gemischt] = std::to_string(gemischt);
        CD.Feld[cf_Kommentar] = kommentar;
        CD.Bilddatei = bilddatei;
        for (const TTitelWerte &t : titel) {
            TRohTitel r;
            r.Feld[tf_LiedTitel] = t.LiedTitel;
            r.Feld[tf_LiedInterpret] = t.LiedInterpret;
            r.Feld[tf_Dauer] = ZeitInString(static_cast<std::uint16_t>(t.Dauer));
            r.Feld[tf_Position] = std::to_string(t.Position);
            r.Feld[tf_LiedKommentar] = t.LiedKommentar;
            CD.Titel.push_back(std::move(r));
        }
        if (!unmoeglich.empty())
            CD.Fehler = ZeichenFehlerText(unmoeglich);
        CD.Satz = std::move(bytes);
        return true;
    }

    // "details": every key of the schema, once.
    bool Angaben(TCDAngaben &A, std::string &Unmoeglich)
    {
        if (!m_json.Erwarte('{'))
            return false;
        static const char *const namen[]
            = {"jahr", "label", "katalognummer", "barcode", "genre", "bewertung", "zustandMedium", "zustandHuelle",
                "standort", "verliehenAn", "verliehenSeit", "wunschliste", "gekauftAm", "preisCent", "seitenwechsel"};
        constexpr int anzahl = 15;
        int gesehen = 0;
        for (int n = 0; n < anzahl; ++n) {
            std::string name;
            std::string u;
            if ((n > 0 && !m_json.Erwarte(',')) || !m_json.Text(name, u) || !m_json.Erwarte(':'))
                return false;
            int k = 0;
            while (k < anzahl && name != namen[k])
                ++k;
            if (k == anzahl || (gesehen & (1 << k)))
                return k == anzahl ? Unbekannt(name) : Scheitere("Die details nennen " + name + " zweimal.");
            gesehen |= 1 << k;
            long long zahl = 0;
            bool ok = true;
            switch (k) {
            case 0:
                ok = m_json.Zahl(0, 65535, zahl);
                A.Jahr = static_cast<std::uint16_t>(zahl);
                break;
            case 1: ok = m_json.Text(A.Label, Unmoeglich); break;
            case 2: ok = m_json.Text(A.Katalognummer, Unmoeglich); break;
            case 3: ok = m_json.Text(A.Barcode, Unmoeglich); break;
            case 4: ok = m_json.Text(A.Genre, Unmoeglich); break;
            case 5:
                ok = m_json.Zahl(0, 255, zahl);
                A.Bewertung = static_cast<std::uint8_t>(zahl);
                break;
            case 6: ok = m_json.Text(A.ZustandMedium, Unmoeglich); break;
            case 7: ok = m_json.Text(A.ZustandHuelle, Unmoeglich); break;
            case 8: ok = m_json.Text(A.Standort, Unmoeglich); break;
            case 9: ok = m_json.Text(A.VerliehenAn, Unmoeglich); break;
            case 10: ok = m_json.Text(A.VerliehenSeit, Unmoeglich); break;
            case 11: ok = m_json.Wahrheit(A.Wunschliste); break;
            case 12: ok = m_json.Text(A.GekauftAm, Unmoeglich); break;
            case 13:
                ok = m_json.Zahl(-1, 999999999999999999, zahl);
                A.PreisCent = zahl;
                break;
            case 14:
                ok = m_json.Zahl(0, 65535, zahl);
                A.Seitenwechsel = static_cast<std::uint16_t>(zahl);
                break;
            }
            if (!ok)
                return false;
        }
        return m_json.Erwarte('}');
    }

    bool Titel(std::vector<TTitelWerte> &Titel, std::string &Unmoeglich)
    {
        if (!m_json.Erwarte('['))
            return false;
        if (m_json.Naechstes() == ']')
            return m_json.Erwarte(']');
        static const char *const namen[] = {"liedTitel", "liedInterpret", "dauer", "position", "liedKommentar"};
        for (;;) {
            if (Titel.size() >= 32767)
                return Scheitere("Ein Medium hat mehr Titel als eine Titelliste aufnimmt.");
            TTitelWerte t;
            if (!m_json.Erwarte('{'))
                return false;
            int gesehen = 0;
            for (int n = 0; n < 5; ++n) {
                std::string name;
                std::string u;
                if ((n > 0 && !m_json.Erwarte(',')) || !m_json.Text(name, u) || !m_json.Erwarte(':'))
                    return false;
                int k = 0;
                while (k < 5 && name != namen[k])
                    ++k;
                if (k == 5 || (gesehen & (1 << k)))
                    return k == 5 ? Unbekannt(name) : Scheitere("Ein Titel nennt " + name + " zweimal.");
                gesehen |= 1 << k;
                bool ok = true;
                switch (k) {
                case 0: ok = m_json.Text(t.LiedTitel, Unmoeglich); break;
                case 1: ok = m_json.Text(t.LiedInterpret, Unmoeglich); break;
                case 2: ok = m_json.Zahl(0, 65535, t.Dauer); break;
                case 3: ok = m_json.Zahl(0, 65535, t.Position); break;
                case 4: ok = m_json.Text(t.LiedKommentar, Unmoeglich); break;
                }
                if (!ok)
                    return false;
            }
            if (!m_json.Erwarte('}'))
                return false;
            Titel.push_back(std::move(t));
            if (m_json.Naechstes() == ']')
                return m_json.Erwarte(']');
            if (!m_json.Erwarte(','))
                return false;
        }
    }

    TQuellDatei m_datei;
    TJsonZerleger m_json;
    bool m_offen = false;
    bool m_inMedien = false;
    bool m_fertig = false;
    int m_gesehen = 0;
    long m_medien = 0;
    TSammlungsKopf m_kopf;
};

} // namespace

std::unique_ptr<TImportLeser> JsonLeser(const TImportOptionen &, const std::string &Pfad)
{
    return std::make_unique<TJsonLeser>(Pfad);
}
