#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of a file; empty when it cannot be read.
inline QByteArray Inhalt(const QString &Pfad)
{
    QFile f(Pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes Inhalt as the whole file Pfad; true when every byte went in.
inline bool SchreibeDatei(const QString &Pfad, const QByteArray &Inhalt)
{
    QFile f(Pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Inhalt) == Inhalt.size();
}
