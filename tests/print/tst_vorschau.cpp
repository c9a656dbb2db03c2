// The print preview's engine: its pages are the printed pages, laid out only
// as far as they are asked for, and the printout prints whole afterwards.

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "platform/taufzeichnungsgeraet.h"
#include "print/druckedokument.h"
#include "print/tcdlistedruck.h"
#include "print/tcoverdruck.h"
#include "print/trueckfrage.h"
#include "print/ttitellistedruck.h"
#include "print/tvorschau.h"
#include "tests/print/beispielmedien.h"
#include "tests/support/cliprozess.h"
#include "tests/support/gemalt.h"

namespace {

using TMacher = std::function<std::unique_ptr<TPrintout>()>;

QPageLayout Papier(QPageSize::PageSizeId Id)
{
    return QPageLayout(QPageSize(Id), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

void Einrichten(QPdfWriter &Pdf, const QPageLayout &Layout)
{
    Pdf.setResolution(1200);
    Pdf.setPageLayout(Layout);
}

// Every word of a PDF with its box, page by page.
QString Woerter(const QString &Pdf)
{
    return LaufeProgramm("pdftotext", {"-bbox", Pdf, "-"}).Aus.section("<body>", 1);
}

// Answers the questions in turn from the list, then no.
class TAntworten final : public TRueckfrage
{
public:
    explicit TAntworten(std::vector<bool> Antworten) : m_antworten(std::move(Antworten)) {}
    bool Frage(const std::string &, const std::string &) override
    {
        ++Gefragt;
        return m_naechste < m_antworten.size() && m_antworten[m_naechste++];
    }
    void Hinweis(const std::string &, const std::string &, unsigned) override {}
    int Gefragt = 0;

private:
    std::vector<bool> m_antworten;
    std::size_t m_naechste = 0;
};

} // namespace

class TestVorschau : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void seitenWieGedruckt_data();
    void seitenWieGedruckt();
    void nurGewuenschteSeiten();
    void danachGanzGedruckt();
    void verworfen();
    void gemalt();

private:
    QTemporaryDir m_ordner;
    std::unique_ptr<TCDSammlung> m_liste;
    std::unique_ptr<TCDSammlung> m_titel;
    TFesteRueckfrage m_ja{true};
};

void TestVorschau::initTestCase()
{
    m_liste = beispiel::Medien(60);
    beispiel::TMedienArt art;
    art.Titel = 30;
    art.Kommentar = beispiel::Zeilen(4);
    art.TitelKommentar = "zum Titel";
    m_titel = beispiel::Medien(2, art);
}

void TestVorschau::seitenWieGedruckt_data()
{
    QTest::addColumn<TMacher>("machen");
    QTest::addColumn<int>("papier");
    const TCDSammlung &liste = *m_liste;
    const TCDSammlung &titel = *m_titel;
    TRueckfrage &ja = m_ja;
    QTest::newRow("CD list, A4") << TMacher([&liste] {
        return std::make_unique<TCDListeDruck>("CD Liste", liste, 139287, "sammlung.CDs");
    }) << int(QPageSize::A4);
    QTest::newRow("detailed list, Letter")
        << TMacher([&titel] { return std::make_unique<TCDListeDruck>("CD Liste", titel, -1, "sammlung.CDs"); })
        << int(QPageSize::Letter);
    QTest::newRow("title list, A4") << TMacher([&titel] {
        return std::make_unique<TTitellisteDruck>("Titelliste", *titel.At(0), true, true);
    }) << int(QPageSize::A4);
    QTest::newRow("cover, A3") << TMacher([&titel, &ja] {
        return std::make_unique<TCoverDruck>("Cover", *titel.At(1), ja);
    }) << int(QPageSize::A3);
}

// Each page the preview keeps, painted onto a PDF writer of the printer's
// layout, holds the words of the printed page at the same places; the
// preview measures as the printer does.
void TestVorschau::seitenWieGedruckt()
{
    QFETCH(TMacher, machen);
    QFETCH(int, papier);
    const QPageLayout layout = Papier(QPageSize::PageSizeId(papier));
    const auto uhr = [] { return std::time_t(826000000); };

    const QString gedruckt = m_ordner.filePath(QString("%1-druck.pdf").arg(QTest::currentDataTag()));
    int seiten = 0;
    {
        QPdfWriter pdf(gedruckt);
        Einrichten(pdf, layout);
        TMalGeraet geraet(pdf);
        const auto druck = machen();
        TDruckLauf lauf;
        lauf.Uhr = uhr;
        QVERIFY(DruckeDokument(*druck, geraet, lauf));
        seiten = geraet.Seiten();
    }

    const QString gezeigt = m_ordner.filePath(QString("%1-vorschau.pdf").arg(QTest::currentDataTag()));
    {
        const auto druck = machen();
        TVorschau vorschau(*druck, layout, 1200, uhr);
        QVERIFY(vorschau.Beginne());
        vorschau.BisSeite(32767);
        QVERIFY(vorschau.Fertig());
        QCOMPARE(vorschau.Seiten(), seiten);
        QPdfWriter pdf(gezeigt);
        Einrichten(pdf, layout);
        QVERIFY(vorschau.Papier().width() > pdf.width());
        QCOMPARE(vorschau.Aufloesung(), 1200);
        QPainter maler(&pdf);
        for (int s = 1; s <= vorschau.Seiten(); ++s) {
            if (s > 1)
                pdf.newPage();
            // The painter's units are the printable area's, as the printer's are.
            const QRect p = vorschau.Papier();
            vorschau.MaleSeite(s, maler, QRectF(p));
        }
    }
    const QString woerter = Woerter(gedruckt);
    QVERIFY(woerter.count("<word") > 20);
    QCOMPARE(Woerter(gezeigt), woerter);
}

// Only the pages asked for are laid out; the rest follow when wanted.
void TestVorschau::nurGewuenschteSeiten()
{
    TCDListeDruck druck("CD Liste", *m_liste, 139287, "sammlung.CDs");
    TVorschau vorschau(druck, Papier(QPageSize::A4), 1200);
    QVERIFY(vorschau.Beginne());
    QCOMPARE(vorschau.Seiten(), 1);
    QVERIFY(!vorschau.Fertig());
    vorschau.BisSeite(2);
    QCOMPARE(vorschau.Seiten(), 2);
    while (vorschau.WeiterLegen(5)) {
    }
    QVERIFY(vorschau.Fertig());
    QVERIFY(vorschau.Seiten() >= 3);
    // Asking beyond the last page lays out nothing more.
    const int alle = vorschau.Seiten();
    vorschau.BisSeite(alle + 5);
    QCOMPARE(vorschau.Seiten(), alle);
}

// A preview left at page 1 leaves the printout to print whole, on the
// device it had before.
void TestVorschau::danachGanzGedruckt()
{
    TCDListeDruck druck("CD Liste", *m_liste, 139287, "sammlung.CDs");
    TAufzeichnungsGeraet vorher;
    druck.SetPrintParams(&vorher, 2400, 3200);
    {
        TVorschau vorschau(druck, Papier(QPageSize::A4), 1200);
        QVERIFY(vorschau.Beginne());
        QVERIFY(!vorschau.Fertig());
    }
    QCOMPARE(druck.DC(), static_cast<TGeraet *>(&vorher));
    TAufzeichnungsGeraet geraet(9583, 13699, 203, 290);
    QVERIFY(DruckeDokument(druck, geraet));
    QCOMPARE(druck.Gedruckt(), std::uint16_t(60));
    QVERIFY(geraet.Seiten() >= 3);
}

// A cover whose paper question is answered no has nothing to show; the
// printout is not given up for a job after it.
void TestVorschau::verworfen()
{
    const auto lp = std::make_unique<TCD>(10, 1, "Langspiel", "Chor", 45, 0, 0, 0, "Radio", 0, false, "");
    TAntworten antworten({false, true, true});
    TCoverDruck druck("Cover", *lp, antworten);
    {
        TVorschau vorschau(druck, Papier(QPageSize::A4), 1200);
        QVERIFY(!vorschau.Beginne());
        QVERIFY(vorschau.Verworfen());
        QCOMPARE(vorschau.Fehler(), std::int16_t(0));
        QCOMPARE(vorschau.Seiten(), 0);
    }
    QCOMPARE(antworten.Gefragt, 1);
    TAufzeichnungsGeraet geraet(9583, 13699, 203, 290);
    QVERIFY(DruckeDokument(druck, geraet));
    QCOMPARE(antworten.Gefragt, 3);
    QCOMPARE(geraet.Seiten(), 1);
}

// A page painted small, as the dialog shows it, is a white sheet with print.
void TestVorschau::gemalt()
{
    TCDListeDruck druck("CD Liste", *m_liste, 139287, "sammlung.CDs");
    TVorschau vorschau(druck, Papier(QPageSize::A4), 1200);
    QVERIFY(vorschau.Beginne());
    QImage bild(420, 594, QImage::Format_RGB32);
    bild.fill(Qt::darkGray);
    {
        QPainter maler(&bild);
        vorschau.MaleSeite(1, maler, QRectF(0, 0, 420, 594));
    }
    QVERIFY(ZeigtInhalt(bild));
    QCOMPARE(bild.pixel(2, 2), qRgb(255, 255, 255));
    int dunkel = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            dunkel += qGray(bild.pixel(x, y)) < 128;
    QVERIFY2(dunkel > 500, qPrintable(QString::number(dunkel)));
}

QTEST_MAIN(TestVorschau)
#include "tst_vorschau.moc"
