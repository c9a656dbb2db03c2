// varelto-install as a process on the dist folder of this build, each run
// with a HOME and XDG folders of its own and no display.

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QtTest>
#include <csignal>
#include <grp.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/install/installumgebung.h"

namespace {

// Runs the real installer as a child process and compares its exit code, both output channels and
// the files it leaves with exact expectations. A typical test makes a TInstallHome, takes a Baum
// or Benutzerbaum snapshot, starts the installer through Starte and compares a second snapshot, so
// a refused or failed run has to show that it left nothing behind. Tests that damage a
// distribution work on a DistKopie, because Dist is shared by the whole run. Data slots hold the
// expected German texts with placeholder words such as QUELLE, ZIEL and HOME, which the test slot
// replaces with the paths of its own run. Cases about rights change to user 65534 when the tests
// run as root, and cases that need a mount skip themselves when it is not possible.
const QString Dist = QStringLiteral(VARELTO_DIST);
// Root of the source tree; installed resources are compared byte for byte with the files below it.
const QString Quellen = QStringLiteral(VARELTO_QUELLEN);
// Path of the library that MitEingriff preloads into the installer.
const QString Eingriff = QStringLiteral(VARELTO_EINGRIFF);
// Complete line on standard output after a successful installation. Notices of the same run come
// before it, so tests with notices append it last.
const QString Erfolg = QStringLiteral("Installation: Die Installation wurde erfolgreich beendet!\n");
// Has no newline at its end: the tests add "\n", then a second line with the path and the reason.
// Ungueltig and AndereDateien are built in the same way.
const QString KopierFehler = QStringLiteral("Fehler: Datei konnte nicht kopiert werden. Installation abgebrochen.");
const QString Ungueltig = QStringLiteral("Installation: Der Verzeichnisname ist ungültig.");
const QString AndereDateien = QStringLiteral("Installation: Das Verzeichnis enthält bereits andere Dateien.");
// The question and its answer as a run without --ohne-gruppe echoes them on the error channel;
// with --ohne-gruppe the same question ends in "Nein".
const QString GruppeJa
    = QStringLiteral("Programm-Manager einrichten: Soll das Programm im Programm-Manager eingerichtet werden? Ja\n");
// Ends in a newline, so the cases where user files stay use chopped(1) before they append the list
// of kept files.
const QString Entfernt = QStringLiteral("Varelto entfernen: Varelto wurde entfernt.\n");

// Expected echo of the question about the search path. It is a function because the folder differs
// for each TInstallHome. Ja belongs to runs with --mit-pfad; otherwise the installer answers
// "Nein" itself.
QString PfadFrage(const TInstallHome &H, bool Ja)
{
    return "Suchpfad einrichten: Sollen varelto und varelto-cli in " + H.Programme()
        + QStringLiteral(" verknüpft werden, damit sie sich ohne Pfad aufrufen lassen?") + (Ja ? " Ja\n" : " Nein\n");
}

// One shipped file: how it lies in the dist folder and where and how it must lie after an
// installation.
struct TZeile
{
    // File name, the same in the dist folder, at the end of its manifest line and after
    // installation.
    const char *Name;
    // True when the file itself goes to the System() folder of the home and the target gets a
    // symbolic link to it. This holds for a target inside HOME; outside it, or without links, a
    // copy lies in the target.
    bool System;
    // True when the dist folder holds the file compressed. Its mode there is then 0644 even for a
    // program, while an uncompressed row already has Modus in the dist folder.
    bool Szdd;
    int Modus; // once installed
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
// Desktop entries of the menu group, looked up below "applications" in the data folder of the user
// or of the system.
const char *const Eintraege[]
    = {"varelto.desktop", "varelto-readme.desktop", "varelto-handbuch.desktop", "varelto-entfernen.desktop"};

// Path of the installer in a given folder: the dist folder by default, a damaged copy for the
// failure cases, or an installation that is to remove itself.
QString Installer(const QString &Ordner = Dist)
{
    return Ordner + "/varelto-install";
}

// Uses lstat, so a symbolic link reports its own mode and not that of its target. The mask keeps
// the permission, set-id and sticky bits; -1 for a missing file cannot be mistaken for a mode.
int Modus(const QString &Pfad)
{
    struct stat st;
    return lstat(QFile::encodeName(Pfad).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Identity of the file behind Pfad, or 0 when it cannot be read. A changed number after a
// reinstallation shows that a new file took the name and the old one was not overwritten in place.
ino_t Inode(const QString &Pfad)
{
    struct stat st;
    return stat(QFile::encodeName(Pfad).constData(), &st) == 0 ? st.st_ino : 0;
}

// Runs a helper tool and returns both of its channels as one text, so a tool's complaint appears
// in the failure message of the test. Code becomes -1 when the tool ended by a signal. Unlike
// TInstallHome::Starte, it takes the environment of the test process unless the caller passes
// another one.
QString Lauf(const QString &Programm, const QStringList &Argumente, int *Code = nullptr,
    const QProcessEnvironment &Umg = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(Umg);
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
    // The program needs a platform plugin that works without a display. P belongs to the caller,
    // who must kill it and wait for it, since the program does not end by itself.
    QProcessEnvironment offscreen = H.Umgebung();
    offscreen.insert("QT_QPA_PLATFORM", "offscreen");
    P.setProcessEnvironment(offscreen);
    P.start(Programm, Argumente);
    QVERIFY(P.waitForStarted());
}

// What a user sees of their own folders: HOME and the XDG folders.
QStringList Benutzerbaum(const TInstallHome &H)
{
    // Puts the folder's own name before each line of Baum, so equal paths in the three roots stay
    // apart. A file is listed with its size, a folder with a slash at its end: "/Musik/Meine.CDs
    // 4524" in HOME becomes "home/Musik/Meine.CDs 4524". Two equal lists therefore mean equal
    // names and sizes, not equal contents.
    QStringList baum;
    for (const QString &ordner : {H.Home(), H.DatenHome(), H.KonfigHome()})
        for (const QString &zeile : Baum(ordner))
            baum << QFileInfo(ordner).fileName() + zeile;
    return baum;
}

// The run with the preloaded interrupter (ASan wants its runtime first,
// which a preload cannot give it).
QProcessEnvironment MitEingriff(const TInstallHome &H, const QString &Bei, int Signal)
{
    // Starts from the home's own environment, so the run stays inside the temporary folders. Bei
    // has the form call:count, for example "write:5"; Signal is passed on as a decimal number.
    QProcessEnvironment u = H.Umgebung();
    u.insert("LD_PRELOAD", Eingriff);
    // Appends to the options that are already set instead of replacing them; the colon separates
    // one option from the next.
    u.insert("ASAN_OPTIONS", u.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    // With an empty Bei no point of interruption is set. ohneVerweise uses this to preload the
    // library for its other switch alone.
    if (!Bei.isEmpty())
        u.insert("EINGRIFF_BEI", Bei);
    u.insert("EINGRIFF_SIGNAL", QString::number(Signal));
    return u;
}

// Flips one bit of a file.
void Kippe(const QString &Pfad, qint64 Stelle, char Maske)
{
    // XOR with the same mask undoes itself, so a second call with equal arguments restores the
    // file; the case "Bit gekippt" relies on that. A failed QVERIFY is recorded but returns from
    // this helper only.
    QFile f(Pfad);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(Stelle));
    char c = 0;
    QVERIFY(f.getChar(&c));
    // getChar moved the position on by one, so without this second seek the changed byte would
    // land on its neighbour.
    QVERIFY(f.seek(Stelle));
    QVERIFY(f.putChar(char(c ^ Maske)));
}

// The pid of the running program at Programm, 0 when none.
pid_t ProzessVon(const QString &Programm)
{
    // Goes through the numbered folders of /proc and compares what each "exe" link points to.
    // toInt sets zahl to false for names such as "self", which are skipped. Programm must be the
    // absolute path without symbolic links, because that is what the kernel reports.
    for (const QString &eintrag : QDir("/proc").entryList(QDir::Dirs)) {
        bool zahl = false;
        const pid_t pid = eintrag.toInt(&zahl);
        if (zahl && QFileInfo("/proc/" + eintrag + "/exe").symLinkTarget() == Programm)
            return pid;
    }
    return 0;
}

// A namespace where /usr/local and /etc/xdg are folders of the test: the run
// writes "for every user" without touching the machine. Empty when mounting
// is not possible.
QStringList FuerAlleVorspann(const QString &Wurzel)
{
    // The folders must exist before the run, since a bind mount needs its source.
    for (const char *o : {"/usr-local", "/etc-xdg"})
        QDir().mkpath(Wurzel + o);
    // The caller appends its command to this list. The second "sh" becomes $0 and Wurzel becomes
    // $1; after shift, "$@" is just the command, so {..., Wurzel, "prog", "--ziel", "z"} ends in
    // exec prog --ziel z. The && chain stops before the program when a mount fails. Private
    // propagation keeps the mounts out of the machine's own namespace, and exec hands the
    // program's exit code and signal straight to the test.
    return {"unshare", "-m", "--propagation", "private", "sh", "-c",
        "mount --bind \"$1/usr-local\" /usr/local && mount --bind \"$1/etc-xdg\" /etc/xdg && shift && exec \"$@\"",
        "sh", Wurzel};
}

bool NamensraumGeht()
{
    // Tries out the namespace instead of assuming it. Root is required as well, because the test
    // that asks this also gives folders to another user and changes its user ID.
    int code = -1;
    Lauf("unshare", {"-m", "true"}, &code);
    return code == 0 && geteuid() == 0;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, and a slot X with a partner
// X_data once for each row that the partner adds. The class has no fields: every slot sets up what
// it needs, so a single one can be run on its own.
class TestInstallProzess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void distInhalt();
    void vollstaendigeInstallation();
    void amDesktop();
    void menueeintraegeStarten();
    void cmakeInstall();
    void ziele_data();
    void ziele();
    void ablehnungen_data();
    void ablehnungen();
    void fehlschlaege_data();
    void fehlschlaege();
    void voraussetzungFehlt();
    void kleinesTmpfs();
    void ohneRechte_data();
    void ohneRechte();
    void neuinstallation();
    void bibliothek_data();
    void bibliothek();
    void ausserhalbDesHome();
    void fuerAlleBenutzer();
    void ohneVerweise();
    void unterbrochen_data();
    void unterbrochen();
    void suchpfad();
    void entfernen_data();
    void entfernen();
    void zweiInstallationen();
    void menuegruppeScheitert_data();
    void menuegruppeScheitert();
    void anzeige_data();
    void anzeige();
    void aufruf_data();
    void aufruf();
};

void TestInstallProzess::initTestCase()
{
    // Child processes inherit this mask. The exact modes 0755 and 0644 in the checks would
    // otherwise depend on the shell that started the tests.
    umask(022);
    QVERIFY2(QFileInfo::exists(Installer()), "the dist folder is made by the fixture install_dist");
}

void TestInstallProzess::distInhalt()
{
    // Collects the names the folder may contain. The manifest has no row in Tabelle, so it is put
    // in by hand.
    QStringList erwartet{"MANIFEST.TXT"};
    const QByteArray manifest = Inhalt(Dist + "/MANIFEST.TXT");
    for (const TZeile &z : Tabelle) {
        const QString pfad = Dist + "/" + z.Name;
        erwartet << z.Name;
        // Compares with z.Szdd instead of only testing for true, so an uncompressed row that
        // carries the signature fails too. The length 8 is given because the signature is binary
        // data.
        QCOMPARE(Inhalt(pfad).startsWith(QByteArray("SZDD\x88\xF0\x27\x33", 8)), z.Szdd);
        // Compressed, a program cannot run.
        QCOMPARE(Modus(pfad), z.Szdd ? 0644 : z.Modus);
        // The manifest describes the expanded contents, for compressed rows too, so hash and size
        // are taken after the expansion.
        const QByteArray bytes = Expandiert(pfad);
        // The newlines on both sides force a match of the whole line. Without the last one, a
        // search for "varelto" would also accept the line of "varelto-cli" if hash and size
        // agreed.
        const QByteArray zeile = "\nDatei " + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + " "
            + QByteArray::number(bytes.size()) + (z.Szdd ? " szdd " : " roh ") + z.Name + "\n";
        QVERIFY2(manifest.contains(zeile), z.Name);
    }
    for (const char *zeile :
        {"\nBibliothek libQt6Svg.so.6 libqt6svg6\n", "\nBibliothek libQt6PrintSupport.so.6 libqt6printsupport6\n",
            "\nBibliothek libQt6Widgets.so.6 libqt6widgets6\n", "\nModul platforms/libqxcb.so libqt6gui6\n"})
        QVERIFY2(manifest.contains(zeile), zeile);
    // The project's own library is shipped with the programs, so it must not be listed as
    // something the machine has to provide.
    QVERIFY(!manifest.contains("Bibliothek libkelvorin"));
    // Hidden files are included so that a stray one is found. Both lists are sorted because
    // Tabelle is not in alphabetical order.
    QStringList da = QDir(Dist).entryList(QDir::Files | QDir::Hidden);
    erwartet.sort();
    da.sort();
    QCOMPARE(da, erwartet);

    QTemporaryDir dir;
    for (const char *programm : {"varelto", "varelto-cli", "varelto-install"}) {
        const QString aus = dir.path() + "/" + programm;
        // readelf needs the plain ELF file, so even the compressed programs are expanded into the
        // temporary folder first.
        Schreibe(aus, Expandiert(Dist + "/" + programm));
        const QString dynamik = Lauf("readelf", {"-d", aus});
        // Proves that readelf really printed a dynamic section. Without it, a tool that failed
        // would look like a program without a run path.
        QVERIFY(dynamik.contains("NEEDED"));
        // Matches both kinds of run path tag and captures the text between the brackets. For
        // "[$ORIGIN:$ORIGIN/lib]" the split gives two parts, each of which must start with
        // $ORIGIN, so no folder of the build machine can stay in a shipped program.
        const QRegularExpression pfad(R"(\((?:RUNPATH|RPATH)\).*\[(.*)\])");
        const auto treffer = pfad.match(dynamik);
        if (treffer.hasMatch())
            for (const QString &teil : treffer.captured(1).split(':'))
                QVERIFY2(teil.startsWith("$ORIGIN"), qPrintable(teil));
        // varelto and varelto-cli must have a run path, because they load libkelvorin from beside
        // themselves; the installer must have none.
        QCOMPARE(treffer.hasMatch(), QByteArray(programm) != "varelto-install");
    }

    const QByteArray handbuch = Expandiert(Dist + "/HANDBUCH.RTF");
    QVERIFY(handbuch.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    // Number of open RTF groups. A backslash skips the next character, so "\{", "\}" and "\\" do
    // not count. For "{a\}b}" the depth goes to 1, stays there at "\}" and returns to 0 at the
    // end. It must not fall below 0 in between and must be 0 after the last byte.
    int tiefe = 0;
    for (int i = 0; i < handbuch.size(); ++i) {
        // Unsigned on purpose: where char is signed, a byte of 0x80 or more would be negative and
        // pass the 7-bit test.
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
    // Each heading must stand on a line of its own in the converted text, hence the newline on
    // both sides; the bare word "Installation" inside a sentence is not enough.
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
    // Without options the group is set up and the links into the search path are not. Both answers
    // appear on the error channel, so standard output holds the result alone.
    QCOMPARE(lauf.Fehler, GruppeJa + PfadFrage(h, false));

    const QString ziel = h.Home() + "/VARELTO";
    // Checks the real files: the library row is looked up in System(), the others in the target.
    // The isSymLink test makes sure that the library there is the file itself and not another
    // link.
    for (const TZeile &z : Tabelle) {
        const QString pfad = (z.System ? h.System() : ziel) + "/" + z.Name;
        QCOMPARE(Inhalt(pfad), Expandiert(Dist + "/" + z.Name));
        QVERIFY(!QFileInfo(pfad).isSymLink());
        QCOMPARE(Modus(pfad), z.Modus);
    }
    // The target gets one link for the library, so it holds an entry for each of the seven rows.
    // With INSTALLIERT.TXT that makes eight, and a staging folder left behind would be a ninth.
    const QString verweis = ziel + "/libkelvorin.so.0";
    QCOMPARE(QFileInfo(verweis).symLinkTarget(), h.System() + "/libkelvorin.so.0");
    // The rows, the list of installed files, no staging.
    QCOMPARE(Baum(ziel).size(), int(std::size(Tabelle)) + 1);
    QVERIFY(Inhalt(ziel + "/INSTALLIERT.TXT").startsWith("Varelto-Installation 1\n"));
    // Exactly one entry, so no staging folder stayed here either. QFileInfo follows the link, so
    // size() is that of the library and matches the number Baum prints.
    QCOMPARE(Baum(h.System()), QStringList{"/libkelvorin.so.0 " + QString::number(QFileInfo(verweis).size())});

    const TLauf liste = h.Starte(ziel + "/varelto-cli", {"liste", ziel + "/DEMO.CDs"});
    QCOMPARE(liste.Code, 0);
    QVERIFY(liste.Aus.contains(QStringLiteral("Die Bestie in Menschengestalt // Die Ärzte")));
    // Shows which library the loader picks: the link in the target has to win. The blank after the
    // path keeps a longer file name from matching.
    QProcess ldd;
    ldd.setProcessEnvironment(h.Umgebung());
    ldd.start("ldd", {ziel + "/varelto"});
    QVERIFY(ldd.waitForFinished(30000));
    QVERIFY(QString::fromLocal8Bit(ldd.readAllStandardOutput()).contains("libkelvorin.so.0 => " + verweis + " "));

    QProcess varelto;
    StarteOffscreen(h, varelto, ziel + "/varelto", {ziel + "/DEMO.CDs"});
    // The check is reversed: a program that is still running after 1.5 seconds started properly,
    // while one that lacks a library or plugin ends at once and its error output becomes the
    // message.
    QVERIFY2(!varelto.waitForFinished(1500), varelto.readAllStandardError().constData());
    varelto.kill();
    varelto.waitForFinished();

    // The four desktop entries and the folder description of the group must all be valid and name
    // the same icon.
    QStringList dateien;
    for (const char *e : Eintraege)
        dateien << h.DatenHome() + "/applications/" + e;
    dateien << h.DatenHome() + "/desktop-directories/varelto-kelvorin.directory";
    for (const QString &datei : dateien) {
        int code = -1;
        const QString aus = Lauf("desktop-file-validate", {datei}, &code);
        QVERIFY2(code == 0 && !aus.contains("error"), qPrintable(datei + ": " + aus));
        QVERIFY2(Inhalt(datei).contains("\nIcon=varelto\n"), qPrintable(datei));
    }
    const QByteArray menue = Inhalt(h.KonfigHome() + "/menus/applications-merged/varelto-kelvorin.menu");
    for (const char *teil : {"<Name>Kelvorin</Name>", "<Directory>varelto-kelvorin.directory</Directory>",
             "<Filename>varelto.desktop</Filename>", "<Filename>varelto-readme.desktop</Filename>",
             "<Filename>varelto-handbuch.desktop</Filename>", "<Filename>varelto-entfernen.desktop</Filename>"})
        QVERIFY2(menue.contains(teil), teil);
    const QByteArray programm = Inhalt(h.DatenHome() + "/applications/varelto.desktop");
    // The target has no special characters here, so the path stands in Exec unquoted;
    // menueeintraegeStarten covers the difficult names. %f is the place where the desktop puts the
    // opened file.
    QVERIFY(programm.contains("\nName=Varelto\nExec=" + QFile::encodeName(ziel + "/varelto") + " %f\n"));
    QVERIFY(programm.contains("\nMimeType=application/x-varelto-sammlung;\n"));
    QCOMPARE(Inhalt(h.DatenHome() + "/mime/packages/varelto-sammlung.xml"),
        Inhalt(Quellen + "/resources/varelto-sammlung.xml"));
    // This file is made by the update of the MIME database, so its presence shows that the
    // installer ran that step and did not merely copy the XML file.
    QVERIFY(QFileInfo::exists(h.DatenHome() + "/mime/mime.cache"));
    QCOMPARE(Inhalt(h.DatenHome() + "/icons/hicolor/scalable/apps/varelto.svg"),
        Inhalt(Quellen + "/resources/icons/varelto.svg"));
    QCOMPARE(QImage(h.DatenHome() + "/icons/hicolor/48x48/apps/varelto.png").size(), QSize(48, 48));
    // No links into PATH unless asked for.
    QVERIFY(!QFileInfo::exists(h.Programme()));
}

// What a desktop makes of an installation into a fresh HOME, and the HOME
// after the removal.
void TestInstallProzess::amDesktop()
{
    TInstallHome h;
    // Taken before the installation; the comparison after the removal is built on this state.
    const QStringList vorher = Benutzerbaum(h);
    QCOMPARE(h.Starte(Installer(), {"--ziel", "C:\\VARELTO"}).Code, 0);
    const QString ziel = h.Home() + "/VARELTO";
    const QString sammlung = h.Home() + "/Musik/Meine.CDs";
    // Lies outside the target, as a user's own collection would, and so has to survive the
    // removal.
    Schreibe(sammlung, Expandiert(Dist + "/DEMO.CDs"));

    QProcessEnvironment u = h.Umgebung();
    u.insert("XDG_CURRENT_DESKTOP", "GNOME"); // xdg-mime asks GIO then, not file(1)
    // Keeps the tools away from the session bus of whoever runs the tests.
    u.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QCOMPARE(Lauf("xdg-mime", {"query", "filetype", sammlung}, nullptr, u),
        QStringLiteral("application/x-varelto-sammlung\n"));
    QCOMPARE(Lauf("xdg-mime", {"query", "default", "application/x-varelto-sammlung"}, nullptr, u),
        QStringLiteral("varelto.desktop\n"));
    for (const char *e : Eintraege) {
        int code = -1;
        const QString aus = Lauf("desktop-file-validate", {h.DatenHome() + "/applications/" + e}, &code);
        // Stricter than in vollstaendigeInstallation: any output at all fails, so hints and
        // warnings count too.
        QVERIFY2(code == 0 && aus.isEmpty(), qPrintable(e + (": " + aus)));
    }

    // The icon by its name, as a theme lookup finds it.
    QIcon::setThemeSearchPaths({h.DatenHome() + "/icons", "/usr/share/icons"});
    QIcon::setThemeName("hicolor");
    const QIcon symbol = QIcon::fromTheme("varelto");
    QVERIFY(!symbol.isNull());
    QVERIFY(symbol.availableSizes().contains(QSize(48, 48)));

    // A double click: the entry started with the file, which the program reads.
    const int beobachter = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Non-blocking, so that lies() can poll: read returns -1 while there is no event, where a
    // blocking descriptor would hang the test.
    QVERIFY(beobachter >= 0);
    // IN_CLOSE_NOWRITE is raised when a file opened for reading is closed again. The watch comes
    // after the xdg-mime queries, which may open the file themselves, and before the launch, whose
    // event would otherwise be missed.
    QVERIFY(inotify_add_watch(beobachter, QFile::encodeName(sammlung).constData(), IN_CLOSE_NOWRITE) >= 0);
    u.insert("QT_QPA_PLATFORM", "offscreen");
    // The program keeps gio's output channels: not pipes that close with it.
    QProcess gio;
    gio.setProcessEnvironment(u);
    gio.setStandardOutputFile(QProcess::nullDevice());
    gio.setStandardErrorFile(QProcess::nullDevice());
    gio.start("gio", {"launch", h.DatenHome() + "/applications/varelto.desktop", sammlung});
    QVERIFY(gio.waitForFinished(30000));
    QCOMPARE(gio.exitCode(), 0);
    pid_t pid = 0;
    // gio ends while the program runs on, so there is no QProcess for it and its pid has to be
    // looked up in /proc. The assignment inside the condition keeps the pid of the successful
    // attempt.
    QTRY_VERIFY_WITH_TIMEOUT((pid = ProzessVon(ziel + "/varelto")) != 0, 20000);
    bool gelesen = false; // QTRY evaluates once more at the end: the events stay read
    const auto lies = [&] {
        inotify_event ereignisse[16];
        gelesen = gelesen || read(beobachter, ereignisse, sizeof ereignisse) > 0;
        return gelesen;
    };
    QTRY_VERIFY_WITH_TIMEOUT(lies(), 20000);
    // Must be read before the kill, since the folder in /proc goes with the process. The arguments
    // are separated by NUL bytes, so split gives whole arguments and a path with blanks would stay
    // in one piece.
    const QByteArray aufruf = Inhalt("/proc/" + QString::number(pid) + "/cmdline");
    close(beobachter);
    kill(pid, SIGKILL);
    QVERIFY2(aufruf.split('\0').contains(QFile::encodeName(sammlung)), aufruf.constData());

    // The installed copy of the installer removes the folder it is started from, as the menu entry
    // does.
    const TLauf weg = h.Starte(Installer(ziel), {"--entfernen", ziel});
    QCOMPARE(weg.Code, 0);
    // The program's settings, if it wrote them yet, are the user's: named, kept.
    const QString winIni = h.KonfigHome() + "/Varelto/WIN.INI";
    // Two outcomes are right, because the program was killed at some moment after its start and
    // may or may not have written its settings by then.
    QCOMPARE(weg.Aus,
        QFileInfo::exists(winIni) ? Entfernt.chopped(1) + "\nDiese Dateien sind geblieben:\n" + winIni + "\n"
                                  : Entfernt);
    QVERIFY(!QFileInfo::exists(ziel));
    QStringList danach = Benutzerbaum(h);
    // The settings may exist or not, as above, so their lines are taken out before the exact
    // comparison.
    danach.removeIf([](const QString &z) { return z.startsWith("konfig/Varelto"); });
    const QStringList erwartet = vorher + QStringList{"home/Musik/", "home/Musik/Meine.CDs 4524"};
    QCOMPARE(danach, erwartet);
}

void TestInstallProzess::menueeintraegeStarten()
{
    // "\" cannot be typed into a target (it separates), so HOME carries it.
    TInstallHome h(QStringLiteral("h\\ome"));
    // Blank, quotes, dollar, percent and umlaut all need care in the Exec line of a desktop entry:
    // a missed quoting step would change or split the path that the stubs report.
    const QString ziel = h.Home() + QStringLiteral("/Ziel mit \"Anführung\" $HOME 100% ä");
    const TLauf lauf = h.Starte(Installer(), {"--ziel", QStringLiteral("~/Ziel mit \"Anführung\" $HOME 100% ä")});
    QCOMPARE(lauf.Code, 0);

    const QString stummel = h.Wurzel() + "/bin";
    // Stands in for the real opener and writes the number of its arguments, then each on a line of
    // its own. An argument split at a blank would show as a higher count.
    Schreibe(stummel + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$AUSGABE\"\n");
    QFile::setPermissions(stummel + "/xdg-open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment u = h.Umgebung();
    // The stub's folder comes first, so it is found before a real xdg-open.
    u.insert("PATH", stummel + ":" + u.value("PATH"));
    u.insert("AUSGABE", h.Wurzel() + "/argumente");
    u.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    // The programs themselves, replaced by a stub that tells how it was called.
    const QString stub = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$0\" \"$@\" > \"$AUSGABE\"\n";
    for (const char *name : {"varelto", "varelto-install"}) {
        QVERIFY(QFile::remove(ziel + "/" + name));
        Schreibe(ziel + "/" + name, stub.toUtf8());
        QFile::setPermissions(ziel + "/" + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString sammlung = h.Wurzel() + "/Eine Sammlung.CDs";

    // Expected text for each entry: the count, for the replaced programs also $0, then the
    // arguments. "varelto-entfernen" gives 3 for --fenster, --entfernen and the target; $0 is
    // printed but not counted. The xdg-open stub does not print $0, so its cases show just the
    // opened file.
    const std::tuple<const char *, QStringList, QString> faelle[] = {
        {"varelto-readme", {}, "1\n" + ziel + "/README.TXT\n"},
        {"varelto-handbuch", {}, "1\n" + ziel + "/HANDBUCH.RTF\n"},
        {"varelto", {}, "0\n" + ziel + "/varelto\n"},
        {"varelto", {sammlung}, "1\n" + ziel + "/varelto\n" + sammlung + "\n"},
        {"varelto-entfernen", {}, "3\n" + ziel + "/varelto-install\n--fenster\n--entfernen\n" + ziel + "\n"},
    };
    for (const auto &[eintrag, dateien, erwartet] : faelle) {
        const QString datei = h.DatenHome() + "/applications/" + eintrag + ".desktop";
        // Removes the result of the previous case, which could otherwise be taken for this one.
        QFile::remove(h.Wurzel() + "/argumente");
        const TLauf gio = h.Starte("gio", QStringList{"launch", datei} + dateien, {}, u);
        QVERIFY2(gio.Code == 0, qPrintable(eintrag + (": " + gio.Fehler)));
        // gio may return before the stub has written. The first wait is for any content, the
        // second for the complete text, since the file can be read while it is still being
        // written.
        QTRY_VERIFY(QFileInfo(h.Wurzel() + "/argumente").size() > 0);
        QTRY_COMPARE(QString::fromUtf8(Inhalt(h.Wurzel() + "/argumente")), erwartet);
    }
    // Once the folder is gone the items hide themselves.
    QVERIFY(QDir(ziel).removeRecursively());
    QVERIFY(h.Starte("gio", {"launch", h.DatenHome() + "/applications/varelto-readme.desktop"}, {}, u).Code != 0);
}

// An installed tree (cmake --install) brings the file type and the icons too,
// and brings the caches up to date when the desktop reads that tree.
void TestInstallProzess::cmakeInstall()
{
    TInstallHome h;
    const QString baum = h.Wurzel() + "/prefix";
    QProcessEnvironment u = h.Umgebung();
    // Set before the installation because that step looks at it too: the caches are updated when
    // the prefix is among the folders the desktop reads. The later queries find the file type the
    // same way.
    u.insert("XDG_DATA_DIRS", baum + "/share:/usr/share");
    int code = -1;
    const QString aus
        = Lauf(QStringLiteral(VARELTO_CMAKE), {"--install", QStringLiteral(VARELTO_BAU), "--prefix", baum}, &code, u);
    QVERIFY2(code == 0, qPrintable(aus));
    for (const char *datei : {"applications/varelto.desktop", "mime/packages/varelto-sammlung.xml",
             "icons/hicolor/scalable/apps/varelto.svg", "icons/hicolor/48x48/apps/varelto.png"})
        QVERIFY2(QFileInfo::exists(baum + "/share/" + datei), datei);
    const QString sammlung = h.Wurzel() + "/x.CDs";
    Schreibe(sammlung, Expandiert(Dist + "/DEMO.CDs"));
    u.insert("XDG_CURRENT_DESKTOP", "GNOME");
    u.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QCOMPARE(Lauf("xdg-mime", {"query", "filetype", sammlung}, nullptr, u),
        QStringLiteral("application/x-varelto-sammlung\n"));
    QCOMPARE(Lauf("xdg-mime", {"query", "default", "application/x-varelto-sammlung"}, nullptr, u),
        QStringLiteral("varelto.desktop\n"));
}

void TestInstallProzess::ziele_data()
{
    // The typed target; the second column gives the folder expected below HOME. An input in the
    // old drive style loses its drive and lands in HOME, whether or not a backslash follows the
    // colon.
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("unterHome"); // empty: the absolute path below the temporary folder

    // An empty input means the default, the same folder as "C:\VARELTO".
    QTest::newRow("leer") << ""
                          << "VARELTO";
    QTest::newRow("Vorgabe") << "C:\\VARELTO"
                             << "VARELTO";
    QTest::newRow("ohne Laufwerk") << "PROG"
                                   << "PROG";
    QTest::newRow("Laufwerk ohne Wurzel") << "C:PROG"
                                          << "PROG";
    // The drive goes, each backslash becomes a separator and the last one adds nothing:
    // "D:\A\B\C\" gives A/B/C.
    QTest::newRow("tief, Endtrenner") << "D:\\A\\B\\C\\"
                                      << "A/B/C";
    // Both separators may be mixed. The pieces are "a", "", "b", ".", "c" and ""; the empty ones
    // and the dot drop out, which leaves a/b/c.
    QTest::newRow("gemischte Trenner") << "a//b/.\\c/"
                                       << "a/b/c";
    QTest::newRow("Tilde") << "~/Musik/Varelto"
                           << "Musik/Varelto";
    // Blanks and tabs at the ends are cut off, while a tab inside the name is refused, as the row
    // "Tabulator" in ablehnungen shows.
    QTest::newRow("Leerzeichen ringsum") << "  ~/Musik/Varelto \t"
                                         << "Musik/Varelto";
    // The temporary path is not known when the rows are made, so the empty second column tells the
    // test to build input and target itself.
    QTest::newRow("absolut") << "" << QString();
}

void TestInstallProzess::ziele()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, unterHome);
    TInstallHome h;
    QString ziel = h.Home() + "/" + unterHome;
    if (unterHome.isEmpty()) {
        ziel = h.Wurzel() + "/absolut/varelto";
        // The slash at the end shows that an absolute path is tidied up too; ziel itself has none.
        eingabe = ziel + "/";
    }
    const TLauf lauf = h.Starte(Installer(), {"--ziel", eingabe, "--ohne-gruppe"});
    QCOMPARE(lauf.Code, 0);
    // The question about the search path comes last, so the end of the error output is its answer.
    QVERIFY(lauf.Fehler.endsWith("? Nein\n"));
    QCOMPARE(Inhalt(ziel + "/README.TXT"), Inhalt(Dist + "/README.TXT"));
    // --ohne-gruppe must not even create the folder for the menu files.
    QVERIFY(!QFileInfo::exists(h.KonfigHome() + "/menus"));
}

void TestInstallProzess::ablehnungen_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("home"); // "-": the test's HOME, "ohne": not set
    QTest::addColumn<QString>("meldung");

    // The complete error output: the headline without a newline, then the reason on a line of its
    // own. ".." is refused wherever it stands, even if the path would lead back to a permitted
    // place.
    const QString hinauf = Ungueltig + "\n\"..\" ist in einem Zielverzeichnis nicht erlaubt.\n";
    QTest::newRow("zurück über HOME") << "C:\\VARELTO\\..\\..\\weg"
                                      << "-" << hinauf;
    QTest::newRow("Tilde zurück") << "~/../weg"
                                  << "-" << hinauf;
    QTest::newRow("absolut zurück") << "/tmp/../weg"
                                    << "-" << hinauf;
    const QString steuer = Ungueltig + QStringLiteral("\nDer Name enthält ein Steuerzeichen.\n");
    QTest::newRow("Zeilenumbruch") << "C:\\VAR\nELTO"
                                   << "-" << steuer;
    QTest::newRow("Tabulator") << "VAR\tELTO"
                               << "-" << steuer;
    // "~" and "C:\" both come down to HOME itself, so they get the same message.
    const QString selbst = Ungueltig + "\nDas Benutzerverzeichnis HOME selbst ist kein Zielverzeichnis.\n";
    QTest::newRow("HOME selbst") << "~"
                                 << "-" << selbst;
    QTest::newRow("nur Laufwerk") << "C:\\"
                                  << "-" << selbst;
    QTest::newRow("Wurzel") << "/"
                            << "-" << Ungueltig + "\nDas Wurzelverzeichnis \"/\" ist kein Zielverzeichnis.\n";
    const QString ohneHome = Ungueltig + "\nDie Umgebungsvariable HOME ist nicht gesetzt.\n";
    QTest::newRow("HOME nicht gesetzt") << "C:\\VARELTO"
                                        << "ohne" << ohneHome;
    // HOME is required even when the target is absolute and would not need it to be resolved.
    QTest::newRow("HOME nicht gesetzt, absolut") << "/opt/varelto"
                                                 << "ohne" << ohneHome;
    QTest::newRow("leeres HOME") << "C:\\VARELTO"
                                 << "" << ohneHome;
    QTest::newRow("relatives HOME") << "C:\\VARELTO"
                                    << "home"
                                    << Ungueltig
            + "\nDie Umgebungsvariable HOME nennt kein absolutes Verzeichnis: home\n";
    QTest::newRow("unbekannter Benutzer")
        << "~gibtesnicht/VARELTO"
        << "-" << Ungueltig + "\nEinen Benutzer \"gibtesnicht\" gibt es auf diesem Rechner nicht.\n";
    // "HOME/" is a placeholder for the real path; the message must name the foreign file that was
    // found.
    QTest::newRow("fremder Ordner") << "~/Dokumente"
                                    << "-"
                                    << AndereDateien
            + "\nHOME/Dokumente/README.TXT: Gehört zu keiner Varelto-Installation.\n";
    QTest::newRow("fremder Ordner, Link varelto")
        << "~/Links"
        << "-" << AndereDateien + "\nHOME/Links/varelto: Gehört zu keiner Varelto-Installation.\n";
    // A program of that name proves no installation: the user's own script
    // and README stay.
    QTest::newRow("eigenes varelto in ~/bin")
        << "~/bin"
        << "-" << AndereDateien + "\nHOME/bin/README.TXT: Gehört zu keiner Varelto-Installation.\n";
    QTest::newRow("die Distribution selbst")
        << "QUELLE"
        << "-"
        << QStringLiteral("Installation: In das Verzeichnis der Distribution selbst kann nicht installiert werden.\n")
            + "QUELLE\n";
}

void TestInstallProzess::ablehnungen()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, home);
    QFETCH(QString, meldung);
    TInstallHome h;
    // Every row gets the same set of user files, though only some rows aim at them. The later
    // comparison of the whole tree covers them all.
    Schreibe(h.Home() + "/Dokumente/README.TXT", "meins");
    QDir().mkpath(h.Home() + "/Links");
    QFile::link(h.Home() + "/Dokumente/README.TXT", h.Home() + "/Links/varelto");
    Schreibe(h.Home() + "/bin/varelto", "#!/bin/sh\necho meins\n");
    Schreibe(h.Home() + "/bin/README.TXT", "meins");
    const QString quelle = DistKopie(Dist, h.Wurzel() + "/quelle");
    eingabe.replace("QUELLE", quelle);
    // Replaces just the two forms that stand for a path. In "Die Umgebungsvariable HOME ist nicht
    // gesetzt" the word is followed by neither a slash nor "selbst", so it stays as the installer
    // prints it.
    meldung.replace("QUELLE", quelle).replace("HOME/", h.Home() + "/").replace("HOME selbst", h.Home() + " selbst");
    // Taken after the set-up and over the whole temporary folder, so a refusal that touched the
    // source copy, the user's files or the XDG folders would show.
    const QStringList vorher = Baum(h.Wurzel());

    QProcessEnvironment u = h.Umgebung();
    // Three cases: "ohne" removes the variable, "-" leaves the test's HOME, and anything else is
    // put in as it is. The empty string belongs to the last case and sets HOME to nothing, which
    // is not the same as unset.
    if (home == "ohne")
        u.remove("HOME");
    else if (home != "-")
        u.insert("HOME", home);
    const TLauf lauf = h.Starte(Installer(quelle), {"--ziel", eingabe}, {}, u);
    QCOMPARE(lauf.Code, 1);
    QCOMPARE(lauf.Fehler, meldung);
    QCOMPARE(lauf.Aus, QString());
    QCOMPARE(Baum(h.Wurzel()), vorher);
}

void TestInstallProzess::fehlschlaege_data()
{
    // Repeats the row name as data, because the test chooses by it what to damage.
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("grund"); // the second line; QUELLE and ZIEL stand for the folders
    QTest::newRow("Quelle fehlt") << "Quelle fehlt"
                                  << "QUELLE/HANDBUCH.RTF: Datei oder Verzeichnis nicht gefunden.";
    QTest::newRow("SZDD gekürzt") << "SZDD gekürzt"
                                  << QStringLiteral(
                                         "QUELLE/varelto-cli: Die Datei ist unvollständig; sie ist beschädigt.");
    // Taken as plain, the compressed bytes went in with success.
    QTest::newRow("Kennung beschädigt")
        << "Kennung beschädigt"
        << QStringLiteral("QUELLE/varelto-cli: Die Datei hat keine gültige Kennung des komprimierten Formats; sie ist "
                          "beschädigt.");
    // The right size, the wrong bytes: only the manifest tells.
    QTest::newRow("Bit gekippt") << "Bit gekippt"
                                 << QStringLiteral(
                                        "QUELLE/varelto-cli: Die Datei ist beschädigt: ihr Inhalt stimmt nicht mit "
                                        "MANIFEST.TXT überein.");
    QTest::newRow("Manifest fehlt") << "Manifest fehlt"
                                    << "QUELLE/MANIFEST.TXT: Die Liste der Dateien der Distribution fehlt.";
    QTest::newRow("Manifest beschädigt") << "Manifest beschädigt"
                                         << QStringLiteral(
                                                "QUELLE/MANIFEST.TXT: Die Liste der Dateien der Distribution ist "
                                                "beschädigt.");
    // A FIFO would hold the installer for ever.
    QTest::newRow("FIFO") << "FIFO" << QStringLiteral("QUELLE/HANDBUCH.RTF: Das ist keine gewöhnliche Datei.");
    QTest::newRow("Ziel unter Datei") << "Ziel unter Datei"
                                      << "HOME/datei: Ein Teil des Pfades ist kein Verzeichnis.";
    // The star stands for the changing part of the staging folder's name; the test turns it into a
    // pattern.
    QTest::newRow("Dateigrößengrenze")
        << "Dateigrößengrenze"
        << QStringLiteral("ZIEL/.varelto-install-*/varelto: Die Datei ist zu groß (Größengrenze erreicht).");
    QTest::newRow("Ordner statt Datei") << "Ordner statt Datei"
                                        << QStringLiteral("ZIEL/varelto-cli: Das ist ein Verzeichnis.");
}

void TestInstallProzess::fehlschlaege()
{
    QFETCH(QString, fall);
    QFETCH(QString, grund);
    TInstallHome h;
    const QString quelle = DistKopie(Dist, h.Wurzel() + "/quelle");
    // "neu" does not exist yet, so a failed run has to take away the parent folder it made as well
    // as the target.
    QString eingabe = "~/neu/VARELTO";
    QString vorspann;
    if (fall == "Quelle fehlt") {
        QVERIFY(QFile::remove(quelle + "/HANDBUCH.RTF"));
    } else if (fall == "SZDD gekürzt") {
        QFile f(quelle + "/varelto-cli");
        // Half of the compressed data keeps a valid signature, so the fault shows during the
        // expansion and not at the first look.
        QVERIFY(f.resize(f.size() / 2));
    } else if (fall == "Kennung beschädigt") {
        // Offset 4 is the first byte after the letters SZDD: 0x88 becomes 0x89. The manifest still
        // calls the file compressed, and that is what exposes it.
        Kippe(quelle + "/varelto-cli", 4, 0x01);
    } else if (fall == "Bit gekippt") {
        // A bit of a literal: the expansion keeps its size (a bit of a
        // control byte or a back reference could cut it short).
        const QString datei = quelle + "/varelto-cli";
        const QByteArray richtig = Expandiert(datei);
        bool gefunden = false;
        // Tries up to 64 bytes from the middle on. Each attempt flips a bit, expands the file and
        // accepts the place if the size is equal but the contents differ; otherwise a second flip
        // puts the byte back. So the file ends with exactly one changed byte, which a check of the
        // size alone would miss.
        for (qint64 stelle = QFileInfo(datei).size() / 2; !gefunden && stelle < QFileInfo(datei).size() / 2 + 64;
             ++stelle) {
            Kippe(datei, stelle, 0x10);
            const QByteArray falsch = Expandiert(datei);
            gefunden = falsch.size() == richtig.size() && falsch != richtig;
            if (!gefunden)
                Kippe(datei, stelle, 0x10);
        }
        QVERIFY(gefunden);
    } else if (fall == "Manifest fehlt") {
        QVERIFY(QFile::remove(quelle + "/MANIFEST.TXT"));
    } else if (fall == "Manifest beschädigt") {
        // Changes the keyword at the start of the file lines, so the manifest exists but its
        // entries can no longer be read.
        Schreibe(quelle + "/MANIFEST.TXT", Inhalt(quelle + "/MANIFEST.TXT").replace("Datei ", "Daten "));
    } else if (fall == "FIFO") {
        QVERIFY(QFile::remove(quelle + "/HANDBUCH.RTF"));
        QVERIFY(mkfifo(QFile::encodeName(quelle + "/HANDBUCH.RTF").constData(), 0644) == 0);
    } else if (fall == "Ziel unter Datei") {
        Schreibe(h.Home() + "/datei", "x");
        eingabe = "~/datei/VARELTO";
    } else if (fall == "Ordner statt Datei") {
        // A reinstallation whose last row cannot be put in place.
        Schreibe(h.Home() + "/neu/VARELTO/INSTALLIERT.TXT", "Varelto-Installation 1\n");
        // INSTALLIERT.TXT marks the folder as an installation, which gets the run past the check
        // for foreign files. The old program must still be there afterwards, although its row
        // comes before the one that fails.
        Schreibe(h.Home() + "/neu/VARELTO/varelto", "alt");
        // The folder has contents, so a rename cannot simply replace it as it could an empty one.
        QDir().mkpath(h.Home() + "/neu/VARELTO/varelto-cli/inhalt");
    } else {
        vorspann = "ulimit -f 64"; // 32 KiB: the first program does not fit
    }
    // An older library and a reinstallation's programs stay as they are.
    Schreibe(h.System() + "/libkelvorin.so.0", "KELVORIN_VERSION=0.0.1");
    const QStringList vorher = Baum(h.Home());

    const TLauf lauf = h.Starte(Installer(quelle), {"--ziel", eingabe}, vorspann);
    QCOMPARE(lauf.Code, 1);
    grund.replace("QUELLE", quelle).replace("ZIEL", h.Home() + "/neu/VARELTO").replace("HOME", h.Home());
    // escape turns the star into "\*", and the replacement makes it "[^/]*", so it matches any
    // text within one part of the path. The anchors demand that the whole error output fits, with
    // nothing before or after it.
    const QRegularExpression muster(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(KopierFehler + "\n" + grund + "\n").replace("\\*", "[^/]*")));
    QVERIFY2(muster.match(lauf.Fehler).hasMatch(), qPrintable(lauf.Fehler));
    QCOMPARE(lauf.Aus, QString());
    QCOMPARE(Baum(h.Home()), vorher);
    QCOMPARE(Inhalt(h.System() + "/libkelvorin.so.0"), QByteArray("KELVORIN_VERSION=0.0.1"));
}

// A library or Qt module the programs need and this machine lacks: named
// with its package before anything is made, instead of the loader's English
// message at the first start.
void TestInstallProzess::voraussetzungFehlt()
{
    TInstallHome h;
    const QString quelle = DistKopie(Dist, h.Wurzel() + "/quelle");
    // Appends the line and leaves the rest alone, so the entries for the files still fit and the
    // missing library is the one obstacle.
    Schreibe(quelle + "/MANIFEST.TXT",
        Inhalt(quelle + "/MANIFEST.TXT") + "Bibliothek libGibtEsNicht.so.9 libgibtesnicht9\n");
    const QStringList vorher = Baum(h.Wurzel());
    const TLauf lauf = h.Starte(Installer(quelle), {"--ziel", "C:\\VARELTO"});
    QCOMPARE(lauf.Code, 1);
    QCOMPARE(lauf.Fehler,
        QStringLiteral("Fehler: Varelto braucht das Paket libgibtesnicht9, das auf diesem Rechner fehlt "
                       "(libGibtEsNicht.so.9 lässt sich nicht laden). Installieren Sie es zuerst, etwa mit: sudo apt "
                       "install libgibtesnicht9\n"));
    // The whole temporary folder is compared: the check has to come before the first folder is
    // made.
    QCOMPARE(Baum(h.Wurzel()), vorher);
}

void TestInstallProzess::kleinesTmpfs()
{
    TInstallHome h;
    const QString platte = h.Wurzel() + "/platte";
    QDir().mkpath(platte);
    int code = -1;
    // 256 KiB cannot hold the expanded programs, so the run fails with a full disk in the middle
    // of its writing.
    Lauf("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", platte}, &code);
    if (code != 0)
        QSKIP("mounting a tmpfs needs root");
    const QStringList vorher = Baum(h.Home());
    const TLauf lauf = h.Starte(Installer(), {"--ziel", platte + "/VARELTO"});
    // The result is recorded and the disk unmounted before the first check, because a failing
    // QCOMPARE leaves the function and the mount would stay behind.
    const QStringList danach = Baum(platte);
    Lauf("umount", {platte});
    QCOMPARE(lauf.Code, 1);
    // The name of the staging folder changes from run to run, so only the beginning and the end of
    // the message are compared.
    QVERIFY2(
        lauf.Fehler.startsWith(KopierFehler + "\n" + platte + "/VARELTO/.varelto-install-"), qPrintable(lauf.Fehler));
    QVERIFY2(lauf.Fehler.endsWith(QStringLiteral(": Auf dem Datenträger ist kein Platz mehr frei.\n")),
        qPrintable(lauf.Fehler));
    // Empty means that the target folder is gone too, not just the files staged in it.
    QCOMPARE(danach, QStringList());
    QCOMPARE(Baum(h.Home()), vorher);
}

void TestInstallProzess::ohneRechte_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("grund");
    QTest::newRow("Quelle unlesbar") << "Quelle unlesbar"
                                     << "QUELLE/DEMO.CDs: Keine Berechtigung.";
    QTest::newRow("Ziel schreibgeschützt") << "Ziel schreibgeschützt"
                                           << "HOME/fest/VARELTO: Keine Berechtigung.";
    QTest::newRow("Systemverzeichnis schreibgeschützt") << "Systemverzeichnis schreibgeschützt"
                                                        << "HOME/.local/lib: Keine Berechtigung.";
}

void TestInstallProzess::ohneRechte()
{
    // Root may read and write everywhere; the run goes to an ordinary user then.
    QFETCH(QString, fall);
    QFETCH(QString, grund);
    TInstallHome h;
    const bool root = geteuid() == 0;
    const QString quelle = DistKopie(Dist, h.Wurzel() + "/quelle");
    QString eingabe = "~/VARELTO";
    if (fall == "Quelle unlesbar") {
        // An empty set of permissions is mode 000. The run happens as an ordinary user, to whom
        // this applies.
        QVERIFY(QFile::setPermissions(quelle + "/DEMO.CDs", {}));
    } else if (fall == "Ziel schreibgeschützt") {
        QDir().mkpath(h.Home() + "/fest");
        eingabe = "~/fest/VARELTO";
    } else {
        QDir().mkpath(h.Home() + "/.local");
    }
    // When root runs the tests, the installer works as user 65534, so the folders it may write to
    // must belong to that user; otherwise each row would fail for the wrong reason.
    for (const QString &ordner : {h.Home(), h.DatenHome(), h.KonfigHome()}) {
        QDir().mkpath(ordner);
        if (root)
            QVERIFY(chown(QFile::encodeName(ordner).constData(), 65534, 65534) == 0);
    }
    // Lets the other user through the temporary folder to the source copy and to HOME.
    QFile::setPermissions(h.Wurzel(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::ExeOther);
    const auto nurLesen = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // Each row has made at most one of these two folders; for a missing one the call fails without
    // effect. The folder keeps read and search rights and loses just the right to write.
    QFile::setPermissions(h.Home() + "/fest", nurLesen);
    QFile::setPermissions(h.Home() + "/.local", nurLesen);
    const QStringList vorher = Baum(h.Wurzel());

    const QStringList argumente{"--ziel", eingabe};
    // setpriv drops root's user, group and supplementary groups before it starts the installer.
    // Without --clear-groups, the run would keep the group rights of root.
    const TLauf lauf = root
        ? h.Starte(
            "setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", Installer(quelle)} + argumente)
        : h.Starte(Installer(quelle), argumente);
    QCOMPARE(lauf.Code, 1);
    grund.replace("QUELLE", quelle).replace("HOME", h.Home());
    QCOMPARE(lauf.Fehler, KopierFehler + "\n" + grund + "\n");
    QCOMPARE(Baum(h.Wurzel()), vorher);
}

void TestInstallProzess::neuinstallation()
{
    TInstallHome h;
    const QString ziel = h.Home() + "/VARELTO";
    QCOMPARE(h.Starte(Installer(), {"--ziel", ziel}).Code, 0);
    // Replaced by other contents than those installed, so the second run has to recognise the file
    // as changed by the user and keep it.
    Schreibe(ziel + "/DEMO.CDs", "meine Sammlung");
    Schreibe(h.KonfigHome() + "/Varelto/WIN.INI", "[Varelto]\r\nSeitenlayout=5\r\n");
    Schreibe(ziel + "/Eigene.CDs", "auch meine");

    QProcess varelto;
    StarteOffscreen(h, varelto, ziel + "/varelto", {});
    // Read while the program runs, as the point of comparison for the second installation.
    const ino_t alt = Inode(ziel + "/varelto");

    const TLauf lauf = h.Starte(Installer(), {"--ziel", "~/VARELTO"});
    QCOMPARE(lauf.Code, 0);
    // A new inode shows that the new program was put in place by name. The running process keeps
    // the old file, which could not be opened for writing while it executes.
    QVERIFY(Inode(ziel + "/varelto") != alt);
    QCOMPARE(Inhalt(ziel + "/varelto"), Expandiert(Dist + "/varelto"));
    QCOMPARE(varelto.state(), QProcess::Running);
    QCOMPARE(Inhalt(ziel + "/DEMO.CDs"), QByteArray("meine Sammlung"));
    QCOMPARE(Inhalt(ziel + "/Eigene.CDs"), QByteArray("auch meine"));
    QCOMPARE(Inhalt(h.KonfigHome() + "/Varelto/WIN.INI"), QByteArray("[Varelto]\r\nSeitenlayout=5\r\n"));
    varelto.kill();
    varelto.waitForFinished();
    // The changed demo is the user's now: the list no longer names it.
    QVERIFY(!Inhalt(ziel + "/INSTALLIERT.TXT").contains("DEMO.CDs"));
}

void TestInstallProzess::bibliothek_data()
{
    QTest::addColumn<QByteArray>("vorhanden");
    QTest::addColumn<bool>("bleibt");
    // The length is given because the data contains a NUL byte, at which the plain constructor
    // would stop: 4 for "ELF ", 17 for the marker, 6 for the version, 1 for the NUL and 4 for the
    // rest make 32.
    QTest::newRow("neuer") << QByteArray("ELF KELVORIN_VERSION=0.10.0\0 ...", 32) << true;
    QTest::newRow("gleich") << QByteArray("ELF KELVORIN_VERSION=" VARELTO_VERSION "\0", 28) << true;
    QTest::newRow("älter") << QByteArray("ELF KELVORIN_VERSION=0.0.9\0", 27) << false;
    // A library without a readable version cannot be shown to be newer or equal, so it is
    // replaced; the same goes for the marker with "x.1" below.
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
    // One entry is left in both outcomes: no backup copy and no staging folder beside the library.
    QCOMPARE(Baum(h.System()).size(), 1);
}

// Outside the installing user's home the library lies beside the programs:
// nothing of the installation depends on that home.
void TestInstallProzess::ausserhalbDesHome()
{
    TInstallHome h;
    const QString ziel = h.Wurzel() + "/stick/VARELTO";
    const TLauf lauf = h.Starte(Installer(), {"--ziel", ziel, "--ohne-gruppe"});
    QCOMPARE(lauf.Code, 0);
    QVERIFY(!QFileInfo(ziel + "/libkelvorin.so.0").isSymLink());
    QCOMPARE(Inhalt(ziel + "/libkelvorin.so.0"), Expandiert(Dist + "/libkelvorin.so.0"));
    // The folder for the shared library must not even be created in this case.
    QVERIFY(!QFileInfo::exists(h.System()));
    // With the home gone, the next start proves that the programs find the library beside them.
    QVERIFY(QDir(h.Home()).removeRecursively());
    const TLauf liste = h.Starte(ziel + "/varelto-cli", {"liste", ziel + "/DEMO.CDs"});
    QCOMPARE(liste.Code, 0);
}

// Root installs into /opt-like folders for every user: an ordinary user
// starts the programs, the menu goes into the system's XDG folders, root's
// home stays as it was.
void TestInstallProzess::fuerAlleBenutzer()
{
    if (!NamensraumGeht())
        QSKIP("needs root and a mount namespace");
    TInstallHome h(QStringLiteral("root"));
    // QFileDevice::Permissions has one hex digit each for owner, current user, group and others,
    // so 0x7755 gives mode 0755 on the disk and 0x7777 further down gives 0777.
    QVERIFY(QFile::setPermissions(h.Wurzel(), QFileDevice::Permissions(0x7755)));
    const QString ziel = h.Wurzel() + "/opt/varelto";
    const QStringList vorher = Baum(h.Home());
    const QStringList aufruf = FuerAlleVorspann(h.Wurzel()) + QStringList{Installer(), "--ziel", ziel};
    QProcessEnvironment u = h.Umgebung();
    // Both variables point into the test's home; without them the installer is free to choose the
    // folders for every user.
    u.remove("XDG_DATA_HOME");
    u.remove("XDG_CONFIG_HOME");
    TLauf lauf = h.Starte(aufruf.first(), aufruf.mid(1), {}, u);
    QCOMPARE(lauf.Code, 0);
    QCOMPARE(Baum(h.Home()), vorher);

    // Another user, with a home of their own.
    TInstallHome anderer(QStringLiteral("nobody"));
    QVERIFY(QFile::setPermissions(anderer.Wurzel(), QFileDevice::Permissions(0x7777)));
    QVERIFY(chown(QFile::encodeName(anderer.Home()).constData(), 65534, 65534) == 0);
    // The lambda runs in the child before the program starts. The order matters: the groups go
    // first and the user ID last, since without root the process may no longer change its groups.
    // _exit ends the child at once without the clean-up of the copied test process, and 127 shows
    // up as a failed run.
    const TLauf liste = anderer.Starte(ziel + "/varelto-cli", {"liste", ziel + "/DEMO.CDs"}, {}, {}, [] {
        if (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0)
            _exit(127);
    });
    QVERIFY2(liste.Code == 0, qPrintable(liste.Fehler));
    QVERIFY(liste.Aus.contains(QStringLiteral("Die Bestie in Menschengestalt // Die Ärzte")));

    // The files written to /usr/local inside the namespace lie in this folder, so they can be
    // checked from outside after the namespace is gone.
    const QString system = h.Wurzel() + "/usr-local/share";
    for (const char *e : Eintraege) {
        int code = -1;
        Lauf("desktop-file-validate", {system + "/applications/" + e}, &code);
        QCOMPARE(code, 0);
    }
    QVERIFY(QFileInfo::exists(h.Wurzel() + "/etc-xdg/menus/applications-merged/varelto-kelvorin.menu"));
    QVERIFY(QFileInfo::exists(system + "/mime/packages/varelto-sammlung.xml"));
    // The programs belong to root, so others must be allowed to read every file in the target.
    for (const QString &datei : QDir(ziel).entryList(QDir::Files))
        QVERIFY2(QFileInfo(ziel + "/" + datei).permissions() & QFileDevice::ReadOther, qPrintable(datei));

    // The links for every user go into /usr/local/bin.
    lauf = h.Starte(aufruf.first(), aufruf.mid(1) + QStringList{"--mit-pfad"}, {}, u);
    QCOMPARE(lauf.Code, 0);
    QCOMPARE(QFileInfo(h.Wurzel() + "/usr-local/bin/varelto-cli").symLinkTarget(), ziel + "/varelto-cli");
    QCOMPARE(Baum(h.Home()), vorher);

    // The removal takes the system's files again.
    const QStringList weg = FuerAlleVorspann(h.Wurzel()) + QStringList{ziel + "/varelto-install", "--entfernen", ziel};
    // Each run gets a new namespace, so the prefix with the mounts is needed again; the files of
    // the earlier runs are still in the folders behind it.
    const TLauf entfernt = h.Starte(weg.first(), weg.mid(1), {}, u);
    QCOMPARE(entfernt.Code, 0);
    // An empty list means that the folders the installation had created there are gone too, not
    // only its files.
    QCOMPARE(Baum(h.Wurzel() + "/usr-local"), QStringList());
    QCOMPARE(Baum(h.Wurzel() + "/etc-xdg"), QStringList());
    QVERIFY(!QFileInfo::exists(ziel));
}

// A target without symbolic links (FAT): the library is copied beside the
// programs, and the run says so.
void TestInstallProzess::ohneVerweise()
{
    TInstallHome h;
    // No point of interruption and signal 0: the library is loaded for the switch in the next line
    // alone.
    QProcessEnvironment u = MitEingriff(h, {}, 0);
    u.insert("EINGRIFF_OHNE_VERWEISE", "1");
    const TLauf lauf = h.Starte(Installer(), {"--ziel", "~/STICK", "--ohne-gruppe"}, {}, u);
    QCOMPARE(lauf.Code, 0);
    QCOMPARE(lauf.Aus,
        QStringLiteral("Installation: Das Zielverzeichnis kann keine symbolischen Verweise aufnehmen (etwa FAT). Die "
                       "Bibliothek libkelvorin.so.0 liegt deshalb als Kopie neben den Programmen.\n")
            + Erfolg);
    const QString ziel = h.Home() + "/STICK";
    QVERIFY(!QFileInfo(ziel + "/libkelvorin.so.0").isSymLink());
    QCOMPARE(Inhalt(ziel + "/libkelvorin.so.0"), Expandiert(Dist + "/libkelvorin.so.0"));
    // Since the copy lies in the target, nothing may be put into the shared library folder.
    QVERIFY(!QFileInfo::exists(h.System()));
    QCOMPARE(h.Starte(ziel + "/varelto-cli", {"liste", ziel + "/DEMO.CDs"}).Code, 0);
}

void TestInstallProzess::unterbrochen_data()
{
    QTest::addColumn<QString>("bei");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("installiert"); // the run got past its last step that cannot be undone
    // The staged writes and files (renames 1 to 7), the register (8), the
    // list (9), the renames into place (10 to 17), the menu group (from 18).
    // SIGTERM at each step; Ctrl+C and a closed terminal take the same way.
    const std::pair<const char *, bool> schritte[] = {{"write:1", false}, {"write:5", false}, {"rename:6", false},
        {"rename:8", true}, {"rename:14", true}, {"rename:22", true}};
    // The row name joins step and signal number, for example "rename:8 15" for SIGTERM.
    for (const auto &[bei, installiert] : schritte)
        QTest::newRow(QByteArray(bei) + " 15") << bei << int(SIGTERM) << installiert;
    // SIGINT is 2 and SIGHUP is 1, so this adds "write:5 2", "rename:14 2" and the same pair with
    // 1. One step before the list and one after it are enough for each signal.
    for (int s : {SIGINT, SIGHUP}) {
        const QByteArray n = QByteArray::number(s);
        QTest::newRow("write:5 " + n) << "write:5" << s << false;
        QTest::newRow("rename:14 " + n) << "rename:14" << s << true;
    }
    // SIGKILL cannot be caught: what it leaves, the next run clears.
    QTest::newRow("write:3 9") << "write:3" << int(SIGKILL) << false;
    QTest::newRow("rename:11 9") << "rename:11" << int(SIGKILL) << true;
}

void TestInstallProzess::unterbrochen()
{
    QFETCH(QString, bei);
    QFETCH(int, signal);
    QFETCH(bool, installiert);
    TInstallHome h;
    const QStringList vorher = Benutzerbaum(h);
    const QString ziel = h.Home() + "/VARELTO";
    const TLauf lauf = h.Starte(Installer(), {"--ziel", "C:\\VARELTO"}, {}, MitEingriff(h, bei, signal));
    // The installer has to die by the signal itself even when it catches it and cleans up first;
    // an ordinary exit would give a code here instead of -1.
    QCOMPARE(lauf.Code, -1);
    QCOMPARE(lauf.Signal, signal);
    const bool liste = QFileInfo::exists(ziel + "/INSTALLIERT.TXT");
    // The list of installed files is the dividing line: once it is in place, the installation
    // counts as begun and can be removed, and before that everything is taken back.
    QCOMPARE(liste, installiert);
    if (signal != SIGKILL) {
        // Caught: nothing staged is left; before the list, nothing at all.
        for (const QString &ordner : {ziel, h.System()})
            QCOMPARE(QDir(ordner).entryList({".varelto-install-*"}, QDir::Dirs | QDir::Hidden), QStringList());
        // When the list exists, files may already be in place, so the tree is not compared; the
        // next run and the removal below deal with that state.
        if (!installiert)
            QCOMPARE(Benutzerbaum(h), vorher);
    }
    // The next run is not blocked by what the interrupted one left.
    const TLauf nochmal = h.Starte(Installer(), {"--ziel", "C:\\VARELTO"});
    QVERIFY2(nochmal.Code == 0, qPrintable(nochmal.Fehler));
    for (const QString &ordner : {ziel, h.System()})
        QCOMPARE(QDir(ordner).entryList({".varelto-install-*"}, QDir::Dirs | QDir::Hidden), QStringList());
    QCOMPARE(Inhalt(ziel + "/varelto-cli"), Expandiert(Dist + "/varelto-cli"));
    // And the removal finds everything either run put there.
    QCOMPARE(h.Starte(Installer(), {"--entfernen", ziel}).Code, 0);
    QCOMPARE(Benutzerbaum(h), vorher);
}

void TestInstallProzess::suchpfad()
{
    TInstallHome h;
    const QString ziel = h.Home() + "/VARELTO";
    // A script of the user's own, linked under the name the installer wants. It must survive two
    // installations and two removals.
    const QString fremd = h.Home() + "/Programme/varelto-cli";
    Schreibe(fremd, "#!/bin/sh\necho meins\n");
    QDir().mkpath(h.Programme());
    QVERIFY(QFile::link(fremd, h.Programme() + "/varelto-cli"));
    QProcessEnvironment u = h.Umgebung();
    // Leaves out the folder for the links, which makes the installer print its hint about PATH.
    u.insert("PATH", "/usr/bin:/bin");

    TLauf lauf = h.Starte(Installer(), {"--ziel", "C:\\VARELTO", "--ohne-gruppe", "--mit-pfad"}, {}, u);
    QCOMPARE(lauf.Code, 0);
    QCOMPARE(lauf.Fehler,
        QStringLiteral("Programm-Manager einrichten: Soll das Programm im Programm-Manager eingerichtet werden? "
                       "Nein\n")
            + PfadFrage(h, true));
    const QString p = h.Programme();
    // Three notices in a fixed order: where the links lie, that the folder is not in PATH, and
    // which name was left alone. Erfolg comes last.
    QCOMPARE(lauf.Aus,
        QStringLiteral("Installation: Die Programme lassen sich jetzt ohne Pfad aufrufen: Verweise in ") + p + ".\n" + p
            + QStringLiteral(
                " steht noch nicht im Suchpfad PATH. Debian nimmt es bei der nächsten Anmeldung auf; sonst "
                "ergänzen Sie PATH in ~/.profile.\n")
            + p + QStringLiteral("/varelto-cli gibt es schon; es gehört nicht zu Varelto und bleibt, wie es ist.\n")
            + Erfolg);
    QCOMPARE(QFileInfo(p + "/varelto").symLinkTarget(), ziel + "/varelto");
    QCOMPARE(QFileInfo(p + "/varelto-cli").symLinkTarget(), fremd);

    // With the folder in PATH, a reinstallation into another folder moves the
    // link along.
    u.insert("PATH", p + ":/usr/bin:/bin");
    lauf = h.Starte(Installer(), {"--ziel", "~/ANDERS", "--ohne-gruppe", "--mit-pfad"}, {}, u);
    QCOMPARE(lauf.Code, 0);
    // The notice about varelto-cli follows the first sentence directly, which shows that the hint
    // about PATH is gone now that the folder is in it.
    QVERIFY(lauf.Aus.startsWith(
        QStringLiteral("Installation: Die Programme lassen sich jetzt ohne Pfad aufrufen: Verweise in ") + p + ".\n" + p
        + "/varelto-cli gibt es schon"));
    // The existing link belonged to the other Varelto installation, so it may be turned to the new
    // folder, unlike the user's own.
    QCOMPARE(QFileInfo(p + "/varelto").symLinkTarget(), h.Home() + "/ANDERS/varelto");
    const TLauf aufgerufen = h.Starte("/bin/sh", {"-c", "command -v varelto"}, {}, u);
    QCOMPARE(aufgerufen.Aus, p + "/varelto\n");

    // The first installation's removal leaves the link that is not its own.
    QCOMPARE(h.Starte(Installer(), {"--entfernen", ziel}).Code, 0);
    // The removal goes by where the link points: it leads to ANDERS now, so removing the first
    // folder must not take it.
    QCOMPARE(QFileInfo(p + "/varelto").symLinkTarget(), h.Home() + "/ANDERS/varelto");
    QCOMPARE(h.Starte(Installer(), {"--entfernen", "~/ANDERS"}).Code, 0);
    QVERIFY(!QFileInfo(p + "/varelto").isSymLink());
    QCOMPARE(QFileInfo(p + "/varelto-cli").symLinkTarget(), fremd);
}

void TestInstallProzess::entfernen_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("aus");
    QTest::addColumn<QString>("fehler");
    QTest::newRow("nur das Installierte") << "" << 0 << Entfernt << "";
    // The kept files are listed by full path, those in the target first and the settings last.
    // ZIEL and KONFIG are replaced in the test.
    QTest::newRow("eigene Dateien bleiben") << "eigene" << 0
                                            << Entfernt.chopped(1)
            + "\nDiese Dateien sind geblieben:\nZIEL/DEMO.CDs\nZIEL/Eigene.CDs\nZIEL/Notizen\nKONFIG/Varelto/WIN.INI\n"
                                            << "";
    QTest::newRow("keine Installation") << "keine" << 1 << ""
                                        << "Varelto entfernen: In ZIEL ist keine Varelto-Installation.\n";
    QTest::newRow("nicht entfernbar") << "schreibgeschützt" << 1 << ""
                                      << QStringLiteral(
                                             "Fehler: Varelto wurde nicht entfernt; es ist alles unverändert.\nZIEL/")
            + "varelto: Keine Berechtigung.\n";
}

void TestInstallProzess::entfernen()
{
    QFETCH(QString, fall);
    QFETCH(int, code);
    QFETCH(QString, aus);
    QFETCH(QString, fehler);
    TInstallHome h;
    const bool root = geteuid() == 0;
    if (fall == "schreibgeschützt" && root) {
        for (const QString &ordner : {h.Home(), h.DatenHome(), h.KonfigHome()}) {
            QDir().mkpath(ordner);
            QVERIFY(chown(QFile::encodeName(ordner).constData(), 65534, 65534) == 0);
        }
        QVERIFY(QFile::setPermissions(h.Wurzel(), QFileDevice::Permissions(0x7755)));
    }
    // Does nothing unless the tests run as root. Otherwise it changes to user 65534 in the child,
    // groups first, because after the change of user the process could no longer give them up.
    const auto alsBenutzer = [root] {
        if (root
            && (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0
                || setresuid(65534, 65534, 65534) != 0))
            _exit(127);
    };
    // For this case as root, installation and removal both run as the other user. If root
    // installed, the files would belong to root and the removal would fail for another reason than
    // the missing right to write.
    const bool fremd = fall == "schreibgeschützt" && root;
    // State without any installation, for the case where everything has to go; davor further down
    // is the state just before the removal, for the cases where nothing may change.
    const QStringList vorher = Benutzerbaum(h);
    const QString ziel = h.Home() + "/VARELTO";
    if (fall == "keine") {
        // A file called varelto without the list of installed files is no installation, so the
        // removal must refuse and leave it there.
        Schreibe(ziel + "/varelto", "ein Programm");
    } else {
        QCOMPARE(
            h.Starte(Installer(), {"--ziel", ziel, "--mit-pfad"}, {}, {}, fremd ? alsBenutzer : std::function<void()>())
                .Code,
            0);
    }
    if (fall == "eigene") {
        Schreibe(ziel + "/DEMO.CDs", "geändert");
        Schreibe(ziel + "/Eigene.CDs", "meine");
        QDir().mkpath(ziel + "/Notizen");
        Schreibe(h.KonfigHome() + "/Varelto/WIN.INI", "[Varelto]\r\n");
    }
    // Deleting a file needs the right to write to its folder, so this blocks the removal at the
    // first file while everything stays readable.
    if (fall == "schreibgeschützt")
        QVERIFY(QFile::setPermissions(ziel, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const QStringList davor = Benutzerbaum(h);

    const TLauf lauf
        = h.Starte(Installer(), {"--entfernen", "~/VARELTO"}, {}, {}, fremd ? alsBenutzer : std::function<void()>());
    QCOMPARE(lauf.Code, code);
    aus.replace("ZIEL", ziel).replace("KONFIG", h.KonfigHome());
    fehler.replace("ZIEL", ziel);
    QCOMPARE(lauf.Aus, aus);
    const QString frage = QStringLiteral("Varelto entfernen: Soll Varelto aus ") + ziel
        + QStringLiteral(" entfernt werden? Ihre Sammlungen bleiben erhalten. Ja\n");
    // Without an installation the run stops before it asks, so the question is missing from the
    // error output.
    QCOMPARE(lauf.Fehler, fall == "keine" ? fehler : frage + fehler);
    // Baum prints sizes in bytes: "geändert" has 8 letters, but the umlaut takes two bytes in
    // UTF-8, which makes 9; "meine" makes 5. The list must be exactly this, so every installed
    // file is gone and the user's three entries are there.
    if (fall.isEmpty())
        QCOMPARE(Benutzerbaum(h), vorher);
    else if (fall == "eigene")
        QCOMPARE(Baum(ziel), (QStringList{"/DEMO.CDs 9", "/Eigene.CDs 5", "/Notizen/"}));
    else
        QCOMPARE(Benutzerbaum(h), davor);
}

// Two installations share the library, the file type and the icons: they go
// with the last one.
void TestInstallProzess::zweiInstallationen()
{
    TInstallHome h;
    const QStringList vorher = Benutzerbaum(h);
    QCOMPARE(h.Starte(Installer(), {"--ziel", "~/EINS"}).Code, 0);
    QCOMPARE(h.Starte(Installer(), {"--ziel", "~/ZWEI"}).Code, 0);
    QCOMPARE(h.Starte(Installer(), {"--entfernen", "~/EINS"}).Code, 0);
    QVERIFY(!QFileInfo::exists(h.Home() + "/EINS"));
    // The second still starts, and the desktop still knows its files.
    QCOMPARE(h.Starte(h.Home() + "/ZWEI/varelto-cli", {"liste", h.Home() + "/ZWEI/DEMO.CDs"}).Code, 0);
    // The first removal must see that the other installation still needs the file type.
    QVERIFY(QFileInfo::exists(h.DatenHome() + "/mime/packages/varelto-sammlung.xml"));
    // Both installations use the same name for the menu entry, so it belongs to the later one and
    // must outlive the removal of the first.
    QVERIFY(Inhalt(h.DatenHome() + "/applications/varelto.desktop").contains("/ZWEI/varelto %f"));
    QCOMPARE(h.Starte(Installer(), {"--entfernen", "~/ZWEI"}).Code, 0);
    QCOMPARE(Benutzerbaum(h), vorher);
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
    // "datei" is an ordinary file, so no folder can be made below it and the first step of the
    // group fails.
    const QString daten = h.Wurzel() + "/datei/share";
    if (ohneOrdner) {
        Schreibe(h.Wurzel() + "/datei", "x");
        u.insert("XDG_DATA_HOME", daten);
    } else {
        // A folder stands where the merged menu file should go, so the failure comes at that file.
        QDir().mkpath(h.KonfigHome() + "/menus/applications-merged/varelto-kelvorin.menu");
    }
    const TLauf lauf = h.Starte(Installer(), {"--ziel", "C:\\VARELTO"}, {}, u);
    // Exit code 3 says that the programs are installed and only the menu group failed. Erfolg
    // therefore still appears on standard output, and the question about the search path is still
    // asked.
    QCOMPARE(lauf.Code, 3);
    QCOMPARE(lauf.Aus, Erfolg);
    // Appears only when the data folder cannot be made; with the blocked menu file, the error
    // output has the second message alone.
    const QString erste = "Fehler: Es kann keine Verbindung zum Programm-Manager hergestellt werden.\n" + h.Wurzel()
        + "/datei: Ein Teil des Pfades ist kein Verzeichnis.\n";
    const QString zweite = ohneOrdner
        ? "Fehler: Der Programm-Manager lies sich nicht zum Hinzufügen der Gruppe überreden.\n" + h.Wurzel()
            + "/datei: Ein Teil des Pfades ist kein Verzeichnis.\n"
        : "Fehler: Der Programm-Manager lies sich nicht zum Hinzufügen der Gruppe überreden.\n" + h.KonfigHome()
            + "/menus/applications-merged/varelto-kelvorin.menu: Das ist ein Verzeichnis.\n";
    QCOMPARE(lauf.Fehler, GruppeJa + (ohneOrdner ? erste : QString()) + zweite + PfadFrage(h, false));
    QVERIFY(QFileInfo::exists(h.Home() + "/VARELTO/varelto"));
    // Whatever the group had already written must be taken back, so no entry without its menu
    // stays behind. In the row without a folder these places were not used at all.
    for (const QString &ordner :
        {h.DatenHome() + "/applications", h.DatenHome() + "/desktop-directories", h.DatenHome() + "/mime/packages"})
        QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList());
    // What failed is not in the list, so the removal leaves the HOME clean.
    QCOMPARE(h.Starte(Installer(), {"--entfernen", "~/VARELTO"}, {}, u).Code, 0);
    QCOMPARE(QDir(h.Home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestInstallProzess::anzeige_data()
{
    QTest::addColumn<QStringList>("umgebung");
    QTest::addColumn<QStringList>("argumente");
    // Qt would end with its English message and exit 134.
    QTest::newRow("DISPLAY ohne Server") << QStringList{"DISPLAY=:97"} << QStringList();
    QTest::newRow("xcb ohne Server") << QStringList{"DISPLAY=:97", "QT_QPA_PLATFORM=xcb"} << QStringList();
    QTest::newRow("Wayland ohne Server") << QStringList{"WAYLAND_DISPLAY=gibtesnicht", "XDG_RUNTIME_DIR=/tmp"}
                                         << QStringList();
    // --fenster asks for the removal in a window, so without a reachable display it must end with
    // the usage text and not go on in the terminal.
    QTest::newRow("Entfernen im Fenster")
        << QStringList{"DISPLAY=:97"} << QStringList{"--fenster", "--entfernen", "~/VARELTO"};
}

void TestInstallProzess::anzeige()
{
    QFETCH(QStringList, umgebung);
    QFETCH(QStringList, argumente);
    TInstallHome h;
    QProcessEnvironment u = h.Umgebung();
    // Splits at the first "=" only: section(0, 0) is the name and section(1) everything after it,
    // so a value may contain "=" itself.
    for (const QString &v : umgebung)
        u.insert(v.section('=', 0, 0), v.section('=', 1));
    const QStringList vorher = Baum(h.Wurzel());
    const TLauf lauf = h.Starte(Installer(), argumente, {}, u);
    // Exit code 2 stands for a wrong call or a missing display, as distinct from 1 for a refused
    // or failed run and 3 for a failed menu group.
    QCOMPARE(lauf.Code, 2);
    QVERIFY2(lauf.Fehler.startsWith("Aufruf: varelto-install"), qPrintable(lauf.Fehler));
    QCOMPARE(Baum(h.Wurzel()), vorher);
}

void TestInstallProzess::aufruf_data()
{
    QTest::addColumn<QStringList>("argumente");
    // Without arguments the installer would open its window; as the run has no display, it
    // explains its options instead.
    QTest::newRow("ohne Anzeige, ohne Ziel") << QStringList();
    QTest::newRow("Ziel ohne Wert") << QStringList{"--ziel"};
    QTest::newRow("unbekannt") << QStringList{"--ziel", "X", "--schnell"};
    // These options only modify an installation, so without --ziel they do not say what is to be
    // done. The next row is the same for --mit-pfad.
    QTest::newRow("nur ohne Gruppe") << QStringList{"--ohne-gruppe"};
    QTest::newRow("nur mit Pfad") << QStringList{"--mit-pfad"};
    QTest::newRow("Entfernen ohne Wert") << QStringList{"--entfernen"};
    // Each option is valid alone, but together they contradict each other, and neither may win
    // silently.
    QTest::newRow("Ziel und Entfernen") << QStringList{"--ziel", "X", "--entfernen", "X"};
    QTest::newRow("Entfernen mit Pfad") << QStringList{"--entfernen", "X", "--mit-pfad"};
    QTest::newRow("Fenster ohne Entfernen") << QStringList{"--fenster"};
}

void TestInstallProzess::aufruf()
{
    QFETCH(QStringList, argumente);
    TInstallHome h;
    const QStringList vorher = Baum(h.Wurzel());
    const TLauf lauf = h.Starte(Installer(), argumente);
    QCOMPARE(lauf.Code, 2);
    QVERIFY(lauf.Fehler.startsWith("Aufruf: varelto-install"));
    // Some rows carry a usable target such as "X", so this also shows that all arguments are
    // checked before anything is created.
    QCOMPARE(Baum(h.Wurzel()), vorher);
}

// Makes a GUI application object, which the icon theme lookup in amDesktop needs. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestInstallProzess)
#include "tst_installprozess.moc"
