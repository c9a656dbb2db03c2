#pragma once
// What poppler's tools read from a PDF: pdfinfo's fields and the boxes of
// pdftotext -bbox.

#include <QPointF>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

#include "tests/support/cliprozess.h"

// One field of what pdfinfo reports ("Title", "Pages", ...); empty when missing.
inline QString Pdfinfo(const QString &Datei, const QString &Feld)
{
    const auto m = QRegularExpression("^" + Feld + ": +(.*)$", QRegularExpression::MultilineOption)
                       .match(LaufeProgramm("pdfinfo", {Datei}).Aus);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The box of the first such word of a PDF in points, from pdftotext -bbox;
// an empty box at (-1, -1) when there is none.
inline QRectF Wortbox(const QString &Pdf, const QString &Wort)
{
    const TLauf l = LaufeProgramm("pdftotext", {"-bbox", Pdf, "-"});
    const QRegularExpression re(
        QStringLiteral(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)"[^>]*>)re")
        + QRegularExpression::escape(Wort) + "<");
    const auto m = re.match(l.Aus);
    if (!m.hasMatch())
        return QRectF(-1, -1, 0, 0);
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

// The top left corner of a word in points.
inline QPointF Wortort(const QString &Pdf, const QString &Wort)
{
    return Wortbox(Pdf, Wort).topLeft();
}
