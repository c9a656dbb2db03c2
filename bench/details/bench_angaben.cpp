// Loading and saving the largest collection (16380 media, 20 titles each)
// with details on every medium, against the same collection without any
// (the plain load and save, which is what a collection without details gets).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "details/angabendatei.h"
#include "model/sammlungsdatei.h"
#include "tests/support/grosstesammlung.h"

namespace {

struct TDaten
{
    std::string Ordner;
    std::string Ohne; // the collection without details
    std::string Mit;  // the same media, each with details
};

TCDAngaben Angaben(int I)
{
    TCDAngaben a;
    a.Jahr = static_cast<std::uint16_t>(1950 + I % 70);
    a.Label = "Label " + std::to_string(I % 300);
    a.Katalognummer = "KAT-" + std::to_string(I);
    a.Barcode = "4006381333931";
    a.Genre = I % 2 ? "Rock" : "Jazz";
    a.Bewertung = static_cast<std::uint8_t>(I % 6);
    a.ZustandMedium = "VG+";
    a.ZustandHuelle = "G";
    a.Standort = "Regal " + std::to_string(I % 40);
    if (I % 7 == 0) {
        a.VerliehenAn = "Freund " + std::to_string(I % 13);
        a.VerliehenSeit = "2026-05-04";
    }
    a.Wunschliste = I % 11 == 0;
    a.GekauftAm = "1999-12-24";
    a.PreisCent = 1299 + I;
    return a;
}

const TDaten &Daten()
{
    static const TDaten daten = [] {
        RegisterTypes();
        TDaten d;
        char vorlage[] = "/tmp/varelto-bench-XXXXXX";
        d.Ordner = ::mkdtemp(vorlage);
        d.Ohne = d.Ordner + "/ohne.CDs";
        d.Mit = d.Ordner + "/mit.CDs";
        const auto s = GrossteSammlung();
        TAngabenStand ohne;
        SpeichereMitAngaben(d.Ohne, *s, ohne);
        for (int i = 0; i < s->Count(); ++i)
            s->At(i)->SetzeAngaben(Angaben(i));
        TAngabenStand mit;
        SpeichereMitAngaben(d.Mit, *s, mit);
        return d;
    }();
    return daten;
}

struct TGeladen
{
    std::unique_ptr<TCDSammlung> Sammlung;
    TAngabenStand Stand;
};

TGeladen Lade(const std::string &Datei, benchmark::State &State)
{
    TGeladen g;
    const TLadeMitAngaben e = LadeMitAngaben(Datei, g.Sammlung, g.Stand);
    if (e.Sammlung != TLadeErgebnis::Ok || e.Angaben != TAngabenErgebnis::Ok)
        State.SkipWithError("load failed");
    return g;
}

// Arg 0: without details, 1: with details on every medium.
const std::string &Datei(benchmark::State &State)
{
    return State.range(0) ? Daten().Mit : Daten().Ohne;
}

void BM_Laden(benchmark::State &State)
{
    for (auto _ : State) {
        TGeladen g = Lade(Datei(State), State);
        benchmark::DoNotOptimize(g.Sammlung);
    }
}

// What a command that changes the file does: load, then save (onto the same
// file, so that the details file is the one loaded).
void BM_LadenSpeichern(benchmark::State &State)
{
    for (auto _ : State) {
        TGeladen g = Lade(Datei(State), State);
        if (SpeichereMitAngaben(Datei(State), *g.Sammlung, g.Stand) != TGesamtErgebnis::Ok)
            State.SkipWithError("save failed");
    }
}

// The worst save: every medium's details changed since the load, so every
// row is written anew and the old ones dropped.
void BM_AlleAngabenGeaendert(benchmark::State &State)
{
    for (auto _ : State) {
        State.PauseTiming();
        TGeladen g = Lade(Daten().Mit, State);
        for (int i = 0; i < g.Sammlung->Count(); ++i) {
            TCDAngaben a = *g.Sammlung->At(i)->Angaben();
            a.PreisCent += 1;
            g.Sammlung->At(i)->SetzeAngaben(a);
        }
        State.ResumeTiming();
        if (SpeichereMitAngaben(Daten().Mit, *g.Sammlung, g.Stand) != TGesamtErgebnis::Ok)
            State.SkipWithError("save failed");
    }
}

// A typical edit: load, one medium's details changed, save.
void BM_EinMediumGeaendert(benchmark::State &State)
{
    int runde = 0;
    for (auto _ : State) {
        TGeladen g = Lade(Daten().Mit, State);
        TCDAngaben a = *g.Sammlung->At(0)->Angaben();
        a.PreisCent = ++runde;
        g.Sammlung->At(0)->SetzeAngaben(a);
        if (SpeichereMitAngaben(Daten().Mit, *g.Sammlung, g.Stand) != TGesamtErgebnis::Ok)
            State.SkipWithError("save failed");
    }
}

} // namespace

BENCHMARK(BM_EinMediumGeaendert)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
// The details are read on a thread of their own: the CPU column is the process's.
BENCHMARK(BM_Laden)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LadenSpeichern)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlleAngabenGeaendert)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The collection with details as files, for measuring the command-line program.
    if (const char *kopie = std::getenv("VARELTO_BENCH_DATEI")) {
        std::filesystem::copy_file(Daten().Mit, kopie, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(
            AngabenDateiname(Daten().Mit), AngabenDateiname(kopie), std::filesystem::copy_options::overwrite_existing);
    }
    if (!Daten().Ordner.empty())
        std::filesystem::remove_all(Daten().Ordner);
    return 0;
}
