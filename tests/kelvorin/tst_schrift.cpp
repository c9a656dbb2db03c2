// SELECTTHERIGHTFONT on the recording device: cell height h, fixed-pitch
// advance 3h/5, proportional advances by letter shape.

#include <QtTest>

#include "kelvorin/kelvorin.h"
#include "platform/taufzeichnungsgeraet.h"

namespace {
const QByteArray Ohne = QByteArray("<none>");
}

class TestSchrift : public QObject
{
    Q_OBJECT
private slots:
    void anpassen_data();
    void anpassen();
    void ohneDC();
};

void TestSchrift::anpassen_data()
{
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<QByteArray>("text1");
    QTest::addColumn<QByteArray>("text2");
    QTest::addColumn<bool>("fest");
    QTest::addColumn<int>("hr");
    QTest::addColumn<int>("vr");
    QTest::addColumn<int>("faktor");
    QTest::addColumn<int>("neueHoehe");
    QTest::addColumn<int>("schriften"); // candidates and the final one

    QTest::newRow("Faktor 0: only the height shrinks")
        << 1000 << QByteArray(" ") << Ohne << true << 0 << 300 << 0 << 300 << 203;
    QTest::newRow("a start height that fits stays")
        << 50 << QByteArray(" ") << Ohne << true << 1000 << 65534 << 1 << 50 << 2;
    QTest::newRow("empty Text2") << 1000 << QByteArray("Ab") << QByteArray("") << false << 400 << 65534 << 1 << 334
                                 << 169;
    QTest::newRow("no Text2") << 1000 << QByteArray("Ab") << Ohne << false << 400 << 65534 << 1 << 334 << 169;
    QTest::newRow("the wider Text2 decides")
        << 1000 << QByteArray("Ab") << QByteArray("WWWW") << false << 400 << 65534 << 1 << 112 << 18;
    QTest::newRow("40 blanks in 2100 units")
        << 1000 << QByteArray(" ") << Ohne << true << 2100 << 65534 << 40 << 88 << 42;
    QTest::newRow("twice too wide halves") << 1000 << QByteArray(" ") << Ohne << true << 300 << 65534 << 1 << 500 << 3;
    QTest::newRow("twice too high decrements")
        << 1000 << QByteArray(" ") << Ohne << true << 0 << 500 << 0 << 500 << 502;
    QTest::newRow("VR 65534 never limits")
        << 1000 << QByteArray(" ") << Ohne << true << 65535 << 65534 << 0 << 1000 << 2;
    QTest::newRow("HR 0 ends at 1") << 1000 << QByteArray(" ") << Ohne << true << 0 << 65534 << 1 << 1 << 11;
    QTest::newRow("a huge Faktor ends at 1")
        << 1000 << QByteArray(" ") << Ohne << true << 65535 << 65534 << 2147483647 << 1 << 11;
    // 63000 units would wrap to a "fitting" width in 16 bits.
    QTest::newRow("70 wide letters in 1000 units")
        << 1000 << QByteArray(70, 'W') << Ohne << false << 1000 << 65534 << 1 << 16 << 22;
    QTest::newRow("only 32767 characters count")
        << 5 << QByteArray(40000, ' ') << Ohne << true << 65535 << 65534 << 1 << 4 << 3;
    QTest::newRow("a start height below 1 counts as 1")
        << -5 << QByteArray(" ") << Ohne << true << 65535 << 65534 << 1 << 1 << 2;
}

void TestSchrift::anpassen()
{
    QFETCH(int, hoehe);
    QFETCH(QByteArray, text1);
    QFETCH(QByteArray, text2);
    QFETCH(bool, fest);
    QFETCH(int, hr);
    QFETCH(int, vr);
    QFETCH(int, faktor);
    QFETCH(int, neueHoehe);
    QFETCH(int, schriften);

    TAufzeichnungsGeraet dc;
    const KV_HFONT vorher = dc.CreateFont({12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, FIXED_PITCH});
    dc.SelectObject(vorher);
    const std::uint8_t familie = fest ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS);
    std::int16_t neu = -1;
    const KV_HFONT f = SELECTTHERIGHTFONT(dc.KvDC(), std::int16_t(hoehe), 0, 0, 0, 700, 1, 0, 0, 0, 4, 1, 1, familie,
        text1.constData(), text2 == Ohne ? nullptr : text2.constData(), std::uint16_t(hr), std::uint16_t(vr), faktor,
        &neu);
    QCOMPARE(int(neu), neueHoehe);
    QVERIFY(f != 0);
    QCOMPARE(int(dc.Schrift(f)->Height), neueHoehe);
    QCOMPARE(int(dc.Schrift(f)->Weight), 700);
    QCOMPARE(int(dc.Schrift(f)->PitchAndFamily), int(familie));
    QCOMPARE(dc.ErzeugteSchriften() - 1, schriften);
    // The caller's font is selected again; only the result is left over.
    QCOMPARE(dc.AusgewaehlteSchrift(), vorher);
    QCOMPARE(dc.OffeneSchriften(), std::size_t(2));
    QVERIFY(dc.DeleteObject(f));
}

void TestSchrift::ohneDC()
{
    std::int16_t neu = 7;
    QCOMPARE(SELECTTHERIGHTFONT(nullptr, 10, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, 0, 1, &neu),
        KV_HFONT(0));
    QCOMPARE(int(neu), 7);
    // A missing Text1 is empty, so everything fits.
    TAufzeichnungsGeraet dc;
    const KV_HFONT f = SELECTTHERIGHTFONT(
        dc.KvDC(), 10, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, 65534, 1, nullptr);
    QCOMPARE(int(dc.Schrift(f)->Height), 10);
}

QTEST_GUILESS_MAIN(TestSchrift)
#include "tst_schrift.moc"
