#pragma once
// Runs varelto-cli (the path in VARELTO_CLI), or any other program, as its own process.

#include <QProcess>

#include <QString>
#include <QStringList>
#include <functional>

struct TLauf
{
    int Code = -1;
    QString Aus;         // stdout, UTF-8
    QString Fehler;      // stderr, UTF-8
    bool Normal = false; // ended by itself, not by a signal or the time limit
};

// Ordner is the working folder (empty: this one's); Kind runs in the child
// before the program starts (limits, another user).
inline TLauf LaufeProgramm(const QString &Programm, const QStringList &Argumente, const QString &Ordner = QString(),
    const std::function<void()> &Kind = {})
{
    QProcess p;
    if (!Ordner.isEmpty())
        p.setWorkingDirectory(Ordner);
    if (Kind)
        p.setChildProcessModifier(Kind);
    p.start(Programm, Argumente);
    const bool fertig = p.waitForFinished(60000);
    if (!fertig) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()),
        fertig && p.exitStatus() == QProcess::NormalExit};
}

#ifdef VARELTO_CLI
inline TLauf LaufeCli(
    const QStringList &Argumente, const QString &Ordner = QString(), const std::function<void()> &Kind = {})
{
    return LaufeProgramm(QStringLiteral(VARELTO_CLI), Argumente, Ordner, Kind);
}
#endif
