/*
 * Checks that MitCRLF turns line feeds into CR LF and that MitLF turns the result back. The second
 * call works on the output of the first, and the text is passed as bytes so that nothing but the
 * line ends can change.
 */
#include <QtTest>

#include "model/zeilenumbruch.h"

class TestZeilenumbruch : public QObject
{
    Q_OBJECT
private slots:
    void umbruch_data();
    void umbruch();
};

void TestZeilenumbruch::umbruch_data()
{
    QTest::addColumn<QByteArray>("lf");
    QTest::addColumn<QByteArray>("crlf");
    // The way back has its own column because it need not restore the input: a CR LF that was
    // already there returns as a bare LF.
    QTest::addColumn<QByteArray>("zurueck");
    QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("no break") << QByteArray("Zeile") << QByteArray("Zeile") << QByteArray("Zeile");
    QTest::newRow("inner") << QByteArray("a\nb") << QByteArray("a\r\nb") << QByteArray("a\nb");
    QTest::newRow("first and last") << QByteArray("\na\n") << QByteArray("\r\na\r\n") << QByteArray("\na\n");
    QTest::newRow("empty lines") << QByteArray("a\n\n\nb") << QByteArray("a\r\n\r\n\r\nb") << QByteArray("a\n\n\nb");
    // What already is CR LF is not doubled; a lone CR is no break of its own.
    QTest::newRow("already CR LF") << QByteArray("a\r\nb\nc") << QByteArray("a\r\nb\r\nc") << QByteArray("a\nb\nc");
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QByteArray("a\rb\r") << QByteArray("a\rb\r");
    // Just the CR directly before the LF belongs to the break, so one CR is left on the way back.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QByteArray("a\r\r\nb") << QByteArray("a\r\nb");
    QTest::newRow("Windows-1252 bytes") << QByteArray("\xE4\n\xFC") << QByteArray("\xE4\r\n\xFC")
                                        << QByteArray("\xE4\n\xFC");
}

void TestZeilenumbruch::umbruch()
{
    QFETCH(QByteArray, lf);
    QFETCH(QByteArray, crlf);
    QFETCH(QByteArray, zurueck);
    const std::string mit = MitCRLF(lf.toStdString());
    QCOMPARE(QByteArray::fromStdString(mit), crlf);
    QCOMPARE(QByteArray::fromStdString(MitLF(mit)), zurueck);
}

QTEST_APPLESS_MAIN(TestZeilenumbruch)
#include "tst_zeilenumbruch.moc"
