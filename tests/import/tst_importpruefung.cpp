// The entry forms' checks over what a reader found: every refusal with the
// dialog's message, and the rules for what a file leaves out.
#include <QtTest>

#include <string>

#include "import/importpruefung.h"
#include "model/tangabendaten.h"
#include "model/tlieddaten.h"
#include "model/zeichensatz.h"
#include "tests/support/texte.h"

// Lets the raw medium be a column type of the test tables. The macro has to stand outside any
// namespace and before the first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(TRohCD)

namespace {

// Begins with a title, a performer and a playing time that pass the check, so a refusal can be
// traced to the fields given by the test. A field named in the list replaces the preset value.
TRohCD Medium(std::initializer_list<std::pair<TCDFeld, std::string>> Felder)
{
    TRohCD cd;
    cd.Feld[cf_CDTitel] = "Titel";
    cd.Feld[cf_CDInterpret] = "Band";
    cd.Feld[cf_Spieldauer] = "40:00";
    for (const auto &[feld, wert] : Felder)
        cd.Feld[feld] = wert;
    return cd;
}

// An empty Nummer leaves the position unset instead of storing an empty text, so the check has to
// find a number itself.
TRohTitel Lied(const std::string &Titel, const std::string &Dauer, const std::string &Nummer = {})
{
    TRohTitel t;
    t.Feld[tf_LiedTitel] = Titel;
    t.Feld[tf_Dauer] = Dauer;
    if (!Nummer.empty())
        t.Feld[tf_Position] = Nummer;
    return t;
}

// Takes the medium by value and returns the extended copy, which lets a table row be written as
// one expression. The titles keep the order given, which matters for their numbering.
TRohCD MitTitel(TRohCD CD, std::initializer_list<TRohTitel> Titel)
{
    for (const TRohTitel &t : Titel)
        CD.Titel.push_back(t);
    return CD;
}

// Playing times must be at least 0:01, while a tape length may be 0:00; hence two messages. The
// validators answer in ANSI and the check reports in UTF-8, so the texts are converted once here.
const std::string ZeitMeldung1 = AnsiInUtf8(TZeitValidator("0:01", "255:59").FehlerText());
const std::string BandMeldung = AnsiInUtf8(TZeitValidator("0:00", "255:59").FehlerText());

} // namespace

// The tables feed PruefeCD with raw media built by hand, with no file or reader involved. The
// result holds either a medium or the reason for its refusal.
class TstImportPruefung : public QObject
{
    Q_OBJECT
private slots:
    void Abgelehnt_data()
    {
        QTest::addColumn<TRohCD>("roh");
        QTest::addColumn<QString>("grund");
        // Only the beginning of the message. The list of allowed kinds that follows it is left to
        // the reader tests, which is why the comparison below uses startsWith.
        const QString art = Text("Die Art des Mediums „%1“ ist unbekannt");
        QTest::newRow("art unbekannt") << Medium({{cf_Typ, "DVD"}}) << art.arg("DVD");
        // Numbers are accepted from 1 to 10, so this row and the next lie directly beside the two
        // limits.
        QTest::newRow("art 11") << Medium({{cf_Typ, "11"}}) << art.arg("11");
        QTest::newRow("art 0") << Medium({{cf_Typ, "0"}}) << art.arg("0");
        // One character above the limit of 60. The other rows on length do the same with their own
        // limits: 50, 70, 100 and 5000.
        QTest::newRow("titel lang") << Medium({{cf_CDTitel, std::string(61, 't')}})
                                    << Text("Das Feld \"Titel\" nimmt höchstens 60 Zeichen auf.");
        QTest::newRow("interpret lang") << Medium({{cf_CDInterpret, std::string(61, 'i')}})
                                        << Text("Das Feld \"Interpret\" nimmt höchstens 60 Zeichen auf.");
        QTest::newRow("titel tab") << Medium({{cf_CDTitel, "a\tb"}})
                                   << Text("Das Feld \"Titel\" darf keine Steuerzeichen enthalten (Zeichen 9).");
        // Hexadecimal 81 is 129, in the second block of control characters above 127. The check
        // must cover that block too, not just the codes below 32.
        QTest::newRow("quelle C1") << Medium({{cf_Quelle, "a\x81"}})
                                   << Text("Das Feld \"Quelle\" darf keine Steuerzeichen enthalten (Zeichen 129).");
        QTest::newRow("platten 0") << Medium({{cf_CDZahl, "0"}}) << Text("Der Wert muß zwischen 1 und 99 liegen.");
        QTest::newRow("platten 100") << Medium({{cf_CDZahl, "100"}}) << Text("Der Wert muß zwischen 1 und 99 liegen.");
        QTest::newRow("platten text") << Medium({{cf_CDZahl, "zwei"}})
                                      << Text("Der Wert muß zwischen 1 und 99 liegen.");
        // One second above the highest value, 255:59.
        QTest::newRow("spieldauer hoch") << Medium({{cf_Spieldauer, "256:00"}}) << QString::fromStdString(ZeitMeldung1);
        QTest::newRow("spieldauer text") << Medium({{cf_Spieldauer, "lang"}}) << QString::fromStdString(ZeitMeldung1);
        // A part with a minus sign must not be accepted as a number and subtracted.
        QTest::newRow("spieldauer minus") << Medium({{cf_Spieldauer, "1:-1"}}) << QString::fromStdString(ZeitMeldung1);
        QTest::newRow("bandlaenge hoch") << Medium({{cf_Typ, "4"}, {cf_Bandlaenge, "300:00"}})
                                         << QString::fromStdString(BandMeldung);
        QTest::newRow("rauschen") << Medium({{cf_NoiseRed, "Dolby S"}})
                                  << Text("Das Rausch-Unterdrückungs-System „Dolby S“ ist unbekannt");
        QTest::newRow("gemischt") << Medium({{cf_Gemischt, "vielleicht"}})
                                  << Text("Der Wert „vielleicht“ für „Mehrere Interpreten“ ist unbekannt");
        QTest::newRow("kommentar lang") << Medium({{cf_Kommentar, std::string(5001, 'k')}})
                                        << Text("Das Feld \"Kommentar\" nimmt höchstens 5000 Zeichen auf.");
        QTest::newRow("kommentar steuer") << Medium({{cf_Kommentar, "a\x07"}})
                                          << Text("Das Feld \"Kommentar\" darf keine Steuerzeichen enthalten (Zeichen "
                                                  "7).");
        QTest::newRow("quelle lang") << Medium({{cf_Quelle, std::string(51, 'q')}})
                                     << Text("Das Feld \"Quelle\" nimmt höchstens 50 Zeichen auf.");
        // Notes of the reader that make the comment too long: nothing is cut.
        TRohCD voll = Medium({{cf_Kommentar, std::string(4990, 'k')}});
        // The note is joined to the comment before the length is checked: 4990 characters, CR LF
        // and the 24 of the note make 5016.
        voll.Anmerkungen.push_back("Discogs-Release: 1234567");
        QTest::newRow("kommentar mit anmerkung")
            << voll << Text("Das Feld \"Kommentar\" nimmt höchstens 5000 Zeichen auf.");
        // Sets a single detail on an otherwise valid medium. The text is copied into the medium,
        // so a temporary string may be passed.
        auto angabe = [](TAngabe A, const char *Wert) {
            TRohCD cd = Medium({});
            cd.Angabe[A] = Wert;
            return cd;
        };
        QTest::newRow("jahr") << angabe(ag_Jahr, "1850")
                              << Text("Das Jahr muß leer bleiben oder zwischen 1877 und 2100 liegen.");
        // The last digit is a check digit. For 400638133393 it comes to 1 (20 + 3 * 23 = 89, and 1
        // is needed to reach 90), so the ending 2 is refused.
        QTest::newRow("barcode") << angabe(ag_Barcode, "4006381333932")
                                 << QString::fromStdString(AnsiInUtf8(TBarcodeRegel().FehlerText()));
        QTest::newRow("zustand") << angabe(ag_ZustandHuelle, "gut")
                                 << QString::fromStdString(AnsiInUtf8(TZustandRegel("Zustand H\xFClle").FehlerText()));
        QTest::newRow("bewertung") << angabe(ag_Bewertung, "7")
                                   << Text("Die Bewertung „7“ ist unbekannt: erlaubt sind 0 (keine) bis 5.");
        QTest::newRow("label lang") << angabe(ag_Label, std::string(101, 'l').c_str())
                                    << Text("Das Feld \"Label\" nimmt höchstens 100 Zeichen auf.");
        QTest::newRow("genre steuer") << angabe(ag_Genre, "a\tb")
                                      << Text("Das Feld \"Genre\" darf keine Steuerzeichen enthalten (Zeichen 9).");

        QTest::newRow("liedtitel lang") << MitTitel(Medium({}), {Lied(std::string(71, 'l'), "3:00")})
                                        << Text("Titel 1: Das Feld \"Titel\" nimmt höchstens 70 Zeichen auf.");
        // The fault is in the second title on purpose: the reason has to name the title by its
        // place, counted from 1.
        TRohTitel interpret = Lied("a", "3:00");
        interpret.Feld[tf_LiedInterpret] = std::string(61, 'i');
        QTest::newRow("liedinterpret lang") << MitTitel(Medium({}), {Lied("x", "1:00"), interpret})
                                            << Text("Titel 2: Das Feld \"Interpret\" nimmt höchstens 60 Zeichen auf.");
        QTest::newRow("nummer 0") << MitTitel(Medium({}), {Lied("a", "3:00", "0")})
                                  << Text("Titel 1: Der Wert muß zwischen 1 und 999 liegen.");
        QTest::newRow("nummer 1000") << MitTitel(Medium({}), {Lied("a", "3:00", "1000")})
                                     << Text("Titel 1: Der Wert muß zwischen 1 und 999 liegen.");
        QTest::newRow("dauer hoch") << MitTitel(Medium({}), {Lied("a", "256:00")})
                                    << QString::fromStdString("Titel 1: " + ZeitMeldung1);
        // The first use of a number stands, and the title that repeats it is the one refused.
        QTest::newRow("nummer doppelt") << MitTitel(Medium({}), {Lied("a", "3:00", "2"), Lied("b", "3:00", "2")})
                                        << QString::fromStdString("Titel 2: " + AnsiInUtf8(NummerVergebenText(2)));
        // Without numbers each title takes the next: taken by one before it.
        QTest::newRow("nummer vorgeschlagen vergeben")
            << MitTitel(Medium({}), {Lied("a", "3:00", "2"), Lied("b", "3:00")})
            << QString::fromStdString("Titel 2: " + AnsiInUtf8(NummerVergebenText(2)));
        TRohTitel kommentar = Lied("a", "3:00");
        kommentar.Feld[tf_LiedKommentar] = std::string(5001, 'k');
        QTest::newRow("liedkommentar lang") << MitTitel(
            Medium({}), {kommentar}) << Text("Titel 1: Das Feld \"Kommentar\" nimmt höchstens 5000 Zeichen auf.");
        // The medium is valid in itself; a fault already noted by the reader must still refuse it,
        // with the reader's own words.
        TRohCD gelesen = Medium({});
        gelesen.Fehler = "vom Leser";
        QTest::newRow("grund des lesers") << gelesen << Text("vom Leser");
    }
    void Abgelehnt()
    {
        QFETCH(TRohCD, roh);
        QFETCH(QString, grund);
        const TGeprueft g = PruefeCD(roh);
        // A refusal yields no medium at all, not a corrected or partly filled one.
        QVERIFY(!g.CD);
        QVERIFY2(QString::fromStdString(g.Grund).startsWith(grund), g.Grund.c_str());
    }

    // What a file leaves out takes the add form's first values.
    void Vorgaben()
    {
        TRohCD roh;
        // The titles test three cases in turn: no number, a number but no length, and no number
        // after a gap.
        roh.Titel.push_back(Lied("Eins", "2:00"));
        roh.Titel.push_back(Lied("Zwei", "", "7"));
        roh.Titel.push_back(Lied("Drei", "1:00"));
        roh.Feld[cf_CDInterpret] = "Band";
        TGeprueft g = PruefeCD(roh);
        QVERIFY2(g.CD, g.Grund.c_str());
        // Without a kind the medium becomes a CD, the kind with the number 3. The title of the
        // medium is absent as well and does not lead to a refusal.
        QCOMPARE(g.CD->GetTyp(), 3);
        QCOMPARE(g.CD->GetCDZahl(), 1);
        QCOMPARE(g.CD->GetNoiseRed(), 0);
        QVERIFY(!g.CD->GetGemischt());
        const TLiedListe &t = g.CD->GetTitelliste();
        QCOMPARE(t.Count(), 3);
        // The next number after the titles before it, as the title dialog offers.
        QCOMPARE(t.At(0)->GetPosition(), 1);
        // The list is ordered by position, so index 1 is "Drei". It came third and got 3, the
        // count of the titles before it plus one, not 8 as the number after 7. This is also why a
        // 2 on the first title collides with the number proposed for the second in Abgelehnt_data.
        QCOMPARE(t.At(1)->GetPosition(), 3);
        QCOMPARE(t.At(2)->GetPosition(), 7);
        QCOMPARE(t.At(2)->GetDauer().InSekunden(), 0); // not known
        QCOMPARE(t.At(0)->GetLiedInterpret(), "Band");
        // 120 + 0 + 60 seconds; the title of unknown length adds nothing.
        QCOMPARE(g.CD->GetSpieldauer().InSekunden(), 180);

        // A mixed medium offers no performer for its titles.
        roh.Feld[cf_Gemischt] = "ja";
        // The same raw medium is checked again with just the mixed flag added, so the flag alone
        // explains the difference.
        g = PruefeCD(roh);
        QVERIFY(g.CD);
        QCOMPARE(g.CD->GetTitelliste().At(0)->GetLiedInterpret(), "");
    }

    void Zeiten_data()
    {
        // The expected values are seconds: first the playing time, then the tape length.
        QTest::addColumn<TRohCD>("roh");
        QTest::addColumn<int>("spiel");
        QTest::addColumn<int>("band");
        // Empty, 0:00 and an absent field all mean that the time is unknown and are stored as 0,
        // although 0:01 is the lowest time named in the message for bad input.
        QTest::newRow("nicht bekannt") << Medium({{cf_Spieldauer, ""}}) << 0 << 0;
        QTest::newRow("0:00") << Medium({{cf_Spieldauer, "0:00"}}) << 0 << 0;
        // The lambda is called on the spot; it is needed to take back the 40:00 that Medium
        // presets.
        QTest::newRow("ohne feld") << [] {
            TRohCD cd = Medium({});
            cd.Feld[cf_Spieldauer].reset();
            return cd;
        }() << 0 << 0;
        // Three parts are hours, minutes and seconds: 3600 + 120 + 3 = 3723. The tape length
        // follows the playing time when none is given.
        QTest::newRow("stunden") << Medium({{cf_Spieldauer, "1:02:03"}}) << 3723 << 3723;
        // A tape shorter than the music is raised to the playing time, here from 0 to 45 * 60 + 10
        // = 2710. The next row shows the same for a cassette.
        QTest::newRow("cd band kleiner") << Medium({{cf_Spieldauer, "45:10"}, {cf_Bandlaenge, "0:00"}}) << 2710 << 2710;
        QTest::newRow("kassette band kleiner")
            << Medium({{cf_Typ, "4"}, {cf_Spieldauer, "75:00"}, {cf_Bandlaenge, "60:00"}}) << 4500 << 4500;
        // With titles their sum counts, whatever the file says.
        QTest::newRow("cd titel") << MitTitel(
            Medium({{cf_Spieldauer, "99:00"}, {cf_Bandlaenge, "99:00"}}), {Lied("a", "3:30"), Lied("b", "4:00")})
                                  << 450 << 450;
        // A cassette keeps a tape longer than its titles: 90:00 is 5400 against a sum of 450. The
        // CD in the row before lost its 99:00, since its tape length equals the playing time.
        QTest::newRow("kassette titel") << MitTitel(
            Medium({{cf_Typ, "MC"}, {cf_Spieldauer, "7:30"}, {cf_Bandlaenge, "90:00"}}),
            {Lied("a", "3:30"), Lied("b", "4:00")})
                                        << 450 << 5400;
        // Beyond the dialog's 255:59 only as the titles' sum.
        TRohCD lang = Medium({{cf_Typ, "4"}, {cf_Spieldauer, "300:00"}, {cf_Bandlaenge, "300:00"}});
        // Twenty titles of 15:00 make 300 minutes or 18000 seconds, above the 15359 of 255:59. The
        // tape of 300:00 passes because it does not exceed that sum.
        for (int i = 0; i < 20; ++i)
            lang.Titel.push_back(Lied("t", "15:00"));
        QTest::newRow("summe ueber 255") << lang << 18000 << 18000;
    }
    void Zeiten()
    {
        QFETCH(TRohCD, roh);
        QFETCH(int, spiel);
        QFETCH(int, band);
        const TGeprueft g = PruefeCD(roh);
        QVERIFY2(g.CD, g.Grund.c_str());
        QCOMPARE(g.CD->GetSpieldauer().InSekunden(), spiel);
        QCOMPARE(g.CD->GetBandlaenge().InSekunden(), band);
    }

    // A tape longer than its titles is the file's own value: the dialog's bounds hold.
    void BandUeberTitelnBegrenzt()
    {
        // The tape exceeds both the titles' 250:00 and the limit of 255:59, so the value of the
        // file would count, and it is refused.
        TRohCD roh = Medium({{cf_Typ, "4"}, {cf_Bandlaenge, "260:00"}});
        roh.Titel.push_back(Lied("t", "250:00"));
        const TGeprueft g = PruefeCD(roh);
        QVERIFY(!g.CD);
        QCOMPARE(g.Grund, BandMeldung);
    }

    void Arten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("art");
        // Numbers, the names from the dialogs with their additions, and common short forms. Blanks
        // around the value and the case of letters do not matter. "Single" and "Maxi" alone mean
        // vinyl (8 and 9); it takes the added "CD" to reach 1 and 2.
        const struct
        {
            const char *Text;
            int Art;
        } faelle[] = {{"1", 1}, {"10", 10}, {" 3 ", 3}, {"Single CD", 1}, {"maxi cd", 2}, {"CD (&normal)", 3},
            {"Compact Cassette", 4}, {"MC", 4}, {"Kassette", 4}, {"MiniDisc", 5}, {"Mini Disc", 5},
            {"DAT (Digital Audio Tape)", 6}, {"DCC", 7}, {"Single (Platte aus Vinyl)", 8}, {"7\"", 8}, {"12\"", 9},
            {"Maxi", 9}, {"LP (Langspielplatte, Joooh!)", 10}, {"Vinyl", 10}};
        for (const auto &f : faelle)
            QTest::newRow(f.Text) << QString::fromUtf8(f.Text) << f.Art;
    }
    void Arten()
    {
        QFETCH(QString, text);
        QFETCH(int, art);
        // The kind is the one thing that changes between rows; a wrong result cannot come from
        // another field.
        const TGeprueft g = PruefeCD(Medium({{cf_Typ, text.toStdString()}}));
        QVERIFY2(g.CD, g.Grund.c_str());
        QCOMPARE(g.CD->GetTyp(), art);
    }

    // The reader's further notes follow the comment, each a line; an LF of a
    // spreadsheet's cell becomes CR LF, as an edit field gives it. The
    // details go to the medium's details.
    void KommentarUndAngaben()
    {
        TRohCD roh = Medium({{cf_Kommentar, "Zwei\nZeilen"}});
        // The blanks around the year have to be removed before it is read as a number.
        roh.Angabe[ag_Jahr] = " 1998 ";
        roh.Angabe[ag_Label] = "";
        roh.Angabe[ag_Bewertung] = "4";
        roh.Angabe[ag_ZustandMedium] = "VG+";
        // The valid form of the barcode refused in Abgelehnt_data, with 1 as the check digit.
        roh.Angabe[ag_Barcode] = "4006381333931";
        roh.Anmerkungen.push_back("Discogs-Release: 7");
        TGeprueft g = PruefeCD(roh);
        QVERIFY2(g.CD, g.Grund.c_str());
        // The note is set off by CR LF, the same line end that the single LF of the cell was
        // turned into.
        QCOMPARE(g.CD->GetKommentar(), "Zwei\r\nZeilen\r\nDiscogs-Release: 7");
        const TCDAngaben *a = g.CD->Angaben();
        QVERIFY(a);
        QCOMPARE(a->Jahr, 1998);
        QCOMPARE(a->Label, "");
        QCOMPARE(a->Bewertung, 4);
        QCOMPARE(a->ZustandMedium, "VG+");
        QCOMPARE(a->Barcode, "4006381333931");

        // No details at all: none are kept.
        g = PruefeCD(Medium({}));
        // The earlier result is replaced, so the check below concerns a fresh medium without any
        // detail.
        QVERIFY(g.CD);
        QVERIFY(!g.CD->Angaben());
    }

    // Formats with fields of their own: what a detail cannot hold goes to the comment.
    void AngabeOderAnmerkung()
    {
        // The calls need the leading colons, because the slot has the same name as the function
        // and would hide it. An empty value, as for the label, leaves neither a detail nor a note.
        TRohCD roh = Medium({});
        ::AngabeOderAnmerkung(roh, ag_Jahr, "1850");
        ::AngabeOderAnmerkung(roh, ag_ZustandHuelle, "Generic");
        ::AngabeOderAnmerkung(roh, ag_ZustandMedium, "NM");
        ::AngabeOderAnmerkung(roh, ag_Label, "");
        const TGeprueft g = PruefeCD(roh);
        QVERIFY2(g.CD, g.Grund.c_str());
        // The refused values appear with their labels in the order of the calls. The comment was
        // empty, so no blank line precedes them.
        QCOMPARE(
            QString::fromStdString(AnsiInUtf8(g.CD->GetKommentar())), Text("Jahr: 1850\r\nZustand Hülle: Generic"));
        QCOMPARE(g.CD->Angaben()->ZustandMedium, "NM");
        // 0 stands for no year; 1850 is outside 1877 to 2100 and survives in the comment alone.
        QCOMPARE(g.CD->Angaben()->Jahr, 0);
    }
};

// Needs no display, as the check works on data alone. The generated moc code is included after it
// because the class is declared in this source file.
QTEST_GUILESS_MAIN(TstImportPruefung)
#include "tst_importpruefung.moc"
