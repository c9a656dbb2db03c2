// The files the export writes, read back byte by byte and through shapelib.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <shapefil.h>

#include "export/exportieren.h"
#include "tests/export/beispielsammlung.h"
#include "tests/support/dateiinhalt.h"

namespace {

// Felder holds field numbers counted from 1, while the flags count from 0: {1, 6} sets flags 0 and
// 5. The numbers must lie between 1 and AnzahlExportFelder, since nothing is checked here.
// Enclosing text and separator keep the defaults of TExportAuswahl.
TExportAuswahl Auswahl(TExportFormat Format, const QList<int> &Felder)
{
    TExportAuswahl a;
    a.Format = Format;
    for (int i : Felder)
        a.Felder[static_cast<std::size_t>(i - 1)] = true;
    return a;
}

// Gives the numbers 1 to AnzahlExportFelder, in the counting that Auswahl expects.
QList<int> AlleFelder()
{
    QList<int> f;
    for (int i = 1; i <= AnzahlExportFelder; ++i)
        f << i;
    return f;
}

// Reads two bytes, low byte first: 0x21 0x02 gives 0x0221, which is 545. Without the casts a byte
// from 0x80 up could turn negative as a char and spoil the upper bits. Stelle + 1 must still lie
// inside D.
unsigned Wort(const QByteArray &D, int Stelle)
{
    return static_cast<unsigned char>(D[Stelle]) | static_cast<unsigned char>(D[Stelle + 1]) << 8;
}

// Holds an open dBase file for the length of a scope. A failing QCOMPARE returns from the test
// function at once, and the destructor closes the file on that way out too. H is null if the file
// could not be opened, so the tests check it before the first read.
struct TDbf
{
    explicit TDbf(const QString &Pfad) : H(DBFOpen(QFile::encodeName(Pfad).constData(), "rb")) {}
    ~TDbf()
    {
        if (H)
            DBFClose(H);
    }
    // A copy would close the same handle a second time.
    TDbf(const TDbf &) = delete;
    TDbf &operator=(const TDbf &) = delete;
    DBFHandle H;
};

// dbaseWerte expects the first 254 bytes of this text, the width of the dBase column; asciiZeilen
// expects all of it.
const QByteArray Kommentar = QByteArray::fromStdString(beispiel::LangerKommentar());

// Texts that break a record when the enclosing text is not escaped.
const QByteArray ZitatTitel = "\"Zitat\", mit Komma";
const QByteArray SemikolonInterpret = "Band; \"live\"";
const QByteArray ZitatLied = "\"";

// Builds one medium with one title, so an export with all fields has two records: the medium
// first, then the title. sonderzeichenFremdGelesen relies on that order.
std::unique_ptr<TCDSammlung> ZitatSammlung()
{
    auto sammlung = std::make_unique<TCDSammlung>(1, 1);
    auto cd = std::make_unique<TCD>(
        3, 1, ZitatTitel.toStdString(), SemikolonInterpret.toStdString(), 0, 0, 40, 0, "a,b", 0, false, "");
    // The second text already holds a doubled quote. It has to come back with both, so a writer
    // that doubles quotes must make four of them; left as it is, a CSV reader would return x"y.
    auto lied = std::make_unique<TLied>(ZitatLied.toStdString(), "x\"\"y", 2, 0, 1, "");
    cd->AddLied(lied);
    sammlung->Insert(cd);
    return sammlung;
}

} // namespace

// Each test exports into m_ordner and then examines the resulting file. Exportiere answers 0 for
// success and another value for failure.
class TstExportDatei : public QObject
{
    Q_OBJECT

private slots:
    void dbaseKopf_data();
    void dbaseKopf();
    void dbaseWerte();
    void asciiZeilen_data();
    void asciiZeilen();
    void ueberschreibt_data();
    void ueberschreibt();
    void schreibfehler_data();
    void schreibfehler();
    void sonderzeichenFremdGelesen();

private:
    // Shared by all tests of the object, so files stay between data rows: the second row of
    // dbaseKopf writes over the kopf.DBF of the first.
    QTemporaryDir m_ordner;
};

// The parts of a description are separated by one blank, because dbaseKopf cuts the length out as
// the third part and builds the same text from what shapelib reports.
void TstExportDatei::dbaseKopf_data()
{
    QTest::addColumn<QList<int>>("felder");
    QTest::addColumn<QStringList>("beschreibung"); // name, letter, length
    QTest::addColumn<int>("saetze");
    QTest::addColumn<QString>("istTitel"); // the IST_TITEL column, record by record

    // The sample has two media and three titles, and the titles follow their medium: F for the
    // first medium, T for its three titles, F for the second medium.
    QTest::newRow("alle Felder") << AlleFelder()
                                 << QStringList{"TYP N 10", "CDZAHL N 10", "CDTITEL C 100", "CDINTERPRE C 100",
                                        "BANDLAENGE C 10", "SPIELDAUER C 10", "QUELLE C 100", "NOISE_RED C 10",
                                        "GEMISCHT L 1", "KOMMENTAR C 254", "LIEDTITEL C 100", "LIEDINTERP C 100",
                                        "DAUER C 10", "POSITION N 10", "LIED_KOMME C 254", "IST_TITEL L 1"}
                                 << 5 << "FTTTF";
    // With no title field chosen, the titles get no records and the IST_TITEL column is left out,
    // so two records remain.
    QTest::newRow("nur CD-Felder") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                   << QStringList{"TYP N 10", "CDZAHL N 10", "CDTITEL C 100", "CDINTERPRE C 100",
                                          "BANDLAENGE C 10", "SPIELDAUER C 10", "QUELLE C 100", "NOISE_RED C 10",
                                          "GEMISCHT L 1", "KOMMENTAR C 254"}
                                   << 2 << QString();
    // A single title field is enough to bring in the title records and the IST_TITEL column. The
    // media keep their records too, hence five.
    QTest::newRow("ein Titelfeld") << QList<int>{15} << QStringList{"LIED_KOMME C 254", "IST_TITEL L 1"} << 5
                                   << "FTTTF";
    // Without fields there is still one record per medium, made of the deletion mark alone: a
    // header of 33 bytes, two records of 1 byte and the end mark, 36 bytes in all.
    QTest::newRow("kein Feld") << QList<int>{} << QStringList{} << 2 << QString();
}

// Checks the file twice: first the raw header bytes at their fixed places, then the same facts as
// shapelib reports them. A header that is wrong but tolerated by the library still fails in the
// first half.
void TstExportDatei::dbaseKopf()
{
    QFETCH(QList<int>, felder);
    QFETCH(QStringList, beschreibung);
    QFETCH(int, saetze);
    QFETCH(QString, istTitel);

    const QString pfad = m_ordner.filePath("kopf.DBF");
    QCOMPARE(Exportiere(*beispiel::Sammlung(), Auswahl(TExportFormat::DBase, felder), pfad.toStdString()), 0);

    const QByteArray d = Inhalt(pfad);
    // 32 bytes of file header, 32 for each field and one closing byte. All 16 fields give 32 * 16
    // + 33 = 545.
    const int kopf = 32 * beschreibung.size() + 33;
    // Starts at 1 for the deletion mark in front of each record. For field 15 alone the sum is 1 +
    // 254 + 1 = 256.
    int satzlaenge = 1;
    for (const QString &b : beschreibung)
        satzlaenge += b.section(' ', 2).toInt();
    QVERIFY(d.size() > 32);
    QCOMPARE(d[0], '\x03');
    // The record count takes four bytes, low byte first, and is put together from two words.
    QCOMPARE(static_cast<int>(Wort(d, 4) | Wort(d, 6) << 16), saetze);
    QCOMPARE(static_cast<int>(Wort(d, 8)), kopf);
    QCOMPARE(static_cast<int>(Wort(d, 10)), satzlaenge);
    QCOMPARE(d[kopf - 1], '\x0D');
    // The last 1 is the end mark 0x1A. With all fields this is 545 + 5 * 1081 + 1 = 5951 bytes.
    QCOMPARE(d.size(), kopf + saetze * satzlaenge + 1);
    QCOMPARE(d.back(), '\x1A');

    TDbf dbf(pfad);
    QVERIFY(dbf.H);
    QCOMPARE(DBFGetRecordCount(dbf.H), saetze);
    QStringList gelesen;
    for (int i = 0; i < DBFGetFieldCount(dbf.H); ++i) {
        // shapelib copies a name of up to 11 characters and a closing NUL into this buffer, so it
        // must not be shorter than 12.
        char name[12] = {};
        int laenge = 0;
        DBFGetFieldInfo(dbf.H, i, name, &laenge, nullptr);
        // The native type is the letter stored in the field's header entry, so N, C and L are
        // compared as written and not as shapelib's own type classes.
        gelesen << QString("%1 %2 %3").arg(name).arg(QChar(DBFGetNativeFieldType(dbf.H, i))).arg(laenge);
    }
    QCOMPARE(gelesen, beschreibung);

    // The index is -1 if there is no such column, which must be the case exactly when the row
    // expects no kinds.
    const int feld = DBFGetFieldIndex(dbf.H, "IST_TITEL");
    QCOMPARE(feld >= 0, !istTitel.isEmpty());
    QString arten;
    // Without the column the loop does not run, and arten stays empty like the expected text.
    for (int s = 0; feld >= 0 && s < saetze; ++s)
        arten += DBFReadStringAttribute(dbf.H, s, feld);
    QCOMPARE(arten, istTitel);
}

// Compares the contents of all records, field by field in column order. Media leave the title
// columns blank or 0, and titles do the same with the media columns.
void TstExportDatei::dbaseWerte()
{
    const QString pfad = m_ordner.filePath("werte.DBF");
    QCOMPARE(Exportiere(*beispiel::Sammlung(), TExportAuswahl::Alle(TExportFormat::DBase), pfad.toStdString()), 0);

    // shapelib hands back the stored bytes without their padding blanks;
    // texts are in code page 850 (0x84 is the "ä").
    const QList<QList<QByteArray>> erwartet = {
        {"4", "2", "Alpha", "Erster \x84", "90:00", "5:04", "Laden", "DOLBY C", "F", Kommentar.left(254), "", "", "",
            "0", "", "F"},
        {"0", "0", "", "", "", "", "", "", "F", "", "Eins", "S\x84nger", "1:05", "1", "erstes", "T"},
        {"0", "0", "", "", "", "", "", "", "F", "", "Zwei", "S\x84nger", "3:00", "2", "", "T"},
        {"0", "0", "", "", "", "", "", "", "F", "", "Drei", "S\x84nger", "0:59", "7", "", "T"},
        // kind 3: the tape length is its playing time, whatever the file held
        {"3", "1", "Beta", "Zweiter", "45:00", "45:00", "Radio", "DOLBY B", "T", "", "", "", "", "0", "", "F"},
    };
    TDbf dbf(pfad);
    QVERIFY(dbf.H);
    QCOMPARE(DBFGetRecordCount(dbf.H), erwartet.size());
    for (int s = 0; s < erwartet.size(); ++s) {
        QList<QByteArray> satz;
        // Numbers and logical values are read as text as well, so blanks or a missing 0 would
        // show. The returned pointer refers to a buffer that shapelib reuses, so the bytes are
        // copied before the next read.
        for (int f = 0; f < DBFGetFieldCount(dbf.H); ++f)
            satz << QByteArray(DBFReadStringAttribute(dbf.H, s, f));
        QCOMPARE(satz, erwartet[s]);
    }
}

// The expected value is the whole file, line ends included. A separator follows the last field of
// a line too.
void TstExportDatei::asciiZeilen_data()
{
    QTest::addColumn<QList<int>>("felder");
    QTest::addColumn<QByteArray>("umrandung");
    QTest::addColumn<QByteArray>("trenner");
    QTest::addColumn<QByteArray>("erwartet");

    // Ten empty fields. A title line starts with "0","0", so mid(6) drops the first two, three
    // characters each, and leaves the eight empty media fields that follow.
    const QByteArray leer = R"("","","","","","","","","","",)";
    // Raw strings do not translate escapes, which is why 0x84 and the line ends stand in ordinary
    // literals between them. Unlike in the dBase file, the field for mixed media is a text here,
    // and it is empty for titles.
    QTest::newRow("alle Felder")
        << AlleFelder() << QByteArray("\"") << QByteArray(",")
        << QByteArray(R"("4","2","Alpha","Erster )"
                      "\x84"
                      R"(","90:00","5:04","Laden","DOLBY C","nicht gemischt",")"
               + Kommentar
               + R"(","","","","0","","CD",)"
                 "\r\n"
                 R"("0","0",)"
               + leer.mid(6)
               + R"("Eins","S)"
                 "\x84"
                 R"(nger","1:05","1","erstes","Titel",)"
                 "\r\n"
                 R"("0","0",)"
               + leer.mid(6)
               + R"("Zwei","S)"
                 "\x84"
                 R"(nger","3:00","2","","Titel",)"
                 "\r\n"
                 R"("0","0",)"
               + leer.mid(6)
               + R"("Drei","S)"
                 "\x84"
                 R"(nger","0:59","7","","Titel",)"
                 "\r\n"
                 R"("3","1","Beta","Zweiter","45:00","45:00","Radio","DOLBY B","gemischt","","","","","0","","CD",)"
                 "\r\n");
    // Media fields alone: no title lines, and no closing field that names the kind.
    QTest::newRow("nur CD-Felder") << QList<int>{1, 6} << QByteArray("\"") << QByteArray(",")
                                   << QByteArray("\"4\",\"5:04\",\r\n\"3\",\"45:00\",\r\n");
    // A title field brings the closing kind, CD or Titel. For a medium the duration itself is
    // empty but still enclosed. The separator here has three characters.
    QTest::newRow("nur Dauer") << QList<int>{13} << QByteArray("'") << QByteArray(" | ")
                               << QByteArray("'' | 'CD' | \r\n'1:05' | 'Titel' | \r\n'3:00' | 'Titel' | \r\n"
                                             "'0:59' | 'Titel' | \r\n'' | 'CD' | \r\n");
    // With an empty enclosing text, an empty field leaves nothing but its separator, so title
    // lines begin with a semicolon.
    QTest::newRow("ohne Umrandung, Semikolon")
        << QList<int>{3, 14} << QByteArray() << QByteArray(";")
        << QByteArray("Alpha;0;CD;\r\n;1;Titel;\r\n;2;Titel;\r\n;7;Titel;\r\nBeta;0;CD;\r\n");
    // No field chosen gives one empty line for each of the two media.
    QTest::newRow("kein Feld") << QList<int>{} << QByteArray("\"") << QByteArray(",") << QByteArray("\r\n\r\n");
}

// Sets enclosing text and separator from the row in place of the defaults and compares the
// complete file, so a surplus byte at the end fails as well.
void TstExportDatei::asciiZeilen()
{
    QFETCH(QList<int>, felder);
    QFETCH(QByteArray, umrandung);
    QFETCH(QByteArray, trenner);
    QFETCH(QByteArray, erwartet);

    TExportAuswahl a = Auswahl(TExportFormat::Ascii, felder);
    a.Umrandung = umrandung.toStdString();
    a.Trenner = trenner.toStdString();
    const QString pfad = m_ordner.filePath("zeilen.ASC");
    QCOMPARE(Exportiere(*beispiel::Sammlung(), a, pfad.toStdString()), 0);
    QCOMPARE(Inhalt(pfad), erwartet);
}

void TstExportDatei::ueberschreibt_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("dBase") << static_cast<int>(TExportFormat::DBase);
    QTest::newRow("ASCII") << static_cast<int>(TExportFormat::Ascii);
}

void TstExportDatei::ueberschreibt()
{
    QFETCH(int, format);
    const QString pfad = m_ordner.filePath("alt.dat");
    {
        // The inner block closes the old file, and so writes it out, before the export opens the
        // same path.
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write(QByteArray(100000, 'x'));
    }
    // Field 1 gives a far shorter file than the old 100000 bytes: in dBase 65 + 2 * 11 + 1 = 88.
    // If the file were not cut off first, the rest of the old content would remain behind it. The
    // new content has no x of its own.
    QCOMPARE(Exportiere(*beispiel::Sammlung(), Auswahl(TExportFormat(format), {1}), pfad.toStdString()), 0);
    QVERIFY(!Inhalt(pfad).contains('x'));
}

void TstExportDatei::schreibfehler_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("pfad");
    // Each format gets the same three bad targets, relative to m_ordner: a missing folder, a plain
    // file used as a folder, and the folder itself.
    for (auto [name, f] : {std::pair{"dBase", TExportFormat::DBase}, std::pair{"ASCII", TExportFormat::Ascii}}) {
        QTest::addRow("%s, Ordner fehlt", name) << static_cast<int>(f) << "fehlt/x.DAT";
        QTest::addRow("%s, Ordner ist eine Datei", name) << static_cast<int>(f) << "datei/x.DAT";
        QTest::addRow("%s, Ziel ist ein Ordner", name) << static_cast<int>(f) << ".";
    }
}

void TstExportDatei::schreibfehler()
{
    QFETCH(int, format);
    QFETCH(QString, pfad);
    // Creates the empty file that stands in the way of "datei/x.DAT".
    QFile datei(m_ordner.filePath("datei"));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();

    const auto sammlung = beispiel::Sammlung();
    const TExportAuswahl a = TExportAuswahl::Alle(TExportFormat(format));
    QVERIFY(Exportiere(*sammlung, a, m_ordner.filePath(pfad).toStdString()) != 0);
    // The failed export left the library free for the next one.
    QCOMPARE(Exportiere(*sammlung, a, m_ordner.filePath("danach").toStdString()), 0);
}

void TstExportDatei::sonderzeichenFremdGelesen()
{
    // Titles holding the enclosing text, the separator and a semicolon come
    // back whole through readers that are not ours.
    const auto sammlung = ZitatSammlung();
    // In column order these are CDTITEL, CDINTERPRE and QUELLE, at index 2, 3 and 6 counted from
    // 0; the title's two texts are LIEDTITEL and LIEDINTERP at 10 and 11.
    const QList<QByteArray> cd = {ZitatTitel, SemikolonInterpret, "a,b"};
    const QList<QByteArray> lied = {ZitatLied, "x\"\"y"};

    const QString dbf = m_ordner.filePath("zitat.DBF");
    QCOMPARE(Exportiere(*sammlung, TExportAuswahl::Alle(TExportFormat::DBase), dbf.toStdString()), 0);
    TDbf d(dbf);
    QVERIFY(d.H);
    QCOMPARE(DBFGetRecordCount(d.H), 2);
    QCOMPARE(QList<QByteArray>({DBFReadStringAttribute(d.H, 0, 2), DBFReadStringAttribute(d.H, 0, 3),
                 DBFReadStringAttribute(d.H, 0, 6)}),
        cd);
    QCOMPARE(QList<QByteArray>({DBFReadStringAttribute(d.H, 1, 10), DBFReadStringAttribute(d.H, 1, 11)}), lied);

    // Looked up after the dBase half, so that part is tested on a machine without Python too.
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    const QString asc = m_ordner.filePath("zitat.ASC");
    QCOMPARE(Exportiere(*sammlung, Auswahl(TExportFormat::Ascii, AlleFelder()), asc.toStdString()), 0);
    QProcess p;
    // newline='' leaves the line ends to the csv module, and latin-1 turns every byte into one
    // character, so no byte can fail to decode. JSON carries the fields back without a second set
    // of quoting rules to take apart here.
    p.start(python,
        {"-c",
            "import csv, json, sys\n"
            "with open(sys.argv[1], newline='', encoding='latin-1') as f:\n"
            "    print(json.dumps(list(csv.reader(f))))\n",
            asc});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QJsonArray zeilen = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    QCOMPARE(zeilen.size(), 2);
    // toLatin1 undoes the reader's latin-1 decoding and gives the bytes of the file again.
    const auto feld = [&](int z, int f) { return zeilen[z].toArray()[f].toString().toLatin1(); };
    // Every field is followed by the separator: the reader sees one empty field more.
    QCOMPARE(zeilen[0].toArray().size(), DBFGetFieldCount(d.H) + 1);
    QCOMPARE(QList<QByteArray>({feld(0, 2), feld(0, 3), feld(0, 6)}), cd);
    QCOMPARE(QList<QByteArray>({feld(1, 10), feld(1, 11)}), lied);
}

// No window is needed: a QCoreApplication is enough for QProcess, and the test runs without a
// display.
QTEST_GUILESS_MAIN(TstExportDatei)
#include "tst_exportdatei.moc"
