#pragma once
// Shared by the library's tests: files in a private folder and value file items.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include "kelvorin/kelvorin.h"

struct Wert
{
    int nummer = 0;
    int art = 0;
    QByteArray bytes; // as stored, texts with their NUL
    bool operator==(const Wert &o) const { return nummer == o.nummer && art == o.art && bytes == o.bytes; }
};

inline char *toString(const Wert &w)
{
    return qstrdup(QByteArray(
        "(" + QByteArray::number(w.nummer) + ", " + QByteArray::number(w.art) + ", " + w.bytes.toHex(' ') + ")")
                       .constData());
}

inline Wert TextWert(int nummer, const QByteArray &text, int art = db_Char)
{
    return {nummer, art, text + '\0'};
}

inline QByteArray Inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Schreibe(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// Reads and deletes the value file a reader left in TmpF; false if an item is malformed.
inline bool LiesWerte(TDatei &TmpF, QVector<Wert> &werte)
{
    const QByteArray b = Inhalt(QString::fromLocal8Bit(TmpF.Name));
    QFile::remove(QString::fromLocal8Bit(TmpF.Name));
    werte.clear();
    int pos = 0;
    while (pos < b.size()) {
        if (b.size() - pos < 5)
            return false;
        const int laenge = static_cast<unsigned char>(b[pos]) | static_cast<unsigned char>(b[pos + 1]) << 8;
        const int groesse = static_cast<unsigned char>(b[pos + 4]);
        if (laenge != 5 + groesse || b.size() - pos < laenge)
            return false;
        werte.append(
            {static_cast<unsigned char>(b[pos + 2]), static_cast<unsigned char>(b[pos + 3]), b.mid(pos + 5, groesse)});
        pos += laenge;
    }
    return true;
}

inline QByteArray Le(qint64 wert, int bytes)
{
    QByteArray r;
    for (int i = 0; i < bytes; ++i)
        r += static_cast<char>((wert >> (8 * i)) & 0xFF);
    return r;
}
