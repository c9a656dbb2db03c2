// The page frame and the page loop, on the recording device; the paint
// device's fonts on a PDF writer.

#include <QBuffer>
#include <QPdfWriter>
#include <QtTest>

#include "platform/taufzeichnungsgeraet.h"
#include "print/druckedokument.h"
#include "print/drucktexte.h"
#include "print/tprintout.h"
#include "print/tschriftblock.h"
#include "print/tseite.h"
#include "tests/print/probeprintout.h"

namespace {

std::time_t Ortszeit(int Jahr, int Monat, int Tag, int Stunde = 12)
{
    std::tm t{};
    t.tm_year = Jahr - 1900;
    t.tm_mon = Monat - 1;
    t.tm_mday = Tag;
    t.tm_hour = Stunde;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

} // namespace

class TestRahmen : public QObject
{
    Q_OBJECT
private slots:
    void masse();
    void trennlinie();
    void datum();
    void kommentarZeilen_data();
    void kommentarZeilen();
    void seitenschrift();
    void titel();
    void fehlerTexte();
    void kopien();
    void verwerfen_data();
    void verwerfen();
    void ohneMasse();
    void seitenFehler();
    void abbruchNachSeite2();
    void seitenGrenze_data();
    void seitenGrenze();
    void malGeraet();
    void malGeraetOhneSeite();
};

void TestRahmen::masse()
{
    TAufzeichnungsGeraet dc(2400, 3200, 203, 271);
    const TSeite seite(dc);
    QCOMPARE(seite.Breite(), 2400);
    QCOMPARE(seite.Hoehe(), 3200);
    QVERIFY(qAbs(seite.ZollX() - 300.29) < 0.01);
    QVERIFY(qAbs(seite.ZollY() - 299.92) < 0.01);
}

void TestRahmen::trennlinie()
{
    TAufzeichnungsGeraet dc(2400, 3200, 203, 271);
    TSeite(dc).Trennlinie(100.9);
    const auto linien = dc.Linien();
    QCOMPARE(linien.size(), std::size_t(1));
    // 0.49 inch from either edge, each end truncated on its own.
    QCOMPARE(linien[0].X, 147);
    QCOMPARE(linien[0].X2, 2252);
    QCOMPARE(linien[0].Y, 100);
    QCOMPARE(linien[0].Y2, 100);
}

void TestRahmen::datum()
{
    QCOMPARE(QByteArray::fromStdString(DatumText(Ortszeit(1996, 3, 5))), QByteArray("5.3.1996"));
    QCOMPARE(QByteArray::fromStdString(DatumText([] { return Ortszeit(2026, 12, 24); })), QByteArray("24.12.2026"));
}

void TestRahmen::kommentarZeilen_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("zeilen");
    QTest::newRow("an empty line prints as a blank") << QByteArray("a\r\n\r\nb") << QList<QByteArray>{"a", " ", "b"};
    QTest::newRow("a closing CR LF adds no line") << QByteArray("a\r\n") << QList<QByteArray>{"a"};
    QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
    QTest::newRow("only CR LF") << QByteArray("\r\n") << QList<QByteArray>{" "};
    QTest::newRow("a lone LF or CR stays in the line") << QByteArray("a\nb\rc") << QList<QByteArray>{"a\nb\rc"};
    QTest::newRow("6000 characters print 5000") << QByteArray(6000, 'x') << QList<QByteArray>{QByteArray(5000, 'x')};
    QTest::newRow("a CR LF cut at 5000") << QByteArray(4999, 'x') + "\r\nz"
                                         << QList<QByteArray>{QByteArray(4999, 'x') + "\r"};
}

void TestRahmen::kommentarZeilen()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, zeilen);
    QList<QByteArray> gelesen;
    for (const std::string &z : KommentarZeilen(text.toStdString()))
        gelesen << QByteArray::fromStdString(z);
    QCOMPARE(gelesen, zeilen);
}

void TestRahmen::seitenschrift()
{
    TAufzeichnungsGeraet dc(2400, 3200, 203, 271);
    const KV_HFONT vorher = dc.AusgewaehlteSchrift();
    {
        const TSeite seite(dc);
        const TSchriftBlock block(seite, seite.Seitenschrift(40, 1), TA_CENTER | TA_TOP);
        // 40 blanks of 3h/5 within 2400 - 300.29 units: h = 88.
        const KV_LOGFONT *f = dc.Schrift(dc.AusgewaehlteSchrift());
        QCOMPARE(int(f->Height), 88);
        QCOMPARE(int(f->Italic), 1);
        QCOMPARE(int(f->Weight), 400);
        QCOMPARE(int(f->PitchAndFamily), 0x31);
        QCOMPARE(int(f->OutputPrecision), 4);
        QCOMPARE(block.Zeilenhoehe(), 88);
        QCOMPARE(block.Zeichenbreite(), 52);
        QCOMPARE(dc.TextAlign(), TA_CENTER);
        block.Text(10.7, 20.2, "x");
        QCOMPARE(dc.Texte().at(0).X, 10);
        QCOMPARE(dc.Texte().at(0).Y, 20);
    }
    // The fonts balance: the one before is back, none is left over.
    QCOMPARE(dc.AusgewaehlteSchrift(), vorher);
    QCOMPARE(dc.OffeneSchriften(), std::size_t(0));
    QCOMPARE(dc.ErzeugteSchriften(), dc.GeloeschteSchriften());
}

void TestRahmen::titel()
{
    QCOMPARE(TPrintout(std::string(40, 'T')).Titel(), std::string(32, 'T'));
    QCOMPARE(TPrintout().Titel(), std::string());
}

void TestRahmen::fehlerTexte()
{
    QCOMPARE(
        DruckFehlerText("CD Liste", SP_APPABORT), std::string("'CD Liste' wurde nicht gedruckt. Drucken abgebrochen."));
    QCOMPARE(DruckFehlerText("Cover", SP_ERROR),
        std::string("'Cover' wurde nicht gedruckt. Fehler beim Drucken aufgetreten."));
    QCOMPARE(DruckFehlerText("Cover", 0), std::string());
    QCOMPARE(DruckFehlerText("Cover", -6), std::string());
    QCOMPARE(DruckFehlerText("CD Liste", SP_SEITENGRENZE),
        std::string("'CD Liste' wurde nicht gedruckt. Der Ausdruck h\xE4tte mehr als 32767 Seiten."));
    QCOMPARE(BereichFehlerText(1, 999),
        std::string("Wert au\xDF"
                    "erhalb des G\xFC"
                    "ltigkeitsbereiches (1-999)."));
}

namespace {
// Pages without content, as many as asked.
class TLeereSeiten final : public TPrintout
{
public:
    explicit TLeereSeiten(std::uint32_t Seiten) : TPrintout("Lang"), m_seiten(Seiten) {}
    bool HasNextPage(std::uint16_t Seite) override { return Seite <= m_seiten; }
    void PrintPage(std::uint16_t, TDruckRechteck &, std::uint16_t) override {}

private:
    std::uint32_t m_seiten;
};
} // namespace

void TestRahmen::seitenGrenze_data()
{
    QTest::addColumn<int>("seiten");
    QTest::newRow("the last page a job can number") << int(MaxSeiten);
    // Once stopped at this page with no message, as if complete.
    QTest::newRow("one more") << int(MaxSeiten) + 1;
}

void TestRahmen::seitenGrenze()
{
    QFETCH(int, seiten);
    TAufzeichnungsGeraet dc;
    TLeereSeiten p(static_cast<std::uint32_t>(seiten));
    TDruckLauf lauf;
    const bool gut = DruckeDokument(p, dc, lauf);
    const bool passt = seiten <= int(MaxSeiten);
    QCOMPARE(gut, passt);
    QCOMPARE(lauf.Fehler, passt ? std::int16_t(0) : SP_SEITENGRENZE);
    QCOMPARE(lauf.Seiten, int(MaxSeiten));
}

void TestRahmen::kopien()
{
    TAufzeichnungsGeraet dc;
    TProbe p(3);
    int uhr = 0;
    TDruckLauf lauf;
    lauf.Kopien = 2;
    // The job runs across midnight: the date is read once.
    lauf.Uhr = [&uhr] { return Ortszeit(1996, 3, 5 + uhr++, 23); };
    QVERIFY(DruckeDokument(p, dc, lauf));
    QCOMPARE(p.Dokumente, 2);
    QCOMPARE(dc.Seiten(), 6);
    QCOMPARE(lauf.Seiten, 6);
    QCOMPARE(uhr, 1);
    QCOMPARE(dc.Nur(TAufzeichnungsGeraet::TArt::Dokument).size(), std::size_t(1));
    QCOMPARE(dc.Nur(TAufzeichnungsGeraet::TArt::Ende).size(), std::size_t(1));
    // Each copy starts again with its first page.
    const auto texte = dc.Texte();
    QCOMPARE(texte.size(), std::size_t(6));
    QCOMPARE(texte[3].Text, std::string("1 5.3.1996"));
    QCOMPARE(texte[5].Text, std::string("3 5.3.1996"));
    QCOMPARE(dc.OffeneSchriften(), std::size_t(0));
}

void TestRahmen::verwerfen_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<int>("seiten");
    QTest::newRow("on the first page") << 1 << 0;
    QTest::newRow("on the third page") << 3 << 2;
}

void TestRahmen::verwerfen()
{
    QFETCH(int, seite);
    QFETCH(int, seiten);
    TAufzeichnungsGeraet dc;
    TProbe p(5);
    p.VerwerfenAuf = seite;
    TDruckLauf lauf;
    QVERIFY(!DruckeDokument(p, dc, lauf));
    QVERIFY(lauf.Verworfen);
    QCOMPARE(lauf.Fehler, std::int16_t(0));
    QCOMPARE(dc.Seiten(), seiten);
    QCOMPARE(dc.Nur(TAufzeichnungsGeraet::TArt::Abbruch).size(), std::size_t(1));
    QCOMPARE(dc.Nur(TAufzeichnungsGeraet::TArt::Ende).size(), std::size_t(0));
}

void TestRahmen::ohneMasse()
{
    TAufzeichnungsGeraet dc(2400, 3200, 0, 271);
    TProbe p(1);
    TDruckLauf lauf;
    QVERIFY(!DruckeDokument(p, dc, lauf));
    QCOMPARE(lauf.Fehler, SP_ERROR);
    QCOMPARE(p.Dokumente, 0);
    QCOMPARE(dc.Nur(TAufzeichnungsGeraet::TArt::Dokument).size(), std::size_t(0));
}

void TestRahmen::seitenFehler()
{
    TAufzeichnungsGeraet dc;
    dc.ScheitertAbSeite(2);
    TProbe p(5);
    TDruckLauf lauf;
    QVERIFY(!DruckeDokument(p, dc, lauf));
    QCOMPARE(lauf.Fehler, SP_ERROR);
    QCOMPARE(lauf.Seiten, 1);

    TAufzeichnungsGeraet zu;
    zu.SetzeOeffnenGelingt(false);
    TProbe q(1);
    QVERIFY(!DruckeDokument(q, zu, lauf));
    QCOMPARE(lauf.Fehler, SP_ERROR);
    QCOMPARE(zu.Seiten(), 0);
}

void TestRahmen::abbruchNachSeite2()
{
    TAufzeichnungsGeraet dc;
    TProbe p(5);
    TDruckLauf lauf;
    lauf.Kopien = 2;
    int seiten = 0;
    lauf.NachSeite = [&seiten] { return ++seiten == 2; };
    QVERIFY(!DruckeDokument(p, dc, lauf));
    QCOMPARE(lauf.Fehler, SP_APPABORT);
    QCOMPARE(dc.Seiten(), 2);
    QCOMPARE(p.Dokumente, 1);
    QCOMPARE(dc.Nur(TAufzeichnungsGeraet::TArt::Abbruch).size(), std::size_t(1));
}

void TestRahmen::malGeraet()
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setResolution(1200);
    TMalGeraet dc(pdf);
    QVERIFY(dc.GetDeviceCaps(HORZRES) > 9000);
    QVERIFY(dc.GetDeviceCaps(HORZSIZE) > 190);
    const KV_HFONT fest = dc.CreateFont({200, 0, 0, 0, 400, 0, 0, 0, 0, 4, 1, 1, FIXED_PITCH | FF_MODERN});
    const KV_HFONT vorher = dc.SelectObject(fest);
    // A positive height is the cell.
    QVERIFY(qAbs(dc.GetTextExtent("x").Hoehe - 200) <= 1);
    QCOMPARE(dc.GetTextExtent("iiii").Breite, dc.GetTextExtent("WWWW").Breite);
    // Controls measure (and print) as blanks.
    QCOMPARE(dc.GetTextExtent("a\tb\r\n").Breite, dc.GetTextExtent("a b  ").Breite);
    // A fixed-pitch line is its characters' whole widths, which the
    // printouts' columns count in, at every height.
    for (std::int16_t h = 60; h <= 260; h += 7) {
        const KV_HFONT f = dc.CreateFont({h, 0, 0, 0, 400, 1, 0, 0, 0, 4, 1, 1, FIXED_PITCH | FF_MODERN});
        dc.SelectObject(f);
        QCOMPARE(dc.GetTextExtent(std::string(123, 'x')).Breite, 123 * dc.GetTextExtent(" ").Breite);
        dc.SelectObject(fest);
        QVERIFY(dc.DeleteObject(f));
    }
    const KV_HFONT prop = dc.CreateFont({200, 0, 0, 0, 400, 0, 0, 0, 0, 4, 1, 1, VARIABLE_PITCH | FF_SWISS});
    dc.SelectObject(prop);
    QVERIFY(dc.GetTextExtent("iiii").Breite < dc.GetTextExtent("WWWW").Breite);
    QVERIFY(dc.StartDoc("x"));
    QVERIFY(dc.StartPage());
    dc.TextOut(100, 100,
        "Gr\xFC\xDF"
        "e");
    dc.MoveTo(0, 500);
    dc.LineTo(1000, 500);
    QVERIFY(dc.EndPage());
    QVERIFY(dc.StartPage());
    QVERIFY(dc.EndPage());
    dc.SelectObject(vorher);
    QVERIFY(dc.DeleteObject(fest));
    QVERIFY(dc.DeleteObject(prop));
    QVERIFY(dc.EndDoc());
    QCOMPARE(dc.Seiten(), 2);
    QVERIFY(puffer.data().startsWith("%PDF"));
}

void TestRahmen::malGeraetOhneSeite()
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    TMalGeraet dc(pdf);
    QVERIFY(dc.StartDoc("x"));
    QVERIFY(dc.StartPage());
    dc.AbortDoc();
    // The painter never began: nothing was written.
    QCOMPARE(puffer.size(), qint64(0));
}

QTEST_MAIN(TestRahmen)
#include "tst_rahmen.moc"
