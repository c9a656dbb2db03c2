// The installer's windows under a real X server with a window manager
// (tests/gui/mit-x-server.sh): the progress window is on the screen and
// painted before the copying starts, which does not return to the event
// loop, and it stays above the main window when a question opens there.
// Offscreen every window counts as painted and nothing is stacked.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "install/installablauf.h"
#include "install/installtexte.h"
#include "install/tinstalldialog.h"
#include "install/tinstallingdialog.h"
#include "platform/meldung.h"
#include "tests/install/installumgebung.h"
#include "tests/support/gemalt.h"

namespace {

const QString Dist = QStringLiteral(VARELTO_DIST);

// Answers each box through the test's function; Qt's own box stays reachable.
class TFensterMeldungen final : public TMeldungsDienst
{
public:
    using TAntwort = std::function<int(QWidget *, const QString &, const QString &, unsigned)>;
    explicit TFensterMeldungen(TAntwort Antwort) : m_antwort(std::move(Antwort)) { SetzeMeldungsDienst(this); }
    ~TFensterMeldungen() override { SetzeMeldungsDienst(nullptr); }
    int MessageBox(QWidget *Besitzer, const QString &Text, const QString &Titel, unsigned Stil) override
    {
        return m_antwort(Besitzer, Text, Titel, Stil);
    }
    void MessageBeep(unsigned) override {}

    // Qt's box itself, as a user meets it.
    int Echt(QWidget *Besitzer, const QString &Text, const QString &Titel, unsigned Stil)
    {
        SetzeMeldungsDienst(nullptr);
        const int antwort = ::MessageBox(Besitzer, Text, Titel, Stil);
        SetzeMeldungsDienst(this);
        return antwort;
    }

private:
    TAntwort m_antwort;
};

// The client windows bottom to top, as the window manager stacks them.
QList<WId> Stapel()
{
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    xprop.waitForFinished(10000);
    QList<WId> fenster;
    const QString aus = QString::fromLatin1(xprop.readAllStandardOutput());
    for (const QString &teil : aus.section('#', 1).split(',', Qt::SkipEmptyParts))
        fenster << teil.trimmed().toULongLong(nullptr, 0);
    return fenster;
}

} // namespace

class TestInstallFenster : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void fortschrittIstGemalt();
    void fortschrittBleibtOben();

private:
    std::unique_ptr<TInstallHome> m_home;
};

void TestInstallFenster::init()
{
    m_home = std::make_unique<TInstallHome>();
    qputenv("HOME", QFile::encodeName(m_home->Home()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->DatenHome()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->KonfigHome()));
}

void TestInstallFenster::fortschrittIstGemalt()
{
    // A row on a second disk brings a message in the middle of the copying:
    // the moment to look at the screen.
    const QString quelle = DistKopie(Dist, m_home->Wurzel() + "/quelle");
    Schreibe(quelle + "/ZUSATZ.TXT");
    Schreibe(quelle + "/MANIFEST.TXT", Inhalt(quelle + "/MANIFEST.TXT") + ManifestZeile("ZUSATZ.TXT", "x"));
    TInstallUmgebung u{quelle.toStdString(), m_home->Home().toStdString()};
    u.Liste.push_back({"ZUSATZ.TXT", false, false, 2, "", false, false, ""});

    TInstallDialog d(u);
    bool gesehen = false;
    bool gemalt = false;
    TFensterMeldungen meldungen([&](QWidget *, const QString &Text, const QString &, unsigned Stil) {
        if (Text == InstallText::DisketteEinlegen(2)) {
            TInstallingDialog *f = d.Fortschritt();
            gesehen = f != nullptr;
            // What the X server shows of the fixed lines, which the copying
            // itself never repaints (it repaints the file's line).
            if (f) {
                QWidget *titel = f->Control(101);
                const QRect ort = titel->geometry();
                const QImage gezeigt = f->screen()
                                           ->grabWindow(f->winId(), ort.x(), ort.y(), ort.width(), ort.height())
                                           .toImage()
                                           .convertToFormat(QImage::Format_RGB32);
                const QImage soll = titel->grab().toImage().convertToFormat(QImage::Format_RGB32);
                gemalt = ZeigtInhalt(gezeigt) && gezeigt == soll;
            }
        }
        return (Stil & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    });
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.Control<QPushButton>(104)->click();
    QVERIFY(gesehen);
    QVERIFY(gemalt);
}

void TestInstallFenster::fortschrittBleibtOben()
{
    TInstallUmgebung u{Dist.toStdString(), m_home->Home().toStdString()};
    TInstallDialog d(u);
    QList<WId> stapel;
    WId haupt = 0;
    WId fortschritt = 0;
    TFensterMeldungen *dienst = nullptr;
    TFensterMeldungen meldungen([&](QWidget *Besitzer, const QString &Text, const QString &Titel, unsigned Stil) {
        if (Text != InstallText::GruppeFrage)
            return (Stil & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
        // The real question over the main window; once it is up and the
        // window manager has stacked it, the order is read and the question
        // answered (on a loaded machine that takes a while; a box that never
        // shows is answered too, so the test ends).
        QTimer warte;
        QElapsedTimer seit;
        seit.start();
        connect(&warte, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            haupt = d.winId();
            fortschritt = d.Fortschritt() ? d.Fortschritt()->winId() : 0;
            stapel = Stapel();
            const bool gestapelt = stapel.contains(box->winId()) && stapel.contains(haupt);
            if (!(gestapelt && box->isActiveWindow()) && seit.elapsed() < 30000)
                return;
            warte.stop();
            QTest::qWait(300); // the window manager restacks after the activation
            stapel = Stapel();
            for (QAbstractButton *knopf : box->buttons())
                if (knopf->text() == QStringLiteral("&Nein"))
                    knopf->click();
        });
        warte.start(50);
        return dienst->Echt(Besitzer, Text, Titel, Stil);
    });
    dienst = &meldungen;
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.Control<QPushButton>(104)->click();
    const qsizetype unten = stapel.indexOf(haupt);
    const qsizetype oben = stapel.indexOf(fortschritt);
    QVERIFY2(unten >= 0 && oben >= 0, qPrintable(QString::number(stapel.size())));
    QVERIFY2(oben > unten, "the progress window lies under the main window");
}

QTEST_MAIN(TestInstallFenster)
#include "tst_installfenster.moc"
