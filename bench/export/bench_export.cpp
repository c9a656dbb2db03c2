// Export of a full collection (16380 media of 20 titles each) through
// Kelvorin, against writing the same bytes with a plain buffered write.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "bench/export/vollesammlung.h"
#include "export/exportieren.h"
#include "model/tcdsammlung.h"

namespace {

// Each round writes a new file, as a user's export does. Overwriting the last
// round's file would wait for the disk to take its pages first, which would
// measure the disk, not the writer.
void NeueDatei(benchmark::State &State, const std::string &Pfad)
{
    State.PauseTiming();
    std::filesystem::remove(Pfad);
    State.ResumeTiming();
}

const char *Endung(TExportFormat Format)
{
    switch (Format) {
    case TExportFormat::DBase: return ".DBF";
    case TExportFormat::Csv: return ".csv";
    case TExportFormat::Xlsx: return ".xlsx";
    case TExportFormat::Json: return ".json";
    case TExportFormat::Ascii: break;
    }
    return ".ASC";
}

void Export(benchmark::State &State, TExportFormat Format)
{
    const TCDSammlung &sammlung = VolleSammlung();
    const TExportAuswahl auswahl = TExportAuswahl::Alle(Format);
    const std::string pfad = Ziel(Endung(Format));
    for (auto _ : State) {
        NeueDatei(State, pfad);
        if (Exportiere(sammlung, auswahl, pfad) != 0)
            State.SkipWithError("export failed");
    }
    const auto bytes = std::filesystem::file_size(pfad);
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * bytes));
    State.counters["Datei_MB"] = static_cast<double>(bytes) / 1e6;
    std::filesystem::remove(pfad);
}

// The baseline: as many bytes, gathered in pieces of one record's length
// into a block of 10000 bytes that goes out with write() whenever it is full,
// as the export's channel does.
void GepuffertesSchreiben(benchmark::State &State, TExportFormat Format)
{
    const std::string probe = Ziel(".probe");
    Exportiere(VolleSammlung(), TExportAuswahl::Alle(Format), probe);
    const auto bytes = std::filesystem::file_size(probe);
    std::filesystem::remove(probe);
    const std::size_t stueck = Format == TExportFormat::DBase ? 1081 : 78;
    const std::string daten(stueck, 'x');
    constexpr std::size_t Block = 10000;
    std::vector<char> block(Block);
    const std::string pfad = Ziel(".roh");
    for (auto _ : State) {
        NeueDatei(State, pfad);
        const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) {
            State.SkipWithError("cannot create");
            break;
        }
        std::size_t belegt = 0;
        bool ok = true;
        const auto raus = [&] {
            ok = ::write(fd, block.data(), belegt) == static_cast<ssize_t>(belegt) && ok;
            belegt = 0;
        };
        for (std::uintmax_t geschrieben = 0; geschrieben < bytes; geschrieben += stueck) {
            const auto n = static_cast<std::size_t>(std::min<std::uintmax_t>(stueck, bytes - geschrieben));
            if (belegt + n > Block)
                raus();
            std::memcpy(block.data() + belegt, daten.data(), n);
            belegt += n;
        }
        raus();
        ::close(fd);
        if (!ok)
            State.SkipWithError("write failed");
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * bytes));
    std::filesystem::remove(pfad);
}

} // namespace

BENCHMARK_CAPTURE(Export, dBase, TExportFormat::DBase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GepuffertesSchreiben, dBase, TExportFormat::DBase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, ASCII, TExportFormat::Ascii)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GepuffertesSchreiben, ASCII, TExportFormat::Ascii)->Unit(benchmark::kMillisecond);
// The spreadsheet and backup formats, each against the delimited export above.
BENCHMARK_CAPTURE(Export, CSV, TExportFormat::Csv)->Unit(benchmark::kMillisecond);
// The workbook deflates on threads of its own: its CPU is the whole process's.
BENCHMARK_CAPTURE(Export, XLSX, TExportFormat::Xlsx)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(Export, JSON, TExportFormat::Json)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
