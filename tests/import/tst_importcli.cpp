// varelto-cli import as a process: its lines and summary, the preview that
// writes nothing, exit codes, the limit, and the round trip through the
// export's files against "speichern".
#include <QtTest>

#include <QFileInfo>
#include <fstream>
#include <string>

#include "model/sammlungsdatei.h"
#include "tests/import/importhilfe.h"
#include "tests/import/zufallssammlung.h"
#include "tests/support/cliprozess.h"
#include "tests/support/dateiinhalt.h"
#include "tests/support/texte.h"

// Runs the command line program through LaufeCli and judges it from outside: by exit code, by its
// output in Aus, by its messages in Fehler and by the bytes of the files it leaves. The tests
// share one temporary folder, so each works on collection names of its own, and those that need a
// missing target remove it first. Where a file must stay as it was, its bytes are taken before the
// run and compared after it.
class TstImportCli : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_ordner;

    QString Pfad(const char *Name) { return m_ordner.filePath(Name); }

    QString Datei(const char *Name, const QByteArray &Inhalt)
    {
        const QString pfad = Pfad(Name);
        SchreibeDatei(pfad, Inhalt);
        return pfad;
    }

    QString Csv() { return Datei("drei.csv", DreiMedienCsv); }

private slots:
    // QtTest calls this once, before the first test, so the types are registered before a test
    // here builds or saves a collection itself.
    void initTestCase() { RegisterTypes(); }

    void ZeilenUndZusammenfassung()
    {
        const QString ziel = Pfad("neu.CDs");
        QFile::remove(ziel);
        const TLauf lauf = LaufeCli({"import", "csv", Csv(), ziel});
        QCOMPARE(lauf.Code, 0);
        QCOMPARE(lauf.Aus,
            Text("neu: Eins // A\nabgelehnt: Zwei // B: Zeile 3: Die Art des Mediums „DVD“ ist "
                 "unbekannt: erlaubt sind 1 bis 10 oder ihre Namen (Single CD, Maxi CD, CD, Compact "
                 "Cassette, Mini Disc, DAT, DCC, Single, Maxi, LP).\nneu: Drei // C\n2 neu, 0 doppelt, "
                 "1 abgelehnt\n"));
        // The detected delimiter is reported in Fehler; the full comparison above shows that Aus
        // holds nothing but rows and summary.
        QVERIFY(lauf.Fehler.contains(Text("Trennzeichen „;“")));
        QCOMPARE(LaufeCli({"liste", ziel}).Aus, "Eins // A\nDrei // C\n");

        // Again: every row a twin, and the file is not even written.
        const QDateTime vorher = QFileInfo(ziel).lastModified();
        // Bytes and time are both kept, because a rewrite with equal contents would show in the
        // time alone.
        const QByteArray bytes = Inhalt(ziel);
        const TLauf wieder = LaufeCli({"import", "csv", Csv(), ziel});
        QCOMPARE(wieder.Code, 0);
        QVERIFY(wieder.Aus.startsWith("doppelt: Eins // A\n"));
        // The rejected row never entered the collection, so it is rejected again and does not
        // become a twin: 0 + 2 + 1 makes the three rows of the file.
        QVERIFY(wieder.Aus.endsWith("0 neu, 2 doppelt, 1 abgelehnt\n"));
        QCOMPARE(Inhalt(ziel), bytes);
        QCOMPARE(QFileInfo(ziel).lastModified(), vorher);
    }

    // The preview prints the same and writes nothing, not even a new file.
    void Vorschau()
    {
        const QString ziel = Pfad("vorschau.CDs");
        QFile::remove(ziel);
        const TLauf lauf = LaufeCli({"import", "csv", Csv(), ziel, "--vorschau"});
        QCOMPARE(lauf.Code, 0);
        QVERIFY(lauf.Aus.endsWith("2 neu, 0 doppelt, 1 abgelehnt\n"));
        QVERIFY(!QFileInfo::exists(ziel));

        // The second half of the check: now the collection exists, and the preview must leave its
        // bytes alone although two rows would be new.
        QCOMPARE(LaufeCli({"neu", ziel}).Code, 0);
        const QByteArray leer = Inhalt(ziel);
        QCOMPARE(LaufeCli({"import", "csv", Csv(), ziel, "--vorschau"}).Code, 0);
        QCOMPARE(Inhalt(ziel), leer);
    }

    // Nothing new, the collection missing: an empty one is made.
    void LeereSammlungGemacht()
    {
        const QString ziel = Pfad("leer.CDs");
        QFile::remove(ziel);
        // The only row has the unknown kind DVD. A rejected row is no failure of the run, so the
        // code stays 0 and the target is still written.
        const TLauf lauf = LaufeCli({"import", "csv", Datei("k.csv", "Titel,Art\nX,DVD\n"), ziel});
        QCOMPARE(lauf.Code, 0);
        QCOMPARE(Inhalt(ziel).size(), 21); // the empty collection
    }

    // Code 2 with "Aufruf:" stands for arguments that are refused, code 1 for a run that fails on
    // its file. The files "a" and "b" are not made here, yet code 2 is expected: the arguments
    // have to be judged before a file is opened.
    void Fehler_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("format") << QStringList{"import", "xls", "a", "b"} << 2 << "Aufruf:";
        QTest::newRow("felder bei csv") << QStringList{"import", "csv", "a", "b", "--felder", "1"} << 2 << "Aufruf:";
        QTest::newRow("spalten bei dbf") << QStringList{"import", "dbf", "a", "b", "--spalten", "a=b"} << 2
                                         << "Aufruf:";
        QTest::newRow("zeichensatz") << QStringList{"import", "csv", "a", "b", "--zeichensatz", "latin9"} << 2
                                     << "Aufruf:";
        // One past the end: the dialog for the ASCII fields has 15 boxes, so 16 names no field.
        QTest::newRow("felder") << QStringList{"import", "ascii", "a", "b", "--felder", "16"} << 2 << "Aufruf:";
        QTest::newRow("zu wenig") << QStringList{"import", "csv", "a"} << 2 << "Aufruf:";
        // The one row whose arguments are in order; it gets as far as reading and fails there.
        QTest::newRow("fehlt") << QStringList{"import", "csv", "gibtsnicht.csv", "x.CDs"} << 1
                               << Text("gibtsnicht.csv: Die Datei kann nicht gelesen werden: Die Datei gibt es nicht.");
    }
    void Fehler()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, code);
        QFETCH(QString, meldung);
        // The rows name their files without a path, so the run is given the temporary folder,
        // where x.CDs is looked for below.
        const TLauf lauf = LaufeCli(argumente, m_ordner.path());
        QCOMPARE(lauf.Code, code);
        QVERIFY2(lauf.Fehler.contains(meldung), qPrintable(lauf.Fehler));
        QVERIFY(!QFileInfo::exists(m_ordner.filePath("x.CDs")));
    }

    // A file that cannot be read leaves the collection as it was.
    void UnlesbarAendertNichts()
    {
        const QString ziel = Pfad("bleibt.CDs");
        // Two media go in first, so that the failed import has something it could damage.
        QCOMPARE(LaufeCli({"import", "csv", Csv(), ziel}).Code, 0);
        const QByteArray vorher = Inhalt(ziel);
        // The quotation mark before "offen" is never closed, so the field runs on to the end of
        // the file and the reading fails.
        const TLauf lauf = LaufeCli({"import", "csv", Datei("kaputt.csv", "Titel\n\"offen\n"), ziel});
        QCOMPARE(lauf.Code, 1);
        QVERIFY(lauf.Fehler.contains(Text("Ein Feld in Anführungszeichen endet nicht.")));
        QCOMPARE(Inhalt(ziel), vorher);
    }

    // With 16379 of 16380 places taken, one of the two new media would still fit. The import takes
    // all or nothing: 16379 + 2 = 16381 is too many, so neither goes in and the file keeps its
    // bytes.
    void Grenze()
    {
        TCDSammlung voll;
        std::vector<std::unique_ptr<TCD>> medien;
        for (int i = 0; i < MaxCollectionSize - 1; ++i)
            medien.push_back(std::make_unique<TCD>(3, 1, "Nr " + std::to_string(i), "", 0, 0, 1, 0, "", 0, false, ""));
        QCOMPARE(voll.FuegeAlleEin(medien), TEinfuegen::Eingefuegt);
        const QString ziel = Pfad("voll.CDs");
        QCOMPARE(SpeichereSammlung(ziel.toStdString(), voll), TSpeicherErgebnis::Ok);
        const QByteArray vorher = Inhalt(ziel);
        const TLauf lauf = LaufeCli({"import", "csv", Csv(), ziel});
        QCOMPARE(lauf.Code, 1);
        // Rows and counts are printed although the import is then refused; the refusal itself
        // shows in the code and in Fehler.
        QVERIFY(lauf.Aus.endsWith("2 neu, 0 doppelt, 1 abgelehnt\n"));
        QVERIFY(lauf.Fehler.contains(Text("Eine Sammlung nimmt höchstens 16380 CDs auf: Sie hat 16379, der Import "
                                          "brächte 2 neue dazu. Es wurde nichts importiert.")));
        QCOMPARE(Inhalt(ziel), vorher);
        // The preview says so too, and ends well: the file was read.
        QCOMPARE(LaufeCli({"import", "csv", Csv(), ziel, "--vorschau"}).Code, 0);
    }

    // Discogs' label, catalogue number, year, rating and grades go to the
    // details beside the collection.
    void Angaben()
    {
        const QString ziel = Pfad("discogs.CDs");
        QFile::remove(ziel);
        QCOMPARE(LaufeCli({"import", "discogs", QStringLiteral(VARELTO_TESTDATEN "/discogs.csv"), ziel}).Code, 0);
        QVERIFY(QFileInfo::exists(ziel + ".details"));
        // The third line of the list, counted from 0 as 2; "details" is asked with the same number
        // below.
        QCOMPARE(LaufeCli({"liste", ziel}).Aus.split('\n').at(2), "Kalte Sterne // Nordlicht");
        const QString details = LaufeCli({"details", ziel, "2"}).Aus;
        for (const char *zeile : {"Jahr: 1983", "Label: Hafenvinyl", "Katalognummer: HVR 001", "Bewertung: 4",
                 "Zustand Medium: NM", "Zustand Hülle: VG+"})
            QVERIFY2(details.contains(Text(zeile)), qPrintable(details));
    }

    // export dbf/ascii, then import into an empty collection: the file
    // "speichern" writes of the original, byte for byte.
    void Rundreise_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("optionen");
        QTest::newRow("dbf") << "dbf" << QStringList{};
        QTest::newRow("ascii") << "ascii" << QStringList{};
        // Delimiter and enclosing character go to the export and to the import alike; with
        // different ones the import could not split what the export wrote.
        QTest::newRow("ascii trenner") << "ascii" << QStringList{"--trenner", ";", "--umrandung", "'"};
        QTest::newRow("json") << "json" << QStringList{};
    }
    void Rundreise()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, optionen);
        const QString original = Pfad("original.CDs");
        QCOMPARE(SpeichereSammlung(original.toStdString(), *zufall::Sammlung(21, 60)), TSpeicherErgebnis::Ok);
        const QString gespeichert = Pfad("gespeichert.CDs");
        // The reference is the file "speichern" writes, not the original, so the comparison at the
        // end is between two files the program wrote itself.
        QCOMPARE(LaufeCli({"speichern", original, gespeichert}).Code, 0);
        const QString export_ = Pfad("export");
        QCOMPARE(
            LaufeCli(QStringList{"export", format, original, export_} + (format == "json" ? QStringList{} : optionen))
                .Code,
            0);
        const QString neu = Pfad("zurueck.CDs");
        QFile::remove(neu);
        const TLauf lauf = LaufeCli(QStringList{"import", format, export_, neu} + optionen);
        QCOMPARE(lauf.Code, 0);
        // All 60 must count as new: a twin or a rejected row would mean that the export lost or
        // changed something on the way.
        QVERIFY(lauf.Aus.endsWith("60 neu, 0 doppelt, 0 abgelehnt\n"));
        QCOMPARE(Inhalt(neu), Inhalt(gespeichert));
    }
};

// No widgets are needed here, as the program under test runs in a process of its own; a
// QCoreApplication is enough.
QTEST_GUILESS_MAIN(TstImportCli)
#include "tst_importcli.moc"
