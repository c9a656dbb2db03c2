// varelto-install as a process on the dist folder of this build, each run
// with a HOME and XDG folders of its own and no display.

#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/install/installumgebung.h"

namespace {

const QString Dist = QStringLiteral(VARELTO_DIST);
// Ends in a newline because it is compared with the whole standard output. The error texts below
// have none, so the tests append it where a message makes up all of standard error.
const QString Erfolg = QStringLiteral("Installation: Die Installation wurde erfolgreich beendet!\n");
const QString KopierFehler = QStringLiteral("Fehler: Datei konnte nicht kopiert werden. Installation abgebrochen.");
const QString Ungueltig = QStringLiteral("Installation: Der Verzeichnisname ist ungültig.");
const QString AndereDateien = QStringLiteral("Installation: Das Verzeichnis enthält bereits andere Dateien.");

// One installed file. System sends it to the system folder instead of the target, Szdd tells that
// the dist copy is compressed, and Modus holds the permission bits wanted both in the dist folder
// and after the installation.
struct TZeile
{
    const char *Name;
    bool System;
    bool Szdd;
    int Modus;
};
// The table as the dist folder and the installation must show it.
const TZeile Tabelle[] = {
    {"varelto", false, true, 0755},
    {"varelto-install", false, false, 0755},
    {"libkelvorin.so.0", true, true, 0644},
    {"DEMO.CDs", false, true, 0644},
    {"README.TXT", false, false, 0644},
    {"HANDBUCH.RTF", false, true, 0644},
    {"varelto-cli", false, true, 0755},
};

// Tests that spoil the dist folder pass their DistKopie here, so that the installer beside the
// spoilt files is the one that runs.
QString Installer(const QString &Ordner = Dist)
{
    return Ordner + "/varelto-install";
}

// Uses lstat, so a symbolic link reports its own mode and cannot pass for the file it points to. A
// missing path gives -1, which equals no Modus in Tabelle.
int Modus(const QString &Pfad)
{
    struct stat st;
    return lstat(QFile::encodeName(Pfad).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Follows links and gives 0 for a missing path. neuinstallation uses it to tell a file that was
// replaced from one that was rewritten in place.
ino_t Inode(const QString &Pfad)
{
    struct stat st;
    return stat(QFile::encodeName(Pfad).constData(), &st) == 0 ? st.st_ino : 0;
}

// A copy of the dist folder that a test may spoil.
QString DistKopie(const QString &Ziel)
{
    // Only the rows of Tabelle are copied. QFile::copy keeps the permissions, so the copied
    // installer can still be started.
    QDir().mkpath(Ziel);
    for (const TZeile &z : Tabelle)
        QFile::copy(Dist + "/" + z.Name, Ziel + "/" + z.Name);
    return Ziel;
}

// For helper tools, not for the installer: they run in the environment of the test itself, and
// standard error is merged into the returned text. A crash is reported as -1, so it cannot be
// taken for exit code 0.
QString Lauf(const QString &Programm, const QStringList &Argumente, int *Code = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(Programm, Argumente);
    p.waitForFinished(60000);
    if (Code)
        *Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAll());
}

// An installed program with a screen of its own, left running.
void StarteOffscreen(const TInstallHome &H, QProcess &P, const QString &Programm, const QStringList &Argumente)
{
    // The environment of H has no display, and the offscreen platform lets a GUI program run
    // without one. P belongs to the caller, who has to kill it and wait for its end before P goes
    // out of scope.
    QProcessEnvironment offscreen = H.Umgebung();
    offscreen.insert("QT_QPA_PLATFORM", "offscreen");
    P.setProcessEnvironment(offscreen);
    P.start(Programm, Argumente);
    QVERIFY(P.waitForStarted());
}

} // namespace

// Qt Test runs these slots in the order of their declaration, initTestCase first, and calls a slot
// once for each row that its _data slot adds. The tests that install make a new TInstallHome per
// row, so they do not depend on each other.
class TestInstallProzess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void distInhalt();
    void vollstaendigeInstallation();
    void menueeintraegeStarten();
    void ziele_data();
    void ziele();
    void ablehnungen_data();
    void ablehnungen();
    void fehlschlaege_data();
    void fehlschlaege();
    void kleinesTmpfs();
    void ohneRechte_data();
    void ohneRechte();
    void neuinstallation();
    void bibliothek_data();
    void bibliothek();
    void menuegruppeScheitert_data();
    void menuegruppeScheitert();
    void aufruf_data();
    void aufruf();
};

void TestInstallProzess::initTestCase()
{
    // Child processes inherit the umask. Under a stricter one, such as 077, a new file meant to be
    // 0755 would come out as 0700 and the comparisons with Modus would depend on the shell that
    // started the test.
    umask(022);
    // A failure in initTestCase makes Qt Test skip the other tests, so a missing dist folder gives
    // this one message instead of a failure in each of them.
    QVERIFY2(QFileInfo::exists(Installer()), "the dist folder is made by the fixture install_dist");
}

void TestInstallProzess::distInhalt()
{
    QStringList erwartet;
    for (const TZeile &z : Tabelle) {
        const QString pfad = Dist + "/" + z.Name;
        erwartet << z.Name;
        // Compared in both directions: a row marked as plain must not carry the signature either.
        // The explicit 8 is the length of the signature in bytes.
        QCOMPARE(Inhalt(pfad).startsWith(QByteArray("SZDD\x88\xF0\x27\x33", 8)), z.Szdd);
        QCOMPARE(Modus(pfad), z.Modus);
    }
    // Hidden files are listed too, so a forgotten dot file counts as an extra one. Both lists are
    // sorted the same way because the order of entryList is not the order of Tabelle.
    QStringList da = QDir(Dist).entryList(QDir::Files | QDir::Hidden);
    erwartet.sort();
    da.sort();
    QCOMPARE(da, erwartet);

    QTemporaryDir dir;
    for (const char *programm : {"varelto", "varelto-cli", "varelto-install"}) {
        const QString aus = dir.path() + "/" + programm;
        // readelf cannot read the compressed form, so each program is expanded into the temporary
        // folder first.
        Schreibe(aus, Expandiert(Dist + "/" + programm));
        const QString dynamik = Lauf("readelf", {"-d", aus});
        // Shows that readelf really read a dynamic section. Without this, empty output would pass
        // for varelto-install, which is expected to have no run path.
        QVERIFY(dynamik.contains("NEEDED"));
        // Captures what stands between the brackets of the run path line. From "(RUNPATH) Library
        // runpath: [$ORIGIN:/usr/lib]" it takes "$ORIGIN:/usr/lib"; split at the colon, the second
        // part fails because it is not relative to the program's own folder.
        const QRegularExpression pfad(R"(\((?:RUNPATH|RPATH)\).*\[(.*)\])");
        const auto treffer = pfad.match(dynamik);
        if (treffer.hasMatch())
            for (const QString &teil : treffer.captured(1).split(':'))
                QVERIFY2(teil.startsWith("$ORIGIN"), qPrintable(teil));
        // varelto and varelto-cli must have a run path, varelto-install must have none. For
        // varelto the effect is checked after the installation with ldd.
        QCOMPARE(treffer.hasMatch(), QByteArray(programm) != "varelto-install");
    }

    const QByteArray handbuch = Expandiert(Dist + "/HANDBUCH.RTF");
    QVERIFY(handbuch.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    int tiefe = 0;
    // Checks that the braces balance. A backslash skips the next character, so an escaped brace
    // does not count: "{a\}b}" goes to depth 1, passes over the escaped brace and ends at 0. A
    // depth below 0 means a group was closed that was never opened.
    for (int i = 0; i < handbuch.size(); ++i) {
        const unsigned char c = handbuch[i];
        QVERIFY2(c < 0x80, "7-bit only");
        if (c == '\\')
            ++i;
        else if (c == '{')
            ++tiefe;
        else if (c == '}')
            QVERIFY(--tiefe >= 0);
    }
    QCOMPARE(tiefe, 0);
    Schreibe(dir.path() + "/HANDBUCH.RTF", handbuch);
    QProcess unrtf;
    unrtf.start("unrtf", {"--text", dir.path() + "/HANDBUCH.RTF"});
    QVERIFY(unrtf.waitForFinished(30000));
    const QString text = QString::fromLatin1(unrtf.readAllStandardOutput());
    // Each heading has to be a line of its own, so the word "Installation" inside a sentence does
    // not count.
    for (const char *kopf : {"Varelto: Handbuch", "Installation", "Das Hauptfenster", "Das Menü Datei", "Das Menü CDs",
             "Das Menü Titel", "Die Kommandozeile", "Dateien"})
        QVERIFY2(text.contains("\n" + QString::fromUtf8(kopf) + "\n"), kopf);
}

void TestInstallProzess::vollstaendigeInstallation()
{
    TInstallHome h;
    // The run copies from its own folder, never from the current one.
    Schreibe(h.Wurzel() + "/README.TXT", "fremd");
    const TLauf lauf = h.Starte(Installer(), {"--ziel", "C:\\VARELTO"});
    QCOMPARE(lauf.Code, 0);
    QCOMPARE(lauf.Aus, Erfolg);
    // Without --ohne-gruppe the run answers its own question with Ja. The dialogue goes to
    // standard error, which leaves only the success message on standard output.
    QCOMPARE(lauf.Fehler,
        QStringLiteral("Programm-Manager einrichten: Soll das Programm im Programm-Manager "
                       "eingerichtet werden? Ja\n"));

    // The drive letter is dropped and the rest is placed below HOME; ziele goes through the other
    // spellings.
    const QString ziel = h.Home() + "/VARELTO";
    for (const TZeile &z : Tabelle) {
        const QString pfad = (z.System ? h.System() : ziel) + "/" + z.Name;
        QCOMPARE(Inhalt(pfad), Expandiert(Dist + "/" + z.Name));
        // Inhalt follows links, so the comparison above would also hold for a link to a file
        // elsewhere. The rows themselves must be real files, and the one link expected is checked
        // after the loop.
        QVERIFY(!QFileInfo(pfad).isSymLink());
        QCOMPARE(Modus(pfad), z.Modus);
    }
    const QString verweis = ziel + "/libkelvorin.so.0";
    QCOMPARE(QFileInfo(verweis).symLinkTarget(), h.System() + "/libkelvorin.so.0");
    // Six of the seven rows lie in the target and the library lies in the system folder, but the
    // link to it takes its place here, so the count is again that of Tabelle.
    QCOMPARE(Baum(ziel).size(), int(std::size(Tabelle))); // no staging left
    // An entry of Baum is the path, a space and the size. QFileInfo follows the link, so the size
    // is that of the library and not of the link.
    QCOMPARE(Baum(h.System()), QStringList{"/libkelvorin.so.0 " + QString::number(QFileInfo(verweis).size())});

    // The installed program has to load its library and read the expanded demo collection to print
    // this title.
    const TLauf liste = h.Starte(ziel + "/varelto-cli", {"liste", ziel + "/DEMO.CDs"});
    QCOMPARE(liste.Code, 0);
    QVERIFY(liste.Aus.contains(QStringLiteral("Die Bestie in Menschengestalt // Die Ärzte")));
    QProcess ldd;
    ldd.setProcessEnvironment(h.Umgebung());
    ldd.start("ldd", {ziel + "/varelto"});
    QVERIFY(ldd.waitForFinished(30000));
    // ldd prints a space and the load address after the path. The trailing space keeps a longer
    // path that merely begins like the link from matching.
    QVERIFY(QString::fromLocal8Bit(ldd.readAllStandardOutput()).contains("libkelvorin.so.0 => " + verweis + " "));

    QProcess varelto;
    StarteOffscreen(h, varelto, ziel + "/varelto", {ziel + "/DEMO.CDs"});
    // Here a timeout is the good result: a program that still runs after 1.5 seconds has got past
    // loading its library and the collection given to it.
    QVERIFY2(!varelto.waitForFinished(1500), varelto.readAllStandardError().constData());
    varelto.kill();
    varelto.waitForFinished();

    for (const QString &datei : {h.DatenHome() + "/applications/varelto-varelto.desktop",
             h.DatenHome() + "/applications/varelto-readme.desktop",
             h.DatenHome() + "/applications/varelto-handbuch.desktop",
             h.DatenHome() + "/desktop-directories/varelto-kelvorin.directory"}) {
        // Starts at -1 so that only an exit code that Lauf has stored can pass. The text is
        // searched as well, and it holds standard error too.
        int code = -1;
        const QString aus = Lauf("desktop-file-validate", {datei}, &code);
        QVERIFY2(code == 0 && !aus.contains("error"), qPrintable(datei + ": " + aus));
    }
    const QByteArray menue = Inhalt(h.KonfigHome() + "/menus/applications-merged/varelto-kelvorin.menu");
    for (const char *teil : {"<Name>Kelvorin</Name>", "<Directory>varelto-kelvorin.directory</Directory>",
             "<Filename>varelto-varelto.desktop</Filename>", "<Filename>varelto-readme.desktop</Filename>",
             "<Filename>varelto-handbuch.desktop</Filename>"})
        QVERIFY2(menue.contains(teil), teil);
    // The newline directly after the path shows that a plain path is written without quotes or
    // arguments. Paths that need quoting are tried in menueeintraegeStarten.
    QVERIFY(Inhalt(h.DatenHome() + "/applications/varelto-varelto.desktop")
                .contains("\nName=Varelto\nExec=" + QFile::encodeName(ziel + "/varelto") + "\n"));
}

void TestInstallProzess::menueeintraegeStarten()
{
    // "\" cannot be typed into a target (it separates), so HOME carries it.
    TInstallHome h(QStringLiteral("h\\ome"));
    // In an Exec line quotes, dollar signs and backslashes have to be escaped, and % starts a
    // field code. The blanks and the ä test splitting and encoding.
    const QString ziel = h.Home() + QStringLiteral("/Ziel mit \"Anführung\" $HOME 100% ä");
    const TLauf lauf = h.Starte(Installer(), {"--ziel", QStringLiteral("~/Ziel mit \"Anführung\" $HOME 100% ä")});
    QCOMPARE(lauf.Code, 0);

    const QString stummel = h.Wurzel() + "/bin";
    // The stub writes the number of its arguments and then each on a line. A path that arrives
    // whole gives 1; split at the five blanks of the target name it would give 6.
    Schreibe(stummel + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$AUSGABE\"\n");
    QFile::setPermissions(stummel + "/xdg-open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment u = h.Umgebung();
    // The folder with the stub comes first in PATH, so it is found before an xdg-open of the
    // machine.
    u.insert("PATH", stummel + ":" + u.value("PATH"));
    u.insert("AUSGABE", h.Wurzel() + "/argumente");
    // This is no usable bus address, so gio cannot hand the launch to a session bus of the machine
    // and has to start the command itself, with the environment given here.
    u.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    // The program itself, replaced by a stub that tells how it was called.
    const QString programm = ziel + "/varelto";
    QVERIFY(QFile::remove(programm));
    Schreibe(programm, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$0\" > \"$AUSGABE\"\n");
    QFile::setPermissions(programm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The first two entries pass one file to xdg-open. The last starts the program itself, whose
    // stub writes 0 for no arguments and then $0, the path it was called by.
    const std::pair<const char *, QString> eintraege[] = {
        {"readme", "1\n" + ziel + "/README.TXT\n"},
        {"handbuch", "1\n" + ziel + "/HANDBUCH.RTF\n"},
        {"varelto", "0\n" + programm + "\n"},
    };
    for (const auto &[eintrag, erwartet] : eintraege) {
        const QString datei = h.DatenHome() + "/applications/varelto-" + eintrag + ".desktop";
        // Otherwise the output of the entry before could be taken for the answer of this one.
        QFile::remove(h.Wurzel() + "/argumente");
        const TLauf gio = h.Starte("gio", {"launch", datei}, {}, u);
        QVERIFY2(gio.Code == 0, qPrintable(eintrag + (": " + gio.Fehler)));
        // gio may return before the started stub has written, so both checks poll. The first waits
        // for some output, the second for all of it.
        QTRY_VERIFY(QFileInfo(h.Wurzel() + "/argumente").size() > 0);
        QTRY_COMPARE(QString::fromUtf8(Inhalt(h.Wurzel() + "/argumente")), erwartet);
    }
    // Once the folder is gone the items hide themselves.
    QVERIFY(QDir(ziel).removeRecursively());
    // The desktop files lie outside the target and are still there. It is the launch that has to
    // fail once the target is gone.
    QVERIFY(h.Starte("gio", {"launch", h.DatenHome() + "/applications/varelto-readme.desktop"}, {}, u).Code != 0);
}

void TestInstallProzess::ziele_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("unterHome"); // empty: the absolute path below the temporary folder

    QTest::newRow("leer") << ""
                          << "VARELTO";
    QTest::newRow("Vorgabe") << "C:\\VARELTO"
                             << "VARELTO";
    QTest::newRow("ohne Laufwerk") << "PROG"
                                   << "PROG";
    // A drive without a backslash would mean the current folder of that drive; here it is still
    // placed below HOME.
    QTest::newRow("Laufwerk ohne Wurzel") << "C:PROG"
                                          << "PROG";
    QTest::newRow("tief, Endtrenner") << "D:\\A\\B\\C\\"
                                      << "A/B/C";
    // Both kinds of separator count, and empty parts and "." fall away: a, empty, b, ".", c, empty
    // leaves a/b/c.
    QTest::newRow("gemischte Trenner") << "a//b/.\\c/"
                                       << "a/b/c";
    QTest::newRow("Tilde") << "~/Musik/Varelto"
                           << "Musik/Varelto";
    QTest::newRow("absolut") << "" << QString();
}

void TestInstallProzess::ziele()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, unterHome);
    TInstallHome h;
    QString ziel = h.Home() + "/" + unterHome;
    // The absolute path is known only once the temporary folder exists, so the row leaves both
    // columns empty and they are filled in here. The slash at the end makes this a case of a
    // closing separator too.
    if (unterHome.isEmpty()) {
        ziel = h.Wurzel() + "/absolut/varelto";
        eingabe = ziel + "/";
    }
    const TLauf lauf = h.Starte(Installer(), {"--ziel", eingabe, "--ohne-gruppe"});
    QCOMPARE(lauf.Code, 0);
    // With --ohne-gruppe the question is still printed, but it is answered with Nein.
    QVERIFY(lauf.Fehler.endsWith("? Nein\n"));
    // README.TXT is stored uncompressed, so it can be compared without Expandiert.
    QCOMPARE(Inhalt(ziel + "/README.TXT"), Inhalt(Dist + "/README.TXT"));
    QVERIFY(!QFileInfo::exists(h.KonfigHome() + "/menus"));
}

void TestInstallProzess::ablehnungen_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("home"); // "-": the test's HOME
    QTest::addColumn<QString>("meldung");

    // A ".." is refused wherever it stands, even in an absolute path like "/tmp/../weg", which
    // would simply be "/weg".
    QTest::newRow("zurück über HOME") << "C:\\VARELTO\\..\\..\\weg"
                                      << "-" << Ungueltig;
    QTest::newRow("Tilde zurück") << "~/../weg"
                                  << "-" << Ungueltig;
    QTest::newRow("absolut zurück") << "/tmp/../weg"
                                    << "-" << Ungueltig;
    QTest::newRow("Zeilenumbruch") << "C:\\VAR\nELTO"
                                   << "-" << Ungueltig;
    QTest::newRow("Tabulator") << "VAR\tELTO"
                               << "-" << Ungueltig;
    // This row and the next two name HOME itself or the root, not a folder of the program's own.
    QTest::newRow("HOME selbst") << "~"
                                 << "-" << Ungueltig;
    QTest::newRow("nur Laufwerk") << "C:\\"
                                  << "-" << Ungueltig;
    QTest::newRow("Wurzel") << "/"
                            << "-" << Ungueltig;
    // A drive path is placed below HOME, so it has no meaning when HOME is empty or relative. The
    // empty text sets HOME to nothing, while "-" leaves it alone.
    QTest::newRow("leeres HOME") << "C:\\VARELTO"
                                 << "" << Ungueltig;
    QTest::newRow("relatives HOME") << "C:\\VARELTO"
                                    << "home" << Ungueltig;
    // The folder holds a README.TXT, which is also a name in Tabelle. That alone does not make it
    // an earlier installation.
    QTest::newRow("fremder Ordner") << "~/Dokumente"
                                    << "-" << AndereDateien;
    // The name varelto is there, but as a link to a foreign file. A regular file of that name lets
    // a folder pass as a reinstallation, as in fehlschlaege.
    QTest::newRow("fremder Ordner, Link varelto") << "~/Links"
                                                  << "-" << AndereDateien;
}

void TestInstallProzess::ablehnungen()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, home);
    QFETCH(QString, meldung);
    TInstallHome h;
    Schreibe(h.Home() + "/Dokumente/README.TXT", "meins");
    QDir().mkpath(h.Home() + "/Links");
    QFile::link(h.Home() + "/Dokumente/README.TXT", h.Home() + "/Links/varelto");
    // Taken after the preparations and compared after the run, so that a refusal has to leave the
    // whole temporary folder as it was.
    const QStringList vorher = Baum(h.Wurzel());

    QProcessEnvironment u = h.Umgebung();
    if (home != "-")
        u.insert("HOME", home);
    const TLauf lauf = h.Starte(Installer(), {"--ziel", eingabe}, {}, u);
    QCOMPARE(lauf.Code, 1);
    // The message is all of standard error, so the refusal comes before the question about the
    // program manager.
    QCOMPARE(lauf.Fehler, meldung + "\n");
    QCOMPARE(lauf.Aus, QString());
    QCOMPARE(Baum(h.Wurzel()), vorher);
}

void TestInstallProzess::fehlschlaege_data()
{
    QTest::addColumn<QString>("fall");
    for (const char *fall :
        {"Quelle fehlt", "SZDD gekürzt", "Ziel unter Datei", "Dateigrößengrenze", "Ordner statt Datei"})
        QTest::newRow(fall) << QString::fromUtf8(fall);
}

void TestInstallProzess::fehlschlaege()
{
    QFETCH(QString, fall);
    TInstallHome h;
    const QString quelle = DistKopie(h.Wurzel() + "/quelle");
    QString eingabe = "~/neu/VARELTO";
    QString vorspann;
    if (fall == "Quelle fehlt") {
        QVERIFY(QFile::remove(quelle + "/HANDBUCH.RTF"));
    } else if (fall == "SZDD gekürzt") {
        // The first half still has the SZDD signature, so the file is recognised as compressed and
        // the error shows only while it is expanded.
        QFile f(quelle + "/varelto-cli");
        QVERIFY(f.resize(f.size() / 2));
    } else if (fall == "Ziel unter Datei") {
        Schreibe(h.Home() + "/datei", "x");
        eingabe = "~/datei/VARELTO";
    } else if (fall == "Ordner statt Datei") {
        // A reinstallation whose last row cannot be put in place.
        Schreibe(h.Home() + "/neu/VARELTO/varelto", "alt");
        // The folder is not empty, so it can neither be overwritten by renaming a file onto it nor
        // be removed with a plain rmdir. The files handled before it have to be put back.
        QDir().mkpath(h.Home() + "/neu/VARELTO/varelto-cli/inhalt");
    } else {
        vorspann = "ulimit -f 64"; // 32 KiB: the first program does not fit
    }
    // An older library and a reinstallation's programs stay as they are.
    Schreibe(h.System() + "/libkelvorin.so.0", "KELVORIN_VERSION=0.0.1");
    const QStringList vorher = Baum(h.Home());

    const TLauf lauf = h.Starte(Installer(quelle), {"--ziel", eingabe}, vorspann);
    QCOMPARE(lauf.Code, 1);
    QCOMPARE(lauf.Fehler, KopierFehler + "\n");
    QCOMPARE(lauf.Aus, QString());
    QCOMPARE(Baum(h.Home()), vorher);
    QCOMPARE(Inhalt(h.System() + "/libkelvorin.so.0"), QByteArray("KELVORIN_VERSION=0.0.1"));
}

void TestInstallProzess::kleinesTmpfs()
{
    TInstallHome h;
    const QString platte = h.Wurzel() + "/platte";
    QDir().mkpath(platte);
    int code = -1;
    Lauf("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", platte}, &code);
    if (code != 0)
        QSKIP("mounting a tmpfs needs root");
    const QStringList vorher = Baum(h.Home());
    const TLauf lauf = h.Starte(Installer(), {"--ziel", platte + "/VARELTO"});
    // Read before the unmount, since afterwards the folder is empty anyway and would prove
    // nothing. The unmount in turn comes before the checks, because a failed QCOMPARE leaves the
    // function and would leave the tmpfs mounted.
    const QStringList danach = Baum(platte);
    Lauf("umount", {platte});
    QCOMPARE(lauf.Code, 1);
    QCOMPARE(lauf.Fehler, KopierFehler + "\n");
    QCOMPARE(danach, QStringList());
    QCOMPARE(Baum(h.Home()), vorher);
}

void TestInstallProzess::ohneRechte_data()
{
    QTest::addColumn<QString>("fall");
    for (const char *fall : {"Quelle unlesbar", "Ziel schreibgeschützt", "Systemverzeichnis schreibgeschützt"})
        QTest::newRow(fall) << QString::fromUtf8(fall);
}

void TestInstallProzess::ohneRechte()
{
    // Root may read and write everywhere; the run goes to an ordinary user then.
    QFETCH(QString, fall);
    TInstallHome h;
    const bool root = geteuid() == 0;
    const QString quelle = DistKopie(h.Wurzel() + "/quelle");
    QString eingabe = "~/VARELTO";
    if (fall == "Quelle unlesbar") {
        QVERIFY(QFile::setPermissions(quelle + "/DEMO.CDs", {}));
    } else if (fall == "Ziel schreibgeschützt") {
        // The folder is only made here; it loses its write permission further down, as does .local
        // in the last case.
        QDir().mkpath(h.Home() + "/fest");
        eingabe = "~/fest/VARELTO";
    } else {
        QDir().mkpath(h.Home() + "/.local");
    }
    // HOME and the XDG folders belong to the user of the run, so the obstacle of the case is what
    // stops the installation and not a missing right elsewhere.
    for (const QString &ordner : {h.Home(), h.DatenHome(), h.KonfigHome()}) {
        QDir().mkpath(ordner);
        if (root)
            QVERIFY(chown(QFile::encodeName(ordner).constData(), 65534, 65534) == 0);
    }
    // A temporary folder is open to its owner alone. The other user must be able to pass through
    // it to reach HOME and the copied installer.
    QFile::setPermissions(h.Wurzel(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::ExeOther);
    // Started by root, the test leaves these folders to root and the bits for others apply to user
    // 65534; otherwise the bits for the owner apply. Neither set includes writing. In cases that
    // lack one of the folders the call just fails.
    const auto nurLesen = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(h.Home() + "/fest", nurLesen);
    QFile::setPermissions(h.Home() + "/.local", nurLesen);
    const QStringList vorher = Baum(h.Wurzel());

    const QStringList argumente{"--ziel", eingabe};
    // setpriv changes user and group, drops the supplementary groups and then starts the installer
    // with the remaining arguments.
    const TLauf lauf = root
        ? h.Starte(
            "setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", Installer(quelle)} + argumente)
        : h.Starte(Installer(quelle), argumente);
    QCOMPARE(lauf.Code, 1);
    QCOMPARE(lauf.Fehler, KopierFehler + "\n");
    QCOMPARE(Baum(h.Wurzel()), vorher);
}

void TestInstallProzess::neuinstallation()
{
    TInstallHome h;
    const QString ziel = h.Home() + "/VARELTO";
    QCOMPARE(h.Starte(Installer(), {"--ziel", ziel}).Code, 0);
    // DEMO.CDs is a row of Tabelle, yet a second run must not overwrite it, because the user may
    // have stored a collection there. The programs are replaced.
    Schreibe(ziel + "/DEMO.CDs", "meine Sammlung");
    Schreibe(h.KonfigHome() + "/Varelto/WIN.INI", "[Varelto]\r\nSeitenlayout=5\r\n");
    Schreibe(ziel + "/Eigene.CDs", "auch meine");

    QProcess varelto;
    StarteOffscreen(h, varelto, ziel + "/varelto", {});
    // Taken while the program runs. As long as the process holds the old file, its inode number
    // cannot go to a new one, so a different number below proves that a new file took over the
    // name. Linux refuses to write into a running executable.
    const ino_t alt = Inode(ziel + "/varelto");

    const TLauf lauf = h.Starte(Installer(), {"--ziel", "~/VARELTO"});
    QCOMPARE(lauf.Code, 0);
    QVERIFY(Inode(ziel + "/varelto") != alt);
    QCOMPARE(Inhalt(ziel + "/varelto"), Expandiert(Dist + "/varelto"));
    QCOMPARE(varelto.state(), QProcess::Running);
    QCOMPARE(Inhalt(ziel + "/DEMO.CDs"), QByteArray("meine Sammlung"));
    QCOMPARE(Inhalt(ziel + "/Eigene.CDs"), QByteArray("auch meine"));
    QCOMPARE(Inhalt(h.KonfigHome() + "/Varelto/WIN.INI"), QByteArray("[Varelto]\r\nSeitenlayout=5\r\n"));
    varelto.kill();
    varelto.waitForFinished();
}

void TestInstallProzess::bibliothek_data()
{
    QTest::addColumn<QByteArray>("vorhanden");
    QTest::addColumn<bool>("bleibt");
    // Newer than 0.2.0 only if the parts are compared as numbers; as text it sorts before it. The
    // length keeps the bytes after the NUL: 4 + 17 + 6 + 1 + 4 = 32.
    QTest::newRow("neuer") << QByteArray("ELF KELVORIN_VERSION=0.10.0\0 ...", 32) << true;
    QTest::newRow("gleich") << QByteArray("ELF KELVORIN_VERSION=" VARELTO_VERSION "\0", 28) << true;
    QTest::newRow("älter") << QByteArray("ELF KELVORIN_VERSION=0.0.9\0", 27) << false;
    // A library without a readable version counts as old and is replaced, like the one with "x.1"
    // in the next row.
    QTest::newRow("ohne Marke") << QByteArray("ELF irgendwas") << false;
    QTest::newRow("kaputte Marke") << QByteArray("KELVORIN_VERSION=x.1\0", 21) << false;
}

void TestInstallProzess::bibliothek()
{
    QFETCH(QByteArray, vorhanden);
    QFETCH(bool, bleibt);
    TInstallHome h;
    Schreibe(h.System() + "/libkelvorin.so.0", vorhanden);
    QCOMPARE(h.Starte(Installer(), {"--ziel", "C:\\VARELTO", "--ohne-gruppe"}).Code, 0);
    QCOMPARE(Inhalt(h.System() + "/libkelvorin.so.0"), bleibt ? vorhanden : Expandiert(Dist + "/libkelvorin.so.0"));
    // Neither a backup nor a temporary file may stay beside the library.
    QCOMPARE(Baum(h.System()).size(), 1);
}

void TestInstallProzess::menuegruppeScheitert_data()
{
    QTest::addColumn<bool>("ohneOrdner");
    QTest::newRow("XDG_DATA_HOME unter einer Datei") << true;
    QTest::newRow("Mischdatei ist ein Ordner") << false;
}

void TestInstallProzess::menuegruppeScheitert()
{
    QFETCH(bool, ohneOrdner);
    TInstallHome h;
    QProcessEnvironment u = h.Umgebung();
    if (ohneOrdner) {
        Schreibe(h.Wurzel() + "/datei", "x");
        // A path that leads through a regular file cannot be created, so already the first step of
        // the menu setup fails and both messages appear.
        u.insert("XDG_DATA_HOME", h.Wurzel() + "/datei/share");
    } else {
        // The entries can be written here, but the menu file cannot, because a folder has its
        // name. Only the second message follows.
        QDir().mkpath(h.KonfigHome() + "/menus/applications-merged/varelto-kelvorin.menu");
    }
    const TLauf lauf = h.Starte(Installer(), {"--ziel", "C:\\VARELTO"}, {}, u);
    // 3 means that the files are installed and only the menu group is missing, so the success
    // message is still printed. A refused or failed installation gives 1.
    QCOMPARE(lauf.Code, 3);
    QCOMPARE(lauf.Aus, Erfolg);
    const QString zweite = "Fehler: Der Programm-Manager lies sich nicht zum Hinzufügen der Gruppe überreden.\n";
    const QString erste = "Fehler: Es kann keine Verbindung zum Programm-Manager hergestellt werden.\n";
    // The "? Ja" directly before the second message shows that the first one was not printed.
    QVERIFY2(lauf.Fehler.endsWith(ohneOrdner ? erste + zweite : "? Ja\n" + zweite), qPrintable(lauf.Fehler));
    QVERIFY(QFileInfo::exists(h.Home() + "/VARELTO/varelto"));
    // No entry may stay without its menu. This matters in the second case, since in the first the
    // run was pointed at another data folder.
    for (const QString &ordner : {h.DatenHome() + "/applications", h.DatenHome() + "/desktop-directories"})
        QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestInstallProzess::aufruf_data()
{
    QTest::addColumn<QStringList>("argumente");
    // Without a target the installer would have to ask for it in a window, and there is no
    // display. --ohne-gruppe alone does not change that.
    QTest::newRow("ohne Anzeige, ohne Ziel") << QStringList();
    QTest::newRow("Ziel ohne Wert") << QStringList{"--ziel"};
    // The target is valid, but one unknown switch is enough to stop the run before anything is
    // written.
    QTest::newRow("unbekannt") << QStringList{"--ziel", "X", "--schnell"};
    QTest::newRow("nur ohne Gruppe") << QStringList{"--ohne-gruppe"};
}

void TestInstallProzess::aufruf()
{
    QFETCH(QStringList, argumente);
    TInstallHome h;
    const QStringList vorher = Baum(h.Wurzel());
    const TLauf lauf = h.Starte(Installer(), argumente);
    QCOMPARE(lauf.Code, 2);
    QVERIFY(lauf.Fehler.startsWith("Aufruf: varelto-install"));
    QCOMPARE(Baum(h.Wurzel()), vorher);
}

// Makes a QCoreApplication only, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestInstallProzess)
#include "tst_installprozess.moc"
