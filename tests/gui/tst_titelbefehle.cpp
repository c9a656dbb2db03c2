// The commands on the titles of the current medium, driven through the main
// window, the dialogs' control ids and the message double.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ansitext.h"
#include "bediener.h"
#include "taddtiteldialog.h"
#include "tchangetiteldialog.h"
#include "thauptfenster.h"
#include "tmeldungsattrappe.h"
#include "tstreamable.h"
#include "zeit.h"

using namespace bedienung;

namespace {

// Expected texts carry umlauts and ß as UTF-8 bytes, so they are decoded explicitly before being
// compared with what the window shows.
QString Text(const char *Utf8)
{
    return QString::fromUtf8(Utf8);
}

// A medium in the main window's collection, made current.
TCD *Aktuell(THauptfenster &F, std::unique_ptr<TCD> Neu)
{
    // The raw pointer is taken before the insert because Insert gets the unique_ptr itself, and
    // callers go on using the CD after Neu has gone out of scope. If the insert is refused, the
    // result is null and the current CD stays as it was.
    TCD *cd = Neu.get();
    if (F.Sammlung().Insert(Neu) != TEinfuegen::Eingefuegt)
        return nullptr;
    F.SetzeAktuelleCD(cd);
    return cd;
}

// The defaults give a one-performer CD without titles. Tests rely on "Band" being offered as the
// performer of a new title, which holds only while Gemischt is false.
std::unique_ptr<TCD> CD(const std::string &Titel = "Platte", bool Gemischt = false)
{
    return std::make_unique<TCD>(3, 1, Titel, "Band", 0, 0, 0, 0, "", 0, Gemischt, "");
}

// Splits the seconds into the two 8-bit values TLied takes: 125 becomes 2 and 5, shown as 2:05.
// Minutes must fit 8 bits, so 15359 seconds (255:59) is the upper limit.
void Lied(TCD &CD, const std::string &Titel, const std::string &Interpret, std::uint16_t Sekunden,
          std::uint16_t Position, const std::string &Kommentar = "")
{
    auto lied = std::make_unique<TLied>(Titel, Interpret, std::uint8_t(Sekunden / 60), std::uint8_t(Sekunden % 60),
                                        Position, Kommentar);
    // A failing QCOMPARE returns from this helper only. The test is marked as failed, but its
    // caller carries on; the same holds for the other helpers and for the dialog steps written as
    // lambdas.
    QCOMPARE(CD.AddLied(lied), TEinfuegen::Eingefuegt);
}

// "T1".."Tn" by "I", one minute each.
void Lieder(TCD &CD, int Anzahl)
{
    // Positions run from 1 without a gap, so n titles give a playing time of n:00.
    for (int i = 1; i <= Anzahl; ++i)
        Lied(CD, "T" + std::to_string(i), "I", 60, std::uint16_t(i));
}

QString Feld(TDialog &D, int Id)
{
    return FeldText(D.Control(Id));
}

// Works for single-line fields and for the multi-line comment field: the typed Control lookup
// yields null for a line edit that isn't one, which selects the second branch. Setting text this
// way moves no focus, so it doesn't imitate leaving the field.
void Setze(TDialog &D, int Id, const QString &Text)
{
    if (auto *e = D.Control<QLineEdit>(Id))
        e->setText(Text);
    else
        D.Control<QPlainTextEdit>(Id)->setPlainText(Text);
}

QString Info(TDialog &D, int Id)
{
    return D.Control<QLabel>(Id)->text();
}

QStringList Zeilen(const QListWidget *Liste)
{
    QStringList l;
    for (int i = 0; i < Liste->count(); ++i)
        l << Liste->item(i)->text();
    return l;
}

// Reads the title list of the main window itself, which shows whether a command also refreshed the
// display and not just the data.
QStringList Hauptliste(const THauptfenster &F)
{
    return Zeilen(qobject_cast<QListWidget *>(F.Control(112)));
}

// One line per title with title, performer, duration, position and comment, for example
// "T1/I/1:00/1/". Comparing two such lists finds a change in any of these five values as well as
// in the order, which the shorter list box lines would miss.
QStringList Titelzeilen(const TCD &CD)
{
    QStringList l;
    for (int i = 0; i < CD.GetTitelliste().Count(); ++i) {
        const TLied &t = *CD.GetTitelliste().At(i);
        l << AnsiInQString(t.GetLiedTitel() + "/" + t.GetLiedInterpret() + "/" + ZeitInString(t.GetDauer()) + "/"
                           + std::to_string(t.GetPosition()) + "/" + t.GetLiedKommentar());
    }
    return l;
}

QString Spieldauer(const TCD &CD)
{
    return AnsiInQString(ZeitInString(CD.GetSpieldauer()));
}

// Usable only in the delete, show and change dialogs, where 103 is the list; in the add dialog it
// is a label and in the search dialog an input field. The dialog reacts to the new row before this
// returns.
void Waehle(TDialog &D, int Zeile)
{
    D.Control<QListWidget>(103)->setCurrentRow(Zeile);
}

// The click is handled synchronously, so notices and results can be checked directly afterwards.
// Bleibt says whether the dialog must still be open, which separates a refused input from an
// accepted one.
void Druecke(TDialog &D, int Id, bool Bleibt)
{
    D.Control<QAbstractButton>(Id)->click();
    QCOMPARE(D.isVisible(), Bleibt);
}

} // namespace

// Each test prepares a window and a CD, hands the steps for the expected dialogs to a TBediener
// and only then calls Befehl. The steps run inside that call, so the bediener must exist before
// it, and results in the main window are checked after it.
class TestTitelBefehle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTypes(); }
    // Qt calls this before every test function and every data row. The message double is shared by
    // all tests, so without clearing it the exact counts of notices and beeps would include those
    // of earlier rows.
    void init() { m_meldungen.Leeren(); }

    void ohneAktuelleCD_data()
    {
        QTest::addColumn<int>("befehl");
        QTest::addColumn<QString>("titel");
        QTest::newRow("search") << 301 << Text("Titel suchen");
        QTest::newRow("add") << 302 << Text("Titel hinzufügen");
        QTest::newRow("delete") << 303 << Text("Titel löschen");
        QTest::newRow("show") << 304 << Text("Titel anzeigen");
        QTest::newRow("change") << 305 << Text("Titel ändern");
    }
    void ohneAktuelleCD()
    {
        QFETCH(int, befehl);
        QFETCH(QString, titel);
        THauptfenster f;
        // The collection isn't empty, but the CD is never made current. This shows that the
        // commands depend on the current CD and not on whether there are any CDs.
        auto cd = CD();
        f.Sammlung().Insert(cd);
        TBediener bediener{};
        f.Befehl(befehl);
        // No dialog title was recorded, so the command stopped at the notice before opening its
        // dialog.
        QCOMPARE(bediener.Titel, QStringList());
        QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
        QCOMPARE(m_meldungen.Aufrufe[0].Text, Text("Es muß erst eine CD mit dem Befehl \"CD / Auswählen\" gewählt werden!"));
        QCOMPARE(m_meldungen.Aufrufe[0].Titel, titel);
        QCOMPARE(m_meldungen.Aufrufe[0].Stil, MB_OK | MB_ICONEXCLAMATION);
        QCOMPARE(m_meldungen.Aufrufe[0].Besitzer.data(), &f);
        QCOMPARE(m_meldungen.Beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
        QVERIFY(!f.Geaendert());
    }

    // The two rows differ in the performer offered: a one-performer CD passes its own on to the
    // new title, a mixed CD leaves the field empty to be filled in.
    void ersterTitel_data()
    {
        QTest::addColumn<bool>("gemischt");
        QTest::addColumn<QString>("interpret");
        QTest::addColumn<QString>("mehrere");
        QTest::newRow("one performer") << false << "Band" << "Mehrere Interpreten: Nein";
        QTest::newRow("mixed") << true << "" << "Mehrere Interpreten: Ja";
    }
    void ersterTitel()
    {
        QFETCH(bool, gemischt);
        QFETCH(QString, interpret);
        QFETCH(QString, mehrere);
        THauptfenster f;
        TCD *cd = Aktuell(f, CD("Platte", gemischt));
        // The checks in the step count for nothing if no dialog opens, so the flag proves that the
        // step ran.
        bool gesehen = false;
        TBediener bediener{[&](TDialog &d) {
            gesehen = true;
            QCOMPARE(d.windowTitle(), Text("Titel hinzufügen"));
            QCOMPARE(Info(d, 101), Text("Titel: Platte"));
            QCOMPARE(Info(d, 102), Text("Interpret: Band"));
            QCOMPARE(Info(d, 103), mehrere);
            QCOMPARE(Feld(d, 104), QString());
            QCOMPARE(Feld(d, 105), interpret);
            QCOMPARE(Feld(d, 106), Text("1"));
            QCOMPARE(Feld(d, 107), Text("0:00"));
            Druecke(d, 1, true); // 0:00 is below 0:01
            QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
            QCOMPARE(m_meldungen.Aufrufe[0].Text,
                     Text("Die Zeit muß in der Form \"min:sec\" eingegeben werden. Erlaubt sind Zeiten zwischen 0:01 und 255:59"));
            QCOMPARE(m_meldungen.Aufrufe[0].Titel, Text("Falsche Eingabe"));
            QCOMPARE(m_meldungen.Aufrufe[0].Stil, MB_OK | MB_ICONHAND);
            QVERIFY(m_meldungen.Beeps.empty());
            // After the notice the focus has to be on the field with the wrong value, here the
            // duration.
            QCOMPARE(QApplication::focusWidget(), d.Control(107));
            Druecke(d, 2, false);
        }};
        f.Befehl(302);
        QVERIFY(gesehen);
        // Neither the refused OK nor the cancel may leave a title behind.
        QCOMPARE(cd->GetTitelliste().Count(), 0);
    }

    void weitereTitel_data()
    {
        QTest::addColumn<int>("dritterKnopf");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("spieldauer");
        // The titles last 2:00, 3:30 and 4:30, together 10:00. Cancelling the third dialog drops
        // only that title; the two already taken over with button 255 stay, which gives 5:30.
        QTest::newRow("third with OK") << 1 << QStringList{"Eins // Band", "Zwei // Band", "Drei // Gast"} << "10:00";
        QTest::newRow("third cancelled") << 2 << QStringList{"Eins // Band", "Zwei // Band"} << "5:30";
    }
    void weitereTitel()
    {
        QFETCH(int, dritterKnopf);
        QFETCH(QStringList, liste);
        QFETCH(QString, spieldauer);
        THauptfenster f;
        TCD *cd = Aktuell(f, CD());
        const auto titel = [](QString Name, QString Nummer, QString Dauer, int Knopf, QString Interpret = {}) {
            // Captures by value, because the step runs only later inside Befehl, when the
            // parameters of the outer lambda no longer exist.
            return TSchritt([=](TDialog &d) {
                QCOMPARE(Feld(d, 106), Nummer); // the next free number
                Setze(d, 104, Name);
                // Without a performer of its own the title keeps the preset one, which is why the
                // first two lines end in "Band".
                if (!Interpret.isEmpty())
                    Setze(d, 105, Interpret);
                Setze(d, 107, Dauer);
                Setze(d, 108, Text("Zeile 1\nZeile 2"));
                Druecke(d, Knopf, false);
            });
        };
        // The steps are used up in the order of the dialogs. Button 255 takes over the title,
        // closes its dialog and opens the next one with a raised number.
        TBediener bediener{titel("Eins", "1", "2:00", 255), titel("Zwei", "2", "3:30", 255),
                           titel("Drei", "3", "4:30", dritterKnopf, "Gast")};
        f.Befehl(302);
        QCOMPARE(bediener.Titel.size(), 3);
        QCOMPARE(bediener.Ueberzaehlig, 0);
        QCOMPARE(Hauptliste(f), liste);
        QCOMPARE(Spieldauer(*cd), spieldauer);
        QCOMPARE(AnsiInQString(ZeitInString(cd->GetBandlaenge())), spieldauer); // a CD: tape length follows
        QCOMPARE(qobject_cast<QLabel *>(f.Control(109))->text(), spieldauer);
        // The edit field separates lines with \n, the stored comment with \r\n. The conversion has
        // to happen on the way in here and on the way out in anzeigen.
        QCOMPARE(AnsiInQString(cd->GetTitelliste().At(0)->GetLiedKommentar()), Text("Zeile 1\r\nZeile 2"));
        QVERIFY(f.Geaendert());
        QVERIFY(m_meldungen.Aufrufe.empty());
    }

    // Both ways of taking over a title, with and without a following dialog, must make the same
    // check of the number.
    void belegteNummer_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::newRow("OK") << 1;
        QTest::newRow("more titles") << 255;
    }
    void belegteNummer()
    {
        QFETCH(int, knopf);
        THauptfenster f;
        TCD *cd = Aktuell(f, CD());
        Lieder(*cd, 4);
        // Index 2 is the title at position 3. Once it is gone, positions 1, 2 and 4 are left, and
        // the dialog proposes 4 for the fourth title although that number is taken. This is how
        // the test gets a collision without typing one.
        TLied *dritter = cd->GetTitelliste().At(2);
        cd->DeleteLied(dritter);
        TBediener bediener{[&](TDialog &d) {
            QCOMPARE(Feld(d, 106), Text("4"));
            Setze(d, 104, Text("Neu"));
            Setze(d, 107, Text("2:00"));
            Druecke(d, knopf, true);
            QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
            QCOMPARE(m_meldungen.Aufrufe[0].Text,
                     Text("Die Nummer 4 hat auf dieser CD schon ein anderer Titel. Bitte wählen Sie eine andere Nummer."));
            QCOMPARE(m_meldungen.Aufrufe[0].Titel, Text("Titel hinzufügen"));
            QCOMPARE(m_meldungen.Aufrufe[0].Stil, MB_OK | MB_ICONEXCLAMATION);
            QCOMPARE(Feld(d, 104), Text("Neu")); // the texts stay
            Setze(d, 106, Text("3"));
            Druecke(d, knopf, false);
        }};
        f.Befehl(302);
        // The new title fills the gap at 3 and appears there, not at the end: the list follows the
        // positions and not the order of adding.
        QCOMPARE(Hauptliste(f), (QStringList{"T1 // I", "T2 // I", "Neu // Band", "T4 // I"}));
        QCOMPARE(bediener.Titel.size(), knopf == 1 ? 1 : 2); // 255 opens the next one, cancelled
    }

    void loeschen()
    {
        THauptfenster f;
        TCD *cd = Aktuell(f, CD());
        Lieder(*cd, 3);
        f.Anzeigen();
        // Filled within the step, since the dialog can only be reached there. The result is the id
        // of the delete button, 254, and not a plain accepted.
        int ende = 0;
        TBediener bediener{[&](TDialog &d) {
            QCOMPARE(d.windowTitle(), Text("Titel löschen"));
            QCOMPARE(Zeilen(d.Control<QListWidget>(103)), (QStringList{"T1 // I", "T2 // I", "T3 // I"}));
            // Nothing is selected yet, so there is a notice instead of a question, and the dialog
            // stays open.
            Druecke(d, 254, true);
            QCOMPARE(m_meldungen.Aufrufe.back().Text, Text("Kein Titel zum Löschen gewählt."));
            QCOMPARE(m_meldungen.Aufrufe.back().Titel, Text("Fehler"));
            QCOMPARE(m_meldungen.Aufrufe.back().Stil, MB_OK | MB_ICONINFORMATION);
            QCOMPARE(m_meldungen.Beeps, std::vector<unsigned>{MB_ICONASTERISK});
            Waehle(d, 1);
            // The answer must be set before the click, because the question is asked and answered
            // during it. With No, the list and the CD both keep their three titles.
            m_meldungen.Antworte({IDNO});
            Druecke(d, 254, true);
            QCOMPARE(m_meldungen.Aufrufe.back().Text, Text("Soll T2 von I wirklich gelöscht werden?"));
            QCOMPARE(m_meldungen.Aufrufe.back().Titel, Text("Titel löschen"));
            QCOMPARE(m_meldungen.Aufrufe.back().Stil, MB_YESNOCANCEL | MB_ICONQUESTION);
            QCOMPARE(d.Control<QListWidget>(103)->count(), 3);
            QCOMPARE(cd->GetTitelliste().Count(), 3);
            m_meldungen.Antworte({IDYES});
            Druecke(d, 254, false);
            ende = d.result();
        }};
        f.Befehl(303);
        QCOMPARE(ende, 254);
        QCOMPARE(Hauptliste(f), (QStringList{"T1 // I", "T3 // I"}));
        QCOMPARE(Spieldauer(*cd), Text("2:00"));
        QVERIFY(f.Geaendert());
    }

    void anzeigen()
    {
        THauptfenster f;
        TCD *cd = Aktuell(f, CD());
        Lied(*cd, "Kurz", "Wer", 125, 7, "Erste\r\nZweite");
        TBediener bediener{[&](TDialog &d) {
            QCOMPARE(Info(d, 101), Text("Titel: Platte"));
            // Without a selected title the labels show just their captions and no leftover values.
            QCOMPARE(Info(d, 104), Text("Titel:"));
            Waehle(d, 0);
            QCOMPARE(Info(d, 104), Text("Titel: Kurz"));
            QCOMPARE(Info(d, 105), Text("Interpret: Wer"));
            QCOMPARE(Info(d, 106), Text("Spieldauer: 2:05 Min"));
            QCOMPARE(Info(d, 107), Text("Position: 7"));
            QCOMPARE(Feld(d, 108), Text("Erste\nZweite"));
            // Clearing the selection leaves the current row at 0, so the details have to follow
            // the selection and not the current row alone.
            d.Control<QListWidget>(103)->clearSelection();
            QCOMPARE(Info(d, 106), Text("Spieldauer:"));
            QCOMPARE(Feld(d, 108), QString());
            Druecke(d, 1, false);
        }};
        f.Befehl(304);
        QCOMPARE(bediener.Titel, QStringList{Text("Titel anzeigen")});
        QVERIFY(!f.Geaendert());
    }

    void suchen_data()
    {
        QTest::addColumn<QStringList>("muster");
        QTest::addColumn<QStringList>("ergebnis");
        QTest::addColumn<QString>("kommentar");
        // Shown in the four fields when no title matches.
        const QStringList nichts{"nicht gefunden", "", "0", "0:00"};
        // "*", "0" and "0:00" mean that a field isn't searched for. If all four are left like
        // this, nothing is found, rather than the first title.
        QTest::newRow("initial pattern") << QStringList{"*", "*", "0", "0:00"} << nichts << "";
        // Two titles match, at positions 2 and 4; the first one is shown. The rows for "C" and for
        // 4:10 also have two matches each.
        QTest::newRow("performer") << QStringList{"*", "Zwei", "0", "0:00"}
                                   << QStringList{"B", "Zwei", "2", "4:10"} << "zu B";
        QTest::newRow("title") << QStringList{"C", "*", "0", "0:00"} << QStringList{"C", "Eins", "3", "3:00"} << "";
        QTest::newRow("number 3") << QStringList{"*", "*", "3", "0:00"} << QStringList{"C", "Eins", "3", "3:00"} << "";
        QTest::newRow("4:10") << QStringList{"*", "*", "0", "4:10"} << QStringList{"B", "Zwei", "2", "4:10"} << "zu B";
        // Upper and lower case count, and the next row shows that "*" is a placeholder only when
        // it stands alone: "C*" doesn't find "C".
        QTest::newRow("other capitals") << QStringList{"*", "zwei", "0", "0:00"} << nichts << "";
        QTest::newRow("part of a title") << QStringList{"C*", "*", "0", "0:00"} << nichts << "";
    }
    void suchen()
    {
        QFETCH(QStringList, muster);
        QFETCH(QStringList, ergebnis);
        QFETCH(QString, kommentar);
        THauptfenster f;
        TCD *cd = Aktuell(f, CD());
        Lied(*cd, "A", "Eins", 200, 1);
        Lied(*cd, "B", "Zwei", 250, 2, "zu B");
        Lied(*cd, "C", "Eins", 180, 3);
        Lied(*cd, "C", "Zwei", 250, 4);
        TBediener bediener{[&](TDialog &d) {
            QCOMPARE(Info(d, 101), Text("Titel: Platte"));
            QCOMPARE((QStringList{Feld(d, 103), Feld(d, 104), Feld(d, 105), Feld(d, 106)}),
                     (QStringList{"*", "*", "0", "0:00"}));
            QVERIFY(!d.Control(1)->isEnabled());
            QVERIFY(d.Control<QPushButton>(253)->isDefault());
            // The comment field exists only after the search. The same dialog then turns from
            // input to result: the fields become read-only, the search button disappears and OK
            // takes over as the default button.
            QVERIFY(!d.Control(108));
            // The patterns are in the order of the ids 103 to 106: title, performer, number,
            // duration.
            for (int i = 0; i < 4; ++i)
                Setze(d, 103 + i, muster[i]);
            Druecke(d, 253, true);
            QCOMPARE((QStringList{Feld(d, 103), Feld(d, 104), Feld(d, 105), Feld(d, 106)}), ergebnis);
            for (int id = 103; id <= 106; ++id)
                QVERIFY(d.Control<QLineEdit>(id)->isReadOnly());
            QVERIFY(!d.Control(253));
            QVERIFY(d.Control(1)->isEnabled());
            QVERIFY(d.Control<QPushButton>(1)->isDefault());
            QVERIFY(d.Control<QPlainTextEdit>(108)->isReadOnly());
            QCOMPARE(Feld(d, 108), kommentar);
            Druecke(d, 1, false);
        }};
        f.Befehl(301);
        QCOMPARE(bediener.Titel, QStringList{Text("Titel suchen")});
        QVERIFY(m_meldungen.Aufrufe.empty());
        QVERIFY(!f.Geaendert());
    }

    void suchenMitFalscherZeit()
    {
        // 300 minutes would search for 44 as a duration holds its minutes in 8 bits.
        THauptfenster f;
        TCD *cd = Aktuell(f, CD());
        // 300 modulo 256 is 44, so this title would be found if the minutes were cut down before
        // the range check.
        Lied(*cd, "A", "Eins", 44 * 60, 1);
        TBediener bediener{[&](TDialog &d) {
            Setze(d, 106, Text("300:00"));
            Druecke(d, 253, true);
            QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
            QCOMPARE(m_meldungen.Aufrufe[0].Titel, Text("Falsche Eingabe"));
            QCOMPARE(Feld(d, 103), Text("*"));
            // The search button is still there and the title field still holds its pattern, so the
            // search was not carried out.
            QVERIFY(d.Control(253));
            Druecke(d, 2, false);
        }};
        f.Befehl(301);
    }

    void aendernOkSofort()
    {
        THauptfenster f;
        TCD *cd = Aktuell(f, CD());
        Lieder(*cd, 2);
        TBediener bediener{[&](TDialog &d) {
            QCOMPARE(d.windowTitle(), Text("Titel ändern"));
            QCOMPARE(Zeilen(d.Control<QListWidget>(103)), (QStringList{"T1 // I", "T2 // I"}));
            for (int id = 104; id <= 108; ++id)
                QCOMPARE(Feld(d, id), QString());
            // OK with no title chosen checks the empty fields. The number is reported first, and
            // the equally empty duration brings no second notice.
            Druecke(d, 1, true);
            QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
            QCOMPARE(m_meldungen.Aufrufe[0].Text, Text("Der Wert muß zwischen 1 und 999 liegen."));
            QCOMPARE(m_meldungen.Aufrufe[0].Titel, Text("Eingabefeld"));
            Druecke(d, 2, false);
        }};
        f.Befehl(305);
        QVERIFY(!f.Geaendert());
    }

    void aendernBeimWechsel()
    {
        THauptfenster f;
        TCD *cd = Aktuell(f, CD());
        Lieder(*cd, 8);
        TBediener bediener{[&](TDialog &d) {
            auto *liste = d.Control<QListWidget>(103);
            Waehle(d, 0);
            QCOMPARE((QStringList{Feld(d, 104), Feld(d, 105), Feld(d, 106), Feld(d, 107)}),
                     (QStringList{"T1", "I", "1", "1:00"}));
            // Typed values are taken over when another line is chosen. Eight titles of 1:00 with
            // one raised to 5:00 make 12:00 in the dialog's copy, while the CD itself stays at
            // 8:00 until OK.
            Setze(d, 107, Text("5:00"));
            Waehle(d, 1);
            // T1 keeps its line; the copy's playing time follows.
            QCOMPARE(liste->item(0)->text(), Text("T1 // I"));
            QCOMPARE(liste->currentRow(), 1);
            QCOMPARE(Feld(d, 104), Text("T2"));
            // The cast holds because command 305 opens this dialog type; it is needed to look at
            // the working copy.
            auto &dialog = static_cast<TChangeTitelDialog &>(d);
            QCOMPARE(Spieldauer(dialog.Aenderung().Kopie()), Text("12:00"));
            QCOMPARE(Spieldauer(*cd), Text("8:00"));
            // 2 -> 9: its line goes behind 3..8 when the list is filled again.
            Setze(d, 106, Text("9"));
            Waehle(d, 0);
            QCOMPARE(Zeilen(liste), (QStringList{"T1 // I", "T3 // I", "T4 // I", "T5 // I", "T6 // I", "T7 // I",
                                                 "T8 // I", "T2 // I"}));
            QCOMPARE(liste->currentRow(), 0);
            QCOMPARE(Feld(d, 107), Text("5:00"));
            Druecke(d, 1, false);
        }};
        f.Befehl(305);
        // Fetched anew, since OK puts the changed copy in place of the old CD. The pointer cd must
        // not be dereferenced from here on.
        TCD *neu = f.AktuelleCD();
        QVERIFY(neu);
        QCOMPARE(f.Sammlung().Count(), 1);
        QCOMPARE(f.Sammlung().At(0), neu);
        QCOMPARE(Spieldauer(*neu), Text("12:00"));
        // Position 9 is found at index 7: moving a title leaves a gap at 2, and the others are not
        // renumbered.
        QCOMPARE(neu->GetTitelliste().At(7)->GetPosition(), std::uint16_t(9));
        QCOMPARE(Hauptliste(f).last(), Text("T2 // I"));
        QVERIFY(f.Geaendert());
    }

    void gleicheZeilen()
    {
        // The line's text alone would always pick the first of the two.
        THauptfenster f;
        TCD *cd = Aktuell(f, CD());
        // The two differ only in capitals, number and duration. Number 2 and 1:30 in the fields
        // show which of them was really loaded.
        Lied(*cd, "Intro", "I", 60, 1);
        Lied(*cd, "intro", "i", 90, 2);
        TBediener bediener{[&](TDialog &d) {
            Waehle(d, 0);
            Waehle(d, 1);
            QCOMPARE(d.Control<QListWidget>(103)->currentRow(), 1);
            QCOMPARE(Feld(d, 106), Text("2"));
            QCOMPARE(Feld(d, 107), Text("1:30"));
            Druecke(d, 2, false);
        }};
        f.Befehl(305);
    }

    // Each row gives a value that must be refused, the last one a number that is in range but
    // belongs to the third title.
    void aendernAbgelehnt_data()
    {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("duration below bound") << 107 << "0:00" << "zwischen 0:01 und 255:59";
        QTest::newRow("300 minutes") << 107 << "300:00" << "zwischen 0:01 und 255:59";
        QTest::newRow("empty number") << 106 << "" << "zwischen 1 und 999";
        QTest::newRow("number of another title") << 106 << "3" << "Die Nummer 3 hat";
    }
    void aendernAbgelehnt()
    {
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        THauptfenster f;
        TCD *cd = Aktuell(f, CD());
        Lieder(*cd, 3);
        const QStringList vorher = Titelzeilen(*cd);
        TBediener bediener{[&](TDialog &d) {
            auto &dialog = static_cast<TChangeTitelDialog &>(d);
            Waehle(d, 1);
            // A valid change made along with the refused value. It must not reach the copy either:
            // the fields of a title are taken over together or not at all.
            Setze(d, 104, Text("Umbenannt"));
            Setze(d, feld, text);
            Waehle(d, 0);
            // Exactly one notice, although the selection goes to row 0 and then back to row 1.
            QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
            QVERIFY2(m_meldungen.Aufrufe[0].Text.contains(meldung), qPrintable(m_meldungen.Aufrufe[0].Text));
            // Back at the title under edit, with the texts as typed; nothing applied.
            QCOMPARE(d.Control<QListWidget>(103)->currentRow(), 1);
            QCOMPARE(Feld(d, 104), Text("Umbenannt"));
            QCOMPARE(Titelzeilen(dialog.Aenderung().Kopie()), vorher);
            QCOMPARE(dialog.Aenderung().InBearbeitung()->GetLiedTitel(), std::string("T2"));
            // OK refuses the same way and stays open.
            Druecke(d, 1, true);
            QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(2));
            QCOMPARE(Titelzeilen(dialog.Aenderung().Kopie()), vorher);
            Druecke(d, 2, false);
        }};
        f.Befehl(305);
        QCOMPARE(Titelzeilen(*cd), vorher);
    }

    void verlassenesFeldEineMeldung()
    {
        // Leaving the field for the list brings its notice; the change of
        // line must not add a second one.
        THauptfenster f;
        TCD *cd = Aktuell(f, CD());
        Lieder(*cd, 2);
        TBediener bediener{[&](TDialog &d) {
            Waehle(d, 0);
            auto *dauer = d.Control<QLineEdit>(107);
            // The field needs the focus first, so that moving it to the list really counts as
            // leaving the field, as with a mouse click.
            dauer->setFocus();
            dauer->setText(Text("0:00"));
            d.Control(103)->setFocus();
            Waehle(d, 1);
            // The notice may come only through the event loop, so the test waits for it. The
            // events still pending are then processed, so that a late second notice would be
            // counted too.
            QTRY_COMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
            QCoreApplication::processEvents();
            QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
            QCOMPARE(m_meldungen.Aufrufe[0].Titel, Text("Falsche Eingabe"));
            QCOMPARE(d.Control<QListWidget>(103)->currentRow(), 0);
            QCOMPARE(QApplication::focusWidget(), dauer);
            Druecke(d, 2, false);
        }};
        f.Befehl(305);
    }

    void abbruchLaesstAlles()
    {
        THauptfenster f;
        TCD *cd = Aktuell(f, CD());
        Lieder(*cd, 4);
        const QStringList vorher = Titelzeilen(*cd);
        // Both edits are valid and have reached the copy by the time of the cancel: the first
        // title's duration and comment, then the third title's number. Cancel has to throw away
        // more than the fields currently shown.
        TBediener bediener{[&](TDialog &d) {
            Waehle(d, 0);
            Setze(d, 107, Text("9:00"));
            Setze(d, 108, Text("neu"));
            Waehle(d, 2);
            Setze(d, 106, Text("20"));
            Waehle(d, 0);
            Druecke(d, 2, false);
        }};
        f.Befehl(305);
        // The same object is still the current CD; no copy was put in its place.
        QCOMPARE(f.AktuelleCD(), cd);
        QCOMPARE(Titelzeilen(*cd), vorher);
        QCOMPARE(Spieldauer(*cd), Text("4:00"));
        QVERIFY(!f.Geaendert());
    }

    void sortierterPlatzNachOk()
    {
        THauptfenster f;
        TSortKriterien k;
        // Set before the CDs are inserted, and each CD gets its title before its insert, so the
        // sort key is known when its place is chosen: 1:00, 2:00, 3:00.
        k.Paare[0] = {sk_Spielzeit, Aufsteigend};
        f.Sammlung().SetKriterien(k);
        for (const char *name : {"Kurz", "Mittel", "Lang"}) {
            auto cd = CD(name);
            Lied(*cd, "X", "Y", name[0] == 'K' ? 60 : name[0] == 'M' ? 120 : 180, 1);
            Aktuell(f, std::move(cd));
        }
        TCD *kurz = f.Sammlung().At(0);
        QCOMPARE(kurz->GetCDTitel(), std::string("Kurz"));
        // The loop left the last inserted CD current, so the shortest one is chosen explicitly.
        f.SetzeAktuelleCD(kurz);
        TBediener bediener{[&](TDialog &d) {
            Waehle(d, 0);
            Setze(d, 107, Text("4:00"));
            Druecke(d, 1, false);
        }};
        f.Befehl(305);
        QCOMPARE(f.Sammlung().Count(), 3);
        // With 4:00 the CD is now longer than 2:00 and 3:00 and moves from index 0 to 2. The
        // current CD must follow it there and not stay with the old index.
        QCOMPARE(f.Sammlung().At(2), f.AktuelleCD());
        QCOMPARE(f.AktuelleCD()->GetCDTitel(), std::string("Kurz"));
        QCOMPARE(Spieldauer(*f.AktuelleCD()), Text("4:00"));
        QCOMPARE(qobject_cast<QLabel *>(f.Control(101))->text(), Text("Kurz"));
    }

    void gleicheCDAbgelehnt()
    {
        THauptfenster f;
        auto andere = CD("Gleich");
        Lied(*andere, "X", "Y", 120, 1);
        Aktuell(f, std::move(andere));
        auto cd = CD("Gleich");
        Lied(*cd, "X", "Y", 60, 1);
        TCD *diese = Aktuell(f, std::move(cd));
        TBediener bediener{[&](TDialog &d) {
            Waehle(d, 0);
            // The two CDs differ only in the duration of their title, 2:00 and 1:00. This change
            // would make them equal, which the collection refuses, so OK fails although every
            // field is valid.
            Setze(d, 107, Text("2:00"));
            Druecke(d, 1, true);
            QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
            QCOMPARE(m_meldungen.Aufrufe[0].Titel, Text("Titel ändern"));
            QVERIFY(m_meldungen.Aufrufe[0].Text.contains(Text("einer anderen CD")));
            // Still editable: the title stays under edit.
            Setze(d, 107, Text("3:00"));
            Druecke(d, 1, false);
        }};
        f.Befehl(305);
        QCOMPARE(f.Sammlung().Count(), 2);
        // The replaced CD is no longer in the collection. The old pointer serves only as a value
        // to look up.
        QVERIFY(f.Sammlung().IndexOf(diese) < 0);
        QCOMPARE(Spieldauer(*f.AktuelleCD()), Text("3:00"));
    }

private:
    TMeldungsAttrappe m_meldungen;
};

// Supplies the main function with a QApplication, which has to exist before a test can create a
// window.
QTEST_MAIN(TestTitelBefehle)
#include "tst_titelbefehle.moc"
