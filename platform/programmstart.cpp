#include "platform/programmstart.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTimer>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

// Waits for one started program without blocking: within the moment a failure
// status is reported; afterwards the program is only reaped when it ends, so
// that it neither stays a zombie nor goes when this program ends.
class TStartWache final : public QObject
{
public:
    TStartWache(pid_t Pid, std::function<void()> BeiFruehemEnde)
        : QObject(QCoreApplication::instance())
        , m_pid(Pid)
        , m_beiFruehemEnde(std::move(BeiFruehemEnde))
        , m_frist(StartFristMs)
    {
        connect(&m_uhr, &QTimer::timeout, this, &TStartWache::Schaue);
        m_uhr.start(20);
    }

private:
    void Schaue()
    {
        int status = 0;
        const pid_t r = waitpid(m_pid, &status, WNOHANG);
        if (r == 0) {
            if (m_frist.hasExpired() && m_uhr.interval() < 1000)
                m_uhr.setInterval(1000);
            return;
        }
        m_uhr.stop();
        // r < 0: someone else has reaped it, and nothing is known of its end.
        const bool fehler = r > 0 && (!WIFEXITED(status) || WEXITSTATUS(status) != 0);
        if (fehler && !m_frist.hasExpired() && m_beiFruehemEnde)
            m_beiFruehemEnde();
        deleteLater();
    }

    pid_t m_pid;
    std::function<void()> m_beiFruehemEnde;
    QDeadlineTimer m_frist;
    QTimer m_uhr;
};

class TQtProgrammStartDienst final : public TProgrammStartDienst
{
public:
    bool Starte(const QString &Programm, const QStringList &Argumente, std::function<void()> BeiFruehemEnde) override
    {
        if (Programm.isEmpty())
            return false;
        std::vector<QByteArray> teile{QFile::encodeName(Programm)};
        for (const QString &a : Argumente)
            teile.push_back(QFile::encodeName(a));
        std::vector<char *> argv;
        for (QByteArray &t : teile)
            argv.push_back(t.data());
        argv.push_back(nullptr);
        // posix_spawnp searches the path like a shell would, but runs no
        // shell, and reports a program that cannot be run; in a session of
        // its own, the editor outlives this program and its terminal.
        posix_spawnattr_t art;
        posix_spawnattr_init(&art);
        posix_spawnattr_setflags(&art, POSIX_SPAWN_SETSID);
        pid_t pid = 0;
        const int fehler = posix_spawnp(&pid, argv[0], nullptr, &art, argv.data(), environ);
        posix_spawnattr_destroy(&art);
        if (fehler != 0)
            return false;
        new TStartWache(pid, std::move(BeiFruehemEnde));
        return true;
    }
};

TQtProgrammStartDienst g_qtDienst;
TProgrammStartDienst *g_dienst = nullptr;

} // namespace

TProgrammStartDienst &ProgrammStarts()
{
    return g_dienst ? *g_dienst : g_qtDienst;
}

void SetzeProgrammStartDienst(TProgrammStartDienst *Dienst)
{
    g_dienst = Dienst;
}
