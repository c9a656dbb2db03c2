#pragma once
// A private HOME with its XDG folders for one installer run, the runs as
// processes without a display, snapshots of folder trees, and copies of the
// distribution folder that a test may spoil.

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "install/szddkopie.h"
#include "tests/support/dateiinhalt.h"

struct TLauf
{
    int Code = -1; // -1: ended by a signal or the time limit
    QString Aus;
    QString Fehler;
    int Signal = 0;
};

class TInstallHome
{
public:
    // Name: the HOME folder's name inside the temporary folder.
    explicit TInstallHome(const QString &Name = QStringLiteral("home"))
        : m_wurzel(std::make_unique<QTemporaryDir>()), m_home(m_wurzel->path() + "/" + Name)
    {
        QDir().mkpath(m_home);
    }

    QString Wurzel() const { return m_wurzel->path(); }
    QString Home() const { return m_home; }
    QString DatenHome() const { return m_wurzel->path() + "/daten"; }
    QString KonfigHome() const { return m_wurzel->path() + "/konfig"; }
    QString System() const { return m_home + "/.local/lib"; }
    QString Programme() const { return m_home + "/.local/bin"; }

    // No display, no library path, HOME and XDG folders of their own.
    QProcessEnvironment Umgebung() const
    {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LD_LIBRARY_PATH"})
            u.remove(QString::fromLatin1(v));
        u.insert("HOME", m_home);
        u.insert("XDG_DATA_HOME", DatenHome());
        u.insert("XDG_CONFIG_HOME", KonfigHome());
        u.insert("XDG_CACHE_HOME", m_wurzel->path() + "/cache");
        u.insert("TMPDIR", m_wurzel->path());
        return u;
    }

    // The program with Argumente; Vorspann runs in the shell first (ulimit);
    // Kind in the child before the program (another user).
    TLauf Starte(const QString &Programm, const QStringList &Argumente, const QString &Vorspann = QString(),
        QProcessEnvironment Umg = QProcessEnvironment(), const std::function<void()> &Kind = {}) const
    {
        QProcess p;
        p.setProcessEnvironment(Umg.isEmpty() ? Umgebung() : Umg);
        p.setWorkingDirectory(m_wurzel->path());
        if (Kind)
            p.setChildProcessModifier(Kind);
        if (Vorspann.isEmpty()) {
            p.start(Programm, Argumente);
        } else {
            QStringList a{"-c", Vorspann + "; exec \"$0\" \"$@\"", Programm};
            p.start("/bin/sh", a + Argumente);
        }
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
        }
        const bool normal = p.exitStatus() == QProcess::NormalExit;
        return {normal ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError()), normal ? 0 : p.exitCode()};
    }

private:
    std::unique_ptr<QTemporaryDir> m_wurzel;
    QString m_home;
};

// Every path below Ordner with its kind and size (a link with its target).
inline QStringList Baum(const QString &Ordner)
{
    QStringList liste;
    QDirIterator it(
        Ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo i = it.fileInfo();
        QString zeile = i.filePath().mid(Ordner.size());
        if (i.isSymLink())
            zeile += " -> " + i.symLinkTarget();
        else if (i.isDir())
            zeile += "/";
        else
            zeile += " " + QString::number(i.size());
        liste << zeile;
    }
    liste.sort();
    return liste;
}

// Makes the file with its folders.
inline void Schreibe(const QString &Pfad, const QByteArray &Bytes = "x")
{
    QDir().mkpath(QFileInfo(Pfad).path());
    QFile f(Pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Bytes);
}

// A distribution file as the installer must deliver it.
inline QByteArray Expandiert(const QString &Pfad)
{
    QTemporaryDir dir;
    const QString aus = dir.path() + "/aus";
    TSzddKopierer k;
    if (!k.Kopiere(Pfad.toStdString(), aus.toStdString(), 0600))
        return {};
    return Inhalt(aus);
}

// The manifest's line for a plain file of these bytes.
inline QByteArray ManifestZeile(const QString &Name, const QByteArray &Bytes)
{
    return "Datei " + QCryptographicHash::hash(Bytes, QCryptographicHash::Sha256).toHex() + " "
        + QByteArray::number(Bytes.size()) + " roh " + Name.toUtf8() + "\n";
}

// A copy of the distribution folder Von (the files of its manifest and the
// manifest) in Ziel.
inline QString DistKopie(const QString &Von, const QString &Ziel)
{
    QDir().mkpath(Ziel);
    for (const QString &name : QDir(Von).entryList(QDir::Files)) {
        QFile::copy(Von + "/" + name, Ziel + "/" + name);
        QFile::setPermissions(Ziel + "/" + name, QFile(Von + "/" + name).permissions());
    }
    return Ziel;
}
