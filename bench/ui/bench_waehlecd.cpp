// The selection dialog "CD auswählen" made, shown and its list laid out, for
// the largest collection against the demo collection's 28 media (offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>

#include <memory>
#include <string>
#include <vector>

#include <QScrollBar>

#include "model/tcd.h"
#include "ui/twaehlecddialog.h"

namespace {

std::vector<std::unique_ptr<TCD>> Medien(int Anzahl)
{
    std::vector<std::unique_ptr<TCD>> m;
    for (int i = 0; i < Anzahl; ++i)
        m.push_back(std::make_unique<TCD>(3, 1, "Album Nummer " + std::to_string(i),
            "Interpret " + std::to_string(i % 700), 60, 0, 0, 0, "", 0, false, ""));
    return m;
}

void BM_WaehleCD(benchmark::State &State)
{
    const auto medien = Medien(static_cast<int>(State.range(0)));
    std::vector<TCD *> zeiger;
    for (const auto &cd : medien)
        zeiger.push_back(cd.get());
    for (auto _ : State) {
        auto d = std::make_unique<TWaehleCDDialog>(nullptr, zeiger);
        d->show();
        auto *liste = d->findChild<QListView *>(QStringLiteral("id101"));
        liste->doItemsLayout();
        QApplication::processEvents();
        benchmark::DoNotOptimize(liste->verticalScrollBar());
        // Ready is what counts; closing it is another matter.
        State.PauseTiming();
        d.reset();
        State.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_WaehleCD)->Arg(28)->Arg(MaxCollectionSize)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
