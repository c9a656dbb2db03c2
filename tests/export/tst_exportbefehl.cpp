// The export command driven through its dialogs, the file dialog double and
// the message double, as a user would run it.

#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "export/exportbefehl.h"
#include "tests/export/beispielsammlung.h"
#include "tests/export/exportschritte.h"
#include "tests/support/dateiinhalt.h"
#include "tests/support/tdateidialogattrappe.h"
#include "tests/support/tmeldungsattrappe.h"

using namespace bedienung;

namespace {

const QString LeerTitel = QStringLiteral("CD Sammlung exportieren");
const QString ErgebnisTitel = QStringLiteral("CD-Sammlung exportieren");
const QString Erfolg = QStringLiteral("Die Sammlung wurde erfolgreich exportiert.");
const QString Misserfolg = QStringLiteral("Die Sammlung konnte nicht erfolgreich exportiert werden.");
const QString Frage = QStringLiteral("Die Datei gibt es bereits. Soll sie überschrieben werden?");

} // namespace

class TstExportBefehl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void formatBleibt();
    void dialogeBeimOeffnen();
    void leereSammlung();
    void abbruch_data();
    void abbruch();
    void schreibt_data();
    void schreibt();
    void nichtSchreibbar();
    void neueFormateBleiben();
    void nichtUeberDieSammlung();
    void endungDesFormats_data();
    void endungDesFormats();

private:
    QTemporaryDir m_ordner;
    QWidget m_fenster;
    std::unique_ptr<TCDSammlung> m_sammlung = beispiel::Sammlung();
};

void TstExportBefehl::init()
{
    for (const QString &name : QDir(m_ordner.path()).entryList(QDir::Files))
        QFile::remove(m_ordner.filePath(name));
}

// Runs first: the format at program start is ASCII.
void TstExportBefehl::formatBleibt()
{
    TMeldungsAttrappe meldungen;
    TDateiDialogAttrappe dateien;
    QList<bool> dBaseGesetzt;
    const TSchritt merke = [&](TDialog &d) { dBaseGesetzt << d.Control<QRadioButton>(102)->isChecked(); };
    const auto merkeUnd = [&](TSchritt Danach) {
        return [=](TDialog &d) {
            merke(d);
            Danach(d);
        };
    };
    {
        TBediener b{merkeUnd(Format(102)), Abbruch()};
        ExportBefehl(&m_fenster, *m_sammlung);
    }
    {
        // Cancelling after choosing ASCII does not take the choice back to ASCII.
        TBediener b{merkeUnd([](TDialog &d) {
            Druecke(d, 101);
            Druecke(d, 2);
        })};
        ExportBefehl(&m_fenster, *m_sammlung);
    }
    {
        TBediener b{merkeUnd(Format(101)), Abbruch()};
        ExportBefehl(&m_fenster, *m_sammlung);
    }
    {
        TBediener b{merkeUnd(Abbruch())};
        ExportBefehl(&m_fenster, *m_sammlung);
    }
    QCOMPARE(dBaseGesetzt, (QList<bool>{false, true, true, false}));
    QVERIFY(meldungen.Aufrufe.empty());
    QVERIFY(dateien.Aufrufe.empty());
}

// The field boxes and the separators come back to their defaults each time.
void TstExportBefehl::dialogeBeimOeffnen()
{
    TMeldungsAttrappe meldungen;
    TDateiDialogAttrappe dateien;
    QList<int> gesetzt;
    QStringList texte;
    const TSchritt zaehle = [&](TDialog &d) {
        int n = 0;
        for (int id = 101; id <= 115; ++id)
            n += d.Control<QCheckBox>(id)->isChecked();
        gesetzt << n;
        NurFelder({})(d);
    };
    const TSchritt lies = [&](TDialog &d) {
        for (int id : {101, 102})
            texte << d.Control<QLineEdit>(id)->text() + "/" + QString::number(d.Control<QLineEdit>(id)->maxLength());
        Zeichen("ab", "cd")(d);
    };
    for (int lauf = 0; lauf < 2; ++lauf) {
        TBediener b{Format(101), zaehle, lies};
        ExportBefehl(&m_fenster, *m_sammlung); // the file dialog double cancels
    }
    QCOMPARE(gesetzt, (QList<int>{15, 15}));
    QCOMPARE(texte, (QStringList{"\"/10", ",/10", "\"/10", ",/10"}));
}

void TstExportBefehl::leereSammlung()
{
    TMeldungsAttrappe meldungen;
    TDateiDialogAttrappe dateien;
    TBediener b{};
    ExportBefehl(&m_fenster, TCDSammlung(1, 1));

    QVERIFY(b.Titel.isEmpty());
    QCOMPARE(meldungen.Beeps, (std::vector<unsigned>{MB_ICONEXCLAMATION}));
    QCOMPARE(meldungen.Aufrufe.size(), std::size_t(1));
    QCOMPARE(meldungen.Aufrufe[0].Text, QStringLiteral("Eine leere Sammlung kann nicht exportiert werden."));
    QCOMPARE(meldungen.Aufrufe[0].Titel, LeerTitel);
    QCOMPARE(meldungen.Aufrufe[0].Stil, MB_OK | MB_ICONEXCLAMATION);
    QVERIFY(meldungen.Aufrufe[0].Besitzer == &m_fenster);
    QVERIFY(dateien.Aufrufe.empty());
}

void TstExportBefehl::abbruch_data()
{
    QTest::addColumn<QList<TSchritt>>("schritte");
    QTest::addColumn<QStringList>("dialoge");
    QTest::addColumn<bool>("dateiDialog"); // reached, and chooses the existing file
    QTest::addColumn<int>("antwort");      // to the overwrite question, 0 when none is asked
    QTest::addColumn<int>("dateiAufrufe");

    const QStringList bisFelder{"Export-Format", "Felder exportieren"};
    const QStringList alle = bisFelder + QStringList{"Trennzeichen für ASCII-Export"};
    QTest::newRow("Format") << QList<TSchritt>{Abbruch()} << QStringList{"Export-Format"} << false << 0 << 0;
    QTest::newRow("Felder") << QList<TSchritt>{Format(101), Abbruch()} << bisFelder << false << 0 << 0;
    QTest::newRow("Trennzeichen") << QList<TSchritt>{Format(101), Ok(), Abbruch()} << alle << false << 0 << 0;
    QTest::newRow("Dateiname") << QList<TSchritt>{Format(102), Ok()} << bisFelder << false << 0 << 1;
    QTest::newRow("Überschreiben: Nein") << QList<TSchritt>{Format(102), Ok()} << bisFelder << true << IDNO << 1;
    QTest::newRow("Überschreiben: Abbruch")
        << QList<TSchritt>{Format(101), Ok(), Ok()} << alle << true << IDCANCEL << 1;
    QTest::newRow("CSV-Trennzeichen") << QList<TSchritt>{Format(103), Ok(), Abbruch()}
                                      << bisFelder + QStringList{"Trennzeichen für CSV-Export"} << false << 0 << 0;
    QTest::newRow("JSON: Überschreiben: Nein")
        << QList<TSchritt>{Format(105)} << QStringList{"Export-Format"} << true << IDNO << 1;
}

void TstExportBefehl::abbruch()
{
    QFETCH(QList<TSchritt>, schritte);
    QFETCH(QStringList, dialoge);
    QFETCH(bool, dateiDialog);
    QFETCH(int, antwort);
    QFETCH(int, dateiAufrufe);

    const QString pfad = m_ordner.filePath("alt.DAT");
    {
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    TMeldungsAttrappe meldungen;
    if (antwort)
        meldungen.Antworte({antwort});
    TDateiDialogAttrappe dateien;
    if (dateiDialog)
        dateien.Waehle(pfad);
    TBediener b(schritte);
    ExportBefehl(&m_fenster, *m_sammlung);

    QCOMPARE(b.Titel, dialoge);
    QCOMPARE(b.Ueberzaehlig, 0);
    QCOMPARE(dateien.Aufrufe.size(), std::size_t(dateiAufrufe));
    QCOMPARE(meldungen.Aufrufe.size(), std::size_t(antwort ? 1 : 0));
    if (antwort) {
        QCOMPARE(meldungen.Aufrufe[0].Text, Frage);
        QCOMPARE(meldungen.Aufrufe[0].Titel, LeerTitel);
        QCOMPARE(meldungen.Aufrufe[0].Stil, MB_YESNOCANCEL | MB_ICONQUESTION);
    }
    QVERIFY(meldungen.Beeps.empty());
    QCOMPARE(Inhalt(pfad), QByteArray("alt"));
    QCOMPARE(QDir(m_ordner.path()).entryList(QDir::Files), QStringList{"alt.DAT"});
}

void TstExportBefehl::schreibt_data()
{
    QTest::addColumn<QList<TSchritt>>("schritte");
    QTest::addColumn<QString>("muster");
    QTest::addColumn<bool>("vorhanden"); // the file is there: the question comes, answered Yes
    QTest::addColumn<QByteArray>("anfang");
    QTest::addColumn<int>("groesse"); // -1: any

    QTest::newRow("dBase, alle Felder") << QList<TSchritt>{Format(102), Ok()} << "*.DBF" << false << QByteArray("\x03")
                                        << 32 * 16 + 33 + 5 * 1081 + 1;
    const QByteArray zeilen = "Alpha;;CD;\r\n;Eins;Titel;\r\n;Zwei;Titel;\r\n;Drei;Titel;\r\nBeta;;CD;\r\n";
    QTest::newRow("ASCII, eigene Zeichen, überschreibt") << QList<TSchritt>{Format(101), NurFelder({103, 111}),
        Zeichen("", ";")} << "*.ASC" << true << zeilen << int(zeilen.size());
    const QByteArray kein = "\r\n\r\n";
    QTest::newRow("ASCII, kein Feld") << QList<TSchritt>{Format(101), NurFelder({}), Ok()} << "*.ASC" << false << kein
                                      << int(kein.size());
    const QByteArray csv = "\xEF\xBB\xBF\"Plattentitel\";\"Lied-Titel\";\"Satzart\"\r\n\"Alpha\";\"\";\"CD\"\r\n"
                           "\"\";\"Eins\";\"Titel\"\r\n\"\";\"Zwei\";\"Titel\"\r\n\"\";\"Drei\";\"Titel\"\r\n"
                           "\"Beta\";\"\";\"CD\"\r\n";
    QTest::newRow("CSV, Semikolon, überschreibt") << QList<TSchritt>{Format(103), NurFelder({103, 111}),
        CsvTrenner(102)} << "*.csv" << true << csv << int(csv.size());
    QTest::newRow("XLSX") << QList<TSchritt>{Format(104), Ok()} << "*.xlsx" << false << QByteArray("PK\x03\x04") << -1;
    // The backup holds every field: no field dialog comes.
    QTest::newRow("JSON") << QList<TSchritt>{Format(105)} << "*.json" << false
                          << QByteArray("{\n  \"format\": \"varelto-sammlung\",") << -1;
}

void TstExportBefehl::schreibt()
{
    QFETCH(QList<TSchritt>, schritte);
    QFETCH(QString, muster);
    QFETCH(bool, vorhanden);
    QFETCH(QByteArray, anfang);
    QFETCH(int, groesse);

    const QString pfad = m_ordner.filePath("aus.DAT");
    if (vorhanden) {
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write(QByteArray(20000, 'x'));
    }
    TMeldungsAttrappe meldungen;
    if (vorhanden)
        meldungen.Antworte({IDYES});
    TDateiDialogAttrappe dateien;
    dateien.Waehle(pfad);
    TBediener b(schritte);
    ExportBefehl(&m_fenster, *m_sammlung);

    QCOMPARE(b.Ueberzaehlig, 0);
    QCOMPARE(dateien.Aufrufe.size(), std::size_t(1));
    QCOMPARE(dateien.Aufrufe[0].Art, TDateiDialogArt::Speichern);
    QCOMPARE(dateien.Aufrufe[0].Titel, QStringLiteral("Exportieren"));
    QCOMPARE(dateien.Aufrufe[0].Name, muster);
    QVERIFY(dateien.Aufrufe[0].HatteBesitzer);

    QCOMPARE(meldungen.Aufrufe.size(), std::size_t(vorhanden ? 2 : 1));
    if (vorhanden)
        QCOMPARE(meldungen.Aufrufe[0].Text, Frage);
    const auto &ende = meldungen.Aufrufe.back();
    QCOMPARE(ende.Text, Erfolg);
    QCOMPARE(ende.Titel, ErgebnisTitel);
    QCOMPARE(ende.Stil, MB_OK | MB_ICONINFORMATION);
    QVERIFY(ende.Besitzer == &m_fenster);
    QVERIFY(meldungen.Beeps.empty());

    const QByteArray d = Inhalt(pfad);
    if (groesse >= 0)
        QCOMPARE(d.size(), groesse);
    QVERIFY(d.startsWith(anfang));
}

void TstExportBefehl::nichtSchreibbar()
{
    TMeldungsAttrappe meldungen;
    TDateiDialogAttrappe dateien;
    dateien.Waehle(m_ordner.filePath("fehlt/aus.DBF"));
    TBediener b{Format(102), Ok()};
    ExportBefehl(&m_fenster, *m_sammlung);

    QCOMPARE(meldungen.Beeps, (std::vector<unsigned>{MB_ICONHAND}));
    QCOMPARE(meldungen.Aufrufe.size(), std::size_t(1));
    QCOMPARE(meldungen.Aufrufe[0].Text, Misserfolg);
    QCOMPARE(meldungen.Aufrufe[0].Titel, ErgebnisTitel);
    QCOMPARE(meldungen.Aufrufe[0].Stil, MB_OK | MB_ICONHAND);
}

// The new formats are remembered like the two first ones, and so is the CSV separator.
void TstExportBefehl::neueFormateBleiben()
{
    TMeldungsAttrappe meldungen;
    TDateiDialogAttrappe dateien; // cancels every time
    QList<int> gesetzt;
    const auto merke = [&](TSchritt Danach) {
        return [=, &gesetzt](TDialog &d) {
            for (int id = 101; id <= 105; ++id)
                if (d.Control<QRadioButton>(id) && d.Control<QRadioButton>(id)->isChecked())
                    gesetzt << id;
            Danach(d);
        };
    };
    const QList<QList<TSchritt>> laeufe = {
        {Format(105)},
        {merke(Format(103)), Ok(), CsvTrenner(102)},
        {merke(Ok()), Ok(), merke(CsvTrenner(101))},
        {merke(Ok()), Ok(), merke(Ok())},
    };
    for (const QList<TSchritt> &schritte : laeufe) {
        TBediener b(schritte);
        ExportBefehl(&m_fenster, *m_sammlung);
    }
    QCOMPARE(gesetzt, (QList<int>{105, 103, 102, 103, 101}));
    QCOMPARE(dateien.Aufrufe.size(), std::size_t(4));
    QCOMPARE(dateien.Aufrufe[0].Name, QStringLiteral("*.json"));
    QVERIFY(meldungen.Aufrufe.empty());
}

// The open collection's own file is refused as a target, and stays as it was.
void TstExportBefehl::nichtUeberDieSammlung()
{
    const QString pfad = m_ordner.filePath("offen.CDs");
    {
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    TMeldungsAttrappe meldungen;
    meldungen.Antworte({IDYES});
    TDateiDialogAttrappe dateien;
    dateien.Waehle(pfad);
    TBediener b{Format(105)};
    ExportBefehl(&m_fenster, *m_sammlung, QFile::encodeName(pfad).toStdString());

    QCOMPARE(meldungen.Aufrufe.size(), std::size_t(2));
    QCOMPARE(meldungen.Aufrufe[1].Text, Misserfolg);
    QCOMPARE(meldungen.Beeps, (std::vector<unsigned>{MB_ICONHAND}));
    QCOMPARE(Inhalt(pfad), QByteArray("alt"));
    QCOMPARE(QDir(m_ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"offen.CDs"});
}

void TstExportBefehl::endungDesFormats_data()
{
    QTest::addColumn<QList<TSchritt>>("schritte");
    QTest::addColumn<QString>("datei");
    QTest::newRow("dBase") << QList<TSchritt>{Format(102), Ok()} << "ohne.DBF";
    QTest::newRow("ASCII") << QList<TSchritt>{Format(101), Ok(), Ok()} << "ohne.ASC";
    QTest::newRow("CSV") << QList<TSchritt>{Format(103), Ok(), Ok()} << "ohne.csv";
    QTest::newRow("XLSX") << QList<TSchritt>{Format(104), Ok()} << "ohne.xlsx";
    QTest::newRow("JSON") << QList<TSchritt>{Format(105)} << "ohne.json";
}

// A name typed without an extension is written with the format's.
void TstExportBefehl::endungDesFormats()
{
    QFETCH(QList<TSchritt>, schritte);
    QFETCH(QString, datei);
    TMeldungsAttrappe meldungen;
    TDateiDialogAttrappe dateien;
    dateien.Waehle(m_ordner.filePath("ohne"));
    TBediener b(schritte);
    ExportBefehl(&m_fenster, *m_sammlung);
    QCOMPARE(meldungen.Aufrufe.size(), std::size_t(1));
    QCOMPARE(meldungen.Aufrufe[0].Text, Erfolg);
    QVERIFY(QFileInfo(m_ordner.filePath(datei)).size() > 0);
    QVERIFY(!QFileInfo::exists(m_ordner.filePath("ohne")));
}

QTEST_MAIN(TstExportBefehl)
#include "tst_exportbefehl.moc"
