// 500 synthetic pages through the page frame on the paint device, fitting a
// font for every block, into a PDF; against replaying the same output onto a
// bare QPdfWriter with each font made once.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <map>
#include <tuple>

#include "druckedokument.h"
#include "geraet.h"
#include "tprintout.h"
#include "tschriftblock.h"
#include "tseite.h"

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
            const TSchriftBlock b(seite, seite.PassendeSchrift(titel, "CD-Sammlung " + std::to_string(Seite), "",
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

void Schreiber(QPdfWriter &Pdf)
{
    Pdf.setResolution(1200);
    Pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

void Lauf(benchmark::State &State)
{
    for (auto _ : State) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        Schreiber(pdf);
        TMalGeraet geraet(pdf);
        TSyntheseDruck druck;
        if (!DruckeDokument(druck, geraet))
            State.SkipWithError("print failed");
        benchmark::DoNotOptimize(puffer.size());
    }
}

// What the run draws, recorded once with the PDF writer's measures.
const std::vector<TAufzeichnungsGeraet::TEreignis> &Aufzeichnung()
{
    static const auto ereignisse = [] {
        QBuffer puffer;
        QPdfWriter pdf(&puffer);
        Schreiber(pdf);
        TAufzeichnungsGeraet geraet(pdf.width(), pdf.height(), pdf.widthMM(), pdf.heightMM());
        TSyntheseDruck druck;
        DruckeDokument(druck, geraet);
        return geraet.Ereignisse();
    }();
    return ereignisse;
}

void Wiedergabe(benchmark::State &State)
{
    using A = TAufzeichnungsGeraet::TArt;
    const auto &ereignisse = Aufzeichnung();
    for (auto _ : State) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        Schreiber(pdf);
        QPainter maler(&pdf);
        maler.setPen(QPen(Qt::black, 0));
        std::map<std::tuple<int, bool, bool>, std::pair<QFont, int>> schriften;
        bool erste = true;
        for (const auto &e : ereignisse) {
            if (e.Art == A::Seite) {
                if (!erste)
                    pdf.newPage();
                erste = false;
            } else if (e.Art == A::Linie) {
                maler.drawLine(e.X, e.Y, e.X2, e.Y2);
            } else if (e.Art == A::Text) {
                const bool fest = FesteBreite(e.Form);
                auto &s = schriften[{e.Form.Height, fest, e.Form.Italic != 0}];
                if (s.second == 0) {
                    s.first = QFont(fest ? "Monospace" : "Sans Serif");
                    s.first.setPixelSize(std::max<int>(1, e.Form.Height));
                    s.first.setItalic(e.Form.Italic != 0);
                    s.first.setKerning(false);
                    s.second = QFontMetrics(s.first, &pdf).ascent();
                }
                maler.setFont(s.first);
                maler.drawText(e.X, e.Y + s.second, QString::fromLatin1(e.Text.c_str()));
            }
        }
        maler.end();
        benchmark::DoNotOptimize(puffer.size());
    }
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
