// The main window through its control ids, the menu commands and the doubles.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/sammlungsdatei.h"
#include "model/tstreamable.h"
#include "platform/meldung.h"
#include "platform/profil.h"
#include "platform/tbitmapknopf.h"
#include "platform/tkurztext.h"
#include "tests/support/dateiinhalt.h"
#include "tests/support/dialogtreiber.h"
#include "tests/support/tdateidialogattrappe.h"
#include "tests/support/texte.h"
#include "tests/support/tmeldungsattrappe.h"
#include "ui/befehle.h"
#include "ui/thauptfenster.h"
#include "ui/tsortdialog.h"

namespace {

QString Anzeige(const THauptfenster &F, int Id)
{
    return qobject_cast<QLabel *>(F.Control(Id))->text();
}

std::unique_ptr<TCD> Kassette()
{
    auto cd = std::make_unique<TCD>(4, 1, "Autofahrt", "Verschiedene", 90, 0, 61, 5, "selbst", 2, true,
        "Ostsee \xFC"
        "ber alles");
    std::unique_ptr<TLied> lied = std::make_unique<TLied>("Landstra\xDF"
                                                          "e",
        "Die Fjordfalken", 4, 5, 1, "");
    cd->AddLied(lied);
    return cd;
}

// A collection file with one cassette.
void SchreibeBeispiel(const QString &Pfad)
{
    TCDSammlung sammlung;
    auto cd = Kassette();
    sammlung.Insert(cd);
    const std::string bytes = SchreibeSammlung(sammlung);
    QFile datei(Pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(datei.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

} // namespace

class TestHauptfenster : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTypes(); }

    void init()
    {
        m_meldungen.Leeren();
        QVERIFY(m_ordner.isValid());
        // Each case starts without recent files.
        QFile::remove(ProfilDatei());
    }

    void startOhneDatei()
    {
        THauptfenster f;
        QCOMPARE(f.windowTitle(), Text("Kelvorin Varelto"));
        QCOMPARE(Anzeige(f, 101), Text("keine CD gewählt."));
        for (int id = 102; id <= 110; ++id)
            QVERIFY(Anzeige(f, id).isEmpty());
        QCOMPARE(qobject_cast<QListWidget *>(f.Control(112))->count(), 0);
        QVERIFY(f.Dateiname().isEmpty());
        QVERIFY(!f.Geaendert());
        QVERIFY(m_meldungen.Aufrufe.empty());
    }

    // Long texts of a medium neither widen the window nor move the columns
    // of its info grid: they end in "…" with the whole text as tool tip.
    void langeTexteVerschiebenNichts()
    {
        THauptfenster f;
        auto kurz = std::make_unique<TCD>(3, 1, "Kurz", "Band", 40, 0, 0, 0, "Radio", 0, false, "");
        auto lang = std::make_unique<TCD>(
            4, 1, std::string(60, 'W'), std::string(60, 'M'), 90, 0, 0, 0, std::string(50, 'Q'), 3, true, "");
        TCD *k = kurz.get();
        TCD *l = lang.get();
        f.Sammlung().Insert(kurz);
        f.Sammlung().Insert(lang);
        f.SetzeAktuelleCD(k);
        f.Anzeigen();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const int breite = f.width();
        QList<QRect> orte;
        for (int id = 101; id <= 110; ++id)
            orte << f.Control(id)->geometry();
        f.SetzeAktuelleCD(l);
        f.Anzeigen();
        QApplication::processEvents();
        QCOMPARE(f.width(), breite);
        for (int id = 101; id <= 110; ++id)
            QCOMPARE(f.Control(id)->geometry(), orte[id - 101]);
        auto *quelle = qobject_cast<TKurzText *>(f.Control(107));
        QVERIFY(quelle->IstGekuerzt());
        QCOMPARE(quelle->text(), QString(50, QLatin1Char('Q')));
        QCOMPARE(quelle->toolTip(), quelle->text());
        f.SetzeAktuelleCD(k);
        f.Anzeigen();
        QVERIFY(!quelle->IstGekuerzt());
        QVERIFY(quelle->toolTip().isEmpty());
    }

    // In a narrow window the toolbar goes on in a second row: every button
    // stays whole inside the window, which need not be wider than the screen.
    void leisteBrichtUm()
    {
        THauptfenster f;
        f.resize(1000, 600);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_COMPARE(f.Control(251)->y(), f.Control(242)->y());
        f.resize(f.minimumSizeHint().width(), 600);
        QVERIFY(f.minimumSizeHint().width() < 600);
        QTRY_VERIFY(f.Control(251)->y() > f.Control(242)->y());
        for (const TLeistenKnopf &k : LeistenKnoepfe)
            QVERIFY(f.centralWidget()->rect().contains(f.Control(k.Id)->geometry()));
        QVERIFY(f.centralWidget()->rect().contains(f.Control(260)->geometry()));
    }

    // The comment box grows with the window, filling its frame.
    void kommentarNimmtDenPlatz()
    {
        THauptfenster f;
        f.resize(660, 560);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QWidget *kommentar = f.Control(111);
        QTRY_VERIFY(kommentar->height() > 0);
        const int vorher = kommentar->height();
        f.resize(800, 1000);
        QTRY_VERIFY2(kommentar->height() >= vorher + 100,
            qPrintable(QStringLiteral("%1 -> %2, window %3").arg(vorher).arg(kommentar->height()).arg(f.height())));
        const QWidget *rahmen = kommentar->parentWidget();
        QVERIFY(rahmen->height() - kommentar->geometry().bottom() < 20);
        QVERIFY(qobject_cast<QListWidget *>(f.Control(112))->height() > kommentar->height());
    }

    void menueUndLeiste()
    {
        THauptfenster f;
        QCOMPARE(f.Aktion(Befehl::Oeffnen)->text(), Text("&Öffnen..."));
        QCOMPARE(f.Aktion(Befehl::Sortieren)->text(), Text("C&D-Liste sortieren..."));
        QCOMPARE(f.Aktion(Befehl::Info)->text(), Text("&Über Varelto..."));
        for (int id : {Befehl::Neu, Befehl::Oeffnen, Befehl::Speichern, Befehl::SpeichernUnter, Befehl::Beenden,
                 Befehl::Sortieren, Befehl::Info})
            QVERIFY2(f.Aktion(id)->isEnabled(), qPrintable(QString::number(id)));
        // Toolbar and menu agree on what has a handler.
        for (const TLeistenKnopf &k : LeistenKnoepfe) {
            QWidget *knopf = f.Control(k.Id);
            QVERIFY(knopf);
            QCOMPARE(knopf->isEnabled(), FindeBefehl(k.Befehl) != nullptr);
            QCOMPARE(knopf->sizeHint(), QSize(63, 39));
            for (int abstand : {1000, 3000, 5000})
                QCOMPARE(TBitmapKnopf::Gesicht(k.Id + abstand).size(), QSize(63, 39));
        }
        // Every button says what it does, none alike: two searches and two additions.
        QStringList tips;
        for (const TLeistenKnopf &k : LeistenKnoepfe)
            tips << f.Control(k.Id)->toolTip();
        QCOMPARE(tips,
            (QStringList{Text("Öffnen..."), Text("Speichern"), Text("CD auswählen"), Text("CD hinzufügen"),
                Text("CD suchen"), Text("Titel suchen"), Text("Titel hinzufügen"), Text("Drucken (Liste der CDs) ..."),
                Text("Cover drucken"), Text("Titelliste drucken...")}));
        for (int id = 101; id <= 109; ++id)
            QCOMPARE(f.Aktion(id)->isEnabled(), FindeBefehl(id) != nullptr);
        // Separators after 110 and 107 in "&Datei", after 214, 210 and 218 in "&CDs"; the recent
        // files 121 to 124 with a separator of their own before 108, hidden while there are none.
        auto folge = [&](int ersteId) {
            QStringList ids;
            auto *menue = qobject_cast<QWidget *>(f.Aktion(ersteId)->associatedObjects().constFirst());
            for (QAction *a : menue->actions())
                ids << (a->isSeparator() ? QStringLiteral("-") : a->data().toString());
            return ids.join(QLatin1Char(' '));
        };
        QCOMPARE(folge(101), QStringLiteral("101 102 103 104 109 110 - 105 111 106 107 - 121 122 123 124 - 108"));
        const QList<QAction *> datei
            = qobject_cast<QWidget *>(f.Aktion(101)->associatedObjects().constFirst())->actions();
        for (int i = 12; i <= 16; ++i)
            QVERIFY(!datei.at(i)->isVisible());
        QCOMPARE(folge(201),
            QStringLiteral("201 202 203 204 208 211 212 213 214 - 209 210 - 205 216 206 217 215 218 - 207"));
        QCOMPARE(folge(301), QStringLiteral("301 302 303 304 305"));
        QCOMPARE(folge(501), QStringLiteral("501 502"));
        QCOMPARE(folge(401), QStringLiteral("401 402"));
    }

    void startMitDatei_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("nameBleibt");
        QTest::newRow("gute Datei") << "gut"
                                    << "" << true;
        QTest::newRow("fehlende Datei") << "fehlt"
                                        << "Datei kann nicht gelesen werden!" << true;
        QTest::newRow("ein Byte zu kurz") << "kaputt"
                                          << "Fehler beim Lesen der Datei!" << false;
    }
    void startMitDatei()
    {
        QFETCH(QString, art);
        QFETCH(QString, meldung);
        QFETCH(bool, nameBleibt);
        const QString pfad = m_ordner.filePath(art + QStringLiteral(".CDs"));
        if (art == QLatin1String("gut")) {
            SchreibeBeispiel(pfad);
        } else if (art == QLatin1String("kaputt")) {
            TCDSammlung leer;
            std::string bytes = SchreibeSammlung(leer);
            QCOMPARE(bytes.size(), std::size_t(21));
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(bytes.data(), 20);
        }
        THauptfenster f;
        f.SetzeDateiname(pfad);
        f.Laden();
        if (meldung.isEmpty()) {
            QVERIFY(m_meldungen.Aufrufe.empty());
            QCOMPARE(f.Sammlung().Count(), 1);
        } else {
            QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
            const auto &a = m_meldungen.Aufrufe.front();
            QCOMPARE(a.Text, meldung);
            QCOMPARE(a.Titel, QStringLiteral("Fehler"));
            QCOMPARE(a.Stil, MB_OK | MB_ICONEXCLAMATION);
            QCOMPARE(a.Besitzer.data(), &f);
            QCOMPARE(f.Sammlung().Count(), 0);
        }
        QCOMPARE(f.Dateiname(), nameBleibt ? pfad : QString());
        QCOMPARE(Anzeige(f, 101), Text("keine CD gewählt."));
        QVERIFY(!f.Geaendert());
    }

    void kassettenAnzeige()
    {
        THauptfenster f;
        auto cd = Kassette();
        TCD *roh = cd.get();
        f.Sammlung().Insert(cd);
        f.SetzeAktuelleCD(roh);
        f.Anzeigen();
        QCOMPARE(Anzeige(f, 101), Text("Autofahrt"));
        QCOMPARE(Anzeige(f, 102), Text("Verschiedene"));
        QCOMPARE(Anzeige(f, 103), Text("Mehrere Interpreten auf der Platte gemischt."));
        QCOMPARE(Anzeige(f, 104), Text("Compact Cassette"));
        QCOMPARE(Anzeige(f, 105), Text("DOLBY B"));
        QCOMPARE(Anzeige(f, 106), Text("1"));
        QCOMPARE(Anzeige(f, 108), Text("90:00"));
        QCOMPARE(Anzeige(f, 109), Text("4:05")); // the title sets the playing time
        QCOMPARE(Anzeige(f, 110), Text("85:55"));
        auto *liste = qobject_cast<QListWidget *>(f.Control(112));
        QCOMPARE(liste->count(), 1);
        QCOMPARE(liste->item(0)->text(), Text("Landstraße // Die Fjordfalken"));
        QCOMPARE(qobject_cast<QPlainTextEdit *>(f.Control(111))->toPlainText(), Text("Ostsee über alles"));

        auto ohneTitel = std::make_unique<TCD>(4, 1, "Leer", "X", 90, 0, 61, 5, "", 0, false, "");
        f.SetzeAktuelleCD(ohneTitel.get());
        f.Anzeigen();
        QCOMPARE(Anzeige(f, 108), Text("90:00"));
        QCOMPARE(Anzeige(f, 109), Text("61:05"));
        QCOMPARE(Anzeige(f, 110), Text("28:55"));
        QCOMPARE(Anzeige(f, 103), Text("Nur ein Interpret für die ganze Platte."));
        QCOMPARE(liste->count(), 0);
        f.SetzeAktuelleCD(nullptr);
    }

    void neuMitSchliessfrage_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("speichernGelingt");
        QTest::addColumn<bool>("neu");
        QTest::addColumn<bool>("gespeichert");
        QTest::newRow("Ja") << IDYES << true << true << true;
        QTest::newRow("Ja, Speichern scheitert") << IDYES << false << false << false;
        QTest::newRow("Nein") << IDNO << true << true << false;
        QTest::newRow("Abbruch") << IDCANCEL << true << false << false;
    }
    void neuMitSchliessfrage()
    {
        QFETCH(int, antwort);
        QFETCH(bool, speichernGelingt);
        QFETCH(bool, neu);
        QFETCH(bool, gespeichert);
        const QString pfad = m_ordner.filePath(QStringLiteral("neu.CDs"));
        SchreibeBeispiel(pfad);
        const QByteArray vorher = Inhalt(pfad);
        THauptfenster f;
        f.SetzeDateiname(pfad);
        f.Laden();
        auto cd = std::make_unique<TCD>(3, 1, "Zweite", "Y", 0, 0, 40, 0, "", 0, false, "");
        TCD *zweite = cd.get();
        f.Sammlung().Insert(cd);
        f.SetzeAktuelleCD(zweite);
        f.SetzeGeaendert(true);
        if (!speichernGelingt)
            f.SetzeDateiname(m_ordner.filePath(QStringLiteral("fehlt/neu.CDs")));
        m_meldungen.Antworte({antwort});
        f.Befehl(Befehl::Neu);
        const auto &frage = m_meldungen.Aufrufe.front();
        QCOMPARE(frage.Text, Text("Sollen die Änderungen vorher gesichert werden?"));
        QCOMPARE(frage.Titel, Text("Speichern?"));
        QCOMPARE(frage.Stil, MB_YESNOCANCEL | MB_ICONQUESTION);
        QVERIFY(m_meldungen.Beeps.empty());
        if (!speichernGelingt)
            QCOMPARE(m_meldungen.Aufrufe.back().Text, Text("Datei kann nicht erstellt werden."));
        QCOMPARE(f.Sammlung().Count(), neu ? 0 : 2);
        QCOMPARE(f.AktuelleCD(), neu ? nullptr : zweite);
        QCOMPARE(f.Geaendert(), !neu);
        QCOMPARE(f.Dateiname().isEmpty(), neu);
        QCOMPARE(Inhalt(pfad) != vorher, gespeichert);
        f.SetzeGeaendert(false);
    }

    void neuOhneAenderungFragtNicht()
    {
        THauptfenster f;
        f.Befehl(Befehl::Neu);
        QVERIFY(m_meldungen.Aufrufe.empty());
    }

    void speichernUnterAufVorhandeneDatei_data()
    {
        QTest::addColumn<bool>("dialogOk");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("ueberschrieben");
        QTest::newRow("Ja") << true << IDYES << true;
        QTest::newRow("Nein") << true << IDNO << false;
        QTest::newRow("Abbruch") << true << IDCANCEL << false;
        QTest::newRow("Dialog abgebrochen") << false << 0 << false;
    }
    void speichernUnterAufVorhandeneDatei()
    {
        QFETCH(bool, dialogOk);
        QFETCH(int, antwort);
        QFETCH(bool, ueberschrieben);
        const QString alt = m_ordner.filePath(QStringLiteral("alt.CDs"));
        const QString ziel = m_ordner.filePath(QStringLiteral("ziel.CDs"));
        SchreibeBeispiel(alt);
        QFile::remove(ziel);
        QFile z(ziel);
        QVERIFY(z.open(QIODevice::WriteOnly));
        z.write("bleibt");
        z.close();
        TDateiDialogAttrappe dialoge;
        if (dialogOk)
            dialoge.Waehle(ziel);
        else
            dialoge.Abbrechen();
        m_meldungen.Antworte({antwort});
        THauptfenster f;
        f.SetzeDateiname(alt);
        f.Laden();
        f.SetzeGeaendert(true);
        f.Befehl(Befehl::SpeichernUnter);
        QCOMPARE(dialoge.Aufrufe.size(), std::size_t(1));
        QCOMPARE(dialoge.Aufrufe.front().Titel, QStringLiteral("Speichern"));
        QCOMPARE(dialoge.Aufrufe.front().Name, QStringLiteral("*.CDs"));
        QVERIFY(dialoge.Aufrufe.front().Art == TDateiDialogArt::Speichern);
        if (dialogOk) {
            QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
            QCOMPARE(
                m_meldungen.Aufrufe.front().Text, Text("Die Datei gibt es bereits. Soll sie überschrieben werden?"));
            QCOMPARE(m_meldungen.Aufrufe.front().Titel, Text("CD Sammlung speichern unter"));
            QCOMPARE(m_meldungen.Aufrufe.front().Stil, MB_YESNOCANCEL | MB_ICONQUESTION);
        } else {
            QVERIFY(m_meldungen.Aufrufe.empty());
        }
        QCOMPARE(Inhalt(ziel) == Inhalt(alt), ueberschrieben);
        if (!ueberschrieben)
            QCOMPARE(Inhalt(ziel), QByteArray("bleibt"));
        // Without a new file the old name stays, so "&Speichern" writes there.
        QCOMPARE(f.Dateiname(), ueberschrieben ? ziel : alt);
        QCOMPARE(f.Geaendert(), !ueberschrieben);
        f.SetzeGeaendert(false);
    }

    // "meine" typed in "Speichern unter" writes "meine.CDs" (and asks before
    // replacing that one); "meine" typed in "Öffnen" finds it again.
    // "&Datei" lists the last four collections opened or saved, newest
    // first, as "&1 NAME" with the path as tool tip; the next start finds
    // them; one chosen opens as "&Öffnen..." does, a missing one shows the
    // load message and leaves the list.
    void zuletztGeoeffnet()
    {
        TDateiDialogAttrappe dialoge;
        QStringList pfade;
        for (const char *name : {"a.CDs", "b.CDs", "c&d.CDs", "e.CDs", "f.CDs"}) {
            pfade << m_ordner.filePath(QString::fromLatin1(name));
            SchreibeBeispiel(pfade.back());
        }
        const QStringList erwartet{pfade[4], pfade[3], pfade[2], pfade[1]};
        {
            THauptfenster f;
            QVERIFY(!f.Aktion(Befehl::ZuletztGeoeffnet1)->isVisible());
            for (int i = 0; i < 4; ++i) {
                dialoge.Waehle(pfade[i]);
                f.Befehl(Befehl::Oeffnen);
            }
            dialoge.Waehle(pfade[4]);
            m_meldungen.Antworte({IDYES});
            f.Befehl(Befehl::SpeichernUnter);
            QCOMPARE(f.Zuletzt(), erwartet);
            const QStringList texte{Text("&1 f.CDs"), Text("&2 e.CDs"), Text("&3 c&&d.CDs"), Text("&4 b.CDs")};
            for (int i = 0; i < 4; ++i) {
                QAction *a = f.Aktion(Befehl::ZuletztGeoeffnet1 + i);
                QVERIFY(a->isVisible());
                QVERIFY(a->isEnabled());
                QCOMPARE(a->text(), texte[i]);
                QCOMPARE(a->toolTip(), erwartet[i]);
            }
        }
        THauptfenster g;
        QCOMPARE(g.Zuletzt(), erwartet);
        g.Aktion(Befehl::ZuletztGeoeffnet1 + 2)->trigger();
        QCOMPARE(g.Dateiname(), pfade[2]);
        QCOMPARE(g.Sammlung().Count(), 1);
        QCOMPARE(g.Zuletzt().front(), pfade[2]);
        QCOMPARE(g.windowTitle(), Text("Kelvorin Varelto - c&d.CDs (1 CD)"));
        QVERIFY(m_meldungen.Aufrufe.size() == 1); // the overwrite question only

        QVERIFY(QFile::remove(pfade[1]));
        g.Aktion(Befehl::ZuletztGeoeffnet4)->trigger();
        QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(2));
        QCOMPARE(m_meldungen.Aufrufe.back().Text, Text("Datei kann nicht gelesen werden!"));
        QCOMPARE(g.Zuletzt(), (QStringList{pfade[2], pfade[4], pfade[3]}));
        QVERIFY(!g.Aktion(Befehl::ZuletztGeoeffnet4)->isVisible());
        QCOMPARE(THauptfenster().Zuletzt(), g.Zuletzt());
    }

    // With unsaved changes a recent file asks first; a cancel keeps all.
    void zuletztMitAenderungen()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("zuletzt.CDs"));
        SchreibeBeispiel(pfad);
        THauptfenster f;
        f.OeffneDatei(pfad);
        f.Befehl(Befehl::Neu);
        f.SetzeGeaendert(true);
        m_meldungen.Antworte({IDCANCEL});
        f.Aktion(Befehl::ZuletztGeoeffnet1)->trigger();
        QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
        QCOMPARE(m_meldungen.Aufrufe[0].Titel, Text("Speichern?"));
        QCOMPARE(f.Sammlung().Count(), 0);
        QVERIFY(f.Dateiname().isEmpty());
        f.SetzeGeaendert(false);
    }

    // The file of the command line opens as "&Öffnen..." opens it: its full
    // path is the file name and the first recent file, a file: URL as well.
    void dateiDerBefehlszeile_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("relativ") << QStringLiteral("start.CDs");
        QTest::newRow("mit Punkten") << QStringLiteral("./unter/../start.CDs");
        QTest::newRow("URL") << QStringLiteral("file://%1/start.CDs");
    }
    void dateiDerBefehlszeile()
    {
        QFETCH(QString, argument);
        const QString pfad = m_ordner.filePath(QStringLiteral("start.CDs"));
        SchreibeBeispiel(pfad);
        QDir(m_ordner.path()).mkdir(QStringLiteral("unter"));
        const QString vorher = QDir::currentPath();
        QDir::setCurrent(m_ordner.path());
        THauptfenster f;
        f.OeffneDatei(argument.contains(QLatin1String("%1")) ? argument.arg(m_ordner.path()) : argument);
        QDir::setCurrent(vorher);
        QVERIFY(m_meldungen.Aufrufe.empty());
        QCOMPARE(f.Dateiname(), pfad);
        QCOMPARE(f.Sammlung().Count(), 1);
        QCOMPARE(f.Zuletzt().front(), pfad);
        QCOMPARE(f.windowTitle(), Text("Kelvorin Varelto - start.CDs (1 CD)"));
    }

    void ohneEndung()
    {
        const QString ohne = m_ordner.filePath(QStringLiteral("meine"));
        const QString mit = ohne + QStringLiteral(".CDs");
        QFile::remove(mit);
        TDateiDialogAttrappe dialoge;
        dialoge.Waehle(ohne);
        THauptfenster f;
        auto cd = Kassette();
        f.Sammlung().Insert(cd);
        f.Befehl(Befehl::SpeichernUnter);
        QVERIFY(m_meldungen.Aufrufe.empty());
        QCOMPARE(f.Dateiname(), mit);
        QVERIFY(QFileInfo::exists(mit));
        QVERIFY(!QFileInfo::exists(ohne));
        dialoge.Waehle(ohne);
        m_meldungen.Antworte({IDNO});
        f.Befehl(Befehl::SpeichernUnter);
        QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
        QCOMPARE(m_meldungen.Aufrufe[0].Text, Text("Die Datei gibt es bereits. Soll sie überschrieben werden?"));
        THauptfenster g;
        dialoge.Waehle(ohne);
        g.Befehl(Befehl::Oeffnen);
        QCOMPARE(g.Dateiname(), mit);
        QCOMPARE(g.Sammlung().Count(), 1);
    }

    void oeffnenAbgebrochen()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("offen.CDs"));
        SchreibeBeispiel(pfad);
        TDateiDialogAttrappe dialoge;
        dialoge.Abbrechen();
        THauptfenster f;
        f.SetzeDateiname(pfad);
        f.Laden();
        f.Befehl(Befehl::Oeffnen);
        QCOMPARE(dialoge.Aufrufe.front().Titel, QStringLiteral("Laden"));
        QCOMPARE(dialoge.Aufrufe.front().Name, QStringLiteral("*.CDs"));
        QCOMPARE(f.Sammlung().Count(), 1);
        QVERIFY(f.Dateiname().isEmpty());
        dialoge.Waehle(pfad);
        f.Befehl(Befehl::Oeffnen);
        QCOMPARE(f.Dateiname(), pfad);
        QCOMPARE(f.Sammlung().Count(), 1);
    }

    void gescheitertesSpeichernHaeltFensterOffen()
    {
        QDir(m_ordner.path()).mkdir(QStringLiteral("nurlesen"));
        QString pfad = m_ordner.filePath(QStringLiteral("nurlesen/sammlung.CDs"));
        SchreibeBeispiel(pfad);
        QFile::setPermissions(m_ordner.filePath(QStringLiteral("nurlesen")),
            QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
        // Folder permissions do not hold for root; a file size limit makes
        // the write itself fail instead.
        const bool alsRoot
            = ::access(QFile::encodeName(m_ordner.filePath(QStringLiteral("nurlesen"))).constData(), W_OK) == 0;
        const QByteArray vorher = Inhalt(pfad);
        THauptfenster f;
        f.SetzeDateiname(pfad);
        f.Laden();
        for (int i = 0; i < 50; ++i) {
            auto cd = std::make_unique<TCD>(
                3, 1, "Gross " + std::to_string(i), "X", 0, 0, 40, 0, "", 0, false, std::string(2000, 'k'));
            f.Sammlung().Insert(cd);
        }
        f.SetzeGeaendert(true);
        f.show();
        m_meldungen.Antworte({IDYES});
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit alt{};
        ::getrlimit(RLIMIT_FSIZE, &alt);
        if (alsRoot) {
            rlimit eng = alt;
            eng.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &eng);
        }
        const bool geschlossen = f.close();
        ::setrlimit(RLIMIT_FSIZE, &alt);
        QVERIFY(!geschlossen);
        QVERIFY(f.isVisible());
        QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(2));
        QCOMPARE(m_meldungen.Aufrufe.back().Text,
            Text(alsRoot ? "Fehler beim Schreiben der Datei." : "Datei kann nicht erstellt werden."));
        QCOMPARE(m_meldungen.Aufrufe.back().Stil, MB_OK | MB_ICONEXCLAMATION);
        QVERIFY(f.Geaendert());
        QCOMPARE(Inhalt(pfad), vorher);
        QFile::setPermissions(
            m_ordner.filePath(QStringLiteral("nurlesen")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_meldungen.Antworte({IDNO});
        QVERIFY(f.close());
    }

    // Another program changed the file after the window loaded it: the save
    // asks, and only "Ja" replaces it.
    void fremdGeaenderteDateiFragtVorDemSpeichern_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<int>("antwort");
        QTest::newRow("keine") << "keine" << 0;
        QTest::newRow("neue Datei, Ja") << "neu" << IDYES;
        QTest::newRow("neue Datei, Nein") << "neu" << IDNO;
        // The same size and time, other bytes: only the hash tells.
        QTest::newRow("gleiche Groesse und Zeit, Nein") << "bytes" << IDNO;
        QTest::newRow("geloescht, Nein") << "weg" << IDNO;
    }
    void fremdGeaenderteDateiFragtVorDemSpeichern()
    {
        QFETCH(QString, aenderung);
        QFETCH(int, antwort);
        const QString pfad = m_ordner.filePath(QStringLiteral("fremd.CDs"));
        SchreibeBeispiel(pfad);
        THauptfenster f;
        f.SetzeDateiname(pfad);
        f.Laden();
        auto cd = std::make_unique<TCD>(3, 1, "Vom Fenster", "X", 0, 0, 40, 0, "", 0, false, "");
        f.Sammlung().Insert(cd);
        f.SetzeGeaendert(true);

        QByteArray fremd = Inhalt(pfad);
        if (aenderung == "neu") {
            TCDSammlung andere;
            auto c = std::make_unique<TCD>(3, 1, "Vom Skript", "Y", 0, 0, 41, 0, "", 0, false, "");
            andere.Insert(c);
            QCOMPARE(SpeichereSammlung(QFile::encodeName(pfad).toStdString(), andere), TSpeicherErgebnis::Ok);
        } else if (aenderung == "bytes") {
            struct stat vorher;
            QCOMPARE(::stat(QFile::encodeName(pfad).constData(), &vorher), 0);
            const int stelle = fremd.indexOf("Autofahrt");
            fremd[stelle] = 'a';
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QVERIFY(datei.seek(stelle));
            QCOMPARE(datei.write("a", 1), qint64(1));
            datei.close();
            const timespec zeiten[2] = {vorher.st_atim, vorher.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), zeiten, 0), 0);
        } else if (aenderung == "weg") {
            QVERIFY(QFile::remove(pfad));
            fremd.clear();
        }
        fremd = QFile::exists(pfad) ? Inhalt(pfad) : QByteArray();

        m_meldungen.Antworte({antwort});
        const bool gespeichert = f.Speichern();
        if (aenderung == "keine") {
            QVERIFY(m_meldungen.Aufrufe.empty());
        } else {
            QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
            QCOMPARE(m_meldungen.Aufrufe[0].Text,
                Text("Die Datei wurde inzwischen von einem anderen Programm geändert. Trotzdem speichern?"));
            QCOMPARE(m_meldungen.Aufrufe[0].Stil, MB_YESNO | MB_ICONQUESTION);
        }
        const bool ersetzt = aenderung == "keine" || antwort == IDYES;
        QCOMPARE(gespeichert, ersetzt);
        QCOMPARE(f.Geaendert(), !ersetzt);
        if (!ersetzt) {
            QCOMPARE(QFile::exists(pfad) ? Inhalt(pfad) : QByteArray(), fremd);
            return;
        }
        std::unique_ptr<TCDSammlung> gelesen;
        QCOMPARE(LadeSammlung(QFile::encodeName(pfad).toStdString(), gelesen), TLadeErgebnis::Ok);
        QCOMPARE(gelesen->Count(), f.Sammlung().Count());
        // The window now knows the file it wrote: the next save asks nothing.
        m_meldungen.Leeren();
        f.SetzeGeaendert(true);
        QVERIFY(f.Speichern());
        QVERIFY(m_meldungen.Aufrufe.empty());
    }

    // While another program writes, the save waits its time and gives up.
    void gesperrteDateiWirdNichtGespeichert()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("gesperrt.CDs"));
        SchreibeBeispiel(pfad);
        THauptfenster f;
        f.SetzeDateiname(pfad);
        f.Laden();
        f.SetzeGeaendert(true);
        const QByteArray vorher = Inhalt(pfad);
        const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX), 0);
        QVERIFY(!f.Speichern());
        ::close(fd);
        QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
        QCOMPARE(m_meldungen.Aufrufe[0].Text,
            Text("Die Datei wird gerade von einem anderen Programm geändert. Bitte versuchen Sie es gleich noch "
                 "einmal."));
        QCOMPARE(Inhalt(pfad), vorher);
        QVERIFY(f.Geaendert());
        QVERIFY(f.Speichern());
    }

    void seitenlayoutImProfil()
    {
        {
            THauptfenster f;
            QCOMPARE(f.Seitenlayout(), 139287);
            f.SetzeSeitenlayout(4711);
        }
        THauptfenster f;
        QCOMPARE(f.Seitenlayout(), 4711);
        f.SetzeSeitenlayout(139287);
    }

    void doppelklickSendet304()
    {
        if (FindeBefehl(Befehl::TitelAnzeigen))
            QSKIP("304 has its own handler here");
        static int aufrufe = 0;
        static const TBefehlsFamilie probe{{Befehl::TitelAnzeigen, [](THauptfenster &) { ++aufrufe; }}};
        THauptfenster f;
        auto cd = Kassette();
        f.SetzeAktuelleCD(cd.get());
        f.Anzeigen();
        auto *liste = qobject_cast<QListWidget *>(f.Control(112));
        emit liste->itemDoubleClicked(liste->item(0));
        QCOMPARE(aufrufe, 1);
        emit liste->itemClicked(liste->item(0));
        QCOMPARE(aufrufe, 1);
        f.SetzeAktuelleCD(nullptr);
    }

    void sortDialogStartetMitInterpretTitelZahl()
    {
        THauptfenster f;
        TSortKriterien erwartet;
        erwartet.Paare = {{{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 1}}};
        MitDialog<TSortDialog>(f, Befehl::Sortieren, [](TSortDialog &d) {
            for (int id : {101, 109, 117, 122, 124, 126})
                QVERIFY(d.Control<QRadioButton>(id)->isChecked());
            QCOMPARE(d.windowTitle(), Text("CD-Sammlung sortieren"));
            d.Control<QPushButton>(1)->click();
        });
        QVERIFY(f.Sammlung().Kriterien() == erwartet);
        QVERIFY(f.Geaendert());
        f.SetzeGeaendert(false);
    }

    void sortDialog_data()
    {
        QTest::addColumn<QList<int>>("knoepfe");
        QTest::addColumn<QList<int>>("kriterien");
        QTest::newRow("Titel dreimal") << QList<int>{102, 109, 116, 123, 124, 127}
                                       << QList<int>{2, 2, 3, 1, 4, 2, 1, 1, 5, 2, 6, 2, 7, 1};
        QTest::newRow("Quelle, Interpret, Interpret")
            << QList<int>{107, 108, 115, 122, 125, 126} << QList<int>{7, 1, 1, 2, 2, 1, 3, 2, 4, 2, 5, 2, 6, 2};
        QTest::newRow("Restzeit, Bandlänge, Spielzeit")
            << QList<int>{105, 113, 118, 123, 125, 127} << QList<int>{5, 2, 6, 2, 4, 2, 1, 1, 2, 1, 3, 2, 7, 1};
    }
    void sortDialog()
    {
        QFETCH(QList<int>, knoepfe);
        QFETCH(QList<int>, kriterien);
        THauptfenster f;
        MitDialog<TSortDialog>(f, Befehl::Sortieren, [&](TSortDialog &d) {
            for (int id : knoepfe)
                d.Control<QRadioButton>(id)->click();
            d.Control<QPushButton>(1)->click();
        });
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(int(f.Sammlung().Kriterien().Paare[i].Schluessel), kriterien[2 * i]);
            QCOMPARE(int(f.Sammlung().Kriterien().Paare[i].Richtung), kriterien[2 * i + 1]);
        }
        // The choice stays for the next use; cancel changes nothing.
        const TSortKriterien gewaehlt = f.Sammlung().Kriterien();
        f.SetzeGeaendert(false);
        MitDialog<TSortDialog>(f, Befehl::Sortieren, [&](TSortDialog &d) {
            for (int id : knoepfe)
                QVERIFY(d.Control<QRadioButton>(id)->isChecked());
            d.Control<QRadioButton>(101)->click();
            d.Control<QPushButton>(2)->click();
        });
        QVERIFY(f.Sammlung().Kriterien() == gewaehlt);
        QVERIFY(!f.Geaendert());
        THauptfenster zweites;
        MitDialog<TSortDialog>(zweites, Befehl::Sortieren, [&](TSortDialog &d) {
            QVERIFY(d.Control<QRadioButton>(knoepfe.front())->isChecked());
            d.reject();
        });
    }

    void sortierenOhneAenderungSetztGeaendert()
    {
        THauptfenster f;
        f.SetzeGeaendert(false);
        MitDialog<TSortDialog>(f, Befehl::Sortieren, [](TSortDialog &d) { d.Control<QPushButton>(1)->click(); });
        QVERIFY(f.Geaendert());
        f.SetzeGeaendert(false);
    }

    // With VARELTO_DEMO and VARELTO_FOTO set: a picture of the window showing
    // the demo collection's first cassette, for the documentation.
    void bildschirmfoto()
    {
        const QString demo = qEnvironmentVariable("VARELTO_DEMO");
        const QString foto = qEnvironmentVariable("VARELTO_FOTO");
        if (demo.isEmpty() || foto.isEmpty())
            QSKIP("VARELTO_DEMO and VARELTO_FOTO not set");
        THauptfenster f;
        f.SetzeDateiname(demo);
        f.Laden();
        for (int i = 0; i < f.Sammlung().Count(); ++i)
            if (f.Sammlung().At(i)->GetTyp() == 4 && f.Sammlung().At(i)->GetTitelliste().Count() > 0
                && !f.Sammlung().At(i)->GetKommentar().empty()) {
                f.SetzeAktuelleCD(f.Sammlung().At(i));
                break;
            }
        QVERIFY(f.AktuelleCD());
        f.Anzeigen();
        f.resize(680, 640);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.grab().save(foto));
    }

private:
    TMeldungsAttrappe m_meldungen;
    QTemporaryDir m_ordner;
};

QTEST_MAIN(TestHauptfenster)
#include "tst_hauptfenster.moc"
