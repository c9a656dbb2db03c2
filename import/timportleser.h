#pragma once
// A reader of one import format: it hands out the media of its input one at
// a time, so that an input of any size takes little memory.

#include <cstdint>
#include <memory>
#include <string>

#include <optional>

#include "import/importformat.h"
#include "import/trohcd.h"
#include "model/tsortkriterien.h"

class TQuellDatei;

// What a backup holds of the collection beside its media.
struct TSammlungsKopf
{
    std::int16_t Limit = 1;
    std::int16_t Delta = 1;
    std::uint8_t Duplikate = 0;
    TSortKriterien Kriterien = TSortKriterien::Standard();
};

class TImportLeser
{
public:
    virtual ~TImportLeser() = default;

    // The next medium into CD; false at the end of the input or when it
    // cannot be read on (Fehler() then says why).
    virtual bool Naechste(TRohCD &CD) = 0;
    // How far the reading is, in units of Gesamt() (bytes, or files).
    virtual std::uint64_t Gelesen() const = 0;
    virtual std::uint64_t Gesamt() const = 0;

    // Why the input cannot be read (UTF-8); empty while it can.
    const std::string &Fehler() const { return m_fehler; }
    // What the reader found out about the input, for the preview (UTF-8):
    // separator, character set, the columns it took and those it left.
    const std::string &Erkannt() const { return m_erkannt; }
    // The collection's bookkeeping and criteria, for a backup read to its end.
    virtual std::optional<TSammlungsKopf> Kopf() const { return std::nullopt; }

protected:
    // Records the first failure; gives false for the caller's return.
    bool Scheitere(std::string Grund)
    {
        if (m_fehler.empty())
            m_fehler = std::move(Grund);
        return false;
    }
    // False, with the failure, when Datei could not be opened.
    bool Geoeffnet(const TQuellDatei &Datei);

    std::string m_erkannt;

private:
    std::string m_fehler;
};

// The reader of Optionen.Format over Pfad (a file; for CDDB also a folder).
// Never null: a reader that cannot open its input fails on its first call.
std::unique_ptr<TImportLeser> OeffneImportLeser(const TImportOptionen &Optionen, const std::string &Pfad);

// The readers, one per format (each in its own file).
std::unique_ptr<TImportLeser> DBaseLeser(const TImportOptionen &Optionen, const std::string &Pfad);
std::unique_ptr<TImportLeser> AsciiLeser(const TImportOptionen &Optionen, const std::string &Pfad);
std::unique_ptr<TImportLeser> CsvLeser(const TImportOptionen &Optionen, const std::string &Pfad);
std::unique_ptr<TImportLeser> DiscogsLeser(const TImportOptionen &Optionen, const std::string &Pfad);
std::unique_ptr<TImportLeser> CddbLeser(const TImportOptionen &Optionen, const std::string &Pfad);
std::unique_ptr<TImportLeser> JsonLeser(const TImportOptionen &Optionen, const std::string &Pfad);
