// The cover of a CD with 300 titles, over several pages of A4, into a PDF;
// against replaying the same output onto a bare QPdfWriter with each font
// made once. Two cold font fittings dominate a cover.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>

#include <map>
#include <memory>
#include <tuple>

#include "druckedokument.h"
#include "geraet.h"
#include "tcd.h"
#include "tcoverdruck.h"
#include "trueckfrage.h"

namespace {

const TCD &Platte()
{
    static const auto cd = [] {
        // A title of average length: its fitting halves once, then steps down ~100 heights.
        auto c = std::make_unique<TCD>(1, 1, "Die Bestie in Menschengestalt", "Die \xC4rzte", 90, 0, 0, 0,
                                       "Plattenladen", 0, false, "");
        for (int i = 1; i <= 300; ++i) {
            auto lied = std::make_unique<TLied>("Satz " + std::to_string(i) + " aus der Suite \xC4 - Dur",
                                                "Bach", 4, 30, std::uint16_t(i), "");
            c->AddLied(lied);
        }
        return c;
    }();
    return *cd;
}

void CoverSchreiber(QPdfWriter &Pdf)
{
    Pdf.setResolution(1200);
    Pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

void CoverLauf(benchmark::State &State)
{
    for (auto _ : State) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        CoverSchreiber(pdf);
        TMalGeraet geraet(pdf);
        TFesteRueckfrage frage(true);
        TCoverDruck druck("Cover", Platte(), frage);
        TDruckLauf lauf;
        if (!DruckeDokument(druck, geraet, lauf) || lauf.Seiten < 2)
            State.SkipWithError("print failed");
        benchmark::DoNotOptimize(puffer.size());
    }
}

// What the run draws, recorded once with the PDF writer's measures.
const std::vector<TAufzeichnungsGeraet::TEreignis> &CoverAufzeichnung()
{
    static const auto ereignisse = [] {
        QBuffer puffer;
        QPdfWriter pdf(&puffer);
        CoverSchreiber(pdf);
        TAufzeichnungsGeraet geraet(pdf.width(), pdf.height(), pdf.widthMM(), pdf.heightMM());
        TFesteRueckfrage frage(true);
        TCoverDruck druck("Cover", Platte(), frage);
        DruckeDokument(druck, geraet);
        return geraet.Ereignisse();
    }();
    return ereignisse;
}

void CoverWiedergabe(benchmark::State &State)
{
    using A = TAufzeichnungsGeraet::TArt;
    const auto &ereignisse = CoverAufzeichnung();
    for (auto _ : State) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        CoverSchreiber(pdf);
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

BENCHMARK(CoverLauf)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(CoverWiedergabe)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
