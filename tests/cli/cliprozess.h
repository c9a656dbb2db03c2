#pragma once
// Running varelto-cli and poppler's tools from a test.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

struct TLauf
{
    int Code = -1;
    QString Aus;
    QString Fehler;
};

inline TLauf Starte(const QString &Programm, const QStringList &Argumente)
{
    QProcess p;
    p.start(Programm, Argumente);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

inline TLauf Cli(const QStringList &Argumente)
{
    return Starte(QStringLiteral(VARELTO_CLI), Argumente);
}

// The box of the first such word of a PDF in points, from pdftotext -bbox;
// an empty box at (-1, -1) when there is none.
inline QRectF Wortbox(const QString &Pdf, const QString &Wort)
{
    const TLauf l = Starte("pdftotext", {"-bbox", Pdf, "-"});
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
