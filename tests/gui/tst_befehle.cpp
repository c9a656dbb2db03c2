/*
 * Checks the table that maps command ids to handlers: ids the program registers can be found, and
 * none is registered twice. A second handler for a taken id is refused and the first stays. A
 * whole family with a taken id is tried in a forked child, whose exit status tells the parent what
 * happened.
 */
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "ui/befehle.h"

// The command table as the program's families fill it: one handler per id.
class TestBefehle : public QObject
{
    Q_OBJECT
private slots:
    void keinDoppel();
    void zweiterHandler();
    void doppelteFamilie();
};

void TestBefehle::keinDoppel()
{
    QCOMPARE(DoppelteBefehle(), std::vector<int>{});
    for (int id : {Befehl::Neu, Befehl::Seitenlayout, Befehl::Druckerinstallation, Befehl::Export, Befehl::CDAuswaehlen,
             Befehl::Sortieren, Befehl::BildBearbeiten, Befehl::TitelSuchen, Befehl::TitelAendern, Befehl::Info})
        QVERIFY2(FindeBefehl(id), qPrintable(QString::number(id)));
}

void TestBefehle::zweiterHandler()
{
    const TBefehl *vorher = FindeBefehl(Befehl::Sortieren);
    QVERIFY(vorher);
    QVERIFY(!RegistriereBefehl(Befehl::Sortieren, [](THauptfenster &) {}));
    QCOMPARE(FindeBefehl(Befehl::Sortieren), vorher);
}

void TestBefehle::doppelteFamilie()
{
    // In a child, so that this table stays as the program made it.
    const pid_t kind = fork();
    QVERIFY(kind >= 0);
    // _exit ends the child without running the parent's exit handlers or the remaining tests;
    // status 3 means that the duplicate was listed.
    if (kind == 0) {
        const TBefehlsFamilie doppelt{{Befehl::Info, [](THauptfenster &) {}}};
        const auto &ids = DoppelteBefehle();
        _exit(std::find(ids.begin(), ids.end(), Befehl::Info) != ids.end() ? 3 : 0);
    }
    int status = 0;
    QCOMPARE(waitpid(kind, &status, 0), kind);
#ifdef NDEBUG
    // With NDEBUG the duplicate is merely recorded; otherwise the child aborts.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 3);
#else
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGABRT);
#endif
}

QTEST_APPLESS_MAIN(TestBefehle)
#include "tst_befehle.moc"
