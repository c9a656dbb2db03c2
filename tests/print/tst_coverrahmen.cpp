// The cover's size table and its frame sequence, without a device.

#include <QtTest>

#include "print/tcoverrahmen.h"

// Checks CoverFormat and TCoverRahmen by plain arithmetic, which is why no application object is
// needed. The table test runs once for each row of its data function. The frame tests build a
// TCoverRahmen at 300 units to the inch and step through it with Weiter, which moves to the next
// frame and returns the starting position in it. Nummer, Unterkante and Voll answer for the
// current frame, so the expected values hold only in the order in which the calls stand here.
class TstCoverRahmen : public QObject
{
    Q_OBJECT
private slots:
    void Format_data();
    void Format();
    void CDRahmen();
    void KassettenRahmen();
    void FolgeSeite_data();
    void FolgeSeite();
};

void TstCoverRahmen::Format_data()
{
    QTest::addColumn<int>("Typ");
    QTest::addColumn<bool>("Hat");
    QTest::addColumn<double>("Hoehe");
    QTest::addColumn<double>("Breite");
    QTest::addColumn<int>("Gruppe");
    const int cd = int(TCoverGruppe::CDs), mc = int(TCoverGruppe::Kassetten), lp = int(TCoverGruppe::Vinyl);
    // Where a type has no format, the zeros merely fill the columns: Format returns before it
    // compares them.
    QTest::newRow("0 fremd") << 0 << false << 0.0 << 0.0 << 0;
    for (int t : {1, 2, 3})
        QTest::addRow("%d CD", t) << t << true << 4.6875 << 4.75 << cd;
    QTest::newRow("4 MC") << 4 << true << 3.625 << 3.9375 << mc;
    QTest::newRow("5 MD") << 5 << false << 0.0 << 0.0 << 0;
    QTest::newRow("6 DAT") << 6 << false << 0.0 << 0.0 << 0;
    QTest::newRow("7 DCC") << 7 << true << 3.625 << 3.9375 << mc;
    QTest::newRow("8 Single") << 8 << true << 6.75 << 6.75 << lp;
    QTest::newRow("9 Maxi") << 9 << true << 6.75 << 6.75 << lp;
    QTest::newRow("10 LP") << 10 << true << 12.0 << 12.0 << lp;
    QTest::newRow("11 fremd") << 11 << false << 0.0 << 0.0 << 0;
    QTest::newRow("255 fremd") << 255 << false << 0.0 << 0.0 << 0;
}

void TstCoverRahmen::Format()
{
    QFETCH(int, Typ);
    QFETCH(bool, Hat);
    const auto f = CoverFormat(static_cast<std::uint8_t>(Typ));
    QCOMPARE(f.has_value(), Hat);
    if (!f)
        return;
    QTEST(f->Hoehe, "Hoehe");
    QTEST(f->Breite, "Breite");
    QTEST(int(f->Gruppe), "Gruppe");
}

// The CD list starts in the second frame; the third spans 2H to 3H.
void TstCoverRahmen::CDRahmen()
{
    // In units h is 1406.25, so the second frame ends at 2812.5 and counts as full from 2662.5 on,
    // half an inch earlier.
    const double zoll = 300.0, h = 4.6875 * zoll;
    TCoverRahmen r(TCoverGruppe::CDs, h, zoll);
    QCOMPARE(r.Nummer(), 2);
    QCOMPARE(r.Unterkante(), 2 * h);
    QVERIFY(!r.Voll(2 * h - 0.5 * zoll - 1));
    QVERIFY(r.Voll(2 * h - 0.5 * zoll));
    // Looking ahead must not move the frame: Weiter still leads from 2 to 3 afterwards.
    QCOMPARE(r.NaechsterOben(), 2 * h);
    QCOMPARE(r.NaechsterUnten(), 3 * h);
    QCOMPARE(r.Weiter(), 2 * h + 0.5 * zoll);
    QCOMPARE(r.Nummer(), 3);
    QCOMPARE(r.Unterkante(), 3 * h);
}

// A cassette's continuation frames are 2.5 in high and hang below its first frame.
void TstCoverRahmen::KassettenRahmen()
{
    // Here h is 1087.5. Weiter gives 1125, the second frame ends at 1837.5 and the one after it at
    // 2587.5.
    const double zoll = 300.0, h = 3.625 * zoll;
    TCoverRahmen r(TCoverGruppe::Kassetten, h, zoll);
    QCOMPARE(r.Nummer(), 1);
    QCOMPARE(r.Unterkante(), h);
    QVERIFY(r.Voll(h - 0.125 * zoll));
    QVERIFY(!r.Voll(h - 0.125 * zoll - 0.5));
    QCOMPARE(r.Weiter(), h + 0.125 * zoll);
    QCOMPARE(r.Unterkante(), h + 2.5 * zoll);
    QCOMPARE(r.NaechsterUnten(), h + 5 * zoll);
}

void TstCoverRahmen::FolgeSeite_data()
{
    QTest::addColumn<int>("Gruppe");
    QTest::addColumn<double>("Hoehe");
    QTest::addColumn<double>("Abstand");
    QTest::newRow("CD") << int(TCoverGruppe::CDs) << 4.6875 << 0.5;
    QTest::newRow("MC") << int(TCoverGruppe::Kassetten) << 2.5 << 0.125;
    QTest::newRow("LP") << int(TCoverGruppe::Vinyl) << 12.0 << 0.5;
}

// A later page starts with a frame of the group's continuation height at its top.
void TstCoverRahmen::FolgeSeite()
{
    QFETCH(int, Gruppe);
    QFETCH(double, Hoehe);
    QFETCH(double, Abstand);
    const double zoll = 300.0;
    const auto g = static_cast<TCoverGruppe>(Gruppe);
    // The types 1, 4 and 10 each stand for their group; a type without a format must not be used
    // here, as the result is dereferenced unchecked.
    const double h = CoverFormat(g == TCoverGruppe::CDs ? 1 : g == TCoverGruppe::Kassetten ? 4 : 10)->Hoehe;
    TCoverRahmen r(g, h * zoll, zoll);
    r.FolgeSeite();
    // Numbering restarts at 1 even for CDs, whose first page starts with frame 2.
    QCOMPARE(r.Nummer(), 1);
    QCOMPARE(r.FolgeHoehe(), Hoehe * zoll);
    QCOMPARE(r.Unterkante(), Hoehe * zoll);
    QCOMPARE(r.FolgeAnfang(), Abstand * zoll);
    QCOMPARE(r.Weiter(), Hoehe * zoll + Abstand * zoll);
    QCOMPARE(r.Unterkante(), 2 * Hoehe * zoll);
    // ErsteSeite has to undo both FolgeSeite and the step made by Weiter.
    r.ErsteSeite();
    QCOMPARE(r.Nummer(), GruppenMasse(g).ErsterRahmen);
}

QTEST_APPLESS_MAIN(TstCoverRahmen)
#include "tst_coverrahmen.moc"
