/*
 * Compares what the ASCII writer puts into a file, byte by byte, and what the reader makes of
 * given bytes. The enclosing text, the separator and the one output channel are shared by the
 * whole process, so cleanup() resets them between tests. A writing test creates a file, sets the
 * two texts, writes fields and record ends, closes and then reads the file back. A reading test
 * lets ASC_READDATEIINHALT fill a temporary value file, which LiesWerte parses and deletes.
 */
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtTest>

#include "tests/kelvorin/kelvorintest.h"

class TestAscii : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void anfangsEinstellungen(); // first: no setting has been changed yet
    void schreiben_data();
    void schreiben();
    void kanalZustand();
    void schreibfehler();
    void vieleWerte_data();
    void vieleWerte();
    void lesen_data();
    void lesen();
    void hinUndZurueck();
    void dateiFehlt();

private:
    QString Pfad(const QString &name) const { return m_ordner.filePath(name); }
    QTemporaryDir m_ordner;
};

using Felder = QList<QByteArray>;

// Runs after each test and each data row, also after a failed one. If the test has closed its
// file, ASC_CLOSEFILE returns kv_Kanalzustand, which does not matter here.
void TestAscii::cleanup()
{
    TDatei f{};
    ASC_CLOSEFILE(&f);
    ASC_SETDATENZEICHEN("\"");
    ASC_SETTRENNZEICHEN(", ");
}

void TestAscii::anfangsEinstellungen()
{
    TDatei f{};
    const QByteArray pfad = QFile::encodeName(Pfad("anfang.asc"));
    QCOMPARE(ASC_CREATEFILE(&f, pfad.constData()), int16_t(0));
    QCOMPARE(ASC_WRITEDATA(&f, "Abc"), int16_t(0));
    QCOMPARE(ASC_WRITEDATA(&f, nullptr), int16_t(0));
    QCOMPARE(ASC_SATZENDE(&f), int16_t(0));
    QCOMPARE(ASC_CLOSEFILE(&f), int16_t(0));
    // The separator follows each field, the last one included, and a null pointer is written like
    // an empty text.
    QCOMPARE(Inhalt(Pfad("anfang.asc")), QByteArray("\"Abc\", \"\", \r\n"));
}

void TestAscii::schreiben_data()
{
    QTest::addColumn<QByteArray>("datenzeichen");
    QTest::addColumn<QByteArray>("trennzeichen");
    QTest::addColumn<Felder>("felder"); // a null entry passes no text
    QTest::addColumn<QByteArray>("datei");
    const QByteArray lang = QByteArray("0123456789").repeated(60);
    QTest::newRow("600 characters whole")
        << QByteArray("\"") << QByteArray(", ") << Felder{lang} << "\"" + lang + "\", \r\n";
    // Without an enclosing text an empty field leaves only its separator, hence the two semicolons
    // at the end.
    QTest::newRow("semicolon, no enclosing")
        << QByteArray("") << QByteArray(";") << Felder{"a", "b", ""} << QByteArray("a;b;;\r\n");
    // The second field is a single quote and becomes four: one opens, two stand for the character
    // and one closes.
    QTest::newRow("enclosing inside a field is doubled")
        << QByteArray("\"") << QByteArray(",") << Felder{"sagt \"ja\"", "\""}
        << QByteArray("\"sagt \"\"ja\"\"\",\"\"\"\",\r\n");
    // Both typographic quotes turn into plain ones before the doubling, so each of them ends up as
    // two.
    QTest::newRow("low quote becomes a doubled quote") << QByteArray("\"") << QByteArray(",")
                                                       << Felder{"\x84"
                                                                 "ja\x93"}
                                                       << QByteArray("\"\"\"ja\"\"\",\r\n");
    QTest::newRow("longer enclosing is not doubled")
        << QByteArray("##") << QByteArray(",") << Felder{"a#b##c"} << QByteArray("##a#b##c##,\r\n");
    // \xE4 and \xDF have a place in the OEM code page, \x80 becomes its nearest letter and \x99 a
    // question mark. The expected literal is split because E would be read as a further hex digit
    // of \x84.
    QTest::newRow("OEM, one byte each") << QByteArray("'") << QByteArray("\t") << Felder{"\xE4\x80\x99\xDF"}
                                        << QByteArray("'\x84"
                                                      "E?\xE1'\t\r\n");
    // Nothing stands between the enclosing texts, so they meet: 2 * 255 = 510.
    QTest::newRow("long settings") << QByteArray(255, 'q') << QByteArray(255, 't') << Felder{QByteArray()}
                                   << QByteArray(510, 'q') + QByteArray(255, 't') + "\r\n";
}

void TestAscii::schreiben()
{
    QFETCH(QByteArray, datenzeichen);
    QFETCH(QByteArray, trennzeichen);
    QFETCH(Felder, felder);
    QFETCH(QByteArray, datei);

    TDatei f{};
    QCOMPARE(ASC_CREATEFILE(&f, QFile::encodeName(Pfad("schreiben.asc")).constData()), int16_t(0));
    // Set after the file was created: the settings apply to the next field and are not fixed when
    // the file is opened.
    ASC_SETDATENZEICHEN(datenzeichen.constData());
    ASC_SETTRENNZEICHEN(trennzeichen.constData());
    // Only a null entry passes nullptr; the empty text of the semicolon row is not null and passes
    // a pointer to "".
    for (const QByteArray &feld : felder)
        QCOMPARE(ASC_WRITEDATA(&f, feld.isNull() ? nullptr : feld.constData()), int16_t(0));
    QCOMPARE(ASC_SATZENDE(&f), int16_t(0));
    QCOMPARE(ASC_CLOSEFILE(&f), int16_t(0));
    QCOMPARE(Inhalt(Pfad("schreiben.asc")), datei);
}

void TestAscii::kanalZustand()
{
    TDatei f{};
    // With no file open, each call reports the state of the channel instead of writing.
    QCOMPARE(ASC_SATZENDE(&f), int16_t(kv_Kanalzustand));
    QCOMPARE(ASC_WRITEDATA(&f, "x"), int16_t(kv_Kanalzustand));
    QCOMPARE(ASC_CLOSEFILE(&f), int16_t(kv_Kanalzustand));
    // A dBase file holds the channel against an ASCII writer, and the other way round.
    QCOMPARE(ASC_CREATEFILE(&f, QFile::encodeName(Pfad("belegt.asc")).constData()), int16_t(0));
    TDatei g{};
    // The channel is taken although g is another TDatei, so it is not tied to the variable of the
    // caller.
    QCOMPARE(DB_CREATEFILE(&g, QFile::encodeName(Pfad("belegt.dbf")).constData()), int16_t(kv_Kanalzustand));
    QCOMPARE(ASC_CLOSEFILE(&f), int16_t(0));
    QCOMPARE(Inhalt(Pfad("belegt.asc")), QByteArray()); // no end mark
    // A failed creation must not keep the channel: closing finds nothing open, and the next
    // creation succeeds.
    QVERIFY(ASC_CREATEFILE(&f, QFile::encodeName(Pfad("fehlt/x.asc")).constData()) > 0);
    QVERIFY(ASC_CLOSEFILE(&f) != 0);
    QCOMPARE(ASC_CREATEFILE(&f, QFile::encodeName(Pfad("frei.asc")).constData()), int16_t(0));
    QCOMPARE(ASC_CLOSEFILE(&f), int16_t(0));
}

void TestAscii::schreibfehler()
{
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("needs /dev/full");
    TDatei f{};
    QCOMPARE(ASC_CREATEFILE(&f, "/dev/full"), int16_t(0));
    const QByteArray feld(9000, 'x');
    // The first field makes 9000 + 2 + 2 = 9004 bytes and fits into the 10000-byte block, so
    // nothing reaches the device yet. The second one fills the block, and the write to /dev/full
    // fails. Closing reports the error again.
    QCOMPARE(ASC_WRITEDATA(&f, feld.constData()), int16_t(0));
    QCOMPARE(ASC_WRITEDATA(&f, feld.constData()), int16_t(kv_Schreibfehler));
    QCOMPARE(ASC_CLOSEFILE(&f), int16_t(kv_Schreibfehler));
}

// Thousands of values of every length, so that values end, start and are cut
// at every place of the 10000-byte blocks; the file is what the rule gives.
void TestAscii::vieleWerte_data()
{
    QTest::addColumn<QByteArray>("datenzeichen");
    QTest::addColumn<QByteArray>("trennzeichen");
    QTest::newRow("quote, comma") << QByteArray("\"") << QByteArray(", ");
    QTest::newRow("apostrophe, tab") << QByteArray("'") << QByteArray("\t");
    QTest::newRow("long separator") << QByteArray("\"") << QByteArray(40, ';');
    QTest::newRow("two-character enclosing") << QByteArray("\"\"") << QByteArray(",");
    QTest::newRow("no enclosing") << QByteArray("") << QByteArray(",");
}

void TestAscii::vieleWerte()
{
    QFETCH(QByteArray, datenzeichen);
    QFETCH(QByteArray, trennzeichen);
    // \xE4 is 0x84 in CP850, \x80 has the nearest "E".
    const QByteArray zeichen = QByteArray("ab \"'") + "\xE4\x80";
    const auto oem = [](char c) { return c == '\xE4' ? '\x84' : c == '\x80' ? 'E' : c; };
    // An enclosing text of two characters or none is never doubled inside a value.
    const bool verdoppelt = datenzeichen.size() == 1;
    // The fixed seed gives the same values in each run, so a failure can be repeated.
    QRandomGenerator zufall(16);
    TDatei f{};
    QCOMPARE(ASC_CREATEFILE(&f, QFile::encodeName(Pfad("viele.asc")).constData()), int16_t(0));
    ASC_SETDATENZEICHEN(datenzeichen.constData());
    ASC_SETTRENNZEICHEN(trennzeichen.constData());
    QByteArray erwartet;
    for (int i = 0; i < 6000; ++i) {
        const int art = zufall.bounded(20);
        // Of 20 kinds, three give lengths up to 4999 and the others up to 11. Kind 0 at each tenth
        // value gives 10001, one more than the writer takes.
        const int laenge = art == 0 && i % 10 == 0 ? 10001 : art < 3 ? zufall.bounded(5000) : zufall.bounded(12);
        QByteArray wert(laenge, 'x');
        for (char &c : wert)
            c = zeichen[zufall.bounded(zeichen.size())];
        QCOMPARE(ASC_WRITEDATA(&f, wert.constData()), int16_t(0));
        QByteArray text;
        text.reserve(2 * wert.size());
        // The cut counts characters of the value before doubling, so the text in the file can be
        // up to twice as long.
        for (const char c : wert.left(10000)) { // a longer value is cut
            text += oem(c);
            // Compared after the conversion, as the writer does it. The size check comes first, so
            // datenzeichen[0] is not read when the text is empty.
            if (verdoppelt && oem(c) == datenzeichen[0])
                text += oem(c);
        }
        erwartet += datenzeichen + text + datenzeichen + trennzeichen;
        if (zufall.bounded(8) == 0) {
            QCOMPARE(ASC_SATZENDE(&f), int16_t(0));
            erwartet += "\r\n";
        }
    }
    QCOMPARE(ASC_CLOSEFILE(&f), int16_t(0));
    const QByteArray datei = Inhalt(Pfad("viele.asc"));
    // Makes sure that more than ten blocks were written, since the test is about their borders.
    QVERIFY(datei.size() > 100000);
    QVERIFY(datei == erwartet); // QCOMPARE would print megabytes
}

void TestAscii::lesen_data()
{
    QTest::addColumn<QByteArray>("datenzeichen");
    QTest::addColumn<QByteArray>("trennzeichen");
    QTest::addColumn<int>("felderJeZeile");
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QVector<Wert>>("werte");

    const QByteArray q = "\"", k = ", ";
    // Columns count from 0 and start again after three values; the line break between the records
    // is skipped.
    QTest::newRow("columns across lines")
        << q << k << 3 << QByteArray("\"a\", \"b\", \"c\", \r\n\"d\", \"\", \"f\", \r\n")
        << QVector<Wert>{TextWert(0, "a"), TextWert(1, "b"), TextWert(2, "c"), TextWert(0, "d"), TextWert(1, ""),
               TextWert(2, "f")};
    // With two columns, c gets column 0 although its line goes on, and d gets column 1 although it
    // starts a new line.
    QTest::newRow("column count ignores lines")
        << q << k << 2 << QByteArray("\"a\", \"b\", \"c\", \r\n\"d\", \r\n")
        << QVector<Wert>{TextWert(0, "a"), TextWert(1, "b"), TextWert(0, "c"), TextWert(1, "d")};
    // A value item stores its size in one byte, and 254 characters with their NUL make 255, the
    // most it can hold.
    QTest::newRow("cut to 254") << q << k << 1 << "\"" + QByteArray(300, 'x') + "\", \r\n"
                                << QVector<Wert>{TextWert(0, QByteArray(254, 'x'))};
    QTest::newRow("doubled enclosing is one character")
        << q << k << 2 << QByteArray("\"sagt \"\"ja\"\"\", \"\"\"\", \r\n")
        << QVector<Wert>{TextWert(0, "sagt \"ja\""), TextWert(1, "\"")};
    // The opening quote and 9999 x make 10000 bytes, then comes the pair. If its first quote were
    // taken for the closing one, the rest would come out as a further value.
    QTest::newRow("doubled enclosing at the window end") << q << k << 1 << "\"" + QByteArray(9999, 'x') + "\"\"y\", "
                                                         << QVector<Wert>{TextWert(0, QByteArray(254, 'x'))};
    QTest::newRow("no closing text") << q << k << 1 << QByteArray("\"a\", \"abc")
                                     << QVector<Wert>{TextWert(0, "a"), TextWert(0, "abc")};
    QTest::newRow("no separator") << q << k << 2 << QByteArray("\"a\"x\"b\"")
                                  << QVector<Wert>{TextWert(0, "a"), TextWert(1, ""), TextWert(0, "")};
    // The value is cut, but the reader still has to find its end 12000 bytes on, or y would be
    // lost.
    QTest::newRow("closing text beyond the window")
        << q << k << 1 << "\"" + QByteArray(12000, 'x') + "\", \"y\", "
        << QVector<Wert>{TextWert(0, QByteArray(254, 'x')), TextWert(0, "y")};
    // Here a separator ends the value, and the line break before c does not become part of it.
    QTest::newRow("no enclosing text") << QByteArray() << QByteArray(";") << 2 << QByteArray("a;b;\r\nc;\r\n")
                                       << QVector<Wert>{TextWert(0, "a"), TextWert(1, "b"), TextWert(0, "c")};
    // With both texts empty only the line breaks divide the values.
    QTest::newRow("neither enclosing nor separator") << QByteArray() << QByteArray() << 1 << QByteArray("ab\r\ncd")
                                                     << QVector<Wert>{TextWert(0, "ab"), TextWert(0, "cd")};
    QTest::newRow("count 0 keeps column 0")
        << q << k << 0 << QByteArray("\"a\", \"b\", ") << QVector<Wert>{TextWert(0, "a"), TextWert(0, "b")};
    QTest::newRow("empty file") << q << k << 1 << QByteArray() << QVector<Wert>{};
}

void TestAscii::lesen()
{
    QFETCH(QByteArray, datenzeichen);
    QFETCH(QByteArray, trennzeichen);
    QFETCH(int, felderJeZeile);
    QFETCH(QByteArray, datei);
    QFETCH(QVector<Wert>, werte);

    Schreibe(Pfad("lesen.asc"), datei);
    ASC_SETDATENZEICHEN(datenzeichen.constData());
    ASC_SETTRENNZEICHEN(trennzeichen.constData());
    TDatei tmp{};
    QCOMPARE(ASC_READDATEIINHALT(&tmp, QFile::encodeName(Pfad("lesen.asc")).constData(), uint16_t(felderJeZeile)),
        int16_t(0));
    QVERIFY(QFileInfo(QString::fromLocal8Bit(tmp.Name)).fileName().startsWith("KELV"));
    QVector<Wert> gelesen;
    // Also checks the structure of the items: each length must be 5 plus the size of the value,
    // and none may reach past the end of the file.
    QVERIFY(LiesWerte(tmp, gelesen));
    QCOMPARE(gelesen, werte);
}

void TestAscii::hinUndZurueck()
{
    ASC_SETDATENZEICHEN("|");
    ASC_SETTRENNZEICHEN("; ");
    TDatei f{};
    const QByteArray pfad = QFile::encodeName(Pfad("zurueck.asc"));
    QCOMPARE(ASC_CREATEFILE(&f, pfad.constData()), int16_t(0));
    QVector<Wert> erwartet;
    for (int i = 0; i < 500; ++i) { // several blocks
        // The 0 to 39 dots change the record length, so the block borders fall at different places
        // within the fields.
        const QByteArray titel = "K\xF6nig " + QByteArray::number(i) + QByteArray(i % 40, '.');
        ASC_WRITEDATA(&f, titel.constData());
        ASC_WRITEDATA(&f, QByteArray::number(i * 7).constData());
        QCOMPARE(ASC_SATZENDE(&f), int16_t(0));
        // The ö comes back as 0x94, its OEM byte: the writer converts, the reader hands the bytes
        // on as stored.
        erwartet << TextWert(0, "K\x94nig " + QByteArray::number(i) + QByteArray(i % 40, '.'))
                 << TextWert(1, QByteArray::number(i * 7));
    }
    QCOMPARE(ASC_CLOSEFILE(&f), int16_t(0));
    TDatei tmp{};
    QCOMPARE(ASC_READDATEIINHALT(&tmp, pfad.constData(), 2), int16_t(0));
    QVector<Wert> gelesen;
    QVERIFY(LiesWerte(tmp, gelesen));
    QCOMPARE(gelesen, erwartet);
}

void TestAscii::dateiFehlt()
{
    TDatei tmp{};
    QVERIFY(ASC_READDATEIINHALT(&tmp, QFile::encodeName(Pfad("fehlt.asc")).constData(), 1) > 0);
    // An empty name also means that there is nothing for the caller to read or delete.
    QCOMPARE(tmp.Name[0], '\0'); // no value file was made
    PFeldNamen liste = nullptr;
    uint16_t anzahl = 0;
    QVERIFY(DB_READFELDNAMEN(QFile::encodeName(Pfad("fehlt.dbf")).constData(), &liste, &anzahl) > 0);
    QVERIFY(!liste);
    QVERIFY(DB_READDATEIINHALT(&tmp, QFile::encodeName(Pfad("fehlt.dbf")).constData(), liste) > 0);
    QCOMPARE(tmp.Name[0], '\0');
}

QTEST_GUILESS_MAIN(TestAscii)
#include "tst_ascii.moc"
