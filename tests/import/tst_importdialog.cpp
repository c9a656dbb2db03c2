// Command 110 "&Importieren..." through the main window: the dialog driven
// through its control ids, the preview and what "Ok" and "Abbruch" do, the
// step of the history, stopping a long reading, the limit.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <fstream>

#include "export/exportieren.h"
#include "import/timport.h"
#include "import/timportdialog.h"
#include "import/timportzeilenmodell.h"
#include "model/sammlungsdatei.h"
#include "tests/import/importhilfe.h"
#include "tests/import/zufallssammlung.h"
#include "tests/support/dateiinhalt.h"
#include "tests/support/dialogtreiber.h"
#include "tests/support/tdateidialogattrappe.h"
#include "tests/support/texte.h"
#include "tests/support/tmeldungsattrappe.h"
#include "ui/befehlsids.h"
#include "ui/thauptfenster.h"

namespace {

// The rows of the table as "status: Titel // Interpret".
QStringList Tabelle(TDialog &D)
{
    QStringList r;
    // The texts come from the model and not from the screen, so rows scrolled out of sight are
    // included. Columns 0, 2 and 3 are used; column 1 is left out.
    const QAbstractItemModel *m = D.Control<QTableView>(TImportDialog::IdTabelle)->model();
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, 0).data().toString() + ": " + m->index(i, 2).data().toString() + " // "
                + m->index(i, 3).data().toString();
    return r;
}

// An empty text means that no preview is in force. Vorschau waits for it to fill, and a changed
// option must empty it again.
QString Summe(TDialog &D)
{
    return D.Control<QLabel>(TImportDialog::IdSumme)->text();
}

void Waehle(TDialog &D, TImportFormat F, const QString &Datei)
{
    // The enum's value is used as the index, so the entries of the box must stand in the order of
    // TImportFormat.
    D.Control<QComboBox>(TImportDialog::IdFormat)->setCurrentIndex(int(F));
    auto *feld = D.Control<QLineEdit>(TImportDialog::IdDatei);
    // The dialog keeps its choices while the program runs, and typing adds to what is there;
    // without clearing, a path from an earlier test would stay in front of the new one.
    feld->clear();
    QTest::keyClicks(feld, Datei);
}

// Vorschau, then until the counts show.
void Vorschau(TDialog &D)
{
    D.Control<QPushButton>(TImportDialog::IdVorschau)->click();
    // QTRY_VERIFY lets events run while it waits, so the reading can go on meanwhile. The tests
    // with a failed and a stopped reading come through here too, so the summary has to fill in
    // those cases as well. A summary left from an earlier preview would end the wait at once.
    QTRY_VERIFY(!Summe(D).isEmpty());
}

} // namespace

class TstImportDialog : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_ordner;

    QString Datei(const char *Name, const QByteArray &Inhalt)
    {
        const QString pfad = m_ordner.filePath(Name);
        SchreibeDatei(pfad, Inhalt);
        return pfad;
    }

    QString Csv() { return Datei("drei.csv", DreiMedienCsv); }

private slots:
    void initTestCase() { RegisterTypes(); }

    // The preview, Ok, and the step: undone, the collection is as before
    // byte for byte; made again, as after.
    void VorschauUndOk()
    {
        TMeldungsAttrappe meldungen;
        THauptfenster fenster;
        // Five media are there before the import, so undoing has to bring back real contents and
        // not just an empty collection; with the two new ones the count below is 7.
        fenster.SetzeSammlung(zufall::Sammlung(31, 5));
        const std::string vorher = SchreibeSammlung(fenster.Sammlung());
        QVERIFY(fenster.Aktion(Befehl::Importieren)->isEnabled());
        TDialogTreiber treiber{[&](TDialog &D) {
            // Nothing has been read yet, so there is nothing "Ok" could take.
            QVERIFY(!D.Control<QPushButton>(1)->isEnabled());
            Waehle(D, TImportFormat::Csv, Csv());
            Vorschau(D);
            QCOMPARE(Tabelle(D),
                (QStringList{Text("neu: Eins // A"), Text("abgelehnt: Zwei // B"), Text("neu: Drei // C")}));
            const QAbstractItemModel *m = D.Control<QTableView>(TImportDialog::IdTabelle)->model();
            QVERIFY(m->index(1, TImportZeilenModell::sp_Grund)
                        .data()
                        .toString()
                        .startsWith(Text("Zeile 3: Die Art des Mediums „DVD“ ist unbekannt")));
            // Row 2 is "Drei": its kind is shown by name, its playing time as minutes and seconds,
            // just as the file has them.
            QCOMPARE(m->index(2, TImportZeilenModell::sp_Art).data().toString(), "LP");
            QCOMPARE(m->index(2, TImportZeilenModell::sp_Spieldauer).data().toString(), "20:00");
            QCOMPARE(Summe(D), "2 neu, 0 doppelt, 1 abgelehnt");
            QVERIFY(D.Control<QLabel>(TImportDialog::IdErkannt)->text().contains(Text("Trennzeichen „;“")));
            QVERIFY(D.Control<QPushButton>(1)->isEnabled());
            D.Control<QPushButton>(1)->click();
        }};
        fenster.Aktion(Befehl::Importieren)->trigger();
        // Proves that the steps ran at all; had no dialog opened, the checks inside them would
        // have been left out unnoticed.
        QCOMPARE(treiber.Gelaufen(), 1);
        QCOMPARE(fenster.Sammlung().Count(), 7);
        QVERIFY(fenster.Geaendert());
        QCOMPARE(QString::fromStdString(fenster.Verlauf().NameRueckgaengig()), "Importieren");
        QVERIFY(meldungen.Aufrufe.empty());
        // Taken before the undo, as it is what making the step again must reproduce.
        const std::string nachher = SchreibeSammlung(fenster.Sammlung());

        fenster.Rueckgaengig();
        QCOMPARE(SchreibeSammlung(fenster.Sammlung()), vorher);
        fenster.Wiederholen();
        QCOMPARE(SchreibeSammlung(fenster.Sammlung()), nachher);

        // The same file again: only twins, and Ok takes nothing.
        TDialogTreiber wieder{[&](TDialog &D) {
            Vorschau(D); // the choices stay for the program's run
            // The two media accepted before are twins now, and the DVD is rejected as before. With
            // no new row "Ok" stays disabled, although the file was read well.
            QCOMPARE(Summe(D), "0 neu, 2 doppelt, 1 abgelehnt");
            QVERIFY(!D.Control<QPushButton>(1)->isEnabled());
        }};
        fenster.Aktion(Befehl::Importieren)->trigger();
        QCOMPARE(SchreibeSammlung(fenster.Sammlung()), nachher);
    }

    // An import that brings details: undone, the collection and its details
    // file saved then are byte for byte those saved before; made again, those
    // saved after.
    void SchrittMitAngaben()
    {
        TMeldungsAttrappe meldungen;
        TDateiDialogAttrappe dateien;
        THauptfenster fenster;
        fenster.SetzeSammlung(zufall::Sammlung(17, 4));
        // Year and genre are what goes to the details here. The kind "MC" is accepted too, as the
        // count of 2 new below shows, though it is not among the names the message for an unknown
        // kind lists.
        const QString csv = Datei("angaben.csv",
            "Titel;Interpret;Art;Spieldauer;Jahr;Genre\nVier;D;CD;40:00;1999;Jazz\nFuenf;E;MC;30:00;1984;Rock\n");
        // Saves through "SpeichernUnter" and returns the bytes of the collection and of its
        // details file. A details file that does not exist cannot be opened and gives an empty
        // array, so a state without details can be compared in the same way.
        const auto speichere = [&](const char *Name) {
            const QString pfad = m_ordner.filePath(QString::fromLatin1(Name));
            // The answer must be set before the command runs, because the command asks the file
            // dialog for the path.
            dateien.Waehle(pfad);
            fenster.Befehl(Befehl::SpeichernUnter);
            QFile cds(pfad);
            QFile angaben(pfad + ".details");
            cds.open(QIODevice::ReadOnly);
            angaben.open(QIODevice::ReadOnly);
            return QList<QByteArray>{cds.readAll(), angaben.readAll()};
        };
        // Each save gets a name of its own, so a details file left by an earlier save cannot pass
        // for one of a later state.
        const QList<QByteArray> vorher = speichere("vorher.CDs");
        TDialogTreiber treiber{[&](TDialog &D) {
            Waehle(D, TImportFormat::Csv, csv);
            Vorschau(D);
            QCOMPARE(Summe(D), "2 neu, 0 doppelt, 0 abgelehnt");
            D.Control<QPushButton>(1)->click();
        }};
        fenster.Aktion(Befehl::Importieren)->trigger();
        QCOMPARE(treiber.Gelaufen(), 1);
        const QList<QByteArray> nachher = speichere("nachher.CDs");
        // Makes sure the import did add details; otherwise the comparisons after undoing and
        // repeating would say nothing about them.
        QVERIFY(nachher[1].size() > vorher[1].size());
        fenster.Rueckgaengig();
        QCOMPARE(speichere("zurueck.CDs"), vorher);
        fenster.Wiederholen();
        QCOMPARE(speichere("wieder.CDs"), nachher);
        QVERIFY(meldungen.Aufrufe.empty());
    }

    // Abbruch after a preview changes nothing; a changed option drops the preview.
    void AbbruchUndVeraltet()
    {
        TMeldungsAttrappe meldungen;
        THauptfenster fenster;
        TDialogTreiber treiber{[&](TDialog &D) {
            Waehle(D, TImportFormat::Csv, Csv());
            Vorschau(D);
            QVERIFY(D.Control<QPushButton>(1)->isEnabled());
            // The preview was made without this mapping of columns, so it no longer fits the
            // options: "Ok", table and summary must all go back to their state before a preview.
            QTest::keyClicks(D.Control<QLineEdit>(TImportDialog::IdSpalten), "Titel=Quelle");
            QVERIFY(!D.Control<QPushButton>(1)->isEnabled());
            QVERIFY(Tabelle(D).isEmpty());
            QVERIFY(Summe(D).isEmpty());
            D.Control<QLineEdit>(TImportDialog::IdSpalten)->clear();
            // Previewed once more with the option removed, so that "Abbruch" is pressed while
            // there are rows that "Ok" could have taken.
            Vorschau(D);
            D.Control<QPushButton>(2)->click();
        }};
        fenster.Aktion(Befehl::Importieren)->trigger();
        QCOMPARE(treiber.Gelaufen(), 1);
        QCOMPARE(fenster.Sammlung().Count(), 0);
        QVERIFY(!fenster.Geaendert());
        // The window must not only hold no media, it must also be unmarked as changed and have no
        // step to undo.
        QVERIFY(!fenster.Verlauf().KannRueckgaengig());
    }

    // A file that cannot be read: its reason in a box and above the table, no Ok.
    void Lesefehler()
    {
        TMeldungsAttrappe meldungen;
        THauptfenster fenster;
        TDialogTreiber treiber{[&](TDialog &D) {
            // The file has the headings Titel, Interpret, Art and Spieldauer, so read as a Discogs
            // file it lacks Artist, Title and Format and is refused as a whole.
            Waehle(D, TImportFormat::Discogs, Csv());
            Vorschau(D);
            QVERIFY(!D.Control<QPushButton>(1)->isEnabled());
            // The same label that names the detected delimiter after a good reading gives the
            // reason after a failed one.
            QCOMPARE(D.Control<QLabel>(TImportDialog::IdErkannt)->text(),
                Text("Die Datei ist keine Sammlung aus Discogs: Es fehlen die Spalten Artist, Title und Format."));
        }};
        fenster.Aktion(Befehl::Importieren)->trigger();
        // Exactly one box: the reason must not be reported a second time when the dialog ends.
        QCOMPARE(meldungen.Aufrufe.size(), std::size_t(1));
        QCOMPARE(meldungen.Aufrufe[0].Titel, "CD-Sammlung importieren");
        QVERIFY(meldungen.Aufrufe[0].Text.startsWith(Text("Die Datei ist keine Sammlung aus Discogs")));
        QCOMPARE(fenster.Sammlung().Count(), 0);
    }

    // "Lesen abbrechen" while a long file is read: nothing to take.
    void LesenAbbrechen()
    {
        // 300000 rows keep the reading busy long enough for the stop to arrive before its end.
        QByteArray gross = "Titel,Interpret,Spieldauer\n";
        for (int i = 0; i < 300000; ++i)
            gross += "Nummer " + QByteArray::number(i) + ",Band,3:00\n";
        const QString datei = Datei("gross.csv", gross);
        TMeldungsAttrappe meldungen;
        THauptfenster fenster;
        TDialogTreiber treiber{[&](TDialog &D) {
            Waehle(D, TImportFormat::Csv, datei);
            // Runs from the first look the reading takes at the window.
            QTimer::singleShot(0, &D, [&D] { D.Control<QPushButton>(TImportDialog::IdLesenAbbrechen)->click(); });
            Vorschau(D);
            QCOMPARE(D.Control<QLabel>(TImportDialog::IdErkannt)->text(),
                Text("Der Import wurde abgebrochen; es wurde nichts importiert."));
            QVERIFY(!D.Control<QPushButton>(1)->isEnabled());
            // Only "Ok" stays disabled after the stop; a new preview can be started at once.
            QVERIFY(D.Control<QPushButton>(TImportDialog::IdVorschau)->isEnabled());
            // In Qt a click on a disabled button has no effect, so the collection must still be
            // empty afterwards.
            D.Control<QPushButton>(1)->click();
        }};
        fenster.Aktion(Befehl::Importieren)->trigger();
        // Stopping is the user's own wish and no error: unlike an unreadable file, it brings up no
        // message box.
        QVERIFY(meldungen.Aufrufe.empty());
        QCOMPARE(fenster.Sammlung().Count(), 0);
    }

    // Past 16380 media: said in the counts, and Ok cannot be pressed.
    void Grenze()
    {
        TMeldungsAttrappe meldungen;
        THauptfenster fenster;
        auto voll = std::make_unique<TCDSammlung>();
        std::vector<std::unique_ptr<TCD>> medien;
        // Leaves one place free, fewer than the two new media of the file need. The running number
        // keeps the titles distinct.
        for (int i = 0; i < MaxCollectionSize - 1; ++i)
            medien.push_back(std::make_unique<TCD>(3, 1, "Nr " + std::to_string(i), "", 0, 0, 1, 0, "", 0, false, ""));
        QCOMPARE(voll->FuegeAlleEin(medien), TEinfuegen::Eingefuegt);
        fenster.SetzeSammlung(std::move(voll));
        TDialogTreiber treiber{[&](TDialog &D) {
            Waehle(D, TImportFormat::Csv, Csv());
            Vorschau(D);
            QVERIFY(Summe(D).contains(Text("Eine Sammlung nimmt höchstens 16380 CDs auf: Sie hat 16379, der Import "
                                           "brächte 2 neue dazu. Es wurde nichts importiert.")));
            // The dialog refuses before anything is taken: the file was read well and has new
            // rows, yet the limit alone keeps "Ok" disabled.
            QVERIFY(!D.Control<QPushButton>(1)->isEnabled());
        }};
        fenster.Aktion(Befehl::Importieren)->trigger();
        QCOMPARE(fenster.Sammlung().Count(), MaxCollectionSize - 1);
    }

    // Delimited text with the fields chosen in "Felder der ASCII-Datei", and
    // the file chosen through "Durchsuchen...".
    void AsciiMitFeldern()
    {
        TMeldungsAttrappe meldungen;
        TDateiDialogAttrappe dateien;
        THauptfenster fenster;
        const auto original = zufall::Sammlung(32, 6);
        TExportAuswahl auswahl = TExportAuswahl::Alle(TExportFormat::Ascii);
        auswahl.Felder.fill(false);
        // The indexes count from 0, the boxes in the dialog for the fields from 101: fields 2, 3
        // and 5 are the boxes 103, 104 and 106 ticked below.
        auswahl.Felder[2] = auswahl.Felder[3] = auswahl.Felder[5] = true; // title, performer, playing time
        const QString datei = m_ordner.filePath("teil.ASC");
        QCOMPARE(Exportiere(*original, auswahl, datei.toStdString()), 0);
        dateien.Waehle(datei);
        TDialogTreiber treiber{[&](TDialog &D) {
            // The format is chosen before "Durchsuchen", and the file dialog is then asked for
            // "*.ASC", as the last check of this test shows.
            D.Control<QComboBox>(TImportDialog::IdFormat)->setCurrentIndex(int(TImportFormat::Ascii));
            D.Control<QPushButton>(TImportDialog::IdDurchsuchen)->click();
            QCOMPARE(D.Control<QLineEdit>(TImportDialog::IdDatei)->text(), datei);
            QVERIFY(D.Control<QComboBox>(TImportDialog::IdZeichensatz)->isEnabled());
            // Arranged before the button "Felder" is pressed, since these steps belong to the
            // second dialog, which that button opens.
            Danach(D, [](TDialog &F) {
                QCOMPARE(F.windowTitle(), "Felder der ASCII-Datei");
                for (int id = 101; id <= 115; ++id)
                    if (F.Control<QCheckBox>(id)->isChecked() != (id == 103 || id == 104 || id == 106))
                        F.Control<QCheckBox>(id)->click();
                F.Control<QPushButton>(1)->click();
            });
            D.Control<QPushButton>(TImportDialog::IdFelder)->click();
            Vorschau(D);
            // The export wrote three fields per medium, and the same three are ticked here, so all
            // six rows can be read.
            QCOMPARE(Summe(D), "6 neu, 0 doppelt, 0 abgelehnt");
            D.Control<QPushButton>(1)->click();
        }};
        fenster.Aktion(Befehl::Importieren)->trigger();
        QCOMPARE(treiber.Gelaufen(), 1);
        QCOMPARE(fenster.Sammlung().Count(), 6);
        QCOMPARE(dateien.Aufrufe.at(0).Name, "*.ASC");
    }

    // A backup restored into the empty collection of the window: its
    // criteria too, and undone, the empty collection's again.
    void JsonWiederhergestellt()
    {
        TMeldungsAttrappe meldungen;
        THauptfenster fenster;
        auto original = zufall::Sammlung(33, 12);
        TSortKriterien k = original->Kriterien();
        // Swaps the first two sort criteria, so that the backup carries an order of its own and
        // the comparison of the bytes covers it.
        std::swap(k.Paare[0], k.Paare[1]);
        original->SetKriterien(k);
        TExportAuswahl auswahl;
        auswahl.Format = TExportFormat::Json;
        const QString datei = m_ordner.filePath("sicherung.json");
        QCOMPARE(Exportiere(*original, auswahl, datei.toStdString()), 0);
        const std::string leer = SchreibeSammlung(fenster.Sammlung());
        TDialogTreiber treiber{[&](TDialog &D) {
            Waehle(D, TImportFormat::Json, datei);
            // For JSON there is no character set to choose, whereas for ASCII the box is enabled.
            QVERIFY(!D.Control<QComboBox>(TImportDialog::IdZeichensatz)->isEnabled());
            Vorschau(D);
            D.Control<QPushButton>(1)->click();
        }};
        fenster.Aktion(Befehl::Importieren)->trigger();
        // More than the media must match: the criteria are part of the restored collection, and
        // those the empty window had are replaced.
        QCOMPARE(SchreibeSammlung(fenster.Sammlung()), SchreibeSammlung(*original));
        fenster.Rueckgaengig();
        QCOMPARE(SchreibeSammlung(fenster.Sammlung()), leer);
        fenster.Wiederholen();
        QCOMPARE(SchreibeSammlung(fenster.Sammlung()), SchreibeSammlung(*original));
    }

    // The picture of the preview for docs/ (VARELTO_BILD=path).
    void Bild()
    {
        const QByteArray ziel = qgetenv("VARELTO_BILD");
        // Without the variable the test is skipped, so an ordinary run writes no picture.
        if (ziel.isEmpty())
            QSKIP("VARELTO_BILD names the picture to write");
        TMeldungsAttrappe meldungen;
        THauptfenster fenster;
        // One medium of the file is in the collection already.
        QFile quelle(QStringLiteral(VARELTO_TESTDATEN "/discogs.csv"));
        QVERIFY(quelle.open(QIODevice::ReadOnly));
        const QList<QByteArray> zeilen = quelle.readAll().split('\n');
        // Keeps the heading and the second row of data, which gives a file with one medium; in the
        // preview of the full file that medium then shows as a twin.
        const QString eine = Datei("eine.csv", zeilen.at(0) + "\n" + zeilen.at(2) + "\n");
        auto sammlung = std::make_unique<TCDSammlung>();
        // The engine is used directly here, without the dialog: Lies reads and judges the rows,
        // and only Uebernimm puts them into the collection.
        TImport erst(*sammlung);
        TImportOptionen o;
        o.Format = TImportFormat::Discogs;
        QVERIFY(erst.Lies(*OeffneImportLeser(o, eine.toStdString())));
        erst.Uebernimm(*sammlung);
        fenster.SetzeSammlung(std::move(sammlung));
        QDir(m_ordner.path()).mkdir("Musik");
        const QString datei = m_ordner.filePath("Musik/sammler-collection.csv");
        QFile::copy(QStringLiteral(VARELTO_TESTDATEN "/discogs.csv"), datei);
        TDialogTreiber treiber{[&](TDialog &D) {
            Waehle(D, TImportFormat::Discogs, datei);
            D.resize(1100, 560); // as on a screen of 1280 pixels and more
            Vorschau(D);
            // The picture is drawn from the widget itself, and Qt takes its format from the ending
            // of the path given in VARELTO_BILD.
            QVERIFY(D.grab().save(QString::fromLocal8Bit(ziel)));
        }};
        fenster.Aktion(Befehl::Importieren)->trigger();
    }
};

// Windows and dialogs need a QApplication, which this macro sets up before the tests run.
QTEST_MAIN(TstImportDialog)
#include "tst_importdialog.moc"
