#pragma once
// What the print benchmarks share: the PDF writer in PDF-Datei's layout, a
// printout run into it, and the replay of the same output onto a bare
// QPdfWriter with each font made once.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/taufzeichnungsgeraet.h"
#include "print/druckedokument.h"
#include "print/tprintout.h"

using TPrintoutMacher = std::function<std::unique_ptr<TPrintout>()>;
using TAufzeichnung = std::vector<TAufzeichnungsGeraet::TEreignis>;

inline void PdfSchreiber(QPdfWriter &Pdf)
{
    Pdf.setResolution(1200);
    Pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

// The printout through the frame on the paint device, into a PDF in memory.
inline void DruckLauf(benchmark::State &State, const TPrintoutMacher &Machen)
{
    for (auto _ : State) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        PdfSchreiber(pdf);
        TMalGeraet geraet(pdf);
        const auto druck = Machen();
        if (!DruckeDokument(*druck, geraet))
            State.SkipWithError("print failed");
        State.counters["Seiten"] = geraet.Seiten();
        benchmark::DoNotOptimize(puffer.size());
    }
}

// What the printout draws, recorded with the PDF writer's measures.
inline TAufzeichnung Aufzeichnen(const TPrintoutMacher &Machen)
{
    QBuffer puffer;
    QPdfWriter pdf(&puffer);
    PdfSchreiber(pdf);
    TAufzeichnungsGeraet geraet(pdf.width(), pdf.height(), pdf.widthMM(), pdf.heightMM());
    const auto druck = Machen();
    DruckeDokument(*druck, geraet);
    return geraet.Ereignisse();
}

inline void WiedergabeLauf(benchmark::State &State, const TAufzeichnung &Ereignisse)
{
    using A = TAufzeichnungsGeraet::TArt;
    for (auto _ : State) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        PdfSchreiber(pdf);
        QPainter maler(&pdf);
        maler.setPen(QPen(Qt::black, 0));
        std::map<std::tuple<int, bool, bool>, std::pair<QFont, int>> schriften;
        bool erste = true;
        for (const auto &e : Ereignisse) {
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
