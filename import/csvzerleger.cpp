#include "import/csvzerleger.h"

TCsvZerleger::TCsvZerleger(TQuellDatei &Datei, char Trenner, std::size_t Grenze)
    : m_strom(Datei, m_fehler, true), m_trenner(Trenner), m_grenze(Grenze)
{
}

bool TCsvZerleger::Zeichen(char &C)
{
    if (!m_strom.Sieh(C))
        return false;
    m_strom.Weiter();
    return true;
}

bool TCsvZerleger::Naechster(std::vector<std::string> &Felder)
{
    Felder.clear();
    if (!m_fehler.empty())
        return false;
    enum
    {
        Anfang,
        Offen,
        InAnfuehrung,
        NachAnfuehrung
    } zustand
        = Anfang;
    std::string feld;
    std::size_t groesse = 0;
    bool irgendwas = false;
    m_zeileAnfang = m_zeile;
    auto fertig = [&]() {
        Felder.push_back(std::move(feld));
        feld.clear();
        return Felder.size() <= MaxFelder;
    };
    char c = 0;
    for (;;) {
        if (!Zeichen(c)) {
            if (!m_fehler.empty())
                return false;
            if (zustand == InAnfuehrung) {
                m_fehler
                    = "Zeile " + std::to_string(m_zeileAnfang) + ": Ein Feld in Anf\xC3\xBChrungszeichen endet nicht.";
                return false;
            }
            if (!irgendwas)
                return false;
            fertig();
            return true;
        }
        if (m_nachCR) {
            m_nachCR = false;
            if (c == '\n')
                continue;
        }
        irgendwas = true;
        if (c == '\0') {
            m_fehler = "Die Datei enth\xC3\xA4lt Bin\xC3\xA4rdaten (Zeile " + std::to_string(m_zeile)
                + "); sie ist keine Textdatei.";
            return false;
        }
        if (++groesse > m_grenze) {
            m_fehler = "Zeile " + std::to_string(m_zeileAnfang) + " ist l\xC3\xA4nger als "
                + std::to_string(m_grenze / 1024) + " KiB; ist die Datei eine CSV-Datei?";
            return false;
        }
        const bool zeilenende = c == '\n' || c == '\r';
        if (zustand == InAnfuehrung) {
            if (c == '"')
                zustand = NachAnfuehrung;
            else
                feld += c; // a line break inside a field is the field's
            if (c == '\n')
                ++m_zeile;
            continue;
        }
        if (zustand == NachAnfuehrung && c == '"') {
            feld += '"';
            zustand = InAnfuehrung;
            continue;
        }
        if (c == m_trenner) {
            if (!fertig()) {
                m_fehler = "Zeile " + std::to_string(m_zeileAnfang) + " hat mehr als " + std::to_string(MaxFelder)
                    + " Spalten.";
                return false;
            }
            zustand = Anfang;
            continue;
        }
        if (zeilenende) {
            if (c == '\r')
                m_nachCR = true;
            ++m_zeile;
            fertig();
            return true;
        }
        if (zustand == Anfang && c == '"') {
            zustand = InAnfuehrung;
            continue;
        }
        // Text after a closing quote stays with the field, as spreadsheets read it.
        zustand = Offen;
        feld += c;
    }
}

char ErkenneTrenner(std::string_view Anfang)
{
    int anzahl[3] = {0, 0, 0};
    const char trenner[3] = {',', ';', '\t'};
    bool inAnfuehrung = false;
    for (char c : Anfang) {
        if (c == '"') {
            inAnfuehrung = !inAnfuehrung;
            continue;
        }
        if (inAnfuehrung)
            continue;
        if (c == '\n' || c == '\r')
            break;
        for (int i = 0; i < 3; ++i)
            anzahl[i] += c == trenner[i];
    }
    int beste = 0;
    for (int i = 1; i < 3; ++i)
        if (anzahl[i] > anzahl[beste])
            beste = i;
    return trenner[beste];
}
