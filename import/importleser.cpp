#include "import/timportleser.h"

#include "import/tquelldatei.h"

namespace {

// A reader of a format the program cannot read (yet): it fails at once.
class TOhneLeser final : public TImportLeser
{
public:
    explicit TOhneLeser(std::string Grund) { Scheitere(std::move(Grund)); }
    bool Naechste(TRohCD &) override { return false; }
    std::uint64_t Gelesen() const override { return 0; }
    std::uint64_t Gesamt() const override { return 0; }
};

} // namespace

bool TImportLeser::Geoeffnet(const TQuellDatei &Datei)
{
    return Datei.Offen() || Scheitere("Die Datei kann nicht gelesen werden: " + Datei.Fehler());
}

std::unique_ptr<TImportLeser> OeffneImportLeser(const TImportOptionen &Optionen, const std::string &Pfad)
{
    switch (Optionen.Format) {
    case TImportFormat::DBase: return DBaseLeser(Optionen, Pfad);
    case TImportFormat::Ascii: return AsciiLeser(Optionen, Pfad);
    case TImportFormat::Csv: return CsvLeser(Optionen, Pfad);
    case TImportFormat::Discogs: return DiscogsLeser(Optionen, Pfad);
    case TImportFormat::Cddb: return CddbLeser(Optionen, Pfad);
    case TImportFormat::Json: return JsonLeser(Optionen, Pfad);
    }
    return std::make_unique<TOhneLeser>("Dieses Format gibt es nicht.");
}
