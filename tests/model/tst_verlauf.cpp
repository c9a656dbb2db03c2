// The history of changes: every kind of step taken back and made again
// against the bytes the collection saves, the current medium, the saved
// point, a collection changed outside the history, and the memory bound.
#include <QtTest>

#include <malloc.h>

#include <functional>
#include <thread>

#include "model/pchar.h"
#include "model/sammlungsdatei.h"
#include "model/tcdschritt.h"
#include "model/toutstream.h"
#include "model/tschrittgruppe.h"
#include "model/tsortierschritt.h"
#include "model/ttitelschritt.h"
#include "model/tverlauf.h"
#include "tests/support/grosstesammlung.h"

namespace {

QByteArray Bytes(const TCDSammlung &S)
{
    return QByteArray::fromStdString(SchreibeSammlung(S));
}

struct TTitelRoh
{
    std::string Titel;
    std::uint16_t Dauer;
    std::uint16_t Position;
    std::string Kommentar;
};

struct TCDRoh
{
    std::uint8_t Typ;
    std::string Titel;
    std::string Interpret;
    std::vector<TTitelRoh> Lieder;
    std::uint16_t Band;
    std::uint16_t Spiel;
    std::string Quelle;
    std::uint8_t Gemischt;
    std::string Kommentar;
    std::int16_t TitelLimit;
};

// A file as another program may have left it: media out of order, two that
// tie on every key, stored times that disagree with the titles, a title
// text of 300 characters, a comment beyond 5000, two titles at one
// Position, and capacities of its own.
std::unique_ptr<TCDSammlung> FremdeSammlung()
{
    const std::vector<TCDRoh> medien = {
        {4, "Zulu", "Band", {{"Eins", 200, 1, ""}, {"Zwei", 100, 2, ""}, {"Zwei b", 50, 2, ""}}, 5400, 7, "", 5,
            std::string(6000, 'k'), 7},
        {3, std::string(300, 'Z'), "Band", {}, 2700, 2700, "Radio", 0, "", 4},
        {3, "Alpha", "Chor", {{"Lied", 181, 1, std::string(5200, 'x')}, {"Noch eins", 59, 3, "kurz"}}, 240, 240, "", 0,
            "", 4},
        // Twins but for the kind: they tie on every key and both stay.
        {2, "Beta", "Chor", {}, 600, 600, "Radio", 0, "", 4},
        {1, "Beta", "Chor", {}, 600, 600, "Radio", 0, "", 4},
        {10, "Gamma", "Anton", {{"Seite A", 1200, 1, ""}}, 1200, 1200, "Flohmarkt", 1, "Kratzer", 1},
    };
    TOutStream s;
    s.WriteI16(static_cast<std::int16_t>(medien.size()));
    s.WriteI16(11);
    s.WriteI16(3);
    for (const TCDRoh &m : medien) {
        s.WriteU16(TCDObjType);
        s.WriteU8(m.Typ);
        s.WriteU8(1);
        WritePChar(s, m.Titel);
        WritePChar(s, m.Interpret);
        s.WriteI16(static_cast<std::int16_t>(m.Lieder.size()));
        s.WriteI16(m.TitelLimit);
        s.WriteI16(2);
        for (const TTitelRoh &l : m.Lieder) {
            s.WriteU16(TLiedObjType);
            WritePChar(s, l.Titel);
            WritePChar(s, m.Interpret);
            s.WriteU16(l.Dauer);
            s.WriteU16(l.Position);
            WritePChar(s, l.Kommentar);
        }
        s.WriteU8(0);
        s.WriteU16(m.Band);
        s.WriteU16(m.Spiel);
        WritePChar(s, m.Quelle);
        s.WriteU8(0);
        s.WriteU8(m.Gemischt);
        WritePChar(s, m.Kommentar);
        WritePChar(s, "bild.bmp");
    }
    s.WriteU8(0);
    for (const TSortPaar &p : TSortKriterien::Standard().Paare) {
        s.WriteU8(p.Schluessel);
        s.WriteU8(p.Richtung);
    }
    auto sammlung = LeseSammlung(s.Daten());
    if (sammlung)
        QTest::qVerify(Bytes(*sammlung) == QByteArray::fromStdString(s.Daten()), "round trip", "", __FILE__, __LINE__);
    return sammlung;
}

TCD *Medium(const TCDSammlung &S, const char *Titel)
{
    for (int i = 0; i < S.Count(); ++i)
        if (S.At(i)->CDTitelView() == Titel)
            return S.At(i);
    return nullptr;
}

std::unique_ptr<TLied> Lied(const char *Titel, std::uint16_t Position)
{
    return std::make_unique<TLied>(Titel, "Chor", 2, 30, Position, "");
}

// One change as a command makes it; gives its step (null: refused). In
// this order each finds the media it works on.
using TAktion = std::function<std::unique_ptr<TSchritt>(TArbeitsstand &)>;

struct TFall
{
    const char *Name;
    const char *SchrittName; // Windows-1252
    TAktion Aktion;
};

const std::vector<TFall> &Faelle()
{
    static const std::vector<TFall> faelle = {
        {"CD hinzufügen, Kapazität wächst", "CD hinzuf\xFCgen",
            [](TArbeitsstand &S) {
                auto neu = std::make_unique<TCD>(3, 1, "Mitte", "Chor", 40, 0, 0, 0, "", 0, false, "");
                TEinfuegen e;
                return TCDSchritt::FuegeEin(S, neu, e);
            }},
        {"CD hinzufügen vor Gleichstand", "CD hinzuf\xFCgen",
            [](TArbeitsstand &S) {
                auto neu = std::make_unique<TCD>(8, 1, "Beta", "Chor", 10, 0, 0, 0, "Radio", 0, false, "");
                TEinfuegen e;
                return TCDSchritt::FuegeEin(S, neu, e);
            }},
        {"CD ändern mit Titeln", "CD \xE4ndern",
            [](TArbeitsstand &S) {
                auto neu = std::make_unique<TCD>(4, 2, "Zulu", "Band", 95, 0, 0, 0, "Radio", 2, false, "neu");
                TEinfuegen e;
                return TCDSchritt::Aendere(S, Medium(S.Sammlung, "Zulu"), neu, e);
            }},
        {"Bild wählen", "Bild w\xE4hlen",
            [](TArbeitsstand &S) {
                TCD *alt = Medium(S.Sammlung, "Gamma");
                auto neu
                    = std::make_unique<TCD>(10, 1, "Gamma", "Anton", 20, 0, 20, 0, "Flohmarkt", 0, true, "Kratzer");
                neu->SetBilddatei("anderes.bmp");
                TEinfuegen e;
                return TCDSchritt::Aendere(S, alt, neu, e);
            }},
        {"Titel ändern auf der Arbeitskopie", "Titel \xE4ndern",
            [](TArbeitsstand &S) {
                TCD *alt = Medium(S.Sammlung, "Alpha");
                auto kopie = alt->Arbeitskopie();
                auto neu = Lied("Umbenannt", 2);
                kopie->ErsetzeLied(kopie->GetTitelliste().At(1), neu);
                TEinfuegen e;
                return TCDSchritt::Ersetze(S, alt, kopie, e);
            }},
        {"Titel ändern, gleiche Titel", "Titel \xE4ndern",
            [](TArbeitsstand &S) {
                TCD *alt = Medium(S.Sammlung, "Zulu");
                auto kopie = alt->Arbeitskopie();
                TEinfuegen e;
                return TCDSchritt::Ersetze(S, alt, kopie, e);
            }},
        {"Titel hinzufügen, fremde Zeiten", "Titel hinzuf\xFCgen",
            [](TArbeitsstand &S) {
                auto neu = Lied("Drei", 3);
                return TTitelSchritt::FuegeEin(S, *Medium(S.Sammlung, "Zulu"), neu);
            }},
        {"Titel hinzufügen, Liste wächst", "Titel hinzuf\xFCgen",
            [](TArbeitsstand &S) {
                auto neu = Lied("Mehr", 2);
                return TTitelSchritt::FuegeEin(S, *Medium(S.Sammlung, "Gamma"), neu);
            }},
        {"Titel löschen, doppelte Nummer", "Titel l\xF6schen",
            [](TArbeitsstand &S) {
                TCD *cd = Medium(S.Sammlung, "Zulu");
                return TTitelSchritt::Loesche(S, *cd, cd->GetTitelliste().At(1));
            }},
        {"CD-Liste sortieren aus fremder Reihe", "CD-Liste sortieren",
            [](TArbeitsstand &S) {
                TSortKriterien k = TSortKriterien::Standard();
                std::swap(k.Paare[0], k.Paare[1]);
                k.Paare[0].Richtung = Absteigend;
                return TSortierSchritt::Sortiere(S, k);
            }},
        {"CD-Liste sortieren, gleiche Kriterien", "CD-Liste sortieren",
            [](TArbeitsstand &S) { return TSortierSchritt::Sortiere(S, S.Sammlung.Kriterien()); }},
        {"Gruppe von Einfügungen", "Importieren",
            [](TArbeitsstand &S) {
                auto g = std::make_unique<TSchrittGruppe>("Importieren");
                for (const char *titel : {"Eins", "Zwei", "Drei"}) {
                    auto neu = std::make_unique<TCD>(3, 1, titel, "Neu", 30, 0, 0, 0, "", 0, false, "");
                    TEinfuegen e;
                    g->Dazu(TCDSchritt::FuegeEin(S, neu, e));
                }
                return std::unique_ptr<TSchritt>(std::move(g));
            }},
        {"CD löschen, fremde Zeiten", "CD l\xF6schen",
            [](TArbeitsstand &S) { return TCDSchritt::Loesche(S, Medium(S.Sammlung, "Zulu")); }},
        {"CD löschen, nicht die aktuelle", "CD l\xF6schen",
            [](TArbeitsstand &S) { return TCDSchritt::Loesche(S, Medium(S.Sammlung, "Gamma")); }},
    };
    return faelle;
}

std::size_t Belegt()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

} // namespace

class TestVerlauf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTypes(); }

    void schrittZurueckUndWieder_data()
    {
        QTest::addColumn<int>("fall");
        for (std::size_t i = 0; i < Faelle().size(); ++i)
            QTest::newRow(Faelle()[i].Name) << int(i);
    }

    // Undo gives the bytes before the step and its current medium, redo
    // those after it, as often as asked.
    void schrittZurueckUndWieder()
    {
        QFETCH(int, fall);
        const TFall &f = Faelle()[std::size_t(fall)];
        auto sammlung = FremdeSammlung();
        QVERIFY(sammlung);
        TCD *aktuell = Medium(*sammlung, "Zulu");
        TArbeitsstand stand{*sammlung, aktuell};
        const QByteArray vorher = Bytes(*sammlung);
        TCD *const aktuellVorher = aktuell;

        TVerlauf verlauf;
        verlauf.Neu(f.Aktion(stand));
        QCOMPARE(verlauf.Anzahl(), std::size_t{1});
        QCOMPARE(QByteArray::fromStdString(verlauf.NameRueckgaengig()), QByteArray(f.SchrittName));
        const QByteArray nachher = Bytes(*sammlung);
        TCD *const aktuellNachher = aktuell;
        if (std::string(f.Name).find("gleiche") == std::string::npos)
            QVERIFY(nachher != vorher);

        for (int runde = 0; runde < 2; ++runde) {
            QVERIFY(verlauf.Rueckgaengig(stand));
            QCOMPARE(Bytes(*sammlung), vorher);
            QCOMPARE(aktuell, aktuellVorher);
            QVERIFY(!verlauf.KannRueckgaengig());
            QCOMPARE(QByteArray::fromStdString(verlauf.NameWiederholen()), QByteArray(f.SchrittName));
            QVERIFY(verlauf.Wiederholen(stand));
            QCOMPARE(Bytes(*sammlung), nachher);
            QCOMPARE(aktuell, aktuellNachher);
        }
        // The collection read back from the bytes after the undo is whole.
        QVERIFY(verlauf.Rueckgaengig(stand));
        QVERIFY(LeseSammlung(SchreibeSammlung(*sammlung)));
    }

    // Several steps back to the start and forward to the end: every state
    // on the way is the one it was.
    void folgeVonSchritten()
    {
        auto sammlung = FremdeSammlung();
        TCD *aktuell = nullptr;
        TArbeitsstand stand{*sammlung, aktuell};
        TVerlauf verlauf;
        std::vector<QByteArray> staende{Bytes(*sammlung)};
        std::vector<TCD *> aktuelle{aktuell};
        for (const TFall &f : Faelle()) {
            verlauf.Neu(f.Aktion(stand));
            staende.push_back(Bytes(*sammlung));
            aktuelle.push_back(aktuell);
        }
        for (std::size_t i = staende.size() - 1; i-- > 0;) {
            QVERIFY(verlauf.Rueckgaengig(stand));
            QCOMPARE(Bytes(*sammlung), staende[i]);
            QCOMPARE(aktuell, aktuelle[i]);
        }
        for (std::size_t i = 1; i < staende.size(); ++i) {
            QVERIFY2(verlauf.Wiederholen(stand), Faelle()[i - 1].Name);
            QCOMPARE(Bytes(*sammlung), staende[i]);
        }
    }

    void gespeicherterPunkt()
    {
        auto sammlung = FremdeSammlung();
        TCD *aktuell = nullptr;
        TArbeitsstand stand{*sammlung, aktuell};
        TVerlauf verlauf;
        QVERIFY(verlauf.AmGespeichertenPunkt());
        verlauf.Neu(TCDSchritt::Loesche(stand, Medium(*sammlung, "Zulu")));
        QVERIFY(!verlauf.AmGespeichertenPunkt());
        QVERIFY(verlauf.Rueckgaengig(stand));
        QVERIFY(verlauf.AmGespeichertenPunkt());
        QVERIFY(verlauf.Wiederholen(stand));
        verlauf.Gespeichert();
        QVERIFY(verlauf.AmGespeichertenPunkt());
        QVERIFY(verlauf.Rueckgaengig(stand));
        QVERIFY(!verlauf.AmGespeichertenPunkt());
        // A new step where the saved one was undone: that state is gone.
        verlauf.Neu(TCDSchritt::Loesche(stand, Medium(*sammlung, "Gamma")));
        QVERIFY(!verlauf.KannWiederholen());
        QVERIFY(!verlauf.AmGespeichertenPunkt());
        QVERIFY(verlauf.Rueckgaengig(stand));
        QVERIFY(!verlauf.AmGespeichertenPunkt());
        verlauf.Gespeichert();
        verlauf.AenderungOhneSchritt();
        QVERIFY(!verlauf.AmGespeichertenPunkt());
        verlauf.Leeren();
        QVERIFY(verlauf.AmGespeichertenPunkt());
        QVERIFY(!verlauf.KannRueckgaengig());
    }

    // A step that finds the collection changed outside the history touches
    // nothing, and the history is given up.
    void fremdeAenderungWirdErkannt()
    {
        auto sammlung = FremdeSammlung();
        TCD *aktuell = nullptr;
        TArbeitsstand stand{*sammlung, aktuell};
        TVerlauf verlauf;
        verlauf.Neu(TCDSchritt::Loesche(stand, Medium(*sammlung, "Zulu")));
        verlauf.Neu(TSortierSchritt::Sortiere(stand, [] {
            TSortKriterien k = TSortKriterien::Standard();
            k.Paare[0].Richtung = Absteigend;
            return k;
        }()));
        // Outside the history: another medium leaves.
        sammlung->Remove(Medium(*sammlung, "Alpha"));
        const QByteArray jetzt = Bytes(*sammlung);
        QVERIFY(!verlauf.Rueckgaengig(stand));
        QCOMPARE(Bytes(*sammlung), jetzt);
        QVERIFY(!verlauf.KannRueckgaengig());
        QVERIFY(!verlauf.KannWiederholen());
        QVERIFY(!verlauf.AmGespeichertenPunkt());
    }

    void grenzeDerSchritte()
    {
        TCDSammlung sammlung;
        TCD *aktuell = nullptr;
        TArbeitsstand stand{sammlung, aktuell};
        TVerlauf verlauf;
        for (std::size_t i = 0; i <= TVerlauf::MaxSchritte; ++i) {
            auto neu = std::make_unique<TCD>(3, 1, "CD " + std::to_string(i), "X", 30, 0, 0, 0, "", 0, false, "");
            TEinfuegen e;
            verlauf.Neu(TCDSchritt::FuegeEin(stand, neu, e));
        }
        QCOMPARE(verlauf.Anzahl(), TVerlauf::MaxSchritte);
        // The saved state, the empty collection, can no longer be reached.
        while (verlauf.Rueckgaengig(stand))
            QVERIFY(!verlauf.AmGespeichertenPunkt());
        QCOMPARE(sammlung.Count(), 1);
    }

    // 1000 steps on the largest collection hold less than a tenth of what
    // the collection takes, measured on the heap; a title change on a
    // medium of 5000 titles keeps the changed title, not the medium.
    void speicherFuerTausendSchritte()
    {
        const std::size_t leer = Belegt();
        auto sammlung = GrossteSammlung();
        const std::size_t eigen = Belegt() - leer;
        if (eigen == 0)
            QSKIP("the heap cannot be measured here (address checker)");
        auto vergleich = GrossteSammlung();

        // The same changes on both; only the first keeps its steps.
        const auto aendere = [](TCDSammlung &S, TVerlauf *Verlauf) {
            TCD *aktuell = nullptr;
            TArbeitsstand stand{S, aktuell};
            const auto behalte = [&](std::unique_ptr<TSchritt> Schritt) {
                QVERIFY(Schritt);
                if (Verlauf)
                    Verlauf->Neu(std::move(Schritt));
            };
            for (int i = 0; i < 1000; ++i) {
                TCD *cd = S.At(i * 13 % S.Count());
                switch (i % 5) {
                case 0: {
                    auto lied = std::make_unique<TLied>("Zugabe", "Interpret", 4, 0, 21 + i, "");
                    behalte(TTitelSchritt::FuegeEin(stand, *cd, lied));
                    break;
                }
                case 1: {
                    auto kopie = cd->Arbeitskopie();
                    auto lied = std::make_unique<TLied>("Neu", "Interpret", 2, 0, 5, "");
                    kopie->ErsetzeLied(kopie->GetTitelliste().At(4), lied);
                    TEinfuegen e;
                    behalte(TCDSchritt::Ersetze(stand, cd, kopie, e));
                    break;
                }
                case 2: {
                    auto neu = std::make_unique<TCD>(3, 1, cd->GetCDTitel(), cd->GetCDInterpret(), 45, 0, 0, 0,
                        "Radio " + std::to_string(i), 0, false, "");
                    TEinfuegen e;
                    behalte(TCDSchritt::Aendere(stand, cd, neu, e));
                    break;
                }
                case 3: behalte(TTitelSchritt::Loesche(stand, *cd, cd->GetTitelliste().At(0))); break;
                default:
                    if (i % 100 == 4) {
                        TSortKriterien k = S.Kriterien();
                        k.Paare[0].Richtung = k.Paare[0].Richtung == Aufsteigend ? Absteigend : Aufsteigend;
                        behalte(TSortierSchritt::Sortiere(stand, k));
                    } else {
                        behalte(TCDSchritt::Loesche(stand, cd));
                    }
                }
            }
        };
        // Each run on a thread of its own: the records' block store keeps a
        // free list per thread, which the other run must not fill.
        const auto gewachsen = [&](TCDSammlung &S, TVerlauf *Verlauf) {
            const std::size_t vor = Belegt();
            std::thread lauf([&] { aendere(S, Verlauf); });
            lauf.join();
            return Belegt() - vor;
        };
        TVerlauf verlauf;
        const std::size_t ohne = gewachsen(*vergleich, nullptr);
        const std::size_t mit = gewachsen(*sammlung, &verlauf);
        QCOMPARE(Bytes(*sammlung), Bytes(*vergleich));
        QCOMPARE(verlauf.Anzahl(), std::size_t{1000});
        const std::size_t gemessen = mit > ohne ? mit - ohne : 0;
        qInfo("collection %zu bytes, 1000 steps %zu bytes measured, %zu by their own count", eigen, gemessen,
            verlauf.Speicher());
        QVERIFY(gemessen * 10 < eigen);
        QVERIFY(verlauf.Speicher() * 10 < eigen);

        TCDSammlung eine;
        auto riesig = std::make_unique<TCD>(10, 1, "Alles", "Alle", 0, 0, 0, 0, "", 0, false, "");
        for (std::uint16_t t = 1; t <= 5000; ++t) {
            auto lied = std::make_unique<TLied>("Titel " + std::to_string(t), "Alle", 1, 0, t, "");
            riesig->AddLied(lied);
        }
        TCD *alt = riesig.get();
        eine.Insert(riesig);
        TCD *aktuell = alt;
        TArbeitsstand stand{eine, aktuell};
        auto kopie = alt->Arbeitskopie();
        auto lied = std::make_unique<TLied>("Anders", "Alle", 1, 0, 2500, "");
        kopie->ErsetzeLied(kopie->GetTitelliste().At(2499), lied);
        TEinfuegen e;
        const auto schritt = TCDSchritt::Ersetze(stand, alt, kopie, e);
        QVERIFY(schritt);
        QVERIFY2(schritt->Speicher() < 4096, qPrintable(QString::number(schritt->Speicher())));
    }
};

QTEST_APPLESS_MAIN(TestVerlauf)
#include "tst_verlauf.moc"
