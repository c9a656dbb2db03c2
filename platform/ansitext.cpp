#include "platform/ansitext.h"

#include <QList>

#include "model/zeichensatz.h"

QString AnsiInQString(const std::string &Ansi)
{
    // One UTF-16 unit per byte, without a UTF-8 text between: lists of a
    // whole collection convert every line.
    QString r(qsizetype(Ansi.size()), Qt::Uninitialized);
    QChar *ziel = r.data();
    for (const char c : Ansi)
        *ziel++ = QChar(AnsiInUnicode(static_cast<unsigned char>(c)));
    return r;
}

std::optional<std::string> QStringInAnsi(const QString &Text, QString *Zeichen)
{
    std::string zeichen;
    auto ansi = Utf8InAnsi(Text.toStdString(), &zeichen);
    if (!ansi && Zeichen)
        *Zeichen = QString::fromStdString(zeichen);
    return ansi;
}

bool IstAnsiText(const QString &Text)
{
    for (char32_t c : Text.toUcs4())
        if (AnsiZeichen(c) < 0)
            return false;
    return true;
}

QString AnsiFehlerText(const QString &Zeichen)
{
    return QString::fromStdString(ZeichenFehlerText(Zeichen.toStdString()));
}
