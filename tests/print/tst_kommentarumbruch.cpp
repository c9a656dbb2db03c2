/*
 * Checks how UmbrocheneZeilen breaks comment lines into pieces that fit a width. Each row gives
 * the lines, the width, a first estimate of the piece length and the expected pieces. The test
 * passes a measuring function that counts bytes, so no printing device is needed.
 */
#include <QtTest>

#include "print/kommentarumbruch.h"

class TestKommentarumbruch : public QObject
{
    Q_OBJECT
private slots:
    void umbruch_data();
    void umbruch();
};

void TestKommentarumbruch::umbruch_data()
{
    QTest::addColumn<QByteArrayList>("zeilen");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("schaetzung");
    QTest::addColumn<QByteArrayList>("stuecke");
    QTest::newRow("fits") << QByteArrayList{"kurz", " "} << 10 << 10 << QByteArrayList{"kurz", " "};
    // The first ten characters are "eins zwei " and the break falls on their last blank, which is
    // dropped. Both pieces are 9 long.
    QTest::newRow("at the last blank") << QByteArrayList{"eins zwei drei vier"} << 10 << 10
                                       << QByteArrayList{"eins zwei", "drei vier"};
    QTest::newRow("blank just after the width")
        << QByteArrayList{"abcdefghij klm"} << 10 << 10 << QByteArrayList{"abcdefghij", "klm"};
    // No blank within the first ten characters, so the word is cut at 10 and again at 20; the
    // remaining 7 fit.
    QTest::newRow("long word cut hard") << QByteArrayList{"abcdefghijklmnopqrstuvwxy z"} << 10 << 10
                                        << QByteArrayList{"abcdefghij", "klmnopqrst", "uvwxy z"};
    // The estimate is only where the search starts: 30 here and 2 in the next row must give the
    // same pieces as the exact 10.
    QTest::newRow("estimate too high") << QByteArrayList{"eins zwei drei vier"} << 10 << 30
                                       << QByteArrayList{"eins zwei", "drei vier"};
    QTest::newRow("estimate too low") << QByteArrayList{"eins zwei drei vier"} << 10 << 2
                                      << QByteArrayList{"eins zwei", "drei vier"};
    // Nothing fits a width of 0, yet each piece takes one character, or the loop would not
    // advance.
    QTest::newRow("width below one character") << QByteArrayList{"abc"} << 0 << 0 << QByteArrayList{"a", "b", "c"};
    // Breaking at the blank in front would yield an empty piece, so the line is cut hard after 5
    // characters, blank included.
    QTest::newRow("leading blank") << QByteArrayList{" abcdefghijk"} << 5 << 5
                                   << QByteArrayList{" abcd", "efghi", "jk"};
    QTest::newRow("empty line stays") << QByteArrayList{""} << 5 << 5 << QByteArrayList{""};
}

void TestKommentarumbruch::umbruch()
{
    QFETCH(QByteArrayList, zeilen);
    QFETCH(int, breite);
    QFETCH(int, schaetzung);
    QFETCH(QByteArrayList, stuecke);
    std::vector<std::string> Zeilen;
    for (const QByteArray &z : zeilen)
        Zeilen.push_back(z.toStdString());
    const auto Passt = [breite](std::string_view t) { return static_cast<int>(t.size()) <= breite; };
    QByteArrayList Ergebnis;
    for (const std::string &s : UmbrocheneZeilen(Zeilen, static_cast<std::size_t>(schaetzung), Passt))
        Ergebnis << QByteArray::fromStdString(s);
    QCOMPARE(Ergebnis, stuecke);
}

QTEST_APPLESS_MAIN(TestKommentarumbruch)
#include "tst_kommentarumbruch.moc"
