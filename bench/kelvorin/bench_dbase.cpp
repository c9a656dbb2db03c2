// 100 000 records of five fields written through the library's dBase writer
// and, as the baseline, through shapelib's DBF writer, to the same table.
#include <benchmark/benchmark.h>

#include <shapefil.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "kelvorin/kelvorin.h"

namespace {

constexpr int Saetze = 100000;

struct Satz
{
    // One row of the test table. The text fields stay std::string so that both writers can take
    // them as C strings, while the Kelvorin side passes the numbers by address.
    std::string titel;
    std::string interpret;
    uint16_t jahr;
    int32_t dauer;
    int32_t preis; // written with 2 decimals
};

// The rows are built once, on the first call. Both benchmarks call this before their timing loops,
// so neither pays for the generation and both write the same values.
const std::vector<Satz> &Daten()
{
    static const std::vector<Satz> daten = [] {
        std::vector<Satz> d;
        d.reserve(Saetze);
        // Row 977 shows the wrap-arounds: "Titel Nummer 977", "Interpret 0", year 1950 + 67 =
        // 2017, duration 12701, price 977. The largest duration, 86399, fits the six places its
        // field gets below.
        for (int i = 0; i < Saetze; ++i)
            d.push_back({"Titel Nummer " + std::to_string(i), "Interpret " + std::to_string(i % 977),
                static_cast<uint16_t>(1950 + i % 70), i * 13 % 86400, i % 5000});
        return d;
    }();
    return daten;
}

std::string Pfad(const char *name)
{
    static const std::string ordner = [] {
        // mkdtemp() writes the chosen name over the X's, so the template has to be a writable
        // array. The static makes one directory serve both benchmarks.
        char vorlage[] = "/tmp/kelvorin-bench-XXXXXX";
        return std::string(::mkdtemp(vorlage));
    }();
    return ordner + "/" + name;
}

void Kelvorin(benchmark::State &state)
{
    const auto &daten = Daten();
    const std::string pfad = Pfad("kelvorin.dbf");
    for (auto _ : state) {
        PFeldNamen liste = nullptr;
        uint16_t anzahl = 0;
        DB_ADDFELDNAME("Titel", 40, db_Char, 0, &liste, &anzahl);
        DB_ADDFELDNAME("Interpret", 30, db_Char, 0, &liste, &anzahl);
        DB_ADDFELDNAME("Jahr", 4, db_Word, 0, &liste, &anzahl);
        DB_ADDFELDNAME("Dauer", 6, db_LongInt, 0, &liste, &anzahl);
        DB_ADDFELDNAME("Preis", 8, db_Real, 2, &liste, &anzahl);
        TDatei f{};
        int fehler = DB_CREATEFILE(&f, pfad.c_str());
        // Errors are gathered with |=, so a failed call does not end the round; the check after
        // DB_CLOSEFILE reports it.
        fehler |= DB_CREATEHEADER(&f, static_cast<uint8_t>(anzahl), Saetze, &liste);
        for (const Satz &s : daten) {
            // Each record is begun before its five fields are written. Fields are picked by name
            // here, but by index in Shapelib().
            fehler |= DB_SATZANFANG(&f);
            fehler |= DB_WRITEDATA(&f, "TITEL", liste, s.titel.c_str());
            fehler |= DB_WRITEDATA(&f, "INTERPRET", liste, s.interpret.c_str());
            fehler |= DB_WRITEDATA(&f, "JAHR", liste, &s.jahr);
            fehler |= DB_WRITEDATA(&f, "DAUER", liste, &s.dauer);
            fehler |= DB_WRITEDATA(&f, "PREIS", liste, &s.preis);
        }
        fehler |= DB_CLOSEFILE(&f);
        // The list is needed by every DB_WRITEDATA above, so it goes only after the last record.
        DB_RELEASEFELDNAMEN(&liste);
        if (fehler)
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * Saetze);
}

void Shapelib(benchmark::State &state)
{
    const auto &daten = Daten();
    const std::string pfad = Pfad("shapelib.dbf");
    for (auto _ : state) {
        DBFHandle dbf = DBFCreate(pfad.c_str());
        if (!dbf) {
            // SkipWithError() does not leave the loop body by itself; the break keeps the null
            // handle away from the calls below.
            state.SkipWithError("create failed");
            break;
        }
        DBFAddField(dbf, "TITEL", FTString, 40, 0);
        DBFAddField(dbf, "INTERPRET", FTString, 30, 0);
        DBFAddField(dbf, "JAHR", FTInteger, 4, 0);
        DBFAddField(dbf, "DAUER", FTInteger, 6, 0);
        DBFAddField(dbf, "PREIS", FTDouble, 8, 2);
        bool ok = true;
        for (int i = 0; i < Saetze; ++i) {
            const Satz &s = daten[static_cast<std::size_t>(i)];
            // The DBFWrite calls give 0 on failure. &= does not short-circuit, so all five fields
            // are written even after one has failed.
            ok &= DBFWriteStringAttribute(dbf, i, 0, s.titel.c_str()) != 0;
            ok &= DBFWriteStringAttribute(dbf, i, 1, s.interpret.c_str()) != 0;
            ok &= DBFWriteIntegerAttribute(dbf, i, 2, s.jahr) != 0;
            ok &= DBFWriteIntegerAttribute(dbf, i, 3, s.dauer) != 0;
            ok &= DBFWriteDoubleAttribute(dbf, i, 4, s.preis) != 0;
        }
        // Closing comes before the check, so the handle is released on failure too, and the flush
        // of the last record is timed.
        DBFClose(dbf);
        if (!ok)
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * Saetze);
}

} // namespace

BENCHMARK(Kelvorin)->Unit(benchmark::kMillisecond);
BENCHMARK(Shapelib)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
