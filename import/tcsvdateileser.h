#pragma once
// What the readers of a CSV file (csv, discogs) share: the file, its
// character set and records, the progress in bytes, and the records that
// hold anything.

#include <cstdint>
#include <string>
#include <vector>

#include "import/csvzerleger.h"
#include "import/timportleser.h"
#include "import/tquelldatei.h"
#include "import/zeichensaetze.h"

class TCsvDateiLeser : public TImportLeser
{
public:
    std::uint64_t Gelesen() const override { return m_datei.Gelesen(); }
    std::uint64_t Gesamt() const override { return m_datei.Groesse(); }

protected:
    // The character set and the separator are set once the file's start is seen.
    TCsvDateiLeser(const TImportOptionen &Optionen, const std::string &Pfad)
        : m_optionen(Optionen), m_datei(Pfad), m_dekodierer(TZeichensatz::Utf8), m_zerleger(m_datei, ',')
    {
    }

    // The next record with a field that is not empty, into m_felder; false
    // at the end of the file and on a failure (Fehler()).
    bool NaechsterSatz()
    {
        for (;;) {
            if (!m_zerleger.Naechster(m_felder))
                return m_zerleger.Fehler().empty() ? false : Scheitere(m_zerleger.Fehler());
            for (const std::string &f : m_felder)
                if (!f.empty())
                    return true;
        }
    }

    TImportOptionen m_optionen;
    TQuellDatei m_datei;
    TDekodierer m_dekodierer;
    TCsvZerleger m_zerleger;
    std::vector<std::string> m_felder;
    bool m_bereit = false;
};
