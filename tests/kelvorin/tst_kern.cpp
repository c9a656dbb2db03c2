/*
 * Checks the conversion of a year to one byte and of Windows-1252 bytes to code page 850, first
 * value by value from tables, then for whole texts. A slot ending in _data fills the rows, and Qt
 * Test runs the slot of the same name once per row. The text test takes the single-byte conversion
 * as its reference, so a wrong table entry shows in oemZeichen and not in oemText.
 */
#include <QtTest>

#include "kelvorin/dbase.h"
#include "kelvorin/oemzeichen.h"

#include <algorithm>
#include <string>

class TestKern : public QObject
{
    Q_OBJECT
private slots:
    void jahrByte_data();
    void jahrByte();
    void oemZeichen_data();
    void oemZeichen();
    void oemText();
};

void TestKern::jahrByte_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("byte");
    // The byte is the year less 1900, so 2000 gives 100 and not 0, and 2155 gives 255, the last
    // year that fits.
    QTest::newRow("1999") << 1999 << 99;
    QTest::newRow("2000") << 2000 << 100;
    QTest::newRow("2001") << 2001 << 101;
    QTest::newRow("2024") << 2024 << 124;
    QTest::newRow("2026") << 2026 << 126;
    QTest::newRow("2100") << 2100 << 200;
    QTest::newRow("2155") << 2155 << 255;
    QTest::newRow("1980") << 1980 << 80;
}

void TestKern::jahrByte()
{
    QFETCH(int, jahr);
    QFETCH(int, byte);
    QCOMPARE(int(kelvorin::JahrByte(jahr)), byte);
}

void TestKern::oemZeichen_data()
{
    QTest::addColumn<int>("ansi");
    QTest::addColumn<int>("oem");
    QTest::newRow("A") << 0x41 << 0x41;
    QTest::newRow("ae") << 0xE4 << 0x84;
    QTest::newRow("Oe") << 0xD6 << 0x99;
    QTest::newRow("ue") << 0xFC << 0x81;
    QTest::newRow("sharp s") << 0xDF << 0xE1;
    QTest::newRow("e acute") << 0xE9 << 0x82;
    QTest::newRow("florin") << 0x83 << 0x9F;
    // The column holds int, and a plain char would not match the type Qt Test expects here.
    QTest::newRow("undefined in 1252") << 0x81 << int('?');
    QTest::newRow("trade mark has no near form") << 0x99 << int('?');
    // The characters CP850 lacks become their nearest one.
    const struct
    {
        int ansi;
        char oem;
    } naeher[] = {{0x80, 'E'}, {0x82, '\''}, {0x84, '"'}, {0x85, '.'}, {0x86, '+'}, {0x87, '+'}, {0x88, '^'},
        {0x89, '%'}, {0x8A, 'S'}, {0x8B, '<'}, {0x8C, 'O'}, {0x8E, 'Z'}, {0x91, '\''}, {0x92, '\''}, {0x93, '"'},
        {0x94, '"'}, {0x95, 'o'}, {0x96, '-'}, {0x97, '-'}, {0x98, '~'}, {0x9A, 's'}, {0x9B, '>'}, {0x9C, 'o'},
        {0x9E, 'z'}, {0x9F, 'Y'}};
    for (const auto &n : naeher)
        QTest::addRow("0x%X", n.ansi) << n.ansi << int(n.oem);
}

void TestKern::oemZeichen()
{
    QFETCH(int, ansi);
    QFETCH(int, oem);
    QCOMPARE(int(kelvorin::AnsiInOem(static_cast<unsigned char>(ansi))), oem);
}

// A text converts as its bytes one by one up to its NUL, wherever the bytes
// from 128 up stand among the plain ones and whatever its length.
void TestKern::oemText()
{
    // stelle is the place of the one byte from 128 up; -1 means none, which also gives the empty
    // text one pass.
    for (int laenge = 0; laenge <= 40; ++laenge)
        for (int stelle = -1; stelle < laenge; ++stelle) {
            std::string text;
            // Neither branch can yield a NUL: one gives 0x80 to 0xFF, the other 0x20 to 0x7E. With
            // laenge 3 and stelle 1 the bytes are 0x23, 0xA8, 0x39.
            for (int i = 0; i < laenge; ++i)
                text += char(i == stelle ? 0x80 + (i * 37 + laenge) % 128 : 0x20 + (i * 11 + laenge) % 95);
            std::string aus(std::size_t(laenge), '#');
            QCOMPARE(kelvorin::AnsiInOemBisNull(text.c_str(), aus.data(), 100), text.size());
            // The limit now cuts the conversion at 5. It writes the same leading bytes again, so
            // aus still holds the full result of the first call for the loop below.
            QCOMPARE(kelvorin::AnsiInOemBisNull(text.c_str(), aus.data(), 5), std::min<std::size_t>(5, text.size()));
            for (int i = 0; i < laenge; ++i)
                QCOMPARE(int(static_cast<unsigned char>(aus[std::size_t(i)])),
                    int(kelvorin::AnsiInOem(static_cast<unsigned char>(text[std::size_t(i)]))));
        }
}

QTEST_GUILESS_MAIN(TestKern)
#include "tst_kern.moc"
