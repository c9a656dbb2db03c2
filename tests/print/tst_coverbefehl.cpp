// Command 206 through the main window, offscreen, with the message, file
// and printer list doubles: refusals before the print dialog, the paper
// questions, and the PDF it writes.

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "model/tcd.h"
#include "print/tdrucker.h"
#include "tests/support/dialogtreiber.h"
#include "tests/support/pdftext.h"
#include "tests/support/tdateidialogattrappe.h"
#include "tests/support/tdruckerlisteattrappe.h"
#include "tests/support/tmeldungsattrappe.h"
#include "ui/befehlsids.h"
#include "ui/thauptfenster.h"

namespace {

const QString Caption = QStringLiteral("CD-Cover drucken");

// The script step for MitDialogen(): presses the button with the id 1, which is IDOK, so it does
// not depend on the button's label.
void Ok(TDialog &D)
{
    D.Control<QPushButton>(1)->click();
}

} // namespace

class TstCoverBefehl : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void OhneCD();
    void OhneCover_data();
    void OhneCover();
    void CD();
    void Fragen_data();
    void Fragen();

private:
    // A main window with one medium of that kind as the current one, printing to PDF-Datei.
    void Waehle(THauptfenster &F, int Typ);
    // Hidden files are listed too, so a leftover with a leading dot also counts as a file written.
    QStringList Dateien() const { return QDir(m_ordner.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir m_ordner;
    TMeldungsAttrappe m_meldungen;
    // PDF-Datei is the only printer offered, so no test depends on the printers of the machine.
    TDruckerListeAttrappe m_liste{{PdfDateiDrucker()}};
};

// QtTest calls this before each test function and each data row. The message double and the folder
// are shared by them all, so recorded calls and files from the run before must go first.
void TstCoverBefehl::init()
{
    m_meldungen.Leeren();
    for (const QString &f : Dateien())
        QFile::remove(m_ordner.filePath(f));
}

void TstCoverBefehl::Waehle(THauptfenster &F, int Typ)
{
    auto cd
        = std::make_unique<TCD>(std::uint8_t(Typ), 1, "Abendlieder", "Chor am See", 90, 0, 0, 1, "Radio", 0, false, "");
    auto lied = std::make_unique<TLied>("Erstes", "Chor", 3, 5, 1, "");
    cd->AddLied(lied);
    // Insert() is given the unique_ptr itself and may leave it empty, so the plain pointer for
    // SetzeAktuelleCD() is taken beforehand.
    TCD *zeiger = cd.get();
    F.Sammlung().Insert(cd);
    F.SetzeAktuelleCD(zeiger);
    F.Anzeigen();
    QVERIFY(F.Drucker().WaehleDrucker("PDF-Datei"));
}

void TstCoverBefehl::OhneCD()
{
    THauptfenster f;
    // Ok is ready for a print dialog, but the result 0 says that none came up; CD() gets 1 from
    // the same call.
    QCOMPARE(MitDialogen(f, Befehl::CoverDrucken, {&Ok}), 0);
    // The count is checked first because the lines below read entry 0.
    QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
    QCOMPARE(m_meldungen.Aufrufe[0].Text,
        QStringLiteral("Es muß zuerst eine CD mit dem Menüpunkt CD / Auswählen gewählt werden!"));
    QCOMPARE(m_meldungen.Aufrufe[0].Titel, Caption);
    QCOMPARE(m_meldungen.Aufrufe[0].Stil, MB_OK | MB_ICONEXCLAMATION);
    QCOMPARE(m_meldungen.Beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
}

// Two known kinds without a cover, and a number that is no known kind; they must be refused alike.
void TstCoverBefehl::OhneCover_data()
{
    QTest::addColumn<int>("Typ");
    QTest::newRow("Mini Disc") << 5;
    QTest::newRow("DAT") << 6;
    QTest::newRow("fremd 12") << 12;
}

// A kind without a cover is refused before the print dialog opens.
void TstCoverBefehl::OhneCover()
{
    QFETCH(int, Typ);
    THauptfenster f;
    Waehle(f, Typ);
    TDateiDialogAttrappe dateien;
    // A file name is ready although none should be asked for: were the print to go ahead, it would
    // show up in dateien.Aufrufe and in the folder.
    dateien.Waehle(m_ordner.filePath("md.pdf"));
    QCOMPARE(MitDialogen(f, Befehl::CoverDrucken, {&Ok}), 0);
    QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
    QCOMPARE(m_meldungen.Aufrufe[0].Text,
        QStringLiteral("Für die gewählte Medienart kann kein Cover gedruckt werden. Bitte benutzen Sie den "
                       "Menüpunkt CDs / Titelliste drucken."));
    QCOMPARE(m_meldungen.Aufrufe[0].Titel, Caption);
    QCOMPARE(m_meldungen.Aufrufe[0].Stil, MB_OK | MB_ICONEXCLAMATION);
    QCOMPARE(m_meldungen.Beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
    QVERIFY(dateien.Aufrufe.empty());
    QVERIFY(Dateien().isEmpty());
}

// A CD runs the print dialog and writes the cover as a PDF, without a question.
void TstCoverBefehl::CD()
{
    THauptfenster f;
    Waehle(f, 1);
    TDateiDialogAttrappe dateien;
    const QString ziel = m_ordner.filePath("cd.pdf");
    dateien.Waehle(ziel);
    QCOMPARE(MitDialogen(f, Befehl::CoverDrucken, {&Ok}), 1);
    QVERIFY(m_meldungen.Aufrufe.empty());
    QCOMPARE(Pdfinfo(ziel, "Title"), QStringLiteral("Cover"));
    QCOMPARE(Pdfinfo(ziel, "Pages"), QStringLiteral("1"));
    QVERIFY(f.Drucker().SeitenbereichErlaubt());
}

// Fragen is the number of questions expected. Anything but Ja ends the job at once, so a Nein to
// the first question means there is no second, and Datei is true only after two Ja.
void TstCoverBefehl::Fragen_data()
{
    QTest::addColumn<QList<int>>("Antworten");
    QTest::addColumn<int>("Fragen");
    QTest::addColumn<bool>("Datei");
    QTest::newRow("Ja, Ja") << QList<int>{IDYES, IDYES} << 2 << true;
    QTest::newRow("Nein") << QList<int>{IDNO} << 1 << false;
    QTest::newRow("Abbruch") << QList<int>{IDCANCEL} << 1 << false;
    QTest::newRow("Ja, Nein") << QList<int>{IDYES, IDNO} << 2 << false;
}

// An LP on A4: "zu schmal" first, then "zu kurz"; anything but Ja leaves no
// file and shows nothing more.
void TstCoverBefehl::Fragen()
{
    QFETCH(QList<int>, Antworten);
    QFETCH(int, Fragen);
    QFETCH(bool, Datei);
    THauptfenster f;
    // An LP cover is 12 inches, or 304.8 mm, on each side. A4 has 210 x 297 mm, so it is both too
    // narrow and too short, and both questions come up.
    Waehle(f, 10);
    // The answers are queued one by one and used in the order of the questions.
    for (int a : Antworten)
        m_meldungen.Antworte({a});
    TDateiDialogAttrappe dateien;
    const QString ziel = m_ordner.filePath("lp.pdf");
    dateien.Waehle(ziel);
    // The result is 1 even in the rows that end without a file: the paper questions come only
    // after the print dialog has been confirmed.
    QCOMPARE(MitDialogen(f, Befehl::CoverDrucken, {&Ok}), 1);
    QCOMPARE(int(m_meldungen.Aufrufe.size()), Fragen);
    const QString frage = QStringLiteral(
        "Das eingelegte Papier ist zu %1, um ein vollständiges Cover zu drucken. Soll trotzdem gedruckt werden?");
    // Entry 0 exists here, as each row expects at least one question and the count has just been
    // compared.
    QCOMPARE(m_meldungen.Aufrufe[0].Text, frage.arg("schmal"));
    if (Fragen == 2)
        QCOMPARE(m_meldungen.Aufrufe[1].Text, frage.arg("kurz"));
    for (const auto &a : m_meldungen.Aufrufe) {
        QCOMPARE(a.Titel, Caption);
        QCOMPARE(a.Stil, MB_YESNOCANCEL | MB_ICONHAND);
    }
    // The round brackets matter: they build Fragen copies of MB_ICONHAND, one beep for each
    // question, where braces would build a list of two numbers.
    QCOMPARE(m_meldungen.Beeps, std::vector<unsigned>(std::size_t(Fragen), MB_ICONHAND));
    QCOMPARE(m_meldungen.Ungeskriptet, 0);
    QCOMPARE(QFile::exists(ziel), Datei);
    // After a refusal the whole folder must be empty, not just ziel missing, so a partial file
    // under another name would be noticed too.
    if (!Datei)
        QVERIFY(Dateien().isEmpty());
    else
        QCOMPARE(Pdfinfo(ziel, "Pages"), QStringLiteral("1"));
}

// The main window and its dialogs are widgets and need a QApplication, which this macro sets up.
QTEST_MAIN(TstCoverBefehl)
#include "tst_coverbefehl.moc"
