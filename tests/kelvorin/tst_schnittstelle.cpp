/*
 * Checks the built library from outside: the symbols it exports, the numbers its definition file
 * gives them, and calls made from C. The first two tests compare what they find with the one table
 * Ordinale, so a new export has to be entered there as well as in the definition file.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "tests/kelvorin/kelvorintest.h"

// C linkage keeps the names unmangled, so that functions compiled as C can be linked here.
extern "C" int KelvorinAusC(const char *pfad);
extern "C" int SchriftAusC(void);

namespace {

// The program binds the library by these numbers.
const QMap<int, QString> Ordinale{{1, "SELECTTHERIGHTFONT"}, {2, "DB_ADDFELDNAME"}, {3, "DB_RELEASEFELDNAMEN"},
    {4, "DB_ADDDATENSATZ"}, {5, "DB_CREATEFILE"}, {6, "DB_CREATEHEADER"}, {7, "DB_SATZANFANG"}, {8, "DB_WRITEDATA"},
    {9, "DB_CLOSEFILE"}, {10, "DB_READFELDNAMEN"}, {11, "DB_READDATEIINHALT"}, {12, "ASC_CREATEFILE"},
    {13, "ASC_SETTRENNZEICHEN"}, {14, "ASC_SETDATENZEICHEN"}, {15, "ASC_WRITEDATA"}, {16, "ASC_SATZENDE"},
    {17, "ASC_CLOSEFILE"}, {18, "ASC_READDATEIINHALT"}};

} // namespace

class TestSchnittstelle : public QObject
{
    Q_OBJECT
private slots:
    void nurDieExporte();
    void ordinaleDerDefDatei();
    void ausC99();
};

void TestSchnittstelle::nurDieExporte()
{
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", KELVORIN_SO});
    // False as well when nm could not be started, so the test needs nm on the path.
    QVERIFY(nm.waitForFinished());
    QCOMPARE(nm.exitCode(), 0);
    QStringList namen;
    for (const QString &zeile : QString::fromLatin1(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        namen << zeile.split(' ', Qt::SkipEmptyParts).last();
    // Ordinale lists its names by number and nm in an order of its own, so both lists are sorted.
    // An extra export fails the comparison just as a missing one does.
    namen.sort();
    QStringList erwartet = Ordinale.values();
    erwartet.sort();
    QCOMPARE(namen, erwartet);
}

void TestSchnittstelle::ordinaleDerDefDatei()
{
    QFile def(KELVORIN_DEF);
    QVERIFY(def.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<int, QString> gelesen;
    // Takes indented lines of a name and a number: "  DB_CLOSEFILE @9" gives 9 and DB_CLOSEFILE.
    // Lines of another form are passed over.
    const QRegularExpression eintrag(R"(^\s+(\w+)\s+@(\d+)\s*$)");
    for (const QString &zeile : QString::fromLatin1(def.readAll()).split('\n')) {
        const auto treffer = eintrag.match(zeile);
        if (treffer.hasMatch())
            gelesen.insert(treffer.captured(2).toInt(), treffer.captured(1));
    }
    QCOMPARE(gelesen, Ordinale);
}

void TestSchnittstelle::ausC99()
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("c.dbf");
    QCOMPARE(KelvorinAusC(QFile::encodeName(pfad).constData()), 0);
    // In the dBASE format 32 bytes of header, 32 for one field and 1 end mark make 65; the record
    // and the end-of-file byte 0x1A follow.
    QCOMPARE(Inhalt(pfad).mid(65), QByteArray("   7\x1A"));
    // Ten blanks of a font 10 wide per blank fit 50 units at height 5.
    QCOMPARE(SchriftAusC(), 5);
}

QTEST_GUILESS_MAIN(TestSchnittstelle)
#include "tst_schnittstelle.moc"
