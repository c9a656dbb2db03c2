// Focus under a real X server with a window manager: the test script starts
// Xvfb and openbox, and every key and click comes through the X server from
// xdotool, as a user's would. Offscreen nothing hands the focus back, so
// these faults only show here.
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "model/tstreamable.h"
#include "platform/fenster.h"
#include "print/tabbruchdialog.h"
#include "print/tdruckdialog.h"
#include "print/tdrucker.h"
#include "tests/print/probeprintout.h"
#include "tests/support/dialogtreiber.h"
#include "tests/support/gemalt.h"
#include "tests/support/tdateidialogattrappe.h"
#include "tests/support/tdruckerlisteattrappe.h"
#include "tests/support/tmeldungsattrappe.h"
#include "ui/befehlsids.h"
#include "ui/tbildfenster.h"
#include "ui/tdeltiteldialog.h"
#include "ui/thauptfenster.h"
#include "ui/tsuchecddialog.h"
#include "ui/twaehlecddialog.h"
#include "ui/twartefenster.h"

namespace {

// Keys or clicks through the X server.
bool Xdo(const QStringList &Argumente)
{
    return QProcess::execute(QStringLiteral("xdotool"), Argumente) == 0;
}

bool Klicke(const QPoint &Global)
{
    return Xdo({QStringLiteral("mousemove"), QString::number(Global.x()), QString::number(Global.y()),
        QStringLiteral("click"), QStringLiteral("1")});
}

bool Taste(const QString &Taste)
{
    return Xdo({QStringLiteral("key"), Taste});
}

// Steps that run one after another from the event loop, also inside the
// modal loops the keys open; each step says when it is done.
class TAblauf
{
public:
    explicit TAblauf(std::vector<std::function<bool()>> Schritte) : m_schritte(std::move(Schritte))
    {
        QObject::connect(&m_uhr, &QTimer::timeout, [this] {
            if (m_naechster < m_schritte.size() && m_schritte[m_naechster]())
                ++m_naechster;
            // A step that never comes true must not leave the test in a modal loop.
            if (!Fertig() && m_frist.hasExpired())
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    qWarning("step %d did not come true", int(m_naechster));
                    modal->close();
                }
        });
        m_uhr.start(50);
    }
    bool Fertig() const { return m_naechster == m_schritte.size(); }
    std::size_t Schritt() const { return m_naechster; }

private:
    std::vector<std::function<bool()>> m_schritte;
    std::size_t m_naechster = 0;
    QDeadlineTimer m_frist{15000};
    QTimer m_uhr;
};

// The windows of the X server from the bottom of the stack up.
QList<WId> Stapel()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished();
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> ids;
    for (QString teil : text.mid(text.indexOf(QLatin1Char('#')) + 1).split(QLatin1Char(','))) {
        bool ok = false;
        const WId id = teil.trimmed().toULongLong(&ok, 16);
        if (ok)
            ids << id;
    }
    return ids;
}

TBildFenster *Bildfenster()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *b = qobject_cast<TBildFenster *>(w); b && b->isVisible())
            return b;
    return nullptr;
}

template<class W>
W *AktivesFenster()
{
    return qobject_cast<W *>(QApplication::activeWindow());
}

} // namespace

class TestFokus : public QObject
{
    Q_OBJECT

    // The main window is active again and Alt+T opens its menu "&Titel".
    void TastaturImHauptfenster(THauptfenster &F)
    {
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &F, 10000);
        QVERIFY(Taste(QStringLiteral("alt+t")));
        QMenu *titelMenue = F.menuBar()->actions().at(3)->menu();
        QTRY_VERIFY_WITH_TIMEOUT(titelMenue->isVisible(), 10000);
        QVERIFY(Taste(QStringLiteral("Escape")));
        QTRY_VERIFY(!titelMenue->isVisible());
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty());
        RegisterTypes();
    }

    // Delete a title chosen with the mouse, confirm with the keyboard: the
    // main window is active again and Alt+T opens the menu "&Titel".
    void titelLoeschenMitMaus()
    {
        THauptfenster f;
        auto cd = std::make_unique<TCD>(3, 1, "Eins", "Band", 45, 0, 0, 0, "", 0, false, "");
        for (std::uint16_t i = 1; i <= 3; ++i) {
            auto lied = std::make_unique<TLied>("Lied " + std::to_string(i), "Band", 3, 0, i, "");
            cd->AddLied(lied);
        }
        TCD *aktuell = cd.get();
        QCOMPARE(f.Sammlung().Insert(cd), TEinfuegen::Eingefuegt);
        f.SetzeAktuelleCD(aktuell);
        f.Anzeigen();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f, 10000));

        QPointer<TDelTitelDialog> dialog;
        TAblauf ablauf({
            [&] {
                dialog = AktivesFenster<TDelTitelDialog>();
                if (!dialog)
                    return false;
                auto *liste = dialog->Control<QListWidget>(103);
                const QRect zeile = liste->visualItemRect(liste->item(1));
                return Klicke(liste->viewport()->mapToGlobal(zeile.center()));
            },
            [&] {
                auto *liste = dialog->Control<QListWidget>(103);
                return liste->selectedItems().size() == 1 && liste->row(liste->selectedItems().first()) == 1
                    && Taste(QStringLiteral("alt+l"));
            },
            [&] { return AktivesFenster<QMessageBox>() && Taste(QStringLiteral("alt+j")); },
        });
        QVERIFY(Taste(QStringLiteral("alt+t")));
        QMenu *titelMenue = f.menuBar()->actions().at(3)->menu();
        QTRY_VERIFY_WITH_TIMEOUT(titelMenue->isVisible(), 10000);
        QVERIFY(Taste(QStringLiteral("l")));
        QTRY_VERIFY_WITH_TIMEOUT(ablauf.Fertig() && !dialog, 20000);
        QCOMPARE(aktuell->GetTitelliste().Count(), 2);
        QCOMPARE(aktuell->GetTitelliste().At(1)->GetLiedTitel(), std::string("Lied 3"));

        TastaturImHauptfenster(f);
    }

    // The search opens the selection over the main window while its own
    // dialog is still open: the keyboard reaches the message box and the
    // selection, and afterwards the main window again.
    void sucheMitMehrerenTreffern()
    {
        THauptfenster f;
        for (const char *titel : {"Eins", "Zwei", "Drei"}) {
            auto cd = std::make_unique<TCD>(3, 1, titel, "Band", 45, 0, 0, 0, "", 0, false, "");
            QCOMPARE(f.Sammlung().Insert(cd), TEinfuegen::Eingefuegt);
        }
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f, 10000));
        QPointer<TWaehleCDDialog> auswahl;
        TAblauf ablauf({
            [&] { return AktivesFenster<TSucheCDDialog>() && Taste(QStringLiteral("Return")); },
            [&] { return AktivesFenster<QMessageBox>() && Taste(QStringLiteral("Return")); },
            [&] {
                auswahl = AktivesFenster<TWaehleCDDialog>();
                return auswahl && Taste(QStringLiteral("Down"));
            },
            [&] { return auswahl && auswahl->Zeile() >= 0 && Taste(QStringLiteral("Escape")); },
        });
        QVERIFY(Taste(QStringLiteral("alt+c")));
        QMenu *cdMenue = f.menuBar()->actions().at(2)->menu();
        QTRY_VERIFY_WITH_TIMEOUT(cdMenue->isVisible(), 10000);
        QVERIFY(Taste(QStringLiteral("s")));
        QTRY_VERIFY_WITH_TIMEOUT(ablauf.Fertig() && !auswahl, 20000);
        QVERIFY(!f.AktuelleCD());
        TastaturImHauptfenster(f);
    }

    // What the X server shows of the wait window right after it is made, before
    // any event is processed: its text and icons, not an empty frame.
    void wartefensterGemalt()
    {
        TWarteFenster warten;
        const QImage bild = warten.screen()->grabWindow(warten.winId()).toImage();
        QVERIFY(!bild.isNull());
        QVERIFY2(ZeigtInhalt(bild), "the wait window is an empty frame");
    }

    // At start the file of the command line is read once the main window
    // stands where the window manager put it: its messages sit centred over it.
    void meldungBeimStartMittig()
    {
        THauptfenster f;
        ZeigeUndWarte(&f);
        // The window manager may place the box a moment after it is shown
        // (later on a busy machine): it counts once it is centred, or as it
        // stands after five seconds.
        QPoint abstand;
        bool gesehen = false;
        QElapsedTimer seitBox;
        QTimer uhr;
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            auto *box = AktivesFenster<QMessageBox>();
            if (!box || gesehen)
                return;
            if (!seitBox.isValid())
                seitBox.start();
            abstand = box->frameGeometry().center() - f.frameGeometry().center();
            if (abstand.manhattanLength() < 60 || seitBox.hasExpired(5000)) {
                gesehen = true;
                box->close();
            }
        });
        uhr.start(50);
        f.SetzeDateiname(QStringLiteral("/gibt/es/nicht.CDs"));
        f.Laden();
        QVERIFY(gesehen);
        QVERIFY2(abstand.manhattanLength() < 60, qPrintable(QStringLiteral("%1,%2").arg(abstand.x()).arg(abstand.y())));
    }
    // Alt and a letter lead to the one control that shows it: Alt+N to the
    // number, not into the title (where a "1" typed next was stored as a title).
    void kuerzelFuehrenZumFeld_data()
    {
        QTest::addColumn<int>("befehl");
        QTest::addColumn<QString>("taste");
        QTest::addColumn<int>("ziel");
        QTest::newRow("Titel hinzufügen, Nummer") << Befehl::TitelHinzufuegen << QStringLiteral("alt+n") << 106;
        QTest::newRow("Titel hinzufügen, neuer Titel") << Befehl::TitelHinzufuegen << QStringLiteral("alt+e") << 104;
        QTest::newRow("CD Suchen, Single CD") << Befehl::CDSuchen << QStringLiteral("alt+l") << 101;
        QTest::newRow("CD Suchen, DCC") << Befehl::CDSuchen << QStringLiteral("alt+g") << 107;
        QTest::newRow("CD Suchen, LP") << Befehl::CDSuchen << QStringLiteral("alt+p") << 110;
        QTest::newRow("CD Suchen, Mini Disc") << Befehl::CDSuchen << QStringLiteral("alt+m") << 105;
    }
    void kuerzelFuehrenZumFeld()
    {
        QFETCH(int, befehl);
        QFETCH(QString, taste);
        QFETCH(int, ziel);
        THauptfenster f;
        for (const char *titel : {"Eins", "Zwei"}) {
            auto cd = std::make_unique<TCD>(3, 1, titel, "Band", 45, 0, 0, 0, "", 0, false, "");
            TCD *zeiger = cd.get();
            QCOMPARE(f.Sammlung().Insert(cd), TEinfuegen::Eingefuegt);
            f.SetzeAktuelleCD(zeiger);
        }
        f.Anzeigen();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f, 10000));
        int zuletzt = 0; // the id of the control with the focus, as last seen
        TAblauf ablauf({
            [&] {
                auto *d = qobject_cast<TDialog *>(QApplication::activeModalWidget());
                return d && d->isActiveWindow() && Taste(taste);
            },
            [&] {
                auto *d = qobject_cast<TDialog *>(QApplication::activeModalWidget());
                if (!d)
                    return false;
                zuletzt = TDialog::IdVon(QApplication::focusWidget());
                if (zuletzt != ziel)
                    return false;
                d->Beende(2);
                return true;
            },
        });
        f.Befehl(befehl);
        QTRY_VERIFY_WITH_TIMEOUT(ablauf.Fertig() || ablauf.Schritt() == 0, 20000);
        QCOMPARE(zuletzt, ziel);
    }

    // A picture that cannot be read: the message stands centred over the
    // picture window and stays above it, also after a click on that window.
    void bildMeldungUeberSeinemFenster()
    {
        THauptfenster f;
        auto cd = std::make_unique<TCD>(3, 1, "Bild", "Band", 45, 0, 0, 0, "", 0, false, "");
        cd->SetBilddatei(QFile::encodeName(QStringLiteral(VARELTO_BILDDATEN "/os2.bmp")).toStdString());
        TCD *zeiger = cd.get();
        QCOMPARE(f.Sammlung().Insert(cd), TEinfuegen::Eingefuegt);
        f.SetzeAktuelleCD(zeiger);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f, 10000));
        QPoint abstand;
        bool darueber = false;
        QSize leer;
        TAblauf ablauf({
            [&] {
                auto *box = AktivesFenster<QMessageBox>();
                TBildFenster *bild = Bildfenster();
                if (!box || !bild)
                    return false;
                abstand = box->frameGeometry().center() - bild->frameGeometry().center();
                leer = bild->size();
                // On the picture window's caption, above the box.
                const QRect rahmen = bild->frameGeometry();
                return Klicke(QPoint(rahmen.left() + 20, rahmen.top() + (bild->geometry().top() - rahmen.top()) / 2));
            },
            [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                TBildFenster *bild = Bildfenster();
                if (!box || !bild)
                    return false;
                const QList<WId> stapel = Stapel();
                darueber = stapel.indexOf(box->winId()) > stapel.indexOf(bild->winId());
                box->close();
                return true;
            },
        });
        f.Befehl(Befehl::BildAnzeigen);
        QTRY_VERIFY_WITH_TIMEOUT(ablauf.Fertig(), 20000);
        QVERIFY2(abstand.manhattanLength() < 60, qPrintable(QStringLiteral("%1,%2").arg(abstand.x()).arg(abstand.y())));
        QVERIFY(darueber);
        // The empty window is small, not Qt's 640 x 480.
        QCOMPARE(leer, QSize(TBildFenster::LeerBreite, TBildFenster::LeerHoehe));
        if (TBildFenster *bild = Bildfenster())
            bild->close();
    }

    // Escape closes a picture window, and the window that opened it (the
    // main window, "CD auswählen") has the keyboard again.
    void bildFensterSchliesstMitEscape_data()
    {
        QTest::addColumn<bool>("ausAuswahl");
        QTest::newRow("Hauptfenster") << false;
        QTest::newRow("CD auswählen") << true;
    }
    void bildFensterSchliesstMitEscape()
    {
        QFETCH(bool, ausAuswahl);
        THauptfenster f;
        for (const char *titel : {"Eins", "Zwei"}) {
            auto cd = std::make_unique<TCD>(3, 1, titel, "Band", 45, 0, 0, 0, "", 0, false, "");
            cd->SetBilddatei(QFile::encodeName(QStringLiteral(VARELTO_BILDDATEN "/bild8.bmp")).toStdString());
            TCD *zeiger = cd.get();
            QCOMPARE(f.Sammlung().Insert(cd), TEinfuegen::Eingefuegt);
            f.SetzeAktuelleCD(zeiger);
        }
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f, 10000));
        if (!ausAuswahl) {
            f.Befehl(Befehl::BildAnzeigen);
            QTRY_VERIFY_WITH_TIMEOUT(Bildfenster() && QApplication::activeWindow() == Bildfenster(), 10000);
            QVERIFY(Taste(QStringLiteral("Escape")));
            QTRY_VERIFY_WITH_TIMEOUT(!Bildfenster(), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &f, 10000);
            return;
        }
        bool zurueck = false;
        TAblauf ablauf({
            [&] {
                auto *d = AktivesFenster<TWaehleCDDialog>();
                if (!d)
                    return false;
                d->Control<QListView>(101)->setCurrentIndex(d->Control<QListView>(101)->model()->index(0, 0));
                d->Control<QPushButton>(150)->click();
                return true;
            },
            [&] {
                return Bildfenster() && QApplication::activeWindow() == Bildfenster()
                    && Taste(QStringLiteral("Escape"));
            },
            [&] {
                auto *d = AktivesFenster<TWaehleCDDialog>();
                if (!d || Bildfenster())
                    return false;
                zurueck = true;
                return Taste(QStringLiteral("Escape"));
            },
        });
        f.Befehl(Befehl::CDAuswaehlen);
        QTRY_VERIFY_WITH_TIMEOUT(ablauf.Fertig(), 20000);
        QVERIFY(zurueck);
    }

    // A message box and "Über Varelto" cannot be maximised: the window
    // manager offers it for neither, and their size is their content's.
    void festeGroesse_data()
    {
        QTest::addColumn<int>("befehl");
        QTest::newRow("Meldung") << Befehl::CDLoeschen; // no current medium: the refusal
        QTest::newRow("Info") << Befehl::Info;
    }
    void festeGroesse()
    {
        QFETCH(int, befehl);
        THauptfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f, 10000));
        QString aktionen;
        bool fest = false;
        TAblauf ablauf({[&] {
            QWidget *fenster = QApplication::activeModalWidget();
            if (!fenster || !fenster->isVisible() || fenster == &f)
                return false;
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(fenster->winId()), QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
            xprop.waitForFinished();
            aktionen = QString::fromLatin1(xprop.readAllStandardOutput());
            if (!aktionen.contains(QLatin1String("_NET_WM_ACTION_CLOSE")))
                return false; // not yet managed
            fest = fenster->minimumSize() == fenster->maximumSize();
            return Taste(QStringLiteral("Return"));
        }});
        f.Befehl(befehl);
        QTRY_VERIFY_WITH_TIMEOUT(ablauf.Fertig(), 20000);
        QVERIFY2(!aktionen.contains(QLatin1String("MAXIMIZE")), qPrintable(aktionen));
        QVERIFY(fest);
    }

    // Print the list into a PDF file, with a look at the page settings on the
    // way: each window that closes hands the keyboard back to the one below,
    // and once the pages are out and the abort dialog is gone the main window
    // has it again.
    void listeDruckenBisZumEnde()
    {
        const TDruckerListeAttrappe drucker({PdfDateiDrucker()});
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pdf = ordner.filePath(QStringLiteral("liste.pdf"));
        THauptfenster f;
        // Enough pages that the abort dialog stands on the screen for a while.
        for (int i = 0; i < 800; ++i) {
            auto cd = std::make_unique<TCD>(3, 1, "CD " + std::to_string(i), "Band", 45, 0, 0, 0, "", 0, false, "");
            QCOMPARE(f.Sammlung().Insert(cd), TEinfuegen::Eingefuegt);
        }
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f, 10000));
        bool abbruchGezeigt = false;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                abbruchGezeigt = abbruchGezeigt || (qobject_cast<TAbbruchDialog *>(w) && w->isVisible());
        });
        probe.start(5);
        TAblauf ablauf({
            [&] { return AktivesFenster<TDruckDialog>() && Taste(QStringLiteral("alt+e")); },
            [&] { return AktivesFenster<QPageSetupDialog>() && Taste(QStringLiteral("Escape")); },
            [&] { return AktivesFenster<TDruckDialog>() && Taste(QStringLiteral("Return")); },
            [&] {
                return AktivesFenster<QFileDialog>() && Taste(QStringLiteral("ctrl+a"))
                    && Xdo({QStringLiteral("type"), pdf}) && Taste(QStringLiteral("Return"));
            },
        });
        QVERIFY(Taste(QStringLiteral("alt+d")));
        QMenu *dateiMenue = f.menuBar()->actions().at(0)->menu();
        QTRY_VERIFY_WITH_TIMEOUT(dateiMenue->isVisible(), 10000);
        QVERIFY(Taste(QStringLiteral("d")));
        QTRY_VERIFY_WITH_TIMEOUT(
            ablauf.Fertig() && QFileInfo::exists(pdf) && !QApplication::activeModalWidget(), 20000);
        QVERIFY(abbruchGezeigt);
        TastaturImHauptfenster(f);
    }

    // The abort dialog asks for no close box, but a window manager may show
    // one anyway (openbox does): it means "&Abbruch", the job stops after
    // the page it is on and nothing is written.
    void abbruchdialogSchliessfeld()
    {
        TMeldungsAttrappe meldungen;
        const TDruckerListeAttrappe drucker({PdfDateiDrucker()});
        TDateiDialogAttrappe dateien;
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath(QStringLiteral("abbruch.pdf"));
        dateien.Waehle(pdf);
        THauptfenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f, 10000));
        TProbe probe(2000, "Probe");
        bool geschlossen = false;
        int seiten = 0;
        probe.BeiSeite = [&](int Seite) {
            seiten = Seite;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<TAbbruchDialog *>(w) && w->isVisible() && !geschlossen) {
                    const QString id = QString::number(w->winId());
                    geschlossen = Xdo({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id})
                        && Taste(QStringLiteral("alt+F4"));
                }
        };
        bool gut = true;
        MitDialogen([&] { gut = f.Drucker().Print(&f, probe); }, {Knopf(1)});
        QVERIFY(geschlossen);
        QVERIFY(!gut);
        QVERIFY2(seiten < 2000, qPrintable(QString::number(seiten)));
        QCOMPARE(f.Drucker().Fehler(), std::int16_t(-2));
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(meldungen.Aufrufe.size(), std::size_t(1));
        QCOMPARE(meldungen.Aufrufe[0].Text, QStringLiteral("'Probe' wurde nicht gedruckt. Drucken abgebrochen."));
    }
};

QTEST_MAIN(TestFokus)
#include "tst_fokus.moc"
