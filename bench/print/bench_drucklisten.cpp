// The CD list and the title list on the paint device into a PDF, against
// replaying their recording onto a bare QPdfWriter with each font made once:
// the largest collection as the default table, and 1000 media of 20 titles
// with comments in the detailed form.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <map>
#include <memory>
#include <tuple>

#include "druckedokument.h"
#include "geraet.h"
#include "tcdlistedruck.h"
#include "tcdsammlung.h"

namespace {

constexpr std::int32_t Standard = 139287;
constexpr std::int32_t Ausfuehrlich =
    0x3F | sl_Titelliste | sl_Kommentar | sl_LiedDauer | sl_LiedPosition | sl_LiedKommentar | sl_KopfSeite;

std::unique_ptr<TCDSammlung> Sammlung(int Medien, int Titel)
{
    auto s = std::make_unique<TCDSammlung>(1, 1);
    for (int i = 0; i < Medien; ++i) {
        const std::string n = std::to_string(100000 + i);
        auto cd = std::make_unique<TCD>(static_cast<std::uint8_t>(1 + i % 10), 1, "Titel " + n, "Interpret " + n,
                                        90, 0, 0, 0, "Quelle " + n, static_cast<std::uint8_t>(i % 4), i % 3 == 0,
                                        Titel ? "Erste Zeile des Kommentars\r\nzweite Zeile" : "");
        for (int t = 1; t <= Titel; ++t) {
            auto lied = std::make_unique<TLied>("Lied " + std::to_string(t), "Saenger", 3, 30,
                                                static_cast<std::uint16_t>(t), "Kommentar zum Lied");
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

void Schreiber(QPdfWriter &Pdf)
{
    Pdf.setResolution(1200);
    Pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

void Drucke(benchmark::State &State, const TCDSammlung &S, std::int32_t Layout)
{
    for (auto _ : State) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        Schreiber(pdf);
        TMalGeraet geraet(pdf);
        TCDListeDruck druck("CD Liste", S, Layout, "sammlung.CDs");
        if (!DruckeDokument(druck, geraet))
            State.SkipWithError("print failed");
        State.counters["Seiten"] = geraet.Seiten();
        benchmark::DoNotOptimize(puffer.size());
    }
}

std::vector<TAufzeichnungsGeraet::TEreignis> Aufzeichnung(const TCDSammlung &S, std::int32_t Layout)
{
    QBuffer puffer;
    QPdfWriter pdf(&puffer);
    Schreiber(pdf);
    TAufzeichnungsGeraet geraet(pdf.width(), pdf.height(), pdf.widthMM(), pdf.heightMM());
    TCDListeDruck druck("CD Liste", S, Layout, "sammlung.CDs");
    DruckeDokument(druck, geraet);
    return geraet.Ereignisse();
}

void Wiedergabe(benchmark::State &State, const std::vector<TAufzeichnungsGeraet::TEreignis> &Ereignisse)
{
    using A = TAufzeichnungsGeraet::TArt;
    for (auto _ : State) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        Schreiber(pdf);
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

void GroessteListe(benchmark::State &State)
{
    Drucke(State, Groesste(), Standard);
}

void GroessteListeWiedergabe(benchmark::State &State)
{
    static const auto e = Aufzeichnung(Groesste(), Standard);
    Wiedergabe(State, e);
}

void Detailform(benchmark::State &State)
{
    Drucke(State, MitTiteln(), Ausfuehrlich);
}

void DetailformWiedergabe(benchmark::State &State)
{
    static const auto e = Aufzeichnung(MitTiteln(), Ausfuehrlich);
    Wiedergabe(State, e);
}

BENCHMARK(GroessteListe)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(GroessteListeWiedergabe)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(Detailform)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(DetailformWiedergabe)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

#ifdef VARELTO_DRUCKLISTEN_MAIN
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
#endif
