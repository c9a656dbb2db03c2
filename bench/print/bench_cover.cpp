// The cover of a CD with 300 titles, over several pages of A4, into a PDF;
// against replaying the same output onto a bare QPdfWriter with each font
// made once. Two cold font fittings dominate a cover.

#include "bench/print/druckbench.h"
#include "model/tcd.h"
#include "print/tcoverdruck.h"
#include "print/trueckfrage.h"

namespace {

std::unique_ptr<TPrintout> Cover()
{
    static const auto cd = [] {
        // A title of average length: its fitting halves once, then steps down ~100 heights.
        auto c = std::make_unique<TCD>(
            1, 1, "Die Bestie in Menschengestalt", "Die \xC4rzte", 90, 0, 0, 0, "Plattenladen", 0, false, "");
        for (int i = 1; i <= 300; ++i) {
            auto lied = std::make_unique<TLied>(
                "Satz " + std::to_string(i) + " aus der Suite \xC4 - Dur", "Bach", 4, 30, std::uint16_t(i), "");
            c->AddLied(lied);
        }
        return c;
    }();
    static TFesteRueckfrage rueckfrage(true);
    return std::make_unique<TCoverDruck>("Cover", *cd, rueckfrage);
}

void CoverLauf(benchmark::State &State)
{
    DruckLauf(State, &Cover);
}

void CoverWiedergabe(benchmark::State &State)
{
    static const TAufzeichnung ereignisse = Aufzeichnen(&Cover);
    WiedergabeLauf(State, ereignisse);
}

BENCHMARK(CoverLauf)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(CoverWiedergabe)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
