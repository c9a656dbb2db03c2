// 500 synthetic pages through the page frame on the paint device, fitting a
// font for every block, into a PDF; against replaying the same output onto a
// bare QPdfWriter with each font made once.

#include <QGuiApplication>

#include "bench/print/druckbench.h"
#include "print/tschriftblock.h"
#include "print/tseite.h"

namespace {

constexpr int Seiten = 500;
constexpr int ZeilenJeSeite = 50;

// A title fitted to the width, a header in the page font, fifty list lines
// in a smaller one and rules between them.
class TSyntheseDruck final : public TPrintout
{
public:
    TSyntheseDruck() : TPrintout("Bench") {}
    bool HasNextPage(std::uint16_t Seite) override { return Seite <= Seiten; }
    void PrintPage(std::uint16_t Seite, TDruckRechteck &, std::uint16_t) override
    {
        const TSeite seite(*DC());
        double y = 0.5 * seite.ZollY();
        {
            const KV_LOGFONT titel{1000, 0, 0, 0, 700, 0, 0, 0, 0, 4, 1, 1, VARIABLE_PITCH | FF_SWISS};
            const TSchriftBlock b(seite,
                seite.PassendeSchrift(titel, "CD-Sammlung " + std::to_string(Seite), "",
                    long(seite.Breite() - 2 * seite.ZollX()), 65534, 1),
                TA_CENTER | TA_TOP);
            b.Text(seite.Breite() / 2.0, y, "CD-Sammlung " + std::to_string(Seite));
            y += 2 * b.Zeilenhoehe();
        }
        {
            const TSchriftBlock b(seite, seite.Seitenschrift(80, 0));
            b.Text(seite.ZollX() / 2, y, "Titel                          Interpret            Typ   Zeit");
            y += b.Zeilenhoehe();
        }
        seite.Trennlinie(y);
        const TSchriftBlock b(seite, seite.Seitenschrift(100, 1));
        for (int i = 0; i < ZeilenJeSeite; ++i) {
            y += b.Zeilenhoehe();
            b.Text(seite.ZollX() / 2, y,
                "Platte " + std::to_string(Seite * ZeilenJeSeite + i) + "   Interpret \xC4\xD6\xDC   CD   74:12");
        }
        seite.Trennlinie(y + b.Zeilenhoehe());
    }
};

std::unique_ptr<TPrintout> Synthese()
{
    return std::make_unique<TSyntheseDruck>();
}

void Lauf(benchmark::State &State)
{
    DruckLauf(State, &Synthese);
}

void Wiedergabe(benchmark::State &State)
{
    static const TAufzeichnung ereignisse = Aufzeichnen(&Synthese);
    WiedergabeLauf(State, ereignisse);
}

BENCHMARK(Lauf)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Wiedergabe)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
