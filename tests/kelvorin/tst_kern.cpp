#include <QtTest>

#include "dbase.h"
#include "oemzeichen.h"

class TestKern : public QObject
{
    Q_OBJECT
private slots:
    void jahrByte_data();
    void jahrByte();
    void oemZeichen_data();
    void oemZeichen();
};

void TestKern::jahrByte_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("byte");
    QTest::newRow("1999") << 1999 << 99;
    QTest::newRow("2000") << 2000 << 100;
    QTest::newRow("2001") << 2001 << 1;
    QTest::newRow("2024") << 2024 << 24;
    QTest::newRow("2100") << 2100 << 100;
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
    QTest::newRow("euro has no OEM form") << 0x80 << int('?');
    QTest::newRow("undefined in 1252") << 0x81 << int('?');
    QTest::newRow("low quote") << 0x84 << int('?');
}

void TestKern::oemZeichen()
{
    QFETCH(int, ansi);
    QFETCH(int, oem);
    QCOMPARE(int(kelvorin::AnsiInOem(static_cast<unsigned char>(ansi))), oem);
}

QTEST_GUILESS_MAIN(TestKern)
#include "tst_kern.moc"
