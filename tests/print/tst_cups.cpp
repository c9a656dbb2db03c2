// Printing to a real print server: run by cups-test.sh, which starts a
// private cupsd with one cups-pdf queue.

#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include "befehlsids.h"
#include "dialogtreiber.h"
#include "probeprintout.h"
#include "tdrucker.h"
#include "tdruckerwahldialog.h"
#include "thauptfenster.h"
#include "tmeldungsattrappe.h"

namespace {

int Seiten(const QString &Pdf)
{
    QProcess p;
    p.start("pdfinfo", {Pdf});
    p.waitForFinished(30000);
    const auto m = QRegularExpression("^Pages: +(\\d+)$", QRegularExpression::MultilineOption)
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class TestCups : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void warteschlange();
    void auftrag();

private:
    QString m_queue;
    QString m_ausgabe;
    TMeldungsAttrappe m_meldungen;
};

void TestCups::initTestCase()
{
    m_queue = qEnvironmentVariable("VARELTO_CUPS_QUEUE");
    m_ausgabe = qEnvironmentVariable("VARELTO_CUPS_AUSGABE");
    if (m_queue.isEmpty())
        QSKIP("runs through cups-test.sh");
}

void TestCups::warteschlange()
{
    THauptfenster f;
    // The server's default is current at start.
    QCOMPARE(f.Drucker().Aktuell().Name, m_queue);
    QCOMPARE(f.Drucker().Aktuell().Port, QStringLiteral("CUPS:"));
    MitDialog<TDruckerWahlDialog>(f, Befehl::Druckerinstallation, [&](TDruckerWahlDialog &d) {
        auto *liste = d.Control<QComboBox>(100);
        QVERIFY(liste->findText(m_queue + " an CUPS:") >= 0);
        QCOMPARE(liste->currentText(), m_queue + " an CUPS:");
        QCOMPARE(liste->itemText(liste->count() - 1), QStringLiteral("PDF-Datei an FILE:"));
        d.Control<QPushButton>(2)->click();
    });
}

void TestCups::auftrag()
{
    THauptfenster f;
    QVERIFY(f.Drucker().WaehleDrucker(m_queue));
    // cups-pdf names the file after the job's title.
    const QString marke = QString::number(QRandomGenerator::global()->generate(), 16);
    TProbe p(3, ("Probe " + marke).toStdString());
    bool gut = false;
    MitDialogen([&] { gut = f.Drucker().Print(&f, p); }, {[](TDialog &d) { d.Control<QPushButton>(1)->click(); }});
    QVERIFY(gut);
    QVERIFY(m_meldungen.Aufrufe.empty());
    QString pdf;
    const auto gefunden = [&] {
        const QStringList namen = QDir(m_ausgabe).entryList({"*" + marke + "*.pdf"}, QDir::Files);
        if (namen.isEmpty())
            return false;
        pdf = QDir(m_ausgabe).filePath(namen.first());
        return Seiten(pdf) == 3;
    };
    QTRY_VERIFY_WITH_TIMEOUT(gefunden(), 120000);
    QFile::remove(pdf);
}

QTEST_MAIN(TestCups)
#include "tst_cups.moc"
