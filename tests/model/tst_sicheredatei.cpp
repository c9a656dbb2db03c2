// The one writer that replaces files, and the writers' lock of a collection.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/tsammlungssperre.h"
#include "model/tsicheredatei.h"
#include "tests/support/dateiinhalt.h"

namespace {

// Has to differ from the 0 and 1 that the tasks return, so that a skipped test cannot look like a
// result.
constexpr int KeinNutzer = 77;
// Used as a bare number in chown and setgroups, so the group needs no entry by name on the
// machine.
constexpr gid_t GeteilteGruppe = 100; // "users" on Debian

// The file name in the bytes the system uses, for the POSIX calls as well as for the classes under
// test.
std::string Pfad(const QString &Name)
{
    return QFile::encodeName(Name).toStdString();
}

// One whole replacement. The result of Schreibe is not looked at, because a failed write is
// remembered and comes out of Uebernehmen. Eingaben are files the target must not be the same as.
TErsetzungsFehler Ersetze(const QString &Ziel, const QByteArray &Daten, const std::vector<std::string> &Eingaben = {})
{
    TSichereDatei datei(Pfad(Ziel), Eingaben);
    if (!datei.Offen())
        return datei.Fehler();
    datei.Schreibe(Daten.constData(), std::size_t(Daten.size()));
    return datei.Uebernehmen();
}

QStringList Dateien(const QString &Ordner)
{
    // System adds FIFOs and links that lead nowhere, Hidden a temporary file whose name starts
    // with a dot. Folders are not listed.
    return QDir(Ordner).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Runs Aufgabe in a child as "nobody" (with the shared group when asked) when
// the tests run as root, as they do in CI; returns its exit code.
template<typename F>
int AlsNutzer(bool MitGruppe, F Aufgabe)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0) {
            const gid_t gruppe = GeteilteGruppe;
            // Groups first, user last: after the change of user the process has no right left to
            // set groups. A count of 0 drops root's extra groups too, so that they cannot open a
            // file by accident.
            if (::setgroups(MitGruppe ? 1 : 0, &gruppe) != 0 || ::setresgid(65534, 65534, 65534) != 0
                || ::setresuid(65534, 65534, 65534) != 0)
                ::_exit(KeinNutzer);
        }
        ::_exit(Aufgabe());
    }
    int status = 0;
    // -1 stands for a child that did not start or did not end by itself, and equals no code of a
    // task.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

// Covers the way from the temporary file to the rename, then the lock that keeps two writers of
// one collection apart. Many tests end by listing the folder, because a leftover temporary file is
// a failure even when the target is right.
class TestSichereDatei : public QObject
{
    Q_OBJECT
private slots:
    void ersetztUndBehaeltRechte();
    void grosseStueckeUndVieleKleine();
    void ueberschreibtGeschriebenes();
    void groessenGrenzeLaesstAlteDatei();
    void falscheZiele_data();
    void falscheZiele();
    void ausgabeUeberEingabe();
    void fremderSchreiberMitGroesse();
    void harterLinkBehaeltAltes();
    void gruppeUndRechteInGeteiltemOrdner();
    void besitzerBleibtFuerRoot();
    void sperreWartetUndGibtAuf();
    void sperreFolgtDerErsetztenDatei();
};

void TestSichereDatei::ersetztUndBehaeltRechte()
{
    QTemporaryDir dir;
    const QString ziel = dir.filePath("a.txt");
    QVERIFY(SchreibeDatei(ziel, "alt"));
    // 0640 is neither the mode of a new file under a usual umask nor that of a temporary one, so
    // finding it again means it was carried over.
    QVERIFY(::chmod(Pfad(ziel).c_str(), 0640) == 0);
    QCOMPARE(Ersetze(ziel, "neu"), TErsetzungsFehler::Keiner);
    QCOMPARE(Inhalt(ziel), QByteArray("neu"));
    struct stat st;
    QCOMPARE(::stat(Pfad(ziel).c_str(), &st), 0);
    // The mask takes away the file type, which st_mode holds beside the rights.
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    QCOMPARE(Dateien(dir.path()), QStringList{"a.txt"});
    // A new file gets what the umask leaves of 0666, not the temporary file's 0600.
    const mode_t maske = ::umask(022);
    // 0666 without the bits of 022 is 0644. The umask belongs to the whole process, so it is put
    // back before anything is checked. Empty data is a valid replacement and gives a file of 0
    // bytes.
    QCOMPARE(Ersetze(dir.filePath("b.txt"), ""), TErsetzungsFehler::Keiner);
    ::umask(maske);
    QCOMPARE(::stat(Pfad(dir.filePath("b.txt")).c_str(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0644));
    QCOMPARE(st.st_size, off_t(0));
}

void TestSichereDatei::grosseStueckeUndVieleKleine()
{
    QTemporaryDir dir;
    const QString ziel = dir.filePath("a.bin");
    QByteArray erwartet;
    TSichereDatei datei(Pfad(ziel));
    QVERIFY(datei.Offen());
    for (int i = 0; i < 5000; ++i) {
        // The number alone is one to four bytes. At i = 0, 997, 1994, 2991, 3988 and 4985 a block
        // of 300000 follows it, so large pieces arrive while small ones may still wait in the
        // buffer.
        const QByteArray stueck = QByteArray::number(i) + (i % 997 == 0 ? QByteArray(300000, char('a' + i % 26)) : "");
        erwartet += stueck;
        QVERIFY(datei.Schreibe(stueck.constData(), std::size_t(stueck.size())));
    }
    // Counts the bytes given so far, whether or not they have reached the disk: 18890 digits and
    // six blocks make 1818890.
    QCOMPARE(datei.Geschrieben(), off_t(erwartet.size()));
    QCOMPARE(datei.Uebernehmen(), TErsetzungsFehler::Keiner);
    QCOMPARE(Inhalt(ziel), erwartet);
}

// Bytes already given are put over where they lie: on disk, still in the
// buffer, or across both; the size stays, and a place beyond the end fails
// the whole replacement.
void TestSichereDatei::ueberschreibtGeschriebenes()
{
    QTemporaryDir dir;
    const QString ziel = dir.filePath("a.bin");
    QByteArray erwartet(300000, 'x'); // past the buffer, so its start is on disk
    TSichereDatei datei(Pfad(ziel));
    QVERIFY(datei.Offen());
    QVERIFY(datei.Schreibe(erwartet.constData(), 200000));
    QVERIFY(datei.Schreibe(erwartet.constData() + 200000, 100000));
    // 299990 + 10 ends exactly at 300000, the last place allowed. The 16 characters from 199995
    // run up to 200010 and so cross the seam between the two Schreibe calls.
    const struct
    {
        off_t Stelle;
        const char *Bytes;
    } stellen[] = {{0, "anfang"}, {299990, "0123456789"}, {199995, "ueber die Grenze"}, {150000, "mitte"}};
    for (const auto &s : stellen) {
        const auto n = std::strlen(s.Bytes);
        QVERIFY(datei.Ueberschreibe(s.Stelle, s.Bytes, n));
        // Replaces n bytes by n bytes, so the expected data keeps its length as the file must.
        erwartet.replace(static_cast<qsizetype>(s.Stelle), static_cast<qsizetype>(n), s.Bytes);
    }
    QCOMPARE(datei.Geschrieben(), off_t(300000));
    QCOMPARE(datei.Uebernehmen(), TErsetzungsFehler::Keiner);
    QCOMPARE(Inhalt(ziel), erwartet);

    TSichereDatei zuWeit(Pfad(dir.filePath("b.bin")));
    QVERIFY(zuWeit.Schreibe("abc", 3));
    // Two bytes from place 2 would end at 4, but only 3 have been written: overwriting cannot make
    // the file longer.
    QVERIFY(!zuWeit.Ueberschreibe(2, "cd", 2));
    // The three good bytes are not used either: one failed step spoils the replacement for good.
    QCOMPARE(zuWeit.Uebernehmen(), TErsetzungsFehler::Schreibfehler);
    // zuWeit still exists here, so its temporary file was removed by the failed Uebernehmen and
    // not by the destructor.
    QCOMPARE(Dateien(dir.path()), QStringList{"a.bin"});
}

void TestSichereDatei::groessenGrenzeLaesstAlteDatei()
{
    QTemporaryDir dir;
    const QString ziel = dir.filePath("alt.bin");
    QVERIFY(SchreibeDatei(ziel, "die alte Datei"));
    // Ignored, the signal no longer ends the process, and the write returns EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit alt{};
    getrlimit(RLIMIT_FSIZE, &alt);
    // With a limit of 4096 the first two sizes fit, the second to the byte. The failing size comes
    // last, so the check after the loop sees the target just as the failed attempt left it.
    for (const int groesse : {100, 4096, 1 << 20}) {
        rlimit eng = alt;
        eng.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &eng);
        TSichereDatei datei(Pfad(ziel));
        const QByteArray daten(groesse, 'x');
        datei.Schreibe(daten.constData(), std::size_t(daten.size()));
        const TErsetzungsFehler e = datei.Uebernehmen();
        // Lifted before the checks, which may leave the function, and before SchreibeDatei writes
        // the old file again.
        setrlimit(RLIMIT_FSIZE, &alt);
        if (groesse <= 4096) {
            QCOMPARE(e, TErsetzungsFehler::Keiner);
            QVERIFY(SchreibeDatei(ziel, "die alte Datei"));
            continue;
        }
        QCOMPARE(e, TErsetzungsFehler::Schreibfehler);
        // The cause must still be there after the cleaning up, whose own system calls could have
        // changed errno.
        QCOMPARE(datei.Fehlernummer(), EFBIG);
    }
    QCOMPARE(Inhalt(ziel), QByteArray("die alte Datei"));
    QCOMPARE(Dateien(dir.path()), QStringList{"alt.bin"});
}

void TestSichereDatei::falscheZiele_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("fehler");
    // The first four exist but are no plain file to replace; in the last row there is no folder in
    // which the new file could be created.
    QTest::newRow("FIFO") << "fifo" << int(TErsetzungsFehler::NichtErsetzbar);
    QTest::newRow("Link auf FIFO") << "link-fifo" << int(TErsetzungsFehler::NichtErsetzbar);
    QTest::newRow("Ordner") << "ordner" << int(TErsetzungsFehler::NichtErsetzbar);
    QTest::newRow("Linkschleife") << "schleife" << int(TErsetzungsFehler::NichtErsetzbar);
    QTest::newRow("fehlender Ordner") << "fehlt/x" << int(TErsetzungsFehler::NichtErstellbar);
}

void TestSichereDatei::falscheZiele()
{
    QFETCH(QString, art);
    QFETCH(int, fehler);
    QTemporaryDir dir;
    QVERIFY(::mkfifo(Pfad(dir.filePath("fifo")).c_str(), 0600) == 0);
    QVERIFY(QFile::link("fifo", dir.filePath("link-fifo")));
    QVERIFY(QDir(dir.path()).mkdir("ordner"));
    QVERIFY(QFile::link("schleife2", dir.filePath("schleife")));
    QVERIFY(QFile::link("schleife", dir.filePath("schleife2")));
    // Every row prepares all the objects, so this list is the same each time and any file added by
    // the attempt shows.
    const QStringList vorher = Dateien(dir.path());
    TSichereDatei datei(Pfad(dir.filePath(art)));
    QVERIFY(!datei.Offen());
    QCOMPARE(int(datei.Fehler()), fehler);
    QVERIFY(datei.Fehlernummer() != 0);
    // Finishing a replacement that never opened repeats the first error and changes nothing.
    QCOMPARE(int(datei.Uebernehmen()), fehler);
    QCOMPARE(Dateien(dir.path()), vorher);
    struct stat st;
    // lstat looks at the entry itself: the FIFO is still there and no plain file was renamed over
    // it.
    QCOMPARE(::lstat(Pfad(dir.filePath("fifo")).c_str(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

void TestSichereDatei::ausgabeUeberEingabe()
{
    QTemporaryDir dir;
    const QString ein = dir.filePath("S.CDs");
    QVERIFY(SchreibeDatei(ein, "Sammlung"));
    QVERIFY(QFile::link("S.CDs", dir.filePath("link.CDs")));
    QVERIFY(::link(Pfad(ein).c_str(), Pfad(dir.filePath("hart.CDs")).c_str()) == 0);
    const std::vector<std::string> eingaben{Pfad(ein)};
    // Four ways to the same file: its name, a symbolic link, a hard link and another spelling. The
    // hard link has a path of its own with no link to resolve, so comparing paths would not find
    // it.
    for (const QString &aus : {ein, dir.filePath("link.CDs"), dir.filePath("hart.CDs"), dir.path() + "/./S.CDs"})
        QCOMPARE(Ersetze(aus, "Ausgabe", eingaben), TErsetzungsFehler::GleicheDatei);
    QCOMPARE(Inhalt(ein), QByteArray("Sammlung"));
    QCOMPARE(Ersetze(dir.filePath("anders.txt"), "Ausgabe", eingaben), TErsetzungsFehler::Keiner);
    QVERIFY(TSichereDatei::GleicheDatei(Pfad(ein), Pfad(dir.filePath("link.CDs"))));
    // A file that does not exist is the same as none, which lets a new output name through.
    QVERIFY(!TSichereDatei::GleicheDatei(Pfad(ein), Pfad(dir.filePath("fehlt"))));
}

void TestSichereDatei::fremderSchreiberMitGroesse()
{
    // A writer by name (a library that opens the file itself) fills TempPfad.
    QTemporaryDir dir;
    const QString ziel = dir.filePath("x.dbf");
    QVERIFY(SchreibeDatei(ziel, "alt"));
    {
        // The inner blocks end the object's life before the target is read, so its destructor has
        // run by then too.
        TSichereDatei datei(Pfad(ziel));
        QVERIFY(SchreibeDatei(QFile::decodeName(datei.TempPfad().c_str()), "0123456789"));
        // Ten bytes were written but eleven are announced; the difference stops the rename.
        datei.GroesseVonAussen(11); // one byte went missing
        QCOMPARE(datei.Uebernehmen(), TErsetzungsFehler::Schreibfehler);
    }
    QCOMPARE(Inhalt(ziel), QByteArray("alt"));
    {
        TSichereDatei datei(Pfad(ziel));
        QVERIFY(SchreibeDatei(QFile::decodeName(datei.TempPfad().c_str()), "0123456789"));
        // Without an announced size the bytes found in the temporary file are taken as they are.
        QCOMPARE(datei.Uebernehmen(), TErsetzungsFehler::Keiner);
    }
    QCOMPARE(Inhalt(ziel), QByteArray("0123456789"));
    {
        // Given up: no trace, the target as it was.
        TSichereDatei datei(Pfad(ziel));
        // The block ends without Uebernehmen, so the destructor has to throw the temporary file
        // away.
        datei.Schreibe("weg");
    }
    QCOMPARE(Inhalt(ziel), QByteArray("0123456789"));
    QCOMPARE(Dateien(dir.path()), QStringList{"x.dbf"});
}

void TestSichereDatei::harterLinkBehaeltAltes()
{
    // The rename is what makes the replacement whole; the other name of a
    // hard link keeps the old bytes.
    QTemporaryDir dir;
    const QString ziel = dir.filePath("a.CDs");
    QVERIFY(SchreibeDatei(ziel, "alt"));
    // Both names now lead to one inode. Writing into it would change both; the rename gives just
    // a.CDs a new one.
    QVERIFY(::link(Pfad(ziel).c_str(), Pfad(dir.filePath("b.CDs")).c_str()) == 0);
    QCOMPARE(Ersetze(ziel, "neu"), TErsetzungsFehler::Keiner);
    QCOMPARE(Inhalt(ziel), QByteArray("neu"));
    QCOMPARE(Inhalt(dir.filePath("b.CDs")), QByteArray("alt"));
}

void TestSichereDatei::gruppeUndRechteInGeteiltemOrdner()
{
    if (::geteuid() != 0)
        QSKIP("needs a folder of a shared group and another user, which only root can make here");
    QTemporaryDir basis;
    // QTemporaryDir gives its folder to the owner alone, so the child could not even pass through
    // it to "geteilt".
    QVERIFY(::chmod(Pfad(basis.path()).c_str(), 0755) == 0);
    const QString ordner = basis.filePath("geteilt");
    QVERIFY(QDir().mkdir(ordner));
    // Creating and renaming needs write access to the folder, which the child has through the
    // shared group. chmod comes after chown, since a change of owner may clear mode bits.
    QVERIFY(::chown(Pfad(ordner).c_str(), 0, GeteilteGruppe) == 0 && ::chmod(Pfad(ordner).c_str(), 0775) == 0);
    const QString ziel = ordner + "/S.CDs";
    QVERIFY(SchreibeDatei(ziel, "alt"));
    QVERIFY(::chown(Pfad(ziel).c_str(), 0, GeteilteGruppe) == 0 && ::chmod(Pfad(ziel).c_str(), 0664) == 0);
    // The child's own group is 65534 and the shared one just an extra, so a file it creates here
    // would normally belong to 65534. The replacement has to hand it to the shared group itself.
    const int code = AlsNutzer(true, [&] { return Ersetze(ziel, "neu") == TErsetzungsFehler::Keiner ? 0 : 1; });
    if (code == KeinNutzer)
        QSKIP("no unprivileged user");
    QCOMPARE(code, 0);
    QCOMPARE(Inhalt(ziel), QByteArray("neu"));
    struct stat st;
    QCOMPARE(::stat(Pfad(ziel).c_str(), &st), 0);
    QCOMPARE(st.st_gid, GeteilteGruppe);
    // The write bit of the group counts here: the child's umask might have taken it from a new
    // file.
    QCOMPARE(st.st_mode & 07777, mode_t(0664));
    // The next member of the group may write it again.
    QCOMPARE(AlsNutzer(true, [&] { return ::access(Pfad(ziel).c_str(), W_OK) == 0 ? 0 : 1; }), 0);
}

void TestSichereDatei::besitzerBleibtFuerRoot()
{
    if (::geteuid() != 0)
        QSKIP("only root can keep another user's ownership");
    QTemporaryDir dir;
    const QString ziel = dir.filePath("S.CDs");
    QVERIFY(SchreibeDatei(ziel, "alt"));
    // Mode 02660 carries the set-group-ID bit, which a change of owner may clear. Set after the
    // chown it is there for certain, and the replacement must bring it through as well.
    QVERIFY(::chown(Pfad(ziel).c_str(), 65534, GeteilteGruppe) == 0 && ::chmod(Pfad(ziel).c_str(), 02660) == 0);
    QCOMPARE(Ersetze(ziel, "neu"), TErsetzungsFehler::Keiner);
    struct stat st;
    QCOMPARE(::stat(Pfad(ziel).c_str(), &st), 0);
    // The new file is created by root, so without being handed over it would belong to user 0.
    QCOMPARE(st.st_uid, uid_t(65534));
    QCOMPARE(st.st_gid, GeteilteGruppe);
    QCOMPARE(st.st_mode & 07777, mode_t(02660));
}

void TestSichereDatei::sperreWartetUndGibtAuf()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath("S.CDs");
    QVERIFY(SchreibeDatei(datei, "x"));
    TSammlungsSperre erste(Pfad(datei));
    QVERIFY(erste.Gehalten());
    {
        // A lock is one per open file, so a second one in this process waits too.
        TSammlungsSperre zweite(Pfad(datei), 30);
        QVERIFY(!zweite.Gehalten());
        QVERIFY(zweite.Belegt());
    }
    // By another name of the same file (a link) it is the same lock.
    QVERIFY(QFile::link("S.CDs", dir.filePath("link.CDs")));
    // The unnamed lock lives to the end of the statement, so even one that succeeded would not
    // stay in the way of the next.
    QVERIFY(TSammlungsSperre(Pfad(dir.filePath("link.CDs")), 30).Belegt());
    erste.Freigeben();
    TSammlungsSperre dritte(Pfad(datei), 30);
    // Works just because erste was released; the object itself still exists.
    QVERIFY(dritte.Gehalten());
    // A file that does not exist yet: its folder is locked.
    TSammlungsSperre neu(Pfad(dir.filePath("neu.CDs")), 30);
    // dritte still holds S.CDs in the same folder, but the folder is a lock of its own and does
    // not collide with it.
    QVERIFY(neu.Gehalten());
    QVERIFY(TSammlungsSperre(Pfad(dir.filePath("neu.CDs")), 30).Belegt());
    // Nothing that can be locked: not refused as busy, the save says why.
    TSammlungsSperre nichts(Pfad(dir.filePath("fehlt/x.CDs")), 30);
    QVERIFY(!nichts.Gehalten());
    // Not held and not busy is the third outcome: a caller can go on and get the real error from
    // the save.
    QVERIFY(!nichts.Belegt());
}

void TestSichereDatei::sperreFolgtDerErsetztenDatei()
{
    // A writer waiting for the lock of a file that the holder then replaces
    // must end up holding the new file's lock, not the old one's.
    QTemporaryDir dir;
    const QString datei = dir.filePath("S.CDs");
    QVERIFY(SchreibeDatei(datei, "0"));
    // The pipe tells the parent when the child has its lock; without it the parent might be first
    // and nothing would be tested.
    int rohr[2];
    QVERIFY(::pipe(rohr) == 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(rohr[0]);
        // The child waits 0.2 seconds so that the parent can queue up on the old file, replaces
        // it, and keeps the lock for 0.1 seconds more. Its exit closes the descriptors and so
        // releases the lock.
        TSammlungsSperre sperre(Pfad(datei));
        ::write(rohr[1], "g", 1);
        ::usleep(200000);
        const bool gut = Ersetze(datei, "1") == TErsetzungsFehler::Keiner;
        ::usleep(100000);
        ::_exit(gut ? 0 : 1);
    }
    ::close(rohr[1]);
    char c;
    // Blocks until the child's byte comes. As the parent has closed its own writing end, a child
    // that dies early gives 0 here instead of a wait without end.
    QCOMPARE(::read(rohr[0], &c, 1), ssize_t(1));
    ::close(rohr[0]);
    // Begins while the name still leads to the old file. A lock on that one is worth nothing after
    // the rename, so the name has to be looked up again once the wait is over.
    TSammlungsSperre sperre(Pfad(datei));
    QVERIFY(sperre.Gehalten());
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Held: it is the new file's lock.
    QCOMPARE(Inhalt(datei), QByteArray("1"));
    // Opens the file that now bears the name. Were sperre holding the old one, this lock would be
    // free.
    QVERIFY(TSammlungsSperre(Pfad(datei), 30).Belegt());
}

QTEST_APPLESS_MAIN(TestSichereDatei)
#include "tst_sicheredatei.moc"
