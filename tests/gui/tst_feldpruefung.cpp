// The dialog base with checked fields, driven like a user would.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "model/tzahlvalidator.h"
#include "model/tzeitvalidator.h"
#include "model/zeichensatz.h"
#include "platform/ansitext.h"
#include "platform/tdialog.h"
#include "platform/tinfostatic.h"
#include "tests/support/tmeldungsattrappe.h"

namespace {

// 101 time 0:01..255:59, 102 number 1..999, 103 free text, 104 a fixed label,
// 105 multi-line time field, OK and cancel.
class TPruefDialog final : public TDialog
{
public:
    // The widgets must exist before Aufbauen gets their ids, and the checks and start values refer
    // to those ids in turn.
    TPruefDialog() : TDialog(nullptr)
    {
        // The layout belongs to the dialog and hands it each added widget as a child, so the plain
        // new calls need no delete.
        auto *layout = new QVBoxLayout(this);
        auto feld = [&](QWidget *w, int id) {
            // The object name, such as "id101", is the only mark of the id that the widget gets
            // here.
            w->setObjectName(QStringLiteral("id%1").arg(id));
            layout->addWidget(w);
        };
        feld(new QLineEdit, 101);
        feld(new QLineEdit, 102);
        feld(new QLineEdit, 103);
        feld(new TInfoStatic(QStringLiteral("fest"), this), 104);
        feld(new QPlainTextEdit, 105);
        // The buttons have the ids 1 and 2 and are not in the list for Aufbauen; clicking them
        // ends the dialog with IDOK or IDCANCEL.
        feld(new QPushButton(QStringLiteral("&Ok")), 1);
        feld(new QPushButton(QStringLiteral("&Abbruch")), 2);
        Aufbauen({101, 102, 103, 104, 105});
        SetzePruefung(101, TZeitValidator("0:01", "255:59"));
        SetzePruefung(102, TZahlValidator(1, 999));
        SetzePruefung(105, TZeitValidator("0:01", "255:59"));
        // Four values for five ids, because the label 104 is passed over: 101 gets "3:00", 102
        // "5", 103 an empty text and 105 "3:00".
        SetzeTransfer({QStringLiteral("3:00"), QStringLiteral("5"), QString(), QStringLiteral("3:00")});
    }
};

// Types each character as its own key press, also those beyond Latin-1.
void Tippe(QWidget *Feld, const QString &Text)
{
    for (const QChar c : Text) {
        // Qt's key codes for plain letters and digits equal their upper-case character codes, so
        // "a" becomes 65 with the text "a". Other characters, such as ":", go as Key_unknown, and
        // the field takes them from the event's text.
        QKeyEvent druck(QEvent::KeyPress, c.isLetterOrNumber() ? int(c.toUpper().unicode()) : Qt::Key_unknown,
            Qt::NoModifier, QString(c));
        // sendEvent delivers at once and does not take the event over, so it may live on the stack
        // and the field is up to date on return.
        QApplication::sendEvent(Feld, &druck);
        QKeyEvent los(QEvent::KeyRelease, druck.key(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(Feld, &los);
    }
}

// The limits repeat those given to TZeitValidator in TPruefDialog; change them together.
const QString ZeitText = QStringLiteral(
    "Die Zeit muß in der Form \"min:sec\" eingegeben werden. Erlaubt sind Zeiten zwischen 0:01 und 255:59");

} // namespace

// Each test function, and each row of a data table, gets a fresh dialog and an emptied message
// recorder from init, so counts of messages start at zero.
class TestFeldpruefung : public QObject
{
    Q_OBJECT

private slots:
    void ansiTextJedesByte();
    void init()
    {
        m_attrappe.Leeren();
        m_dialog = std::make_unique<TPruefDialog>();
        m_dialog->show();
        // Focus changes take effect only in the active window, and most tests here move the focus
        // or ask for it; hence the wait as well.
        QApplication::setActiveWindow(m_dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    }
    void cleanup() { m_dialog.reset(); }

    void tippen_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("Zeit: Ziffern und Doppelpunkt") << 101 << "12:3"
                                                       << "12:3";
        QTest::newRow("Zeit: Buchstabe") << 101 << "1a"
                                         << "1";
        // A refused character is dropped without stopping the typing: the blank is lost, the "1"
        // after it arrives.
        QTest::newRow("Zeit: Leerzeichen") << 101 << " 1"
                                           << "1";
        QTest::newRow("Zahl: Pluszeichen") << 102 << "+5"
                                           << "+5";
        QTest::newRow("Zahl: Minus nicht") << 102 << "-5"
                                           << "5";
        QTest::newRow("Freitext: Umlaut und Euro") << 103 << "Ä€ß"
                                                   << "Ä€ß";
        // The Greek letter has no place in Windows-1252, while the umlaut, the euro sign and the
        // sharp s of the row before have one.
        QTest::newRow("Freitext: kein Windows-1252") << 103 << "aΩb"
                                                     << "ab";
    }
    void tippen()
    {
        QFETCH(int, id);
        QFETCH(QString, getippt);
        QFETCH(QString, ergebnis);
        auto *feld = m_dialog->Control<QLineEdit>(id);
        // The fields start with values from SetzeTransfer, for example "3:00", and typing would
        // add to them.
        feld->clear();
        feld->setFocus();
        Tippe(feld, getippt);
        QCOMPARE(feld->text(), ergebnis);
        // Refused keys must be dropped silently, without a message.
        QVERIFY(m_attrappe.Aufrufe.empty());
    }

    void abgelehnteTasteStelltAuswahlWiederHer()
    {
        auto *feld = m_dialog->Control<QLineEdit>(101);
        feld->setText(QStringLiteral("12:34"));
        feld->setFocus();
        feld->setSelection(1, 2); // "2:"
        // A typed character normally replaces the selection. Since X is refused, both the text and
        // the selection must be as before.
        QTest::keyClick(feld, Qt::Key_X);
        QCOMPARE(feld->text(), QStringLiteral("12:34"));
        QCOMPARE(feld->selectedText(), QStringLiteral("2:"));
        QTest::keyClick(feld, Qt::Key_Backspace); // backspace is always taken
        // Backspace removes the selected "2:" from "12:34", which leaves "134".
        QCOMPARE(feld->text(), QStringLiteral("134"));
    }

    void verlassenMitFehler()
    {
        auto *zeit = m_dialog->Control<QLineEdit>(101);
        zeit->setFocus();
        // setText passes by the check of single keys, so a value with three digits for the seconds
        // can get in and is caught on leaving the field.
        zeit->setText(QStringLiteral("5:075"));
        m_dialog->Control(103)->setFocus();
        // Waits for the notice, which need not have come by the time setFocus returns.
        QTRY_COMPARE(m_attrappe.Aufrufe.size(), std::size_t(1));
        QCOMPARE(QApplication::focusWidget(), zeit);
        const auto &a = m_attrappe.Aufrufe.front();
        QCOMPARE(a.Text, ZeitText);
        QCOMPARE(a.Titel, QStringLiteral("Falsche Eingabe"));
        QCOMPARE(a.Stil, MB_OK | MB_ICONHAND);
        // The time notice belongs to the dialog, whereas the number message in
        // zahlMeldungOhneBesitzer has no owner.
        QCOMPARE(a.Besitzer.data(), m_dialog.get());
        QVERIFY(m_attrappe.Beeps.empty());
        QCOMPARE(zeit->text(), QStringLiteral("5:075"));
    }

    void verlassenZuOkOderAbbruchOhneHinweis()
    {
        auto *zeit = m_dialog->Control<QLineEdit>(101);
        zeit->setFocus();
        // "5" lacks the form min:sec. Moving to either button must still raise no notice, or the
        // user could not cancel with a wrong entry.
        zeit->setText(QStringLiteral("5"));
        m_dialog->Control(2)->setFocus();
        // Gives a late notice time to appear, so that the empty list checked at the end means
        // something.
        QTest::qWait(20);
        m_dialog->Control(1)->setFocus();
        QTest::qWait(20);
        QVERIFY(m_attrappe.Aufrufe.empty());
    }

    void nurEinHinweisZurZeit()
    {
        // Two failing fields: going back to the first must not raise the second's notice.
        m_dialog->Control<QLineEdit>(101)->setText(QStringLiteral("x"));
        m_dialog->Control<QLineEdit>(102)->setText(QStringLiteral("0"));
        // The focus is put on 101 first so that the next step really leaves it. Its notice then
        // sends the focus back, which in turn leaves 102 with "0", outside 1 to 999.
        m_dialog->Control(101)->setFocus();
        m_dialog->Control(102)->setFocus();
        QTest::qWait(50);
        QCOMPARE(m_attrappe.Aufrufe.size(), std::size_t(1));
        // The title tells the two kinds apart: "Falsche Eingabe" is the time check, "Eingabefeld"
        // the number check.
        QCOMPARE(m_attrappe.Aufrufe.front().Titel, QStringLiteral("Falsche Eingabe"));
        QCOMPARE(QApplication::focusWidget(), m_dialog->Control(101));
    }

    void okPrueftInErstellungsreihenfolge_data()
    {
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<bool>("zeitAktiv");
        QTest::addColumn<int>("fehlerfeld"); // 0: the dialog ends with OK
        QTest::addColumn<QString>("titel");
        // Both values are too small, but only 101 is reported, because it comes first and the
        // check stops there.
        QTest::newRow("0:00 gegen 0:01") << "0:00"
                                         << "0" << true << 101 << "Falsche Eingabe";
        // "0:01" is the lowest time allowed and passes, so the check goes on to 102, where 1000 is
        // above 999.
        QTest::newRow("Zahl 1000") << "0:01"
                                   << "1000" << true << 102 << "Eingabefeld";
        // The time is wrong, but its field is disabled and must not keep the dialog open.
        QTest::newRow("gesperrtes Feld zählt nicht") << "0:00"
                                                     << "999" << false << 0 << "";
        // "255:59" is the highest time allowed, and "+5" counts as 5.
        QTest::newRow("alles richtig") << "255:59"
                                       << "+5" << true << 0 << "";
    }
    void okPrueftInErstellungsreihenfolge()
    {
        QFETCH(QString, zeit);
        QFETCH(QString, zahl);
        QFETCH(bool, zeitAktiv);
        QFETCH(int, fehlerfeld);
        QFETCH(QString, titel);
        m_dialog->Control<QLineEdit>(101)->setText(zeit);
        m_dialog->Control(101)->setEnabled(zeitAktiv);
        m_dialog->Control<QLineEdit>(102)->setText(zahl);
        // A known start value: still 0 afterwards means that the dialog did not end, IDOK that the
        // click ended it.
        m_dialog->setResult(0);
        // click() runs the connected code before it returns, so messages and result can be checked
        // without waiting.
        m_dialog->Control<QPushButton>(1)->click();
        if (fehlerfeld == 0) {
            QVERIFY(m_attrappe.Aufrufe.empty());
            QCOMPARE(m_dialog->result(), IDOK);
            return;
        }
        QCOMPARE(m_attrappe.Aufrufe.size(), std::size_t(1));
        QCOMPARE(m_attrappe.Aufrufe.front().Titel, titel);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_dialog->result(), 0);
        QCOMPARE(QApplication::focusWidget(), m_dialog->Control(fehlerfeld));
        QCOMPARE(m_dialog->Control<QLineEdit>(101)->text(), zeit);
    }

    void zahlMeldungOhneBesitzer()
    {
        m_dialog->Control<QLineEdit>(102)->setText(QStringLiteral("0"));
        m_dialog->Control<QPushButton>(1)->click();
        QCOMPARE(m_attrappe.Aufrufe.size(), std::size_t(1));
        const auto &a = m_attrappe.Aufrufe.front();
        QCOMPARE(a.Text, QStringLiteral("Der Wert muß zwischen 1 und 999 liegen."));
        QCOMPARE(a.Stil, MB_OK | MB_ICONEXCLAMATION);
        QVERIFY(!a.HatteBesitzer);
    }

    void mehrzeiligesFeldOhnePruefung()
    {
        auto *feld = m_dialog->Control<QPlainTextEdit>(105);
        // As a single line "0:00" is checked against 0:01 and raises one message; with a second
        // line the same text passes and the dialog ends.
        feld->setPlainText(QStringLiteral("0:00"));
        m_dialog->Control<QPushButton>(1)->click();
        QCOMPARE(m_attrappe.Aufrufe.size(), std::size_t(1));
        // Forgets the first message, so that the empty list below speaks for the second click
        // alone.
        m_attrappe.Leeren();
        feld->setPlainText(QStringLiteral("0:00\nzweite Zeile"));
        m_dialog->Control<QPushButton>(1)->click();
        QVERIFY(m_attrappe.Aufrufe.empty());
        QCOMPARE(m_dialog->result(), IDOK);
    }

    void eingefuegterFremdtextWirdBeiOkAbgelehnt()
    {
        // Field 103 has no validator of its own, and setText avoids the key filter as pasting
        // would. The foreign letter is therefore found only at OK, and the message has to name it.
        m_dialog->Control<QLineEdit>(103)->setText(QStringLiteral("Ωmega"));
        m_dialog->Control<QPushButton>(1)->click();
        QCOMPARE(m_attrappe.Aufrufe.size(), std::size_t(1));
        QVERIFY(m_attrappe.Aufrufe.front().Text.contains(QStringLiteral("Ω")));
        QCOMPARE(QApplication::focusWidget(), m_dialog->Control(103));
    }

    void transferInErstellungsreihenfolge()
    {
        const TTransfer t = m_dialog->Transfer();
        // The fixed label takes no part.
        QCOMPARE(t.size(), std::size_t(4));
        // std::get throws if the entry holds another type than QString, so the type is checked
        // along with the value. Index 3 is field 105, as the label has no entry.
        QCOMPARE(std::get<QString>(t[0]), QStringLiteral("3:00"));
        QCOMPARE(std::get<QString>(t[1]), QStringLiteral("5"));
        QCOMPARE(std::get<QString>(t[3]), QStringLiteral("3:00"));
        QCOMPARE(m_dialog->findChild<TInfoStatic *>()->text(), QStringLiteral("fest"));
    }

    void endeMitKnopfId()
    {
        // Queued before Ausfuehren blocks and run by its modal loop. With the dialog as context,
        // the call is dropped if the dialog is gone.
        QTimer::singleShot(0, m_dialog.get(), [this] { m_dialog->Control<QPushButton>(2)->click(); });
        QCOMPARE(m_dialog->Ausfuehren(), IDCANCEL);
        // The same dialog runs a second time, and Escape must give the same result as button 2.
        QTimer::singleShot(0, m_dialog.get(), [this] { QTest::keyClick(m_dialog.get(), Qt::Key_Escape); });
        QCOMPARE(m_dialog->Ausfuehren(), IDCANCEL);
    }

private:
    TMeldungsAttrappe m_attrappe;
    // Declared after the recorder and so destroyed before it.
    std::unique_ptr<TPruefDialog> m_dialog;
};

// Every Windows-1252 byte reaches the window as through UTF-8.
void TestFeldpruefung::ansiTextJedesByte()
{
    std::string alle;
    // Puts the bytes 1 to 255 into one string, so a single comparison covers them, including those
    // to which Windows-1252 assigns no character; both ways must agree there too.
    for (int b = 1; b < 256; ++b)
        alle += char(b);
    QCOMPARE(AnsiInQString(alle), QString::fromStdString(AnsiInUtf8(alle)));
    // An empty and a null QString compare equal, so either passes.
    QCOMPARE(AnsiInQString(std::string()), QString());
}

QTEST_MAIN(TestFeldpruefung)
#include "tst_feldpruefung.moc"
