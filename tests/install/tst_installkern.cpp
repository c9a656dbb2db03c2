// The installer's rules without windows: the target's mapping, the creation
// of folders, the quoting of menu commands, the library's version mark, the
// staging folders, the list of installed files and the manifest.

#include <QtTest>
#include <pwd.h>

#include "install/bibliotheksversion.h"
#include "install/tinstallliste.h"
#include "install/tmanifest.h"
#include "install/tmenuegruppe.h"
#include "install/tstagingordner.h"
#include "install/zielpfad.h"

// Calls the installation's rules directly, with strings or with small folders made in a
// QTemporaryDir, and compares what they return and leave on disk. The tests share no state and can
// run in any order. Those with a _data slot run once per row, where an empty expected text stands
// for a refusal. The tests for staging folders, the installed list and the manifest write files by
// hand, to show what is accepted as the program's own and what is turned away.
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
    void staging();
    void liste();
    void manifest_data();
    void manifest();
};

void TestInstallKern::zielAbbilden_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("ziel"); // empty: refused

    const QString h = "/home/anna";
    QTest::newRow("leer") << "" << h << "/home/anna/VARELTO";
    // The drive is dropped, backslashes become slashes, and the rest is placed under HOME:
    // C:\VARELTO gives /home/anna/VARELTO.
    QTest::newRow("Vorgabe") << "C:\\VARELTO" << h << "/home/anna/VARELTO";
    QTest::newRow("anderes Laufwerk") << "d:/Musik" << h << "/home/anna/Musik";
    // A drive without a separator after it is treated the same, since there is no current folder
    // per drive.
    QTest::newRow("Laufwerk ohne Wurzel") << "C:PROG" << h << "/home/anna/PROG";
    QTest::newRow("relativ") << "PROG\\Varelto" << h << "/home/anna/PROG/Varelto";
    QTest::newRow("Tilde") << "~/Programme/" << h << "/home/anna/Programme";
    // Root's home is read from the user database rather than written down, as it can differ
    // between systems.
    const struct passwd *root = getpwnam("root");
    QVERIFY(root && root->pw_dir);
    const QString rootHome = QString::fromLocal8Bit(root->pw_dir);
    QTest::newRow("Tilde mit Name") << "~root/Varelto" << h << rootHome + "/Varelto";
    // The name alone would make that user's home itself the target, which is refused like one's
    // own.
    QTest::newRow("Tilde mit Name allein") << "~root" << h << "";
    QTest::newRow("Tilde mit unbekanntem Namen") << "~gibtesnicht/x" << h << "";
    // Blanks and tabs are cut at both ends only; the two blanks inside "a  b" stay.
    QTest::newRow("Leerzeichen ringsum") << " \tC:\\VARELTO  " << h << "/home/anna/VARELTO";
    QTest::newRow("nur Leerzeichen") << "   " << h << "/home/anna/VARELTO";
    QTest::newRow("Leerzeichen innen bleiben") << " a  b " << h << "/home/anna/a  b";
    QTest::newRow("absolut") << "/opt/varelto//" << h << "/opt/varelto";
    QTest::newRow("absolut, Rückstrich") << "\\opt\\varelto" << h << "/opt/varelto";
    QTest::newRow("Punkte") << "./a/./b" << h << "/home/anna/a/b";
    QTest::newRow("HOME mit Endtrenner") << "X"
                                         << "/home/anna/"
                                         << "/home/anna/X";
    // Joining must not give two slashes when HOME is "/".
    QTest::newRow("HOME ist die Wurzel") << "C:\\VARELTO"
                                         << "/"
                                         << "/VARELTO";
    // The mapping sets no limit of its own at this length, though the dialog's field takes 499
    // characters.
    QTest::newRow("lang") << QString(600, 'a') << h << "/home/anna/" + QString(600, 'a');
    QTest::newRow("Umlaut und Leerzeichen") << "C:\\Mein Ordner ä" << h << "/home/anna/Mein Ordner ä";

    // ".." is refused and not resolved, even where the result would be a harmless-looking folder.
    QTest::newRow("..") << "C:\\VARELTO\\.." << h << "";
    QTest::newRow(".. absolut") << "/opt/../etc" << h << "";
    // Only a whole path part equal to ".." counts; a name that merely begins with two dots is a
    // normal folder.
    QTest::newRow("..-Name ist erlaubt") << "C:\\..x" << h << "/home/anna/..x";
    QTest::newRow("Steuerzeichen") << QString("a") + QChar(0x1B) + "b" << h << "";
    QTest::newRow("DEL") << QString("a") + QChar(0x7F) << h << "";
    QTest::newRow("HOME selbst") << "C:\\" << h << "";
    QTest::newRow("Tilde allein") << "~/" << h << "";
    // The literal holds two backslashes, which become slashes and leave the root folder.
    QTest::newRow("Wurzel") << "\\\\" << h << "";
    QTest::newRow("leeres HOME") << "X"
                                 << ""
                                 << "";
    // HOME has to be an absolute path, or the target would depend on the current folder.
    QTest::newRow("relatives HOME") << "X"
                                    << "home"
                                    << "";
    // The home is checked for control characters like the input, since it becomes part of the
    // target.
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
    // A refusal has no value and is turned into an empty string, to match the empty column of the
    // row.
    QCOMPARE(pfad ? QString::fromStdString(*pfad) : QString(), ziel);
}

void TestInstallKern::verzeichnisAnlegen()
{
    QTemporaryDir dir;
    const std::string a = dir.path().toStdString() + "/A";
    QVERIFY(QDir().mkpath(QString::fromStdString(a)));
    std::vector<std::string> angelegt;
    QVERIFY(VerzeichnisAnlegen(a + "/B/C", angelegt));
    // The list holds only the folders made by this call, the parent before the child; A existed
    // already and is absent.
    QCOMPARE(angelegt, (std::vector<std::string>{a + "/B", a + "/B/C"}));
    std::vector<std::string> nochmal;
    // Existing folders count as success but are not listed, so a later undo will not touch them.
    QVERIFY(VerzeichnisAnlegen(a + "/B/C", nochmal));
    QVERIFY(nochmal.empty());
    VerzeichnisseEntfernen(angelegt);
    // B can go only when C is gone, so the list must be undone from its end.
    QVERIFY(!QFileInfo::exists(QString::fromStdString(a + "/B")));
    QVERIFY(QFileInfo::exists(QString::fromStdString(a)));

    QFile datei(QString::fromStdString(a + "/datei"));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    std::vector<std::string> teil;
    // A file in the middle of the path makes the call fail.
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
    // Two layers of escaping: within quotes the character gets a backslash, and that backslash is
    // doubled for the desktop file's string value, so two stand before the quotation mark.
    QTest::newRow("Anführung") << "/a\"b"
                               << "\"/a\\\\\"b\"";
    QTest::newRow("Dollar und Backtick") << "/a$b`c"
                                         << "\"/a\\\\$b\\\\`c\"";
    // One backslash becomes two by the quoting and four by the string value.
    QTest::newRow("Rückstrich") << "/a\\b"
                                << "\"/a\\\\\\\\b\"";
    // The percent sign starts a field code in Exec lines and is doubled with or without quotes; by
    // itself it calls for no quotes.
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
    QTest::newRow("Buchstabe") << "1.x"
                               << "";
    // A dot at the end leaves an empty last part, which makes the whole text invalid.
    QTest::newRow("Endpunkt") << "1."
                              << "";
    // Eleven digits are refused as too large, although the number would fit into 64 bits.
    QTest::newRow("riesig") << "12345678901.0"
                            << "";
}

void TestInstallKern::version()
{
    QFETCH(QString, text);
    QFETCH(QString, version);
    const auto v = VersionAusText(text.toStdString());
    QStringList teile;
    // An invalid text has no value, so the list stays empty and joins to the empty string the row
    // expects.
    if (v)
        for (unsigned long t : *v)
            teile << QString::number(t);
    QCOMPARE(teile.join('.'), version);
    // Numbers compare as numbers, not as text.
    QVERIFY(*VersionAusText("0.10.0") > *VersionAusText("0.9.9"));
    // When one version is the beginning of the other, the shorter one is the smaller.
    QVERIFY(*VersionAusText("1.0") < *VersionAusText("1.0.1"));
}

void TestInstallKern::staging()
{
    QTemporaryDir dir;
    const std::string ordner = dir.path().toStdString();
    TFehler fehler;
    {
        TStagingOrdner lauf;
        QVERIFY(lauf.Anlegen(ordner, {ordner + "/gemacht"}, fehler));
        // While the object lives, its folder counts as in use, even when asked from the same
        // process.
        QCOMPARE(TStagingOrdner::Pruefe(lauf.Pfad()), TStagingOrdner::TZustand::InGebrauch);
        // A run that lives keeps its folder, whoever looks.
        QVERIFY(TStagingOrdner::VerwaisteEntfernen(ordner).empty());
        QVERIFY(QFileInfo::exists(QString::fromStdString(lauf.Pfad())));
    }
    // Leaving the block removed the folder. The Hidden filter is needed because names of staging
    // folders begin with a dot.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // What a killed run leaves: its marker, nobody holding it.
    const QString verwaist = dir.path() + "/.varelto-install-abc123";
    QDir().mkpath(verwaist);
    QDir().mkpath(dir.path() + "/gemacht");
    QFile marke(verwaist + "/.varelto-install");
    QVERIFY(marke.open(QIODevice::WriteOnly));
    // The marker holds a fixed first line and then one folder per line. "gemacht" exists and "weg"
    // does not, which decides the result below.
    marke.write("varelto-install staging\n" + QFile::encodeName(dir.path()) + "/gemacht\n"
        + QFile::encodeName(dir.path()) + "/weg\n");
    marke.close();
    // A half-copied plain file does not stop the folder from being recognized; it is removed along
    // with it.
    QFile halb(verwaist + "/varelto");
    QVERIFY(halb.open(QIODevice::WriteOnly));
    halb.close();
    QCOMPARE(TStagingOrdner::Pruefe(verwaist.toStdString()), TStagingOrdner::TZustand::Verwaist);
    // A folder of that name without the marker, or with a folder inside, is not ours.
    const QString fremd = dir.path() + "/.varelto-install-xyz789";
    QDir().mkpath(fremd + "/unter");
    QCOMPARE(TStagingOrdner::Pruefe(fremd.toStdString()), TStagingOrdner::TZustand::Fremd);
    // Of the two folders in the marker only the existing one is returned, and the foreign staging
    // folder contributes nothing.
    QCOMPARE(TStagingOrdner::VerwaisteEntfernen(ordner), std::vector<std::string>{ordner + "/gemacht"});
    QVERIFY(!QFileInfo::exists(verwaist));
    QVERIFY(QFileInfo::exists(fremd + "/unter"));
}

void TestInstallKern::liste()
{
    QTemporaryDir dir;
    const std::string ziel = dir.path().toStdString();
    TInstallListe liste;
    liste.Setze({TListenArt::Ordner, ziel, {}});
    // Tab and line break separate the fields and entries of the list, so they must be escaped in a
    // path, and so must the backslash used for that.
    liste.Setze({TListenArt::Datei, ziel + "/mit\ttab\nund\\strich", std::string(64, 'a')});
    liste.Setze({TListenArt::Verweis, "/home/a/.local/bin/varelto", ziel + "/varelto"});
    liste.Setze({TListenArt::Datei, ziel + "/mit\ttab\nund\\strich", std::string(64, 'b')}); // replaces
    TFehler fehler;
    QVERIFY(liste.Schreibe(ziel, fehler));
    TInstallListe gelesen;
    QVERIFY(gelesen.Lies(ziel));
    QCOMPARE(gelesen.Text(), liste.Text());
    // Four calls give three entries: the repeated path takes over the new value at its old place,
    // index 1.
    QCOMPARE(gelesen.Eintraege().size(), std::size_t(3));
    QCOMPARE(gelesen.Eintraege()[1].Wert, std::string(64, 'b'));
    QCOMPARE(gelesen.Eintraege()[0].Wert, std::string());

    // Anything but our list makes no installation.
    const QString pfad = dir.path() + "/INSTALLIERT.TXT";
    // In turn: another format number, a foreign first line, a relative path, an unknown kind, an
    // unknown escape and an empty file.
    for (const QByteArray &kaputt : {QByteArray("Varelto-Installation 2\n"), QByteArray("irgendwas\n"),
             QByteArray("Varelto-Installation 1\nDatei\tx\trelativ\n"),
             QByteArray("Varelto-Installation 1\nUnbekannt\t-\t/a\n"),
             QByteArray("Varelto-Installation 1\nDatei\t\\q\t/a\n"), QByteArray()}) {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kaputt);
        f.close();
        QVERIFY2(!TInstallListe::IstInstallation(ziel), kaputt.constData());
    }
    QFile::remove(pfad);
    // A folder with the name of the list is no list either.
    QVERIFY(QDir().mkdir(pfad));
    QVERIFY(!TInstallListe::IstInstallation(ziel));
}

void TestInstallKern::manifest_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("gut");
    // 64 lowercase hex digits, the form a checksum must have; the rows below shorten it or change
    // its case.
    const QByteArray summe(64, 'e');
    QTest::newRow("gut") << "# Kommentar\nDatei " + summe + " 12 szdd varelto\nBibliothek libQt6Svg.so.6 libqt6svg6\n"
                         << true;
    // A manifest without a single file line is refused, even if its other lines are well formed.
    QTest::newRow("ohne Dateien") << QByteArray("Bibliothek libQt6Svg.so.6 libqt6svg6\n") << false;
    QTest::newRow("kurze Summe") << "Datei " + summe.left(63) + " 12 szdd varelto\n" << false;
    QTest::newRow("große Buchstaben") << "Datei " + summe.toUpper() + " 12 szdd varelto\n" << false;
    QTest::newRow("Größe keine Zahl") << "Datei " + summe + " -12 szdd varelto\n" << false;
    QTest::newRow("unbekannte Form") << "Datei " + summe + " 12 lz varelto\n" << false;
    QTest::newRow("Pfad im Namen") << "Datei " + summe + " 12 roh ../varelto\n" << false;
    // The two lines are identical, so repeating a name is an error even without a contradiction.
    QTest::newRow("doppelt") << "Datei " + summe + " 12 roh a\nDatei " + summe + " 12 roh a\n" << false;
    QTest::newRow("zu viele Teile") << "Datei " + summe + " 12 roh a b\n" << false;
    // A valid file line comes first, so that the module's path is the one reason for the refusal.
    QTest::newRow("Modul außerhalb") << "Datei " + summe + " 12 roh a\nModul ../x.so paket\n" << false;
}

void TestInstallKern::manifest()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, gut);
    QTemporaryDir dir;
    QFile f(dir.path() + "/MANIFEST.TXT");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    TManifest m;
    TFehler fehler;
    QCOMPARE(m.Lies(dir.path().toStdString(), fehler), gut);
    if (gut) {
        // The word szdd in the line sets the flag, and the 12 is read as the size.
        QVERIFY(m.Datei("varelto") && m.Datei("varelto")->Szdd && m.Datei("varelto")->Groesse == 12);
        // The library line is the one requirement; the comment and the file line add none.
        QCOMPARE(m.Voraussetzungen().size(), std::size_t(1));
        QCOMPARE(m.Voraussetzungen()[0].Paket, std::string("libqt6svg6"));
    } else {
        // The bad rows share one general reason, which does not say which line was wrong.
        QCOMPARE(QString::fromStdString(fehler.Grund),
            QStringLiteral("Die Liste der Dateien der Distribution ist beschädigt."));
    }
}

// These tests need no window, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestInstallKern)
#include "tst_installkern.moc"
