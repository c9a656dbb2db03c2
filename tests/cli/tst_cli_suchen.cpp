// varelto-cli suchen: the search's criteria from options, hits in list order.

#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/cliprozess.h"

// Fills one collection through the command-line program itself and then queries it with different
// search options. The entries are chosen so that near misses sit beside hits, which makes the
// exact output show both what matches and what does not. Successful searches, including one
// without a hit, return 0; refused ones must print nothing on standard output and explain
// themselves on the error stream. The cases after the setup only search, so they can share the
// file.
class TestCliSuchen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void suchen_data();
    void suchen();
    void falscheAufrufe_data();
    void falscheAufrufe();

private:
    QTemporaryDir m_ordner;
    QString m_datei;
};

void TestCliSuchen::initTestCase()
{
    m_datei = m_ordner.filePath("s.CDs");
    QCOMPARE(LaufeCli({"neu", m_datei}).Code, 0);
    // Added in the order Pink Floyd, Alpha, Zeta, Beta, which differs from the expected output
    // order by performer. Two entries share kind 4 but differ in noise reduction, and just one has
    // two discs.
    const QList<QStringList> cds = {
        {"--titel", "The Wall", "--interpret", "Pink Floyd", "--spieldauer", "80:00"},
        {"--titel", "_The Wall", "--interpret", "Alpha", "--spieldauer", "40:00", "--platten", "2"},
        {"--titel", "Straße", "--interpret", "Zeta", "--art", "4", "--rauschen", "2", "--spieldauer", "30:00"},
        {"--titel", "WALL", "--interpret", "Beta", "--art", "4", "--rauschen", "1", "--spieldauer", "30:00", "--quelle",
            " _Die Leihgabe"},
    };
    for (const QStringList &cd : cds) {
        const TLauf l = LaufeCli(QStringList{"cd-hinzufuegen", m_datei} + cd);
        // Each call adds to the same file, so a failed one would falsify later results; the
        // program's error text is shown as the reason.
        QVERIFY2(l.Code == 0, qPrintable(l.Fehler));
    }
}

void TestCliSuchen::suchen_data()
{
    QTest::addColumn<QStringList>("optionen");
    QTest::addColumn<QString>("ausgabe");
    QTest::newRow("everything, by performer")
        << QStringList{} << "_The Wall // Alpha\nWALL // Beta\nThe Wall // Pink Floyd\nStraße // Zeta\n";
    // "The Wall" is missing on purpose: its article counts, while the one marked with an
    // underscore in "_The Wall" is skipped. Case does not matter.
    QTest::newRow("wall") << QStringList{"--titel", "wall"} << "_The Wall // Alpha\nWALL // Beta\n";
    QTest::newRow("strasse") << QStringList{"--titel", "Strasse"} << "Straße // Zeta\n";
    // Criteria are combined with AND: Beta is also kind 4 but has noise value 1, so it drops out.
    QTest::newRow("cassette dolby b") << QStringList{"--art", "4", "--rauschen", "2"} << "Straße // Zeta\n";
    QTest::newRow("two discs") << QStringList{"--platten", "2"} << "_The Wall // Alpha\n";
    // 258 lies within the accepted 0 to 999 but is compared as a single byte: 258 - 256 = 2.
    QTest::newRow("258 is 2") << QStringList{"--platten", "258"} << "_The Wall // Alpha\n";
    // The stored source is " _Die Leihgabe", so the leading blank and the marked article must both
    // be ignored.
    QTest::newRow("source") << QStringList{"--quelle", "LEIHGABE"} << "WALL // Beta\n";
    QTest::newRow("performer") << QStringList{"--interpret", " pink floyd "} << "The Wall // Pink Floyd\n";
    // The asterisk is no wildcard, and finding nothing is still a success with empty output.
    QTest::newRow("no hit") << QStringList{"--titel", "Wal*"} << "";
}

void TestCliSuchen::suchen()
{
    QFETCH(QStringList, optionen);
    QFETCH(QString, ausgabe);
    const TLauf l = LaufeCli(QStringList{"suchen", m_datei} + optionen);
    QCOMPARE(l.Code, 0);
    QCOMPARE(l.Aus, ausgabe);
}

// Bad values give code 1 and a message about the value; an unknown option gives code 2 and the
// usage line.
void TestCliSuchen::falscheAufrufe_data()
{
    QTest::addColumn<QStringList>("optionen");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("discs over 999") << QStringList{"--platten", "1000"} << 1 << "0 und 999";
    QTest::newRow("discs not a number") << QStringList{"--platten", "x"} << 1 << "0 und 999";
    QTest::newRow("kind 11") << QStringList{"--art", "11"} << 1 << "zwischen 1 und 10";
    QTest::newRow("noise 4") << QStringList{"--rauschen", "4"} << 1 << "zwischen 0 und 3";
    QTest::newRow("unknown option") << QStringList{"--farbe", "rot"} << 2 << "suchen DATEI.CDs";
    QTest::newRow("character outside the set") << QStringList{"--titel", "€uro ☃"} << 1 << "☃";
}

void TestCliSuchen::falscheAufrufe()
{
    QFETCH(QStringList, optionen);
    QFETCH(int, code);
    QFETCH(QString, meldung);
    const TLauf l = LaufeCli(QStringList{"suchen", m_datei} + optionen);
    QCOMPARE(l.Code, code);
    // A fragment is enough, so the rest of the message may be reworded without breaking the test.
    QVERIFY2(l.Fehler.contains(meldung), qPrintable(l.Fehler));
    QCOMPARE(l.Aus, QString());
}

QTEST_GUILESS_MAIN(TestCliSuchen)
#include "tst_cli_suchen.moc"
