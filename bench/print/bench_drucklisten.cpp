// The CD list and the title list on the paint device into a PDF, against
// replaying their recording onto a bare QPdfWriter with each font made once:
// the largest collection as the default table, and 1000 media of 20 titles
// with comments in the detailed form.

#include <memory>

#include "bench/print/druckbench.h"
#include "model/tcdsammlung.h"
#include "print/tcdlistedruck.h"

namespace {

constexpr std::int32_t Standard = 139287;
constexpr std::int32_t Ausfuehrlich
    = 0x3F | sl_Titelliste | sl_Kommentar | sl_LiedDauer | sl_LiedPosition | sl_LiedKommentar | sl_KopfSeite;

// Builds Medien numbered media with Titel titles each. With Titel at 0 the inner loop does not run
// and the media's comments stay empty as well.
std::unique_ptr<TCDSammlung> Sammlung(int Medien, int Titel)
{
    auto s = std::make_unique<TCDSammlung>(1, 1);
    for (int i = 0; i < Medien; ++i) {
        // Starting at 100000 gives every number six digits, up to 116379 for the largest
        // collection, so the texts have equal length and their order matches the numbers.
        const std::string n = std::to_string(100000 + i);
        auto cd = std::make_unique<TCD>(static_cast<std::uint8_t>(1 + i % 10), 1, "Titel " + n, "Interpret " + n, 90, 0,
            0, 0, "Quelle " + n, static_cast<std::uint8_t>(i % 4), i % 3 == 0,
            Titel ? "Erste Zeile des Kommentars\r\nzweite Zeile" : "");
        for (int t = 1; t <= Titel; ++t) {
            auto lied = std::make_unique<TLied>(
                "Lied " + std::to_string(t), "Saenger", 3, 30, static_cast<std::uint16_t>(t), "Kommentar zum Lied");
            cd->AddLied(lied);
        }
        s->Insert(cd);
    }
    return s;
}

const TCDSammlung &Groesste()
{
    static const auto s = Sammlung(MaxCollectionSize, 0);
    return *s;
}

const TCDSammlung &MitTiteln()
{
    static const auto s = Sammlung(1000, 20);
    return *s;
}

// The maker holds the collection by reference and the layout by value, so S must outlive it; the
// function-local statics above do. Each call makes a new printout.
TPrintoutMacher Liste(const TCDSammlung &S, std::int32_t Layout)
{
    return [&S, Layout] { return std::make_unique<TCDListeDruck>("CD Liste", S, Layout, "sammlung.CDs"); };
}

void GroessteListe(benchmark::State &State)
{
    // The collection is built while the arguments are evaluated, before DruckLauf() starts its
    // timed loop.
    DruckLauf(State, Liste(Groesste(), Standard));
}

void GroessteListeWiedergabe(benchmark::State &State)
{
    // The library may call a benchmark function several times while it settles the number of
    // rounds; the static keeps the recording to one.
    static const TAufzeichnung e = Aufzeichnen(Liste(Groesste(), Standard));
    WiedergabeLauf(State, e);
}

void Detailform(benchmark::State &State)
{
    DruckLauf(State, Liste(MitTiteln(), Ausfuehrlich));
}

void DetailformWiedergabe(benchmark::State &State)
{
    static const TAufzeichnung e = Aufzeichnen(Liste(MitTiteln(), Ausfuehrlich));
    WiedergabeLauf(State, e);
}

BENCHMARK(GroessteListe)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(GroessteListeWiedergabe)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(Detailform)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(DetailformWiedergabe)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
