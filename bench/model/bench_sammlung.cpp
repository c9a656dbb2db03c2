// Loading and saving the largest collection (16380 media, 20 titles each)
// against reading and writing the same bytes with nothing but the system calls.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "model/sammlungsdatei.h"
#include "tests/support/grosstesammlung.h"

namespace {

struct TDaten
{
    std::string Ordner;
    std::string Datei;
    std::string Bytes;
    std::unique_ptr<TCDSammlung> Sammlung;
};

const TDaten &Daten()
{
    static const TDaten daten = [] {
        RegisterTypes();
        TDaten d;
        char vorlage[] = "/tmp/varelto-bench-XXXXXX";
        d.Ordner = ::mkdtemp(vorlage);
        d.Datei = d.Ordner + "/gross.CDs";
        d.Sammlung = GrossteSammlung();
        SpeichereSammlung(d.Datei, *d.Sammlung);
        d.Bytes = SchreibeSammlung(*d.Sammlung);
        return d;
    }();
    return daten;
}

void Fertig(benchmark::State &State)
{
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Daten().Bytes.size()));
}

void BM_Laden(benchmark::State &State)
{
    for (auto _ : State) {
        std::unique_ptr<TCDSammlung> s;
        if (LadeSammlung(Daten().Datei, s) != TLadeErgebnis::Ok)
            State.SkipWithError("load failed");
        benchmark::DoNotOptimize(s);
    }
    Fertig(State);
}

// The file's bytes with nothing but the system calls.
std::string NurLesen()
{
    const int fd = ::open(Daten().Datei.c_str(), O_RDONLY);
    std::string bytes(Daten().Bytes.size(), '\0');
    std::size_t gelesen = 0;
    while (gelesen < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + gelesen, bytes.size() - gelesen);
        if (n <= 0)
            break;
        gelesen += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(gelesen);
    return bytes;
}

void BM_NurLesen(benchmark::State &State)
{
    for (auto _ : State) {
        std::string bytes = NurLesen();
        benchmark::DoNotOptimize(bytes);
    }
    Fertig(State);
}

void BM_Speichern(benchmark::State &State)
{
    const std::string ziel = Daten().Ordner + "/speichern.CDs";
    for (auto _ : State) {
        if (SpeichereSammlung(ziel, *Daten().Sammlung) != TSpeicherErgebnis::Ok)
            State.SkipWithError("save failed");
    }
    Fertig(State);
}

// The same bytes, the same durability (fsync), no temporary file.
void BM_NurSchreiben(benchmark::State &State)
{
    const std::string ziel = Daten().Ordner + "/schreiben.CDs";
    for (auto _ : State) {
        const int fd = ::open(ziel.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const ssize_t n = ::write(fd, Daten().Bytes.data(), Daten().Bytes.size());
        benchmark::DoNotOptimize(n);
        ::fsync(fd);
        ::close(fd);
    }
    Fertig(State);
}

// What a batch command that changes the file does: load, then save.
void BM_LadenSpeichern(benchmark::State &State)
{
    const std::string ziel = Daten().Ordner + "/laden-speichern.CDs";
    for (auto _ : State) {
        std::unique_ptr<TCDSammlung> s;
        if (LadeSammlung(Daten().Datei, s) != TLadeErgebnis::Ok || SpeichereSammlung(ziel, *s) != TSpeicherErgebnis::Ok)
            State.SkipWithError("load or save failed");
    }
    Fertig(State);
}

// Its baseline: read the bytes, write them to a temporary file, sync, rename.
void BM_NurLesenSchreiben(benchmark::State &State)
{
    const std::string ziel = Daten().Ordner + "/lesen-schreiben.CDs";
    const std::string temp = ziel + ".tmp";
    for (auto _ : State) {
        const std::string bytes = NurLesen();
        const int aus = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const ssize_t n = ::write(aus, bytes.data(), bytes.size());
        benchmark::DoNotOptimize(n);
        ::fsync(aus);
        ::close(aus);
        ::rename(temp.c_str(), ziel.c_str());
    }
    Fertig(State);
}

// Media of random texts (as a real collection has them, unlike the numbered
// ones above), in the file's order of the default criteria.
std::string ZufallsDatei(int Anzahl)
{
    std::mt19937 gen(static_cast<unsigned>(Anzahl));
    const auto wort = [&] {
        static const char *const silben[]
            = {"ka", "Ro", "sen", "li", "B\xE4", "ter", "\xDF", "Mo", "_Die ", " ", "ne", "Ul", "tra", "x", "9"};
        std::string w;
        for (int n = 2 + static_cast<int>(gen() % 5); n > 0; --n)
            w += silben[gen() % std::size(silben)];
        return w;
    };
    TCDSammlung s;
    for (int i = 0; s.Count() < Anzahl; ++i) {
        auto cd = std::make_unique<TCD>(static_cast<std::uint8_t>(1 + gen() % 10),
            static_cast<std::uint8_t>(1 + gen() % 3), wort(), wort(), static_cast<std::uint8_t>(gen() % 120), 0,
            static_cast<std::uint8_t>(gen() % 80), 0, wort(), 0, false, "");
        for (std::uint16_t t = 1; t <= 20; ++t) {
            auto lied = std::make_unique<TLied>("Titel", "", static_cast<std::uint8_t>(1 + gen() % 5), 0, t, "");
            cd->AddLied(lied);
        }
        s.Insert(cd);
    }
    return SchreibeSammlung(s);
}

// A re-sort by title first, on a collection just loaded, as a user changes
// the criteria after the start.
void BM_Umsortieren(benchmark::State &State)
{
    RegisterTypes();
    const std::string datei = ZufallsDatei(static_cast<int>(State.range(0)));
    TSortKriterien k = TSortKriterien::Standard();
    std::swap(k.Paare[0], k.Paare[1]);
    for (auto _ : State) {
        State.PauseTiming();
        auto s = LeseSammlung(datei);
        State.ResumeTiming();
        s->SetKriterien(k);
        benchmark::DoNotOptimize(s);
        State.PauseTiming();
        s.reset();
        State.ResumeTiming();
    }
    State.counters["je_CD"] = benchmark::Counter(static_cast<double>(State.iterations() * State.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_Umsortieren)->Arg(1000)->Arg(4000)->Arg(MaxCollectionSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NurLesen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Speichern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NurSchreiben)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LadenSpeichern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NurLesenSchreiben)->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The largest collection as a file, for measuring the command-line program.
    if (const char *kopie = std::getenv("VARELTO_BENCH_DATEI"))
        std::filesystem::copy_file(Daten().Datei, kopie, std::filesystem::copy_options::overwrite_existing);
    if (!Daten().Ordner.empty())
        std::filesystem::remove_all(Daten().Ordner);
    return 0;
}
