/*
 * Checks the conversions between numbers and text and the helpers that trim, pad and upcase byte
 * strings. Each test slot runs once for every row of the table that its _data slot fills. Texts
 * travel as QByteArray, so bytes above 127 reach the routines without a change of encoding. The
 * integer conversion has no expected texts of its own: it is held against ZahlInString, whose
 * results another table pins down.
 */
#include <QtTest>

#include "kelvorin/zahltext/zahltext.h"

class TestZahltext : public QObject
{
    Q_OBJECT
private slots:
    void zahlInString_data();
    void zahlInString();
    void ganzzahlWieZahl_data();
    void ganzzahlWieZahl();
    void stringInZahl_data();
    void stringInZahl();
    void texte_data();
    void texte();
};

// width is a minimum that is filled with blanks on the left and never cuts: -3 at width 4 gets two
// blanks, 12345 at width 2 stays whole. Halves round away from zero, so 2.5 gives 3 and -0.5 gives
// -1.
void TestZahltext::zahlInString_data()
{
    QTest::addColumn<double>("zahl");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("width 10") << 7.0 << 10 << 0 << QByteArray("         7");
    QTest::newRow("half up") << 2.5 << 0 << 0 << QByteArray("3");
    QTest::newRow("two decimals") << 42.0 << 0 << 2 << QByteArray("42.00");
    QTest::newRow("zero two decimals") << 0.0 << 0 << 2 << QByteArray("0.00");
    QTest::newRow("negative padded") << -3.0 << 4 << 0 << QByteArray("  -3");
    QTest::newRow("0.5") << 0.5 << 0 << 0 << QByteArray("1");
    QTest::newRow("-0.5 away from zero") << -0.5 << 0 << 0 << QByteArray("-1");
    // The sign must follow the rounded value: -0.4 rounds to zero and may not come out as "-0".
    QTest::newRow("-0.4 has no minus") << -0.4 << 0 << 0 << QByteArray("0");
    QTest::newRow("longer than width") << 12345.0 << 2 << 0 << QByteArray("12345");
    QTest::newRow("decimals capped at 11") << 1.0 << 0 << 20 << QByteArray("1.00000000000");
    QTest::newRow("page layout default") << 139287.0 << 0 << 0 << QByteArray("139287");
}

void TestZahltext::zahlInString()
{
    QFETCH(double, zahl);
    QFETCH(int, width);
    QFETCH(int, decimals);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(ZahlInString(zahl, width, decimals)), text);
}

// The longest beginning that forms a number counts and the rest is ignored; if there is none, the
// result is 0. There is no error signal, so "abc" and "0" cannot be told apart by the caller.
void TestZahltext::stringInZahl_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("zahl");
    QTest::newRow("blanks around") << QByteArray("  12  ") << 12.0;
    QTest::newRow("second point stops") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("letters") << QByteArray("abc") << 0.0;
    QTest::newRow("lone minus") << QByteArray("-") << 0.0;
    // An exponent without digits is dropped and the 1 before it stays.
    QTest::newRow("dangling exponent") << QByteArray("1e") << 1.0;
    QTest::newRow("leading point") << QByteArray(".5") << 0.5;
    QTest::newRow("comma is no point") << QByteArray("12,5") << 12.0;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("lone point") << QByteArray(".") << 0.0;
    QTest::newRow("plus sign") << QByteArray("+5") << 5.0;
    QTest::newRow("exponent") << QByteArray("2E3") << 2000.0;
    QTest::newRow("negative exponent") << QByteArray("5e-1") << 0.5;
    // An exponent above 63 is ignored as a whole, so the result is 1 and neither infinity nor an
    // error.
    QTest::newRow("exponent beyond 63") << QByteArray("1e64") << 1.0;
    // Only blanks are skipped in front, so the tab ends the number before it has begun.
    QTest::newRow("tab is not trimmed") << QByteArray("\t7") << 0.0;
    QTest::newRow("digits then text") << QByteArray("12:30") << 12.0;
}

void TestZahltext::stringInZahl()
{
    QFETCH(QByteArray, text);
    QFETCH(double, zahl);
    QCOMPARE(StringInZahl(text.toStdString()), zahl);
}

void TestZahltext::texte_data()
{
    QTest::addColumn<QByteArray>("routine");
    QTest::addColumn<QByteArray>("ein");
    QTest::addColumn<QByteArray>("aus");
    QTest::newRow("upcase keeps sharp s") << QByteArray("up")
                                          << QByteArray("gr\xF6\xDF"
                                                        "e")
                                          << QByteArray("GR\xD6\xDF"
                                                        "E");
    // The order matters: the replacement yields a small "ss", which upcasing then turns into "SS".
    // The other way round, the sharp s would survive the upcasing and end up as a small "ss" among
    // capitals.
    QTest::newRow("sharp s then upcase") << QByteArray("ss+up")
                                         << QByteArray("gr\xF6\xDF"
                                                       "e")
                                         << QByteArray("GR\xD6SSE");
    // Not every capital lies 0x20 lower: FF must become 9F, while FF - 20 would give DF, the sharp
    // s. F0, FE, 9C and 9E stay as they are.
    QTest::newRow("upcase accents") << QByteArray("up") << QByteArray("\xE9\xE0\xF1\xF8\xFD\xFF\x9A\xF0\xFE\x9C\x9E")
                                    << QByteArray("\xC9\xC0\xD1\xD8\xDD\x9F\x8A\xF0\xFE\x9C\x9E");
    QTest::newRow("blanks only") << QByteArray("trim") << QByteArray("    ") << QByteArray("");
    QTest::newRow("tabs stay") << QByteArray("trim") << QByteArray(" \ta\t ") << QByteArray("\ta\t");
    QTest::newRow("zeros") << QByteArray("zeros2") << QByteArray("5") << QByteArray("05");
    QTest::newRow("zeros long enough") << QByteArray("zeros2") << QByteArray("123") << QByteArray("123");
    QTest::newRow("spaces") << QByteArray("spaces4") << QByteArray("7") << QByteArray("   7");
    QTest::newRow("underscore word") << QByteArray("underscore") << QByteArray("_Die \xC4rzte")
                                     << QByteArray("\xC4rzte");
    QTest::newRow("underscore no blank") << QByteArray("underscore") << QByteArray("_Solo") << QByteArray("_Solo");
    QTest::newRow("no underscore") << QByteArray("underscore") << QByteArray("Die \xC4rzte")
                                   << QByteArray("Die \xC4rzte");
    // 200 characters would double to 400, but the result ends at 255.
    QTest::newRow("sharp s cut at 255") << QByteArray("ss") << QByteArray(200, '\xDF') << QByteArray(255, 's');
}

void TestZahltext::texte()
{
    QFETCH(QByteArray, routine);
    QFETCH(QByteArray, ein);
    QFETCH(QByteArray, aus);
    const std::string e = ein.toStdString();
    // A routine name from the table that has no branch below leaves r empty.
    std::string r;
    if (routine == "up")
        r = StringUpCase(e);
    else if (routine == "ss+up")
        r = StringUpCase(ReplaceSharpS(e));
    else if (routine == "ss")
        r = ReplaceSharpS(e);
    else if (routine == "trim")
        r = RemoveSpaces(e);
    else if (routine == "zeros2")
        r = PrependZeros(e, 2);
    else if (routine == "spaces4")
        r = PrependSpaces(e, 4);
    else if (routine == "underscore")
        r = RemoveUnderscoreWord(e);
    QCOMPARE(QByteArray::fromStdString(r), aus);
}

void TestZahltext::ganzzahlWieZahl_data()
{
    QTest::addColumn<qlonglong>("zahl");
    // All of these are exact as double, so the reference text in the test loses no digits.
    for (qlonglong z : {0LL, 1LL, -1LL, 9LL, 10LL, 255LL, 65535LL, -2147483647LL - 1, 2147483647LL})
        QTest::addRow("%lld", z) << z;
}

void TestZahltext::ganzzahlWieZahl()
{
    QFETCH(qlonglong, zahl);
    // The smallest number has 11 characters with its sign, so the widths 10, 11 and 12 are too
    // narrow for it, exact, and one blank too wide.
    for (std::uint8_t breite : {0, 1, 3, 4, 10, 11, 12, 20})
        QCOMPARE(GanzzahlInString(zahl, breite), ZahlInString(double(zahl), breite, 0));
}

QTEST_APPLESS_MAIN(TestZahltext)
#include "tst_zahltext.moc"
