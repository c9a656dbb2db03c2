// The installer's two dialogs offscreen, driven through their control ids
// and the message double, on the dist folder of this build.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include "install/installablauf.h"
#include "install/installtexte.h"
#include "install/tinstalldialog.h"
#include "install/tinstallingdialog.h"
#include "platform/meldung.h"
#include "platform/tinfostatic.h"
#include "tests/install/installumgebung.h"
#include "tests/support/tmeldungsattrappe.h"

namespace {

// Drives the two installation windows by control number and compares the recorded messages, the
// state of the windows and the files on disk. init() gives every run a new home and points the
// environment into it before a dialog is built. The message double must be alive when the button
// is clicked: it hands out the answers from Antworte in call order and records the calls, which
// Pruefe then compares. Two tests call Installieren without the dialog, one to log the order of
// steps, one to prepare a removal.
const QString Dist = QStringLiteral(VARELTO_DIST);

// One expected message box; a vector of these stands for the messages of a run in call order. The
// owner is missing here because Pruefe takes a single one for the whole list.
struct TErwartet
{
    QString Text;
    QString Titel;
    // Compared as a whole number, so the buttons and the icon must both match, as in MB_YESNO |
    // MB_ICONQUESTION.
    unsigned Stil;
};

// Records what a run shows, each step with the number of messages before it.
class TAnzeigeProtokoll final : public TInstallAnzeige
{
public:
    explicit TAnzeigeProtokoll(const TMeldungsAttrappe &M) : m_meldungen(M) {}
    void Beginne(const QString &Ziel) override { Schritt("Beginne " + Ziel); }
    void ZeigeDatei(const QString &Pfad) override { Schritt("Datei " + Pfad); }
    void Sperre(bool Gesperrt) override { Schritt(Gesperrt ? "gesperrt" : "frei"); }
    void GruppeEingerichtet() override { Schritt("Gruppe"); }
    QStringList Schritte;

private:
    // The count in front shows where a message fell: "0 frei" followed by "1 gesperrt" means that
    // one message came between the two steps.
    void Schritt(const QString &S) { Schritte << QString::number(m_meldungen.Aufrufe.size()) + " " + S; }
    // A reference, so the double has to outlive the protocol; the count is read at the moment of
    // the step.
    const TMeldungsAttrappe &m_meldungen;
};

} // namespace

// QTest runs the private slots as tests in the order declared here. init() and the slots ending in
// _data are no tests: a _data slot supplies the rows for the slot of the same name, which then
// runs once per row.
class TestInstallDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void steuerelemente();
    void leeresFeldInstalliertNachVARELTO_data();
    void leeresFeldInstalliertNachVARELTO();
    void ablehnungBehaeltDenDialog_data();
    void ablehnungBehaeltDenDialog();
    void kopierfehler();
    void menuegruppeOhneVerbindung();
    void disketteZwei();
    void schliessenBeendetDasProgramm_data();
    void schliessenBeendetDasProgramm();
    void fortschrittZeigtLangePfade();
    void suchpfadImDialog();
    void entfernenFragtZuerst_data();
    void entfernenFragtZuerst();

private:
    TInstallUmgebung Umgebung() const { return {Dist.toStdString(), m_home->Home().toStdString()}; }
    // Built at call time because the folder in the question belongs to the current home, which
    // changes from run to run.
    QString PfadFrage() const
    {
        return "Sollen varelto und varelto-cli in " + m_home->Programme()
            + QStringLiteral(" verknüpft werden, damit sie sich ohne Pfad aufrufen lassen?");
    }
    // A failing comparison returns from this helper alone; the test is marked as failed, but its
    // remaining lines still run.
    void Pruefe(const TMeldungsAttrappe &M, const std::vector<TErwartet> &Erwartet, QWidget *Besitzer);
    // Replaced by init(), so paths taken from it hold for a single run and must not be kept in
    // static data.
    std::unique_ptr<TInstallHome> m_home;
};

void TestInstallDialog::init()
{
    m_home = std::make_unique<TInstallHome>();
    qputenv("HOME", QFile::encodeName(m_home->Home()));
    // Set again for each run, which also undoes the unusable value that menuegruppeOhneVerbindung
    // puts here.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->DatenHome()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->KonfigHome()));
}

void TestInstallDialog::Pruefe(const TMeldungsAttrappe &M, const std::vector<TErwartet> &Erwartet, QWidget *Besitzer)
{
    // The sizes come first: a mismatch returns before the loop, which uses one index for both
    // lists.
    QCOMPARE(M.Aufrufe.size(), Erwartet.size());
    for (std::size_t i = 0; i < Erwartet.size(); ++i) {
        QCOMPARE(M.Aufrufe[i].Text, Erwartet[i].Text);
        QCOMPARE(M.Aufrufe[i].Titel, Erwartet[i].Titel);
        QCOMPARE(M.Aufrufe[i].Stil, Erwartet[i].Stil);
        // A null owner skips this check, for runs whose messages belong to different windows.
        if (Besitzer)
            QCOMPARE(M.Aufrufe[i].Besitzer.data(), Besitzer);
    }
}

void TestInstallDialog::steuerelemente()
{
    TInstallDialog d(Umgebung());
    QCOMPARE(d.windowTitle(), QString());
    QCOMPARE(d.Control<TInfoStatic>(101)->text(), QStringLiteral("Varelto"));
    QCOMPARE(d.Control<QLineEdit>(102)->text(), QStringLiteral("C:\\VARELTO"));
    QCOMPARE(d.Control<QLineEdit>(102)->maxLength(), 499);
    QCOMPARE(d.Control<TInfoStatic>(103)->text(), QStringLiteral("C:\\VARELTO"));
    QCOMPARE(d.Control<QPushButton>(104)->text(), QStringLiteral("&Installation starten"));
    QVERIFY(d.Control<QPushButton>(104)->isDefault());
    QCOMPARE(d.Control<QPushButton>(2)->text(), QStringLiteral("&Abbruch"));
    // These labels are searched by their text, not by id, so neither their order nor further
    // labels matter.
    QStringList texte;
    for (const QLabel *l : d.findChildren<QLabel *>())
        texte << l->text();
    for (const QGroupBox *g : d.findChildren<QGroupBox *>())
        texte << g->title();
    for (const char *t : {"Installationsprogramm", "&Geben Sie bitte das Zielverzeichnis ein.",
             "Wenn Sie kein Verzeichnis eingeben, wird in das folgende Verzeichnis installiert:",
             "Nicht vorhandene Verzeichnisse werden automatisch erstellt."})
        QVERIFY2(texte.contains(QString::fromUtf8(t)), t);

    TInstallingDialog f;
    QCOMPARE(f.parent(), nullptr);
    QCOMPARE(f.windowTitle(), QString());
    // Qt must not count this window when it decides whether the last one has closed;
    // schliessenBeendetDasProgramm depends on that.
    QVERIFY(!f.testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(f.Control<TInfoStatic>(101)->text(), QStringLiteral("Varelto"));
    QCOMPARE(f.Control<QLabel>(103)->text(), QStringLiteral("Das Verzeichnis wird erstellt."));
    // Without this the first dialog's "Installationsprogramm" would satisfy the same search for
    // the second one.
    texte.clear();
    for (const QLabel *l : f.findChildren<QLabel *>())
        texte << l->text();
    for (const char *t : {"Installationsprogramm",
             "Es wird in das folgende Verzeichnis installiert:", "Folgende Datei wird gerade kopiert:"})
        QVERIFY2(texte.contains(QString::fromUtf8(t)), t);
    // Neither Escape nor the close box end it.
    f.show();
    QTest::keyClick(&f, Qt::Key_Escape);
    // close() returns false when the window ignores the close event.
    QVERIFY(!f.close());
    QVERIFY(f.isVisible());
}

void TestInstallDialog::leeresFeldInstalliertNachVARELTO_data()
{
    QTest::addColumn<int>("antwort");
    QTest::newRow("Nein") << IDNO;
    QTest::newRow("Ja") << IDYES;
}

void TestInstallDialog::leeresFeldInstalliertNachVARELTO()
{
    QFETCH(int, antwort);
    TMeldungsAttrappe m;
    // The one answer goes to the menu group question, which comes first; the checks at the end
    // depend on it.
    m.Antworte({antwort});
    TInstallDialog d(Umgebung());
    d.show();
    // The field starts with C:\VARELTO, so it must be emptied to show that no input leads to the
    // same folder under HOME.
    d.Control<QLineEdit>(102)->clear();
    d.Control<QPushButton>(104)->click();

    const QString ziel = m_home->Home() + "/VARELTO";
    Pruefe(m,
        {{InstallText::GruppeFrage, InstallText::GruppeTitel, MB_YESNO | MB_ICONQUESTION},
            {PfadFrage(), InstallText::PfadTitel, MB_YESNO | MB_ICONQUESTION},
            {InstallText::Erfolg, InstallText::Installation, MB_OK | MB_ICONINFORMATION}},
        &d);
    QVERIFY(m.Beeps.empty());
    QCOMPARE(d.result(), IDOK);
    QVERIFY(!d.isVisible());
    QVERIFY(d.isEnabled());
    QCOMPARE(Inhalt(ziel + "/README.TXT"), Inhalt(Dist + "/README.TXT"));
    // The README is compared as it lies in the distribution, the program with the expanded content
    // of its distribution file.
    QCOMPARE(Inhalt(ziel + "/varelto"), Expandiert(Dist + "/varelto"));

    // Still reachable after the dialog has closed with IDOK, because the progress window is left
    // on the screen.
    TInstallingDialog *f = d.Fortschritt();
    QVERIFY(f && f->isVisible());
    // Without a parent, but kept above the main window by the window manager.
    QCOMPARE(f->parent(), nullptr);
    QCOMPARE(f->windowHandle()->transientParent(), d.windowHandle());
    QCOMPARE(f->Control<QLabel>(102)->text(), ziel);
    // The line keeps the last path it was given; varelto-cli is the last file copied, as the order
    // in disketteZwei also shows.
    QCOMPARE(f->Control<QLabel>(103)->text(), ziel + "/varelto-cli");
    // Yes to the menu group leaves the progress window minimized and writes the menu file; No does
    // neither.
    QCOMPARE(f->isMinimized(), antwort == IDYES);
    QCOMPARE(
        QFileInfo::exists(m_home->KonfigHome() + "/menus/applications-merged/varelto-kelvorin.menu"), antwort == IDYES);
}

// The rows are built before init() runs for them, so the path of the home is not known yet. The
// messages carry the word HOME instead, and the test replaces it.
void TestInstallDialog::ablehnungBehaeltDenDialog_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("..") << "C:\\VARELTO\\..\\.."
                        << InstallText::Ungueltig + "\n\"..\" ist in einem Zielverzeichnis nicht erlaubt.";
    // With the drive removed nothing is left of "C:", so the target would be the home folder
    // itself. The word HOME in this message is replaced by its path too.
    QTest::newRow("HOME selbst") << "C:"
                                 << InstallText::Ungueltig
            + "\nDas Benutzerverzeichnis HOME selbst ist kein Zielverzeichnis.";
    QTest::newRow("fremder Ordner") << "C:\\Dokumente\\"
                                    << InstallText::AndereDateien
            + QStringLiteral("\nHOME/Dokumente/Briefe: Gehört zu keiner Varelto-Installation.");
}

void TestInstallDialog::ablehnungBehaeltDenDialog()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, meldung);
    meldung.replace("HOME", m_home->Home());
    TMeldungsAttrappe m;
    // Created for all three rows, though only the last one names it, and before the listing is
    // taken, so that the listing contains it.
    QDir().mkpath(m_home->Home() + "/Dokumente/Briefe");
    const QStringList vorher = Baum(m_home->Wurzel());
    TInstallDialog d(Umgebung());
    d.show();
    // Focus is given only in an active window, and the focus is checked below.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.Control<QLineEdit>(102)->setText(eingabe);
    // Moves the focus away from the field; otherwise its place there after the refusal would prove
    // nothing.
    d.Control<QPushButton>(104)->setFocus();
    d.Control<QPushButton>(104)->click();

    Pruefe(m, {{meldung, InstallText::Installation, MB_OK | MB_ICONEXCLAMATION}}, &d);
    QCOMPARE(m.Beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
    QVERIFY(d.isVisible());
    QCOMPARE(d.focusWidget(), d.Control(102));
    // A refused target is found before the progress window is made, and the listing below shows
    // that nothing was written.
    QCOMPARE(d.Fortschritt(), nullptr);
    QCOMPARE(Baum(m_home->Wurzel()), vorher);
    // The line below the field keeps its text; the field keeps the user's.
    QCOMPARE(d.Control<QLineEdit>(102)->text(), eingabe);
}

void TestInstallDialog::kopierfehler()
{
    TMeldungsAttrappe m;
    TInstallUmgebung u = Umgebung();
    u.Quelle = m_home->Wurzel().toStdString(); // no distribution files there
    TInstallDialog d(u);
    d.show();
    d.Control<QPushButton>(104)->click();
    // The text is the general sentence, a line break, then the path and its reason. No question
    // precedes it, since the run ends at the missing list.
    Pruefe(m,
        {{InstallText::KopierFehler + "\n" + m_home->Wurzel()
                + "/MANIFEST.TXT: Die Liste der Dateien der Distribution fehlt.",
            InstallText::Fehler, MB_OK | MB_ICONHAND}},
        &d);
    QCOMPARE(m.Beeps, std::vector<unsigned>{MB_ICONHAND});
    // Unlike a refused target, a copying error closes the dialog.
    QVERIFY(!d.isVisible());
    QVERIFY(d.isEnabled());
    // Neither the target nor the folder for the library may be left behind by a run that failed
    // before the first file.
    QVERIFY(!QFileInfo::exists(m_home->Home() + "/VARELTO"));
    QVERIFY(!QFileInfo::exists(m_home->System()));
}

void TestInstallDialog::menuegruppeOhneVerbindung()
{
    TMeldungsAttrappe m;
    m.Antworte({IDYES});
    // A plain file where the path needs a folder: nothing can be created below it, whatever rights
    // the user has.
    Schreibe(m_home->Wurzel() + "/datei");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->Wurzel() + "/datei/share"));
    TInstallDialog d(Umgebung());
    d.show();
    d.Control<QPushButton>(104)->click();

    // Both error messages end with the same reason, which names the file in the way and not the
    // folder below it.
    const QString grund = "\n" + m_home->Wurzel() + "/datei: Ein Teil des Pfades ist kein Verzeichnis.";
    Pruefe(m,
        {{InstallText::GruppeFrage, InstallText::GruppeTitel, MB_YESNO | MB_ICONQUESTION},
            {InstallText::KeineVerbindung + grund, InstallText::Fehler, MB_OK | MB_ICONHAND},
            {InstallText::GruppeFehler + grund, InstallText::Fehler, MB_OK | MB_ICONHAND},
            {PfadFrage(), InstallText::PfadTitel, MB_YESNO | MB_ICONQUESTION},
            {InstallText::Erfolg, InstallText::Installation, MB_OK | MB_ICONINFORMATION}},
        nullptr);
    // The questions and the final message belong to the dialog, the two errors in between to the
    // progress window, so Pruefe was given no owner.
    QCOMPARE(m.Aufrufe[0].Besitzer.data(), &d);
    QCOMPARE(m.Aufrufe[1].Besitzer.data(), d.Fortschritt());
    QCOMPARE(m.Aufrufe[2].Besitzer.data(), d.Fortschritt());
    QCOMPARE(m.Aufrufe[3].Besitzer.data(), &d);
    QCOMPARE(m.Aufrufe[4].Besitzer.data(), &d);
    QCOMPARE(m.Beeps, (std::vector<unsigned>{MB_ICONHAND, MB_ICONHAND}));
    // The failed group does not stop the run: the path question and the success message still
    // come, and only the result tells of it.
    QCOMPARE(d.Ergebnis(), TInstallErgebnis::GruppeFehlgeschlagen);
}

void TestInstallDialog::disketteZwei()
{
    TMeldungsAttrappe m;
    m.Antworte({IDNO});
    const QString quelle = m_home->Wurzel() + "/quelle";
    QDir().mkpath(quelle);
    TInstallUmgebung u = Umgebung();
    DistKopie(Dist, quelle);
    Schreibe(quelle + "/ZUSATZ.TXT");
    // The additional file needs a line in the manifest as well as an entry in the list of the
    // environment.
    Schreibe(quelle + "/MANIFEST.TXT", Inhalt(quelle + "/MANIFEST.TXT") + ManifestZeile("ZUSATZ.TXT", "x"));
    u.Quelle = quelle.toStdString();
    // The 2 is the disk number. As the entry stands last, the change of disks comes after the
    // files of the first disk.
    u.Liste.push_back({"ZUSATZ.TXT", false, false, 2, "", false, false, ""});

    TAnzeigeProtokoll p(m);
    QCOMPARE(Installieren("", u, p), TInstallErgebnis::Installiert);
    const QString ziel = m_home->Home() + "/VARELTO";
    // The steps up to the message carry a 0, those after it a 1.
    QStringList erwartet{"0 Beginne " + ziel, "0 gesperrt"};
    for (const char *name : {"varelto", "varelto-install"})
        erwartet << "0 Datei " + ziel + "/" + name;
    // The library goes to the system folder of the home, not to the target like its neighbours.
    erwartet << "0 Datei " + m_home->System() + "/libkelvorin.so.0";
    for (const char *name : {"DEMO.CDs", "README.TXT", "HANDBUCH.RTF", "varelto-cli"})
        erwartet << "0 Datei " + ziel + "/" + name;
    // The display is released before the message asks for the disk and locked again afterwards, so
    // the user can answer it.
    erwartet << "0 frei"
             << "1 gesperrt"
             << "1 Datei " + ziel + "/ZUSATZ.TXT"
             << "1 frei";
    QCOMPARE(p.Schritte, erwartet);
    QCOMPARE(m.Aufrufe.at(0).Text, QStringLiteral("Legen Sie bitte Diskette Nr. 2 ein."));
    QCOMPARE(m.Aufrufe.at(0).Titel, QStringLiteral("Diskettenwechsel"));
    QCOMPARE(m.Aufrufe.at(0).Stil, MB_OK | MB_ICONINFORMATION);
    QCOMPARE(m.Beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
    QVERIFY(QFileInfo::exists(ziel + "/ZUSATZ.TXT"));
}

void TestInstallDialog::schliessenBeendetDasProgramm_data()
{
    QTest::addColumn<int>("knopf");
    QTest::newRow("Installation") << 104;
    QTest::newRow("Abbruch") << 2;
    // 0 is no control id here; it makes the test call close() on the window.
    QTest::newRow("Schliessfeld") << 0;
}

void TestInstallDialog::schliessenBeendetDasProgramm()
{
    QFETCH(int, knopf);
    TMeldungsAttrappe m;
    m.Antworte({IDNO});
    TInstallDialog d(Umgebung());
    d.show();
    // The timer fires only once exec() runs, so the window closes inside the event loop and can
    // end it.
    QTimer::singleShot(0, &d, [&] {
        if (knopf)
            d.Control<QPushButton>(knopf)->click();
        else
            d.close();
    });
    QTimer notbremse; // a window that keeps the program alive fails instead of hanging
    notbremse.setSingleShot(true);
    connect(&notbremse, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    notbremse.start(20000);
    // 0 means that closing the last counted window ended the loop; the emergency timer would give
    // 99.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!d.isVisible());
    // The progress window stays on screen but does not keep the program alive.
    QCOMPARE(d.Fortschritt() != nullptr, knopf == 104);
    if (d.Fortschritt())
        QVERIFY(d.Fortschritt()->isVisible());
}

// The copying does not return to the event loop, so the progress window cannot
// grow while it runs: its lines hold a path of 80 characters from the start.
void TestInstallDialog::fortschrittZeigtLangePfade()
{
    TInstallingDialog f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The path has 71 characters, so nine x are put in front of it to reach 80.
    const QString pfad = QStringLiteral("/home/benutzer/Programme/Musik/Sammlungsverwaltung/Varelto/HANDBUCH.RTF")
                             .rightJustified(80, QLatin1Char('x'));
    // No event loop turn follows these calls, so the widths measured below are those the window
    // already had.
    f.SetzeZiel(pfad);
    f.SetzeDatei(pfad);
    for (int id : {102, 103}) {
        auto *zeile = f.Control<QLabel>(id);
        QVERIFY2(zeile->fontMetrics().horizontalAdvance(pfad) <= zeile->contentsRect().width(),
            qPrintable(QString::number(id)));
    }
}

void TestInstallDialog::suchpfadImDialog()
{
    TMeldungsAttrappe m;
    // No to the menu group, then Yes to the links for the search path.
    m.Antworte({IDNO, IDYES});
    TInstallDialog d(Umgebung());
    d.show();
    d.Control<QPushButton>(104)->click();
    // Two questions, the note about the links and the success message.
    QCOMPARE(m.Aufrufe.size(), std::size_t(4));
    QCOMPARE(m.Aufrufe[2].Titel, InstallText::Installation);
    // Only the beginning is compared, because the note may go on after this sentence.
    QVERIFY(m.Aufrufe[2].Text.startsWith(InstallText::PfadVerknuepft(m_home->Programme())));
    QCOMPARE(m.Aufrufe[3].Text, InstallText::Erfolg);
    QCOMPARE(QFileInfo(m_home->Programme() + "/varelto").symLinkTarget(), m_home->Home() + "/VARELTO/varelto");
}

void TestInstallDialog::entfernenFragtZuerst_data()
{
    QTest::addColumn<int>("antwort");
    QTest::newRow("Ja") << IDYES;
    QTest::newRow("Nein") << IDNO;
}

void TestInstallDialog::entfernenFragtZuerst()
{
    QFETCH(int, antwort);
    const QString ziel = m_home->Home() + "/VARELTO";
    {
        // The double for the installation ends with this block, so the one below records the
        // removal from index 0.
        TMeldungsAttrappe m;
        m.Antworte({IDYES, IDNO});
        // The base class itself serves as the display, so the installation runs without a window.
        TInstallAnzeige ohneFenster;
        QCOMPARE(Installieren("", Umgebung(), ohneFenster), TInstallErgebnis::Installiert);
    }
    // Added after the installation, so it is not among the installed files and has to survive the
    // removal.
    Schreibe(ziel + "/Meine.CDs", "meine");
    const QStringList vorher = Baum(m_home->Wurzel());
    TMeldungsAttrappe m;
    m.Antworte({antwort});
    QWidget besitzer;
    const TEntfernAusgang ausgang = Entfernen("~/VARELTO", m_home->Home().toStdString(), &besitzer);
    QCOMPARE(m.Aufrufe.at(0).Text,
        QStringLiteral("Soll Varelto aus ") + ziel
            + QStringLiteral(" entfernt werden? Ihre Sammlungen bleiben erhalten."));
    QCOMPARE(m.Aufrufe[0].Titel, QStringLiteral("Varelto entfernen"));
    QCOMPARE(m.Aufrufe[0].Stil, MB_YESNO | MB_ICONQUESTION);
    QCOMPARE(m.Aufrufe[0].Besitzer.data(), &besitzer);
    if (antwort == IDNO) {
        QCOMPARE(ausgang, TEntfernAusgang::NichtEntfernt);
        QCOMPARE(m.Aufrufe.size(), std::size_t(1));
        // After No the whole tree must be as before, including the files that were installed.
        QCOMPARE(Baum(m_home->Wurzel()), vorher);
        return;
    }
    QCOMPARE(ausgang, TEntfernAusgang::Entfernt);
    QCOMPARE(m.Aufrufe.size(), std::size_t(2));
    QCOMPARE(m.Aufrufe[1].Text,
        QStringLiteral("Varelto wurde entfernt.\nDiese Dateien sind geblieben:\n") + ziel + "/Meine.CDs");
    QCOMPARE(m.Aufrufe[1].Stil, MB_OK | MB_ICONINFORMATION);
    // The listing gives path and size: "meine" has 5 bytes. The user's file is all that remains in
    // the target.
    QCOMPARE(Baum(ziel), QStringList{"/Meine.CDs 5"});
}

QTEST_MAIN(TestInstallDialog)
#include "tst_installdialog.moc"
