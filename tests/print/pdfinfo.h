#pragma once
// One field of what pdfinfo reports about a PDF file ("Title", "Pages", ...).

#include <QProcess>
#include <QRegularExpression>
#include <QString>

inline QString Pdfinfo(const QString &Datei, const QString &Feld)
{
    QProcess p;
    p.start("pdfinfo", {Datei});
    p.waitForFinished(30000);
    const auto m = QRegularExpression("^" + Feld + ": +(.*)$", QRegularExpression::MultilineOption)
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1) : QString();
}
