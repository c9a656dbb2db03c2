// The cover's info and title lines.

#include <QtTest>

#include "model/tcd.h"
#include "print/covertexte.h"

// Compares the lines that CoverInfoZeile1, CoverInfoZeile2 and CoverTitelZeilen build from a TCD
// or TLied with literal bytes. Each data row gives the inputs and the expected text, padding and
// trailing blanks included. The texts stay single-byte strings throughout, so an umlaut is
// compared as one byte.
class TstCoverTexte : public QObject
{
    Q_OBJECT
private slots:
    void InfoZeile1_data();
    void InfoZeile1();
    void TitelZeilen_data();
    void TitelZeilen();
};

void TstCoverTexte::InfoZeile1_data()
{
    QTest::addColumn<int>("Typ");
    QTest::addColumn<int>("Rauschen");
    QTest::addColumn<int>("Band"); // seconds
    QTest::addColumn<int>("Spiel");
    QTest::addColumn<QByteArray>("Zeile");
    QTest::newRow("ohne Rauschen") << 4 << 0 << 2760 << 2700
                                   << QByteArray("Gesamtzeit:  46:00 Min - Spielzeit:  45:00 Min ");
    // The remainder shows only above one minute: 2761 - 2700 = 61 seconds gives a "Rest" part,
    // while the 60 seconds of the next row give none.
    QTest::newRow("Rest 1:01") << 4 << 2 << 2761 << 2700
                               << QByteArray("DOLBY B ein - Gesamtzeit:  46:01 Min - Spielzeit:  45:00 Min - "
                                             "Rest:   1:01 Min ");
    QTest::newRow("Rest 1:00") << 4 << 1 << 2760 << 2700
                               << QByteArray("DOLBY ein - Gesamtzeit:  46:00 Min - Spielzeit:  45:00 Min ");
    // Times are padded to three digits for the minutes, which 7200 - 600 = 6600 seconds, or
    // 110:00, fills completely.
    QTest::newRow("DOLBY C, 3 Stellen") << 7 << 3 << 7200 << 600
                                        << QByteArray("DOLBY C ein - Gesamtzeit: 120:00 Min - Spielzeit:  10:00 "
                                                      "Min - Rest: 110:00 Min ");
    // An unknown noise code drops the DOLBY part, and a playing time of 0 is shown as the total
    // time.
    QTest::newRow("fremder Rauschcode") << 1 << 9 << 3600 << 0
                                        << QByteArray("Gesamtzeit:  60:00 Min - Spielzeit:  60:00 Min ");
}

void TstCoverTexte::InfoZeile1()
{
    QFETCH(int, Typ);
    QFETCH(int, Rauschen);
    QFETCH(int, Band);
    QFETCH(int, Spiel);
    // Times are stored as minutes and seconds in one byte each, so 2761 becomes 46 and 1; a row
    // may not exceed 255 minutes.
    const TCD cd(std::uint8_t(Typ), 1, "T", "I", std::uint8_t(Band / 60), std::uint8_t(Band % 60),
        std::uint8_t(Spiel / 60), std::uint8_t(Spiel % 60), "Radio", std::uint8_t(Rauschen), false, "");
    QTEST(QByteArray::fromStdString(CoverInfoZeile1(cd)), "Zeile");
    QCOMPARE(QByteArray::fromStdString(CoverInfoZeile2(cd)), QByteArray("Quelle: Radio"));
}

void TstCoverTexte::TitelZeilen_data()
{
    QTest::addColumn<int>("Position");
    QTest::addColumn<bool>("Gemischt");
    QTest::addColumn<QList<QByteArray>>("Zeilen");
    QTest::newRow("einfach") << 3 << false << QList<QByteArray>{" 3. Lied - 4:05"};
    QTest::newRow("zweistellig") << 12 << false << QList<QByteArray>{"12. Lied - 4:05"};
    QTest::newRow("Position 0") << 0 << false << QList<QByteArray>{" 0. Lied - 4:05"};
    // Only the mixed form names the artist, on a second line indented by five blanks. The escape
    // ends before the "n", which is no hex digit.
    QTest::newRow("gemischt") << 3 << true << QList<QByteArray>{" 3.) Lied", "     S\xE4nger - 4:05"};
}

void TstCoverTexte::TitelZeilen()
{
    QFETCH(int, Position);
    QFETCH(bool, Gemischt);
    const TLied lied("Lied", "S\xE4nger", 4, 5, std::uint16_t(Position), "");
    QList<QByteArray> zeilen;
    for (const std::string &z : CoverTitelZeilen(lied, Gemischt))
        zeilen << QByteArray::fromStdString(z);
    QTEST(zeilen, "Zeilen");
}

QTEST_APPLESS_MAIN(TstCoverTexte)
#include "tst_covertexte.moc"
