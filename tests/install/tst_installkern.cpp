// The installer's rules without windows: the target's mapping, the creation
// of folders, the quoting of menu commands and the library's version mark.

#include <QtTest>

#include "install/bibliotheksversion.h"
#include "install/tmenuegruppe.h"
#include "install/zielpfad.h"

// Checks the installer's text rules with tables of input and expected output, and the making and
// removing of folders in a temporary directory. Each function ending in _data fills rows, and
// QtTest calls the function of the same name without that ending once per row, where QFETCH reads
// the columns by name. The functions under test work on std::string, so texts pass through UTF-8
// both ways. Where they refuse an input, the tables expect an empty text. Rows share no state and
// may be added in any order.
class TestInstallKern : public QObject
{
    Q_OBJECT
private slots:
    void zielAbbilden_data();
    void zielAbbilden();
    void verzeichnisAnlegen();
    void execArgument_data();
    void execArgument();
    void version_data();
    void version();
};

void TestInstallKern::zielAbbilden_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("ziel"); // empty: refused

    const QString h = "/home/anna";
    // These rows fix the mapping: a drive letter is dropped, backslashes count as slashes, and
    // what is not absolute lands below HOME. So "d:/Musik" becomes /home/anna/Musik.
    QTest::newRow("leer") << "" << h << "/home/anna/VARELTO";
    QTest::newRow("Vorgabe") << "C:\\VARELTO" << h << "/home/anna/VARELTO";
    QTest::newRow("anderes Laufwerk") << "d:/Musik" << h << "/home/anna/Musik";
    QTest::newRow("Laufwerk ohne Wurzel") << "C:PROG" << h << "/home/anna/PROG";
    QTest::newRow("relativ") << "PROG\\Varelto" << h << "/home/anna/PROG/Varelto";
    QTest::newRow("Tilde") << "~/Programme/" << h << "/home/anna/Programme";
    // The tilde means HOME only as a component of its own; "~bert" is no lookup of another user's
    // home.
    QTest::newRow("Tilde mit Name bleibt ein Name") << "~bert" << h << "/home/anna/~bert";
    // Absolute paths are not moved below HOME, and trailing separators go.
    QTest::newRow("absolut") << "/opt/varelto//" << h << "/opt/varelto";
    QTest::newRow("absolut, Rückstrich") << "\\opt\\varelto" << h << "/opt/varelto";
    QTest::newRow("Punkte") << "./a/./b" << h << "/home/anna/a/b";
    QTest::newRow("HOME mit Endtrenner") << "X"
                                         << "/home/anna/"
                                         << "/home/anna/X";
    // Joining must not double the slash when HOME is "/": the result is /VARELTO, not //VARELTO.
    QTest::newRow("HOME ist die Wurzel") << "C:\\VARELTO"
                                         << "/"
                                         << "/VARELTO";
    // The mapping neither shortens nor refuses long names; 600 characters come back complete.
    QTest::newRow("lang") << QString(600, 'a') << h << "/home/anna/" + QString(600, 'a');
    QTest::newRow("Umlaut und Leerzeichen") << "C:\\Mein Ordner ä" << h << "/home/anna/Mein Ordner ä";

    // ".." is refused as a component wherever it stands, not resolved: "/opt/../etc" does not
    // become /etc. A name that merely begins with two dots is allowed.
    QTest::newRow("..") << "C:\\VARELTO\\.." << h << "";
    QTest::newRow(".. absolut") << "/opt/../etc" << h << "";
    QTest::newRow("..-Name ist erlaubt") << "C:\\..x" << h << "/home/anna/..x";
    // Control characters are refused, not removed, and 0x7F counts as one.
    QTest::newRow("Steuerzeichen") << QString("a") + QChar(0x1B) + "b" << h << "";
    QTest::newRow("DEL") << QString("a") + QChar(0x7F) << h << "";
    // The next three rows leave no folder name, so the target would be HOME itself or the root.
    QTest::newRow("HOME selbst") << "C:\\" << h << "";
    QTest::newRow("Tilde allein") << "~/" << h << "";
    QTest::newRow("Wurzel") << "\\\\" << h << "";
    // "X" alone is a valid input, so these last rows show that HOME is checked as well: it must be
    // absolute and free of control characters.
    QTest::newRow("leeres HOME") << "X"
                                 << ""
                                 << "";
    QTest::newRow("relatives HOME") << "X"
                                    << "home"
                                    << "";
    QTest::newRow("HOME mit Zeilenumbruch") << "X"
                                            << "/home/a\nb"
                                            << "";
}

void TestInstallKern::zielAbbilden()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, home);
    QFETCH(QString, ziel);
    const auto pfad = ZielAbbilden(eingabe.toStdString(), home.toStdString());
    // A refusal becomes a null QString, which compares equal to the empty text in the table.
    QCOMPARE(pfad ? QString::fromStdString(*pfad) : QString(), ziel);
}

void TestInstallKern::verzeichnisAnlegen()
{
    QTemporaryDir dir;
    const std::string a = dir.path().toStdString() + "/A";
    QVERIFY(QDir().mkpath(QString::fromStdString(a)));
    std::vector<std::string> angelegt;
    QVERIFY(VerzeichnisAnlegen(a + "/B/C", angelegt));
    // The list names only folders this call made, outermost first; A existed before and is missing
    // from it.
    QCOMPARE(angelegt, (std::vector<std::string>{a + "/B", a + "/B/C"}));
    std::vector<std::string> nochmal;
    QVERIFY(VerzeichnisAnlegen(a + "/B/C", nochmal));
    // Folders that already exist count as success but are not listed, so undoing a second run
    // would not remove those of the first.
    QVERIFY(nochmal.empty());
    // Removal works from the list alone: B and C go, A stays.
    VerzeichnisseEntfernen(angelegt);
    QVERIFY(!QFileInfo::exists(QString::fromStdString(a + "/B")));
    QVERIFY(QFileInfo::exists(QString::fromStdString(a)));

    QFile datei(QString::fromStdString(a + "/datei"));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    std::vector<std::string> teil;
    // A regular file in the middle of the path makes the call fail, since no folder can be made
    // below it.
    QVERIFY(!VerzeichnisAnlegen(a + "/datei/x", teil));
}

void TestInstallKern::execArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("exec");
    QTest::newRow("schlicht") << "/home/a/VARELTO/README.TXT"
                              << "/home/a/VARELTO/README.TXT";
    QTest::newRow("Leerzeichen") << "/home/a/Mein Ziel/x"
                                 << "\"/home/a/Mein Ziel/x\"";
    // Two layers of escaping add up here. Quoting turns the quote mark into \" and the string rule
    // of desktop entries doubles that backslash, so two backslashes stand before it.
    QTest::newRow("Anführung") << "/a\"b"
                               << "\"/a\\\\\"b\"";
    QTest::newRow("Dollar und Backtick") << "/a$b`c"
                                         << "\"/a\\\\$b\\\\`c\"";
    // The same two layers turn one backslash into two and then into four.
    QTest::newRow("Rückstrich") << "/a\\b"
                                << "\"/a\\\\\\\\b\"";
    // A percent sign would start a field code in an Exec line, so it is doubled with or without
    // quotes. It does not call for quotes by itself.
    QTest::newRow("Prozent ohne Quotes") << "/a%b"
                                         << "/a%%b";
    QTest::newRow("Prozent in Quotes") << "/a b%"
                                       << "\"/a b%%\"";
    QTest::newRow("Umlaut") << "/ä"
                            << "/ä";
}

void TestInstallKern::execArgument()
{
    QFETCH(QString, argument);
    QFETCH(QString, exec);
    QCOMPARE(QString::fromStdString(ExecArgument(argument.toStdString())), exec);
}

void TestInstallKern::version_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("version"); // dot-joined, or empty
    QTest::newRow("drei Teile") << "0.1.0"
                                << "0.1.0";
    QTest::newRow("zwei Teile") << "10.2"
                                << "10.2";
    QTest::newRow("leer") << ""
                          << "";
    // One bad part refuses the whole text; "1.x" does not pass as version 1.
    QTest::newRow("Buchstabe") << "1.x"
                               << "";
    QTest::newRow("Endpunkt") << "1."
                              << "";
    // 12345678901 would fit a 64-bit unsigned long, so the refusal cannot be left to an overflow
    // of that type.
    QTest::newRow("riesig") << "12345678901.0"
                            << "";
}

void TestInstallKern::version()
{
    QFETCH(QString, text);
    QFETCH(QString, version);
    const auto v = VersionAusText(text.toStdString());
    // Stays empty after a refusal, and joining it then gives the empty text that the table
    // expects.
    QStringList teile;
    if (v)
        for (unsigned long t : *v)
            teile << QString::number(t);
    QCOMPARE(teile.join('.'), version);
    // Numbers compare as numbers, not as text.
    QVERIFY(*VersionAusText("0.10.0") > *VersionAusText("0.9.9"));
    // When all common parts are equal, the shorter version is the smaller one.
    QVERIFY(*VersionAusText("1.0") < *VersionAusText("1.0.1"));
}

// No test here needs a window, so a QCoreApplication is enough and no display is required.
QTEST_GUILESS_MAIN(TestInstallKern)
#include "tst_installkern.moc"
