// Any bytes as a CSV, Discogs, CDDB or JSON file (the first byte chooses
// the reader and the character set): no crash, no hang, bounded memory, and the
// counts agree with the rows; what the import takes must be a collection
// that writes and reads back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "import/timport.h"
#include "model/sammlungsdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Daten, std::size_t Groesse)
{
    static const bool registriert = (RegisterTypes(), true);
    (void)registriert;
    static const std::string pfad = [] {
        const char *tmp = std::getenv("TMPDIR");
        return std::string(tmp && *tmp ? tmp : "/tmp") + "/import-fuzz-" + std::to_string(getpid());
    }();
    if (Groesse < 1)
        return 0;
    static const TImportFormat formate[]
        = {TImportFormat::Csv, TImportFormat::Discogs, TImportFormat::Cddb, TImportFormat::Json};
    TImportOptionen optionen;
    optionen.Format = formate[Daten[0] % 4];
    optionen.Zeichensatz = static_cast<TZeichensatz>((Daten[0] / 4) % 4);
    if (std::FILE *f = std::fopen(pfad.c_str(), "wb")) {
        std::fwrite(Daten + 1, 1, Groesse - 1, f);
        std::fclose(f);
    }
    TCDSammlung sammlung;
    TImport import(sammlung);
    const auto leser = OeffneImportLeser(optionen, pfad);
    long zeilen = 0;
    const bool gelesen = import.Lies(*leser, [&zeilen](const TImportZeile &) { ++zeilen; });
    if (zeilen != import.Neu() + import.Doppelt() + import.Abgelehnt())
        std::abort();
    if (gelesen && import.Uebernimm(sammlung) >= 0) {
        if (sammlung.Count() != import.Neu())
            std::abort();
        const std::string bytes = SchreibeSammlung(sammlung);
        const auto wieder = LeseSammlung(bytes);
        if (!wieder || SchreibeSammlung(*wieder) != bytes)
            std::abort();
    }
    std::remove(pfad.c_str());
    return 0;
}
