// Import of the dBase export of the largest collection (16380 media of 20
// titles each) into an empty collection, against that export in the same run.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "bench/export/vollesammlung.h"
#include "export/exportieren.h"
#include "import/timport.h"
#include "model/tcdsammlung.h"

namespace {

// The baseline: the export of the same collection, a new file each round.
void BM_ExportDBase(benchmark::State &State)
{
    const TCDSammlung &sammlung = VolleSammlung();
    const TExportAuswahl auswahl = TExportAuswahl::Alle(TExportFormat::DBase);
    const std::string pfad = Ziel(".DBF");
    for (auto _ : State) {
        State.PauseTiming();
        std::filesystem::remove(pfad);
        State.ResumeTiming();
        if (Exportiere(sammlung, auswahl, pfad) != 0)
            State.SkipWithError("export failed");
    }
    State.counters["Datei_MB"] = static_cast<double>(std::filesystem::file_size(pfad)) / 1e6;
    std::filesystem::remove(pfad);
}
BENCHMARK(BM_ExportDBase)->Unit(benchmark::kMillisecond)->UseRealTime();

// The import of that file: read, checked, compared and put into an empty
// collection (the save is not part of it, as the export reads a collection
// already in memory).
void BM_ImportDBase(benchmark::State &State)
{
    const std::string pfad = Ziel(".DBF");
    if (Exportiere(VolleSammlung(), TExportAuswahl::Alle(TExportFormat::DBase), pfad) != 0)
        State.SkipWithError("export failed");
    TImportOptionen optionen;
    optionen.Format = TImportFormat::DBase;
    for (auto _ : State) {
        TCDSammlung sammlung;
        TImport import(sammlung);
        const auto leser = OeffneImportLeser(optionen, pfad);
        if (!import.Lies(*leser) || import.Uebernimm(sammlung) != MaxCollectionSize)
            State.SkipWithError("import failed");
        State.PauseTiming();
        {
            const TCDSammlung weg = std::move(sammlung);
        }
        State.ResumeTiming();
    }
    std::filesystem::remove(pfad);
}
BENCHMARK(BM_ImportDBase)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
