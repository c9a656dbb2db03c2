// The print job with its dialogs, offscreen, on PDF files: the printer list,
// message and file dialogs are doubles.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/tcd.h"
#include "platform/ansitext.h"
#include "print/tabbruchdialog.h"
#include "print/tdruckdialog.h"
#include "print/tdrucker.h"
#include "print/tdruckerwahldialog.h"
#include "print/tmeldungsrueckfrage.h"
#include "print/tseitenlayoutdialog.h"
#include "tests/print/probeprintout.h"
#include "tests/support/dateiinhalt.h"
#include "tests/support/dialogtreiber.h"
#include "tests/support/pdftext.h"
#include "tests/support/tdateidialogattrappe.h"
#include "tests/support/tdruckerlisteattrappe.h"
#include "tests/support/tmeldungsattrappe.h"
#include "ui/befehlsids.h"
#include "ui/thauptfenster.h"

namespace {

const TDruckerEintrag Laser{"Laser", "CUPS:", true, true, false};
// Writes a PDF file but makes copies itself, as a printer would.
const TDruckerEintrag Kopierer{"Kopierer", "FILE:", true, false, true};

mode_t Umask()
{
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

void Ok(TDialog &D)
{
    D.Control<QPushButton>(1)->click();
}

// Copies and collating in the print dialog, then OK.
TDialogAktion Kopien(int Anzahl, bool Sortieren)
{
    return [=](TDialog &d) {
        d.Control<QLineEdit>(111)->setText(QString::number(Anzahl));
        d.Control<QCheckBox>(112)->setChecked(Sortieren);
        Ok(d);
    };
}

// Prints P on that printer into Ziel, which the file dialog double answers;
// Aktion answers the print dialog. The job's result.
bool DruckeInDatei(THauptfenster &F, TPrintout &P, const QString &Ziel, TDialogAktion Aktion = &Ok,
    const QString &Drucker = QStringLiteral("PDF-Datei"))
{
    if (!F.Drucker().WaehleDrucker(Drucker))
        return false;
    TDateiDialogAttrappe dateien;
    dateien.Waehle(Ziel);
    bool gut = false;
    MitDialogen([&] { gut = F.Drucker().Print(&F, P); }, {std::move(Aktion)});
    return gut;
}

// While it lives, a test run as root acts as "nobody", so that file rights
// hold for it; an ordinary user stays itself.
class TOhneRootRechte
{
public:
    TOhneRootRechte() : m_root(::geteuid() == 0)
    {
        if (m_root && (::setresgid(-1, 65534, -1) != 0 || ::setresuid(-1, 65534, -1) != 0))
            qFatal("cannot act as nobody");
    }
    ~TOhneRootRechte()
    {
        if (m_root && (::setresuid(-1, 0, -1) != 0 || ::setresgid(-1, 0, -1) != 0))
            qFatal("cannot act as root again");
    }
    TOhneRootRechte(const TOhneRootRechte &) = delete;
    TOhneRootRechte &operator=(const TOhneRootRechte &) = delete;

private:
    bool m_root;
};

TAbbruchDialog *Abbruchdialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<TAbbruchDialog *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

class TestDrucken : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void druckerliste();
    void druckdialog();
    void seitenbereichNie();
    void kopienAusserhalb_data();
    void kopienAusserhalb();
    void pdfDatei();
    void pdfOhneEndung();
    void sortierteKopien();
    void druckerKopiert();
    void abbruchNachSeite2();
    void unbeschreibbar();
    void groessenGrenze();
    void fifoZiel();
    void sammlungAlsZiel();
    void queueNimmtNichtAn();
    void ueberschreiben();
    void schreibgeschuetzt();
    void haengenderLink();
    void verworfen();
    void schliessenVerweigert();
    void einstellungenGeltenSofort();
    void einstellungenKnopf();
    void seitenlayout();
    void seitenlayoutAbbruch();
    void rueckfrage();

private:
    QString Pfad(const QString &Name) const { return m_ordner.filePath(Name); }
    QTemporaryDir m_ordner;
    TMeldungsAttrappe m_meldungen;
    TDruckerListeAttrappe m_liste{{Laser, Kopierer, PdfDateiDrucker()}};
};

void TestDrucken::init()
{
    m_meldungen.Leeren();
}

void TestDrucken::druckerliste()
{
    {
        // Without a default of the print system the file is current.
        TDruckerListeAttrappe ohne({{"Laser", "CUPS:", true, false, false}, PdfDateiDrucker()});
        QCOMPARE(TDrucker().Aktuell().Name, QStringLiteral("PDF-Datei"));
    }
    THauptfenster f;
    QCOMPARE(f.Drucker().Aktuell().Name, QStringLiteral("Laser"));
    MitDialog<TDruckerWahlDialog>(f, Befehl::Druckerinstallation, [](TDruckerWahlDialog &d) {
        auto *liste = d.Control<QComboBox>(100);
        QCOMPARE(liste->count(), 3);
        QCOMPARE(liste->itemText(0), QStringLiteral("Laser an CUPS:"));
        QCOMPARE(liste->itemText(2), QStringLiteral("PDF-Datei an FILE:"));
        QCOMPARE(liste->currentIndex(), 0);
        liste->setCurrentIndex(2);
        d.Control<QPushButton>(2)->click();
    });
    QCOMPARE(f.Drucker().Aktuell().Name, QStringLiteral("Laser"));
    MitDialog<TDruckerWahlDialog>(f, Befehl::Druckerinstallation, [](TDruckerWahlDialog &d) {
        d.Control<QComboBox>(100)->setCurrentIndex(2);
        Ok(d);
    });
    QCOMPARE(f.Drucker().Aktuell().Name, QStringLiteral("PDF-Datei"));
    QCOMPARE(f.Drucker().Einstellungen().outputFormat(), QPrinter::PdfFormat);
}

void TestDrucken::druckdialog()
{
    THauptfenster f;
    TProbe p(1);
    for (const QString &name : {QStringLiteral("PDF-Datei"), QStringLiteral("Kopierer")}) {
        QVERIFY(f.Drucker().WaehleDrucker(name));
        MitDialog<TDruckDialog>([&] { QVERIFY(!f.Drucker().Print(&f, p)); },
            [&](TDruckDialog &d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("Drucken"));
                QCOMPARE(d.Control<QLabel>(102)->text(), name + " an FILE:");
                QVERIFY(d.Control<QRadioButton>(103)->isChecked());
                QVERIFY(!d.Control<QRadioButton>(104)->isEnabled());
                QCOMPARE(d.Control<QLineEdit>(111)->text(), QStringLiteral("1"));
                QVERIFY(d.Control<QCheckBox>(112)->isChecked());
                // Only a printer that makes copies itself can leave them uncollated.
                QCOMPARE(d.Control<QCheckBox>(112)->isEnabled(), name == "Kopierer");
                d.Control<QPushButton>(2)->click();
            });
    }
    QVERIFY(m_meldungen.Aufrufe.empty());
}

void TestDrucken::seitenbereichNie()
{
    THauptfenster f;
    TProbe p(1);
    auto pruefe = [&] {
        f.Drucker().SeitenbereichAus();
        MitDialog<TDruckDialog>([&] { f.Drucker().Print(&f, p); },
            [](TDruckDialog &d) {
                QVERIFY(!d.Control<QRadioButton>(105)->isChecked());
                QVERIFY(!d.Control<QRadioButton>(105)->isEnabled());
                QVERIFY(!d.Control<QLineEdit>(107)->isEnabled());
                QVERIFY(!d.Control<QLineEdit>(109)->isEnabled());
                d.Control<QPushButton>(2)->click();
            });
        f.Drucker().SeitenbereichAn();
    };
    pruefe();
    MitDialog<TDruckerWahlDialog>(f, Befehl::Druckerinstallation, [](TDruckerWahlDialog &d) {
        d.Control<QComboBox>(100)->setCurrentIndex(1);
        Ok(d);
    });
    pruefe();
}

void TestDrucken::kopienAusserhalb_data()
{
    QTest::addColumn<QString>("kopien");
    QTest::newRow("0") << "0";
    QTest::newRow("1000") << "1000";
    QTest::newRow("empty") << "";
}

void TestDrucken::kopienAusserhalb()
{
    QFETCH(QString, kopien);
    THauptfenster f;
    TProbe p(1);
    MitDialog<TDruckDialog>([&] { QVERIFY(!f.Drucker().Print(&f, p)); },
        [&](TDruckDialog &d) {
            auto *feld = d.Control<QLineEdit>(111);
            feld->setText(kopien);
            Ok(d);
            QVERIFY(d.isVisible());
            QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
            QCOMPARE(m_meldungen.Aufrufe[0].Text, QStringLiteral("Wert außerhalb des Gültigkeitsbereiches (1-999)."));
            QCOMPARE(m_meldungen.Aufrufe[0].Titel, QStringLiteral("Unerlaubter Bereich"));
            QCOMPARE(m_meldungen.Aufrufe[0].Stil, MB_OK | MB_ICONHAND);
            QCOMPARE(feld->selectedText(), kopien);
            d.Control<QPushButton>(2)->click();
        });
    QCOMPARE(p.Dokumente, 0);
}

void TestDrucken::pdfDatei()
{
    THauptfenster f;
    QVERIFY(f.Drucker().WaehleDrucker("PDF-Datei"));
    TDateiDialogAttrappe dateien;
    const QString ziel = Pfad("liste.pdf");
    dateien.Waehle(ziel);
    TProbe p(3, "CD Liste");
    bool gut = false;
    QCOMPARE(MitDialogen([&] { gut = f.Drucker().Print(&f, p); }, {&Ok}), 1);
    QVERIFY(gut);
    QCOMPARE(dateien.Aufrufe.size(), std::size_t(1));
    QCOMPARE(dateien.Aufrufe[0].Art, TDateiDialogArt::Speichern);
    QCOMPARE(Pdfinfo(ziel, "Title"), QStringLiteral("CD Liste"));
    QCOMPARE(Pdfinfo(ziel, "Pages"), QStringLiteral("3"));
    QVERIFY(m_meldungen.Aufrufe.empty());
    // Nothing but the file is left in the folder, and it is readable as any new file.
    QCOMPARE(QDir(m_ordner.path()).entryList(QDir::Files | QDir::Hidden).filter("liste"), QStringList{"liste.pdf"});
    QVERIFY(QFileInfo(ziel).permissions() & QFileDevice::ReadOwner);
    QCOMPARE(bool(QFileInfo(ziel).permissions() & QFileDevice::ReadOther), !(Umask() & 04));
    QVERIFY(f.isEnabled());
    QVERIFY(!Abbruchdialog());
}

// "druck" typed in the file dialog writes "druck.pdf".
void TestDrucken::pdfOhneEndung()
{
    THauptfenster f;
    QVERIFY(f.Drucker().WaehleDrucker("PDF-Datei"));
    TDateiDialogAttrappe dateien;
    dateien.Waehle(Pfad("druck"));
    TProbe p(1, "CD Liste");
    bool gut = false;
    MitDialogen([&] { gut = f.Drucker().Print(&f, p); }, {&Ok});
    QVERIFY(gut);
    QCOMPARE(Pdfinfo(Pfad("druck.pdf"), "Pages"), QStringLiteral("1"));
    QVERIFY(!QFileInfo::exists(Pfad("druck")));
}

void TestDrucken::sortierteKopien()
{
    THauptfenster f;
    const QString ziel = Pfad("kopien.pdf");
    TProbe p(3);
    QVERIFY(DruckeInDatei(f, p, ziel, Kopien(2, true)));
    QCOMPARE(p.Dokumente, 2);
    QCOMPARE(Pdfinfo(ziel, "Pages"), QStringLiteral("6"));
}

void TestDrucken::druckerKopiert()
{
    THauptfenster f;
    TProbe p(2);
    int waehrend = 0;
    p.BeiSeite = [&](int) { waehrend = f.Drucker().Einstellungen().copyCount(); };
    QVERIFY(DruckeInDatei(f, p, Pfad("kopierer.pdf"), Kopien(3, false), "Kopierer"));
    QCOMPARE(waehrend, 3);
    QCOMPARE(f.Drucker().Einstellungen().copyCount(), 1);
    QCOMPARE(p.Dokumente, 1);
}

void TestDrucken::abbruchNachSeite2()
{
    THauptfenster f;
    const QString ziel = Pfad("abbruch.pdf");
    TProbe p(5, "CD Liste");
    int letzte = 0;
    QString zeilen;
    p.BeiSeite = [&](int Seite) {
        letzte = Seite;
        TAbbruchDialog *d = Abbruchdialog();
        QVERIFY(d);
        QVERIFY(!f.isEnabled());
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        if (Seite == 2) {
            zeilen = d->Control<QLabel>(101)->text() + "|" + d->Control<QLabel>(102)->text() + "|"
                + d->Control<QLabel>(103)->text();
            d->Control<QPushButton>(2)->click();
        }
    };
    QVERIFY(!DruckeInDatei(f, p, ziel));
    QCOMPARE(letzte, 2);
    QCOMPARE(zeilen, QStringLiteral("CD Liste|auf PDF-Datei|an FILE:"));
    QVERIFY(!QFile::exists(ziel));
    QCOMPARE(QDir(m_ordner.path()).entryList(QDir::Files | QDir::Hidden).filter("abbruch"), QStringList{});
    QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
    QCOMPARE(m_meldungen.Aufrufe[0].Text, QStringLiteral("'CD Liste' wurde nicht gedruckt. Drucken abgebrochen."));
    QCOMPARE(m_meldungen.Aufrufe[0].Titel, QStringLiteral("Druck-Fehler"));
    QCOMPARE(m_meldungen.Aufrufe[0].Stil, MB_OK | MB_ICONHAND);
    QVERIFY(f.isEnabled());
    QVERIFY(!Abbruchdialog());
}

void TestDrucken::unbeschreibbar()
{
    THauptfenster f;
    TProbe p(1, "Cover");
    QVERIFY(!DruckeInDatei(f, p, Pfad("fehlt/ordner/a.pdf")));
    QCOMPARE(f.Drucker().Fehler(), std::int16_t(-1));
    QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
    QCOMPARE(
        m_meldungen.Aufrufe[0].Text, QStringLiteral("'Cover' wurde nicht gedruckt. Fehler beim Drucken aufgetreten."));
}

void TestDrucken::groessenGrenze()
{
    // The PDF cannot be written whole: the old file stays, the job fails
    // with its message and leaves no part behind.
    const QString ziel = Pfad("grenze.pdf");
    {
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    THauptfenster f;
    TProbe p(3, "CD Liste");
    m_meldungen.Antworte({IDYES});
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit alt{};
    ::getrlimit(RLIMIT_FSIZE, &alt);
    rlimit eng = alt;
    eng.rlim_cur = 4096;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    const bool gut = DruckeInDatei(f, p, ziel);
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, signal);
    QVERIFY(!gut);
    QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(2));
    QCOMPARE(m_meldungen.Aufrufe[1].Text,
        QStringLiteral("'CD Liste' wurde nicht gedruckt. Fehler beim Drucken aufgetreten."));
    QCOMPARE(Inhalt(ziel), QByteArray("alt"));
    QCOMPARE(QDir(m_ordner.path()).entryList(QDir::Files | QDir::Hidden).filter("grenze"), QStringList{"grenze.pdf"});
}

void TestDrucken::fifoZiel()
{
    // Never replaced by a regular file; refused before the job starts.
    const QString ziel = Pfad("rohr.pdf");
    QCOMPARE(::mkfifo(QFile::encodeName(ziel).constData(), 0600), 0);
    THauptfenster f;
    TProbe p(1, "Cover");
    m_meldungen.Antworte({IDYES});
    QVERIFY(!DruckeInDatei(f, p, ziel));
    QCOMPARE(p.Dokumente, 0);
    QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(2));
    QCOMPARE(
        m_meldungen.Aufrufe[1].Text, QStringLiteral("'Cover' wurde nicht gedruckt. Fehler beim Drucken aufgetreten."));
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(ziel).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    QCOMPARE(QDir(m_ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System).filter("rohr"),
        QStringList{"rohr.pdf"});
}

void TestDrucken::sammlungAlsZiel()
{
    // The open collection, under another spelling of its name too, is never
    // written over by its own printout.
    const QString sammlung = Pfad("s.CDs");
    THauptfenster f;
    auto cd = std::make_unique<TCD>(3, 1, "Titel", "Interpret", 40, 0, 0, 0, "", 0, false, "");
    f.Sammlung().Insert(cd);
    f.SetzeDateiname(sammlung);
    QVERIFY(f.Speichern());
    const QByteArray vorher = Inhalt(sammlung);
    TProbe p(1, "Cover");
    m_meldungen.Leeren();
    m_meldungen.Antworte({IDYES});
    QVERIFY(!DruckeInDatei(f, p, m_ordner.path() + QStringLiteral("/./s.CDs")));
    QCOMPARE(p.Dokumente, 0);
    QCOMPARE(m_meldungen.Aufrufe.back().Text,
        QStringLiteral("'Cover' wurde nicht gedruckt. Fehler beim Drucken aufgetreten."));
    QCOMPARE(Inhalt(sammlung), vorher);
}

void TestDrucken::queueNimmtNichtAn()
{
    // No print server answers, so the finished job cannot be handed over; its
    // spool file goes all the same.
    const QTemporaryDir temp;
    const QByteArray vorher = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(Pfad("kein-server.sock")));
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    THauptfenster f;
    TProbe p(2, "Cover");
    const bool gut = DruckeInDatei(f, p, QString(), &Ok, "Laser");
    qunsetenv("TMPDIR");
    vorher.isNull() ? qunsetenv("CUPS_SERVER") : qputenv("CUPS_SERVER", vorher);
    QVERIFY(!gut);
    QCOMPARE(p.Dokumente, 1);
    QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
    QCOMPARE(
        m_meldungen.Aufrufe[0].Text, QStringLiteral("'Cover' wurde nicht gedruckt. Fehler beim Drucken aufgetreten."));
    QCOMPARE(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

void TestDrucken::ueberschreiben()
{
    THauptfenster f;
    QVERIFY(f.Drucker().WaehleDrucker("PDF-Datei"));
    const QString ziel = Pfad("alt.pdf");
    {
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    TDateiDialogAttrappe dateien;
    dateien.Waehle(ziel);
    dateien.Waehle(ziel);
    TProbe p(1);
    m_meldungen.Antworte({IDNO, IDYES});
    bool gut = true;
    MitDialogen([&] { gut = f.Drucker().Print(&f, p); }, {&Ok});
    QVERIFY(!gut);
    QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
    QCOMPARE(m_meldungen.Aufrufe[0].Stil, MB_YESNO | MB_ICONQUESTION);
    QCOMPARE(QFileInfo(ziel).size(), qint64(3));
    MitDialogen([&] { gut = f.Drucker().Print(&f, p); }, {&Ok});
    QVERIFY(gut);
    QCOMPARE(Pdfinfo(ziel, "Pages"), QStringLiteral("1"));
}

void TestDrucken::schreibgeschuetzt()
{
    // A file the user may not write, in a folder anyone may: the rename would
    // replace it, so the job is refused before it starts and the file stays.
    QVERIFY(QFile::setPermissions(m_ordner.path(), QFileDevice::Permissions(0x7755)));
    QVERIFY(QDir(m_ordner.path()).mkdir("offen"));
    QVERIFY(QFile::setPermissions(Pfad("offen"), QFileDevice::Permissions(0x7777)));
    const QString ziel = Pfad("offen/geschuetzt.pdf");
    {
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    QVERIFY(QFile::setPermissions(ziel, QFileDevice::Permissions(0x4444)));
    THauptfenster f;
    TProbe p(1, "Cover");
    m_meldungen.Antworte({IDYES});
    bool gut = true;
    {
        const TOhneRootRechte niemand;
        gut = DruckeInDatei(f, p, ziel);
    }
    QVERIFY(!gut);
    QCOMPARE(p.Dokumente, 0);
    QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(2));
    QCOMPARE(
        m_meldungen.Aufrufe[1].Text, QStringLiteral("'Cover' wurde nicht gedruckt. Fehler beim Drucken aufgetreten."));
    QCOMPARE(Inhalt(ziel), QByteArray("alt"));
    QCOMPARE(QDir(Pfad("offen")).entryList(QDir::Files | QDir::Hidden), QStringList{"geschuetzt.pdf"});
}

void TestDrucken::haengenderLink()
{
    // Printing through a link whose file does not exist yet creates that file
    // and keeps the link.
    const QString link = Pfad("link.pdf");
    QVERIFY(QFile::link("verlinkt.pdf", link));
    THauptfenster f;
    TProbe p(2);
    QVERIFY(DruckeInDatei(f, p, link));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(Pdfinfo(Pfad("verlinkt.pdf"), "Pages"), QStringLiteral("2"));
    QVERIFY(m_meldungen.Aufrufe.empty());
}

void TestDrucken::verworfen()
{
    THauptfenster f;
    const QString ziel = Pfad("verworfen.pdf");
    TProbe p(3);
    p.VerwerfenAuf = 2;
    QVERIFY(!DruckeInDatei(f, p, ziel));
    QVERIFY(!QFile::exists(ziel));
    QVERIFY(m_meldungen.Aufrufe.empty());
    QCOMPARE(f.Drucker().Fehler(), std::int16_t(0));
}

void TestDrucken::schliessenVerweigert()
{
    THauptfenster f;
    f.show();
    TProbe p(2);
    bool geschlossen = true;
    p.BeiSeite = [&](int Seite) {
        if (Seite == 1)
            geschlossen = f.close();
    };
    QVERIFY(DruckeInDatei(f, p, Pfad("schliessen.pdf")));
    QVERIFY(!geschlossen);
    QVERIFY(f.isVisible());
    QVERIFY(f.close());
}

void TestDrucken::einstellungenGeltenSofort()
{
    THauptfenster f;
    TProbe p(1);
    int breite = 0;
    p.BeiSeite = [&](int) { breite = p.SeitenBreite(); };
    // What the print dialog changes (here the paper) counts for this job.
    const QString ziel = Pfad("a3.pdf");
    QVERIFY(DruckeInDatei(f, p, ziel, [&](TDialog &d) {
        f.Drucker().Einstellungen().setPageSize(QPageSize(QPageSize::A3));
        Ok(d);
    }));
    QCOMPARE(breite, 13699);
    QVERIFY(Pdfinfo(ziel, "Page size").contains("(A3)"));
}

void TestDrucken::einstellungenKnopf()
{
    THauptfenster f;
    TProbe p(1);
    int breite = 0;
    p.BeiSeite = [&](int) { breite = p.SeitenBreite(); };
    bool ueberDemDruckdialog = false;
    QTimer warten;
    // Qt's page setup dialog is no dialog of ours: the driver leaves it alone.
    QObject::connect(&warten, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QPageSetupDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        warten.stop();
        ueberDemDruckdialog = qobject_cast<TDruckDialog *>(d->parentWidget()) != nullptr;
        auto *papier = d->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
        QVERIFY(papier);
        papier->setCurrentIndex(papier->findText(QStringLiteral("A3"), Qt::MatchStartsWith));
        d->accept();
    });
    // The paper chosen under "&Einstellungen..." counts for this job.
    const QString ziel = Pfad("einstellungen.pdf");
    QVERIFY(DruckeInDatei(f, p, ziel, [&](TDialog &d) {
        warten.start(5);
        d.Control<QPushButton>(101)->click();
        Ok(d);
    }));
    QVERIFY(ueberDemDruckdialog);
    QCOMPARE(breite, 13699);
    QVERIFY(Pdfinfo(ziel, "Page size").contains("(A3)"));
}

void TestDrucken::seitenlayout()
{
    THauptfenster f;
    f.SetzeSeitenlayout(-1);
    MitDialog<TSeitenlayoutDialog>(f, Befehl::Seitenlayout, [](TSeitenlayoutDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Seitenlayout"));
        for (int id = 101; id <= 119; ++id)
            QVERIFY(d.Control<QCheckBox>(id)->isChecked());
        QVERIFY(d.Control<QCheckBox>(109)->isEnabled());
        d.Control<QCheckBox>(107)->click();
        for (int id = 109; id <= 113; ++id)
            QVERIFY(!d.Control<QCheckBox>(id)->isEnabled());
        QVERIFY(d.Control<QCheckBox>(114)->isEnabled());
        d.Control<QCheckBox>(107)->click();
        QVERIFY(d.Control<QCheckBox>(113)->isEnabled());
        d.Control<QCheckBox>(107)->click();
        Ok(d);
    });
    // Bits 19 to 31 go; the disabled boxes keep their bits.
    QCOMPARE(f.Seitenlayout(), std::int32_t(0x7FFFF & ~0x40));
}

void TestDrucken::seitenlayoutAbbruch()
{
    THauptfenster f;
    f.SetzeSeitenlayout(0x7FFFFFFF);
    MitDialog<TSeitenlayoutDialog>(f, Befehl::Seitenlayout, [](TSeitenlayoutDialog &d) {
        d.Control<QCheckBox>(101)->click();
        d.Control<QPushButton>(2)->click();
    });
    QCOMPARE(f.Seitenlayout(), std::int32_t(0x7FFFFFFF));
    f.SetzeSeitenlayout(0x40);
    MitDialog<TSeitenlayoutDialog>(f, Befehl::Seitenlayout, [](TSeitenlayoutDialog &d) {
        QVERIFY(d.Control<QCheckBox>(109)->isEnabled());
        QVERIFY(!d.Control<QCheckBox>(109)->isChecked());
        Ok(d);
    });
    QCOMPARE(f.Seitenlayout(), std::int32_t(0x40));
}

void TestDrucken::rueckfrage()
{
    QWidget besitzer;
    TMeldungsRueckfrage frage(&besitzer);
    m_meldungen.Antworte({IDYES, IDNO});
    QVERIFY(frage.Frage("Gr\xF6\xDF"
                        "er?",
        "Cover"));
    QVERIFY(!frage.Frage("Gr\xF6\xDF"
                         "er?",
        "Cover"));
    frage.Hinweis("Keine CD.", "Cover", MB_ICONEXCLAMATION);
    QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(3));
    QCOMPARE(m_meldungen.Aufrufe[0].Text, QStringLiteral("Größer?"));
    QCOMPARE(m_meldungen.Aufrufe[0].Stil, MB_YESNO | MB_ICONQUESTION);
    QVERIFY(m_meldungen.Aufrufe[0].Besitzer == &besitzer);
    QCOMPARE(m_meldungen.Aufrufe[2].Stil, MB_OK | MB_ICONEXCLAMATION);
    QCOMPARE(m_meldungen.Beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
}

QTEST_MAIN(TestDrucken)
#include "tst_drucken.moc"
