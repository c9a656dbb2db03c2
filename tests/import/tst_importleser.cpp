// Each format's reader over small hand-written files: the rows, the values
// the media get, and the messages for input that cannot be read.
#include <QtTest>

#include <fstream>
#include <string>

#include "import/discogsformat.h"
#include "import/importtexte.h"
#include "model/tstreamable.h"
#include "model/tzeitvalidator.h"
#include "model/zeichensatz.h"
#include "tests/import/importhilfe.h"
#include "tests/support/texte.h"

namespace {

// VARELTO_TESTDATEN has to be a string literal holding a folder, since it is wrapped in
// std::string before the slash and the name are appended. Tests treat these files as fixed input;
// content made up inside a test goes through Datei instead.
std::string Daten(const char *Name)
{
    return std::string(VARELTO_TESTDATEN) + "/" + Name;
}

// "neu: Titel // Interpret" per row, as varelto-cli prints them.
QStringList Zeilen(const TImportLauf &Lauf)
{
    // Keeps the order of the report, so comparisons against this list check the sequence of the
    // rows as well as their wording. Refused rows appear in it too, with their reason at the end.
    QStringList r;
    for (const TImportZeile &z : Lauf.Zeilen)
        r << QString::fromStdString(ImportZeilenText(z));
    return r;
}

// Titles are held in the ANSI character set, so the UTF-8 literal of the test is converted once
// before comparing. The result of the conversion is dereferenced unchecked: pass only titles that
// have an ANSI form. The first exact match wins, and nullptr means no such title. The pointer
// comes out of S and must not be used beyond the life of S.
const TCD *Finde(const TCDSammlung &S, const char *TitelUtf8)
{
    const std::string titel = *Utf8InAnsi(TitelUtf8);
    for (int i = 0; i < S.Count(); ++i)
        if (S.At(i)->GetCDTitel() == titel)
            return S.At(i);
    return nullptr;
}

// Brings stored ANSI text into a QString so that it can be compared with Text(...). Values of
// plain ASCII are the same bytes in both sets, which is why many checks below compare the stored
// string directly.
QString Ansi(const std::string &Text)
{
    return QString::fromStdString(AnsiInUtf8(Text));
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot named X_data first to fill the table
// for X. The column names and types given to addColumn must match the QFETCH lines of the partner
// slot, or the test fails at run time.
class TstImportLeser : public QObject
{
    Q_OBJECT
private:
    // Shared by the tests of this class and removed with its contents when the object is
    // destroyed.
    QTemporaryDir m_ordner;

    // Writes the bytes exactly as given and returns the path. A second call with the same name
    // replaces the earlier content, which the table tests rely on when each row writes the same
    // file. The name can matter: the CDDB messages quote it.
    std::string Datei(const char *Name, const std::string &Inhalt)
    {
        // QTemporaryDir::filePath only builds the path; the file comes into being with the stream
        // in the next statement.
        const std::string pfad = m_ordner.filePath(Name).toStdString();
        // Binary mode keeps LF, CR LF and zero bytes untouched on each platform, which the tests
        // of line ends and binary data need. The stream is a temporary, so it is flushed and
        // closed at the end of this statement, before a reader opens the path.
        std::ofstream(pfad, std::ios::binary) << Inhalt;
        return pfad;
    }

private slots:
    // Qt Test calls this slot once ahead of the other tests, so the registration is done before
    // the first collection is filled.
    void initTestCase() { RegisterTypes(); }

    // The expected rows show how lines become media. In titel.csv several lines with the same
    // album form one medium with titles, so two rows come out. When the option maps "Title" to the
    // medium's title, no title column is left, each line is its own medium and five rows come out.
    void Csv_data()
    {
        QTest::addColumn<QString>("datei");
        // Pairs of column and field separated by commas. The left side is a name from the heading
        // or a number counted from 1, so "3" means "Track" in titel.csv; a field of "-" leaves the
        // column out. Empty means that the reader assigns the columns by their names.
        QTest::addColumn<QString>("spalten");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("erkannt");
        QTest::newRow("eine cd je zeile")
            << "einfach.csv"
            << ""
            << QStringList{Text("neu: Hören und Sehen // Die Ärzte"), Text("neu: Blue // Joni Mitchell"),
                   Text("neu: Mixtape // Verschiedene")}
            << Text("Trennzeichen „;“, Zeichensatz UTF-8; Spalten: Art → Typ, Titel → CDTitel, Interpret → "
                    "CDInterpret, Anzahl der Platten → CDZahl, Spieldauer → Spieldauer, Quelle → Quelle, Kommentar → "
                    "Kommentar, Jahr → Jahr");
        // The same heading "Duration" is read as the length of a title here, but as the playing
        // time of the medium in the row with the option. What it becomes depends on whether a
        // title column exists.
        QTest::newRow("titelzeilen")
            << "titel.csv"
            << "" << QStringList{Text("neu: Trans Europa Express // Kraftwerk"), Text("neu: Tago Mago // Can")}
            << Text("Trennzeichen „,“, Zeichensatz UTF-8; Spalten: Artist → CDInterpret, Album → CDTitel, Track → "
                    "Position, Title → LiedTitel, Duration → Dauer");
        QTest::newRow("satzart") << "satzart.csv"
                                 << ""
                                 << QStringList{Text("neu: Urlaub 1987 // Verschiedene"),
                                        Text("neu: Doppelalbum // Die Gruppe")}
                                 << Text("Satzart → Satzart");
        // The option over the names: "Title" as the medium's title, the
        // album column left out, the numbers of the tracks a comment.
        QTest::newRow("spalten") << "titel.csv"
                                 << "Title=CDTitel,Album=-,3=Kommentar"
                                 << QStringList{Text("neu: Europa Endlos // Kraftwerk"),
                                        Text("neu: Spiegelsaal // Kraftwerk"),
                                        Text("neu: Schaufensterpuppen // Kraftwerk"), Text("neu: Paperhouse // Can"),
                                        Text("neu: Mushroom // Can")}
                                 << Text("Title → CDTitel, Duration → Spieldauer; nicht zugeordnet: „Album“");
    }
    void Csv()
    {
        QFETCH(QString, datei);
        QFETCH(QString, spalten);
        QFETCH(QStringList, zeilen);
        QFETCH(QString, erkannt);
        // Format supplies the options for one reader; a test then changes just the option it is
        // about.
        TImportOptionen o = Format(TImportFormat::Csv);
        o.Spalten = spalten.toStdString();
        TCDSammlung s;
        // The report is all that counts here. Tests that look into the collection afterwards pass
        // true as the fourth argument.
        const TImportLauf lauf = LiesImport(o, Daten(datei.toUtf8().constData()), s);
        // The reader's own message is printed on failure, which tells more than a bare false.
        QVERIFY2(lauf.Gelesen, lauf.Fehler.c_str());
        QCOMPARE(Zeilen(lauf), zeilen);
        // Compared by contains, because the table gives just the telling part of the text for some
        // rows.
        QVERIFY2(QString::fromStdString(lauf.Erkannt).contains(erkannt), lauf.Erkannt.c_str());
    }

    // Goes past the report and checks the values that reach the media, once for each of the three
    // layouts that Csv reads: one medium per line, one title per line, and lines marked by a
    // record type.
    void CsvWerte()
    {
        TCDSammlung s;
        QVERIFY(LiesImport(Format(TImportFormat::Csv), Daten("einfach.csv"), s, true).Gelesen);
        const TCD *cd = Finde(s, "Hören und Sehen");
        QVERIFY(cd);
        // The kinds are numbered 1 to 10: Single CD, Maxi CD, CD, Compact Cassette, Mini Disc,
        // DAT, DCC, Single, Maxi, LP. So 3 is a CD here, 10 an LP and 4 a cassette below.
        QCOMPARE(cd->GetTyp(), 3);
        QCOMPARE(cd->GetSpieldauer().InSekunden(), 45 * 60 + 10);
        QCOMPARE(cd->GetQuelle(), "Flohmarkt");
        // A line break inside a cell is kept as CR LF in the comment.
        QCOMPARE(cd->GetKommentar(), "Zwei\r\nZeilen");
        QCOMPARE(cd->Angaben()->Jahr, 1998);
        cd = Finde(s, "Blue");
        QCOMPARE(cd->GetTyp(), 10);
        QCOMPARE(cd->GetSpieldauer().InSekunden(), 35 * 60 + 41); // 0:35:41
        cd = Finde(s, "Mixtape");
        QCOMPARE(cd->GetTyp(), 4);
        QCOMPARE(Ansi(cd->GetKommentar()), Text("Mit \"Anführung\""));

        TCDSammlung t;
        QVERIFY(LiesImport(Format(TImportFormat::Csv), Daten("titel.csv"), t, true).Gelesen);
        cd = Finde(t, "Trans Europa Express");
        QVERIFY(cd);
        QCOMPARE(cd->GetTitelliste().Count(), 3);
        // The list counts from 0 while positions count from 1, so index 1 holds the title with
        // position 2.
        const TLied *l = cd->GetTitelliste().At(1);
        QCOMPARE(l->GetLiedTitel(), "Spiegelsaal");
        QCOMPARE(l->GetLiedInterpret(), "Kraftwerk");
        QCOMPARE(l->GetPosition(), 2);
        QCOMPARE(l->GetDauer().InSekunden(), 7 * 60 + 56);
        // The playing time of the medium is the sum of its titles: 9:40, 7:56 and 6:17 give 1433
        // seconds, or 23:53.
        QCOMPARE(cd->GetSpieldauer().InSekunden(), 580 + 476 + 377);

        TCDSammlung u;
        QVERIFY(LiesImport(Format(TImportFormat::Csv), Daten("satzart.csv"), u, true).Gelesen);
        cd = Finde(u, "Urlaub 1987");
        QCOMPARE(cd->GetTyp(), 4);
        QCOMPARE(cd->GetNoiseRed(), 2);
        QVERIFY(cd->GetGemischt());
        // 5400 seconds are a tape of 90 minutes; the tape length is a value of its own beside the
        // playing time.
        QCOMPARE(cd->GetBandlaenge().InSekunden(), 5400);
        QCOMPARE(cd->GetKommentar(), "Aufgenommen\r\nim Sommer");
        QCOMPARE(cd->GetTitelliste().Count(), 2);
        // The comma belongs to the title and the quotation marks to the comment below; neither may
        // be taken for a separator or the end of a field.
        QCOMPARE(cd->GetTitelliste().At(1)->GetLiedTitel(), "Zweites, mit Komma");
        QCOMPARE(cd->GetTitelliste().At(1)->GetLiedKommentar(), "sagt \"hallo\"");
        QCOMPARE(Ansi(cd->GetTitelliste().At(0)->GetLiedInterpret()), Text("Sänger Eins"));
        QCOMPARE(Finde(u, "Doppelalbum")->GetCDZahl(), 2);
    }

    // The character set as the file's bytes show it, and as chosen.
    void CsvZeichensatz_data()
    {
        // Raw bytes rather than QString, because the encoding itself is under test. The rows also
        // vary the separator (comma, semicolon, tab), so recognising one must not upset the other.
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("wahl");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("erkannt");
        QTest::newRow("utf-8 ohne bom") << QByteArray("Titel,Interpret\nM\xC3\xBCll,B\n") << "auto" << Text("Müll")
                                        << "UTF-8";
        // The three bytes EF BB BF are the UTF-8 byte order mark. If they stayed on the first
        // heading it would no longer read "Titel", and the column would not be found.
        QTest::newRow("utf-8 mit bom") << QByteArray("\xEF\xBB\xBFTitel,Interpret\nM\xC3\xBCll,B\n") << "auto"
                                       << Text("Müll") << "UTF-8";
        // F6, E4 and DF are ö, ä and ß in Windows-1252. Standing alone between ASCII letters they
        // are not valid UTF-8.
        QTest::newRow("windows-1252") << QByteArray("Titel;Interpret\nSch\xF6n \xE4rgerlich;\xDF\n") << "auto"
                                      << Text("Schön ärgerlich") << "Windows-1252";
        // The same words as in the row before, but with the CP850 bytes 94, 84 and E1. In
        // Windows-1252 the first two would be quotation marks in the middle of words.
        QTest::newRow("cp850") << QByteArray("Titel\tInterpret\nSch\x94n \x84rgerlich\t\xE1\n") << "auto"
                               << Text("Schön ärgerlich") << "CP850";
        // With the character set named by the user, the report has to name that one.
        QTest::newRow("gewaehlt") << QByteArray("Titel,Interpret\nSch\x94n,B\n") << "cp850" << Text("Schön") << "CP850";
    }
    void CsvZeichensatz()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, wahl);
        QFETCH(QString, titel);
        QFETCH(QString, erkannt);
        TImportOptionen o = Format(TImportFormat::Csv);
        // "auto" is looked up as a name like the others. The result is dereferenced unchecked, so
        // the table may hold only names that the lookup knows.
        o.Zeichensatz = *ZeichensatzAusName(wahl.toStdString());
        TCDSammlung s;
        const TImportLauf lauf = LiesImport(o, Datei("z.csv", inhalt.toStdString()), s);
        QVERIFY2(lauf.Gelesen, lauf.Fehler.c_str());
        QCOMPARE(lauf.Zeilen.size(), 1u);
        // The report holds the title in ANSI as well, whichever set the file used; that is why one
        // expected text serves for different bytes.
        QCOMPARE(Ansi(lauf.Zeilen[0].Titel), titel);
        QVERIFY2(QString::fromStdString(lauf.Erkannt).contains("Zeichensatz " + erkannt), lauf.Erkannt.c_str());
    }

    // A row that holds what the collection cannot: refused with the reason,
    // the rest of the file read on.
    void CsvZeichenAbgelehnt()
    {
        TCDSammlung s;
        // E2 98 83 is the snowman U+2603, which Windows-1252 cannot hold.
        const TImportLauf lauf = LiesImport(
            Format(TImportFormat::Csv), Datei("u.csv", "Titel,Interpret\nSnow \xE2\x98\x83,B\nGut,B\n"), s);
        // A refused row does not make the run fail; Gelesen turns false when the file as a whole
        // cannot be used, as in CsvFehler.
        QVERIFY(lauf.Gelesen);
        QCOMPARE(Zeilen(lauf),
            (QStringList{
                Text("abgelehnt: Snow ? // B: Zeile 2: ") + QString::fromStdString(ZeichenFehlerText("\xE2\x98\x83")),
                Text("neu: Gut // B")}));
    }

    void CsvFehler_data()
    {
        // QByteArray, since some rows hold zero bytes. Those give their length explicitly; without
        // it the constructor would stop at the first zero.
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("spalten");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("leer") << QByteArray() << "" << Text("Die Datei ist leer");
        QTest::newRow("binaer") << QByteArray("Titel\n\x01\x00\x02", 9) << "" << Text("Binärdaten");
        // FF FE is the byte order mark of little-endian UTF-16. The zero bytes would fit the
        // message about binary data too, but the more exact one is expected.
        QTest::newRow("utf-16") << QByteArray("\xFF\xFET\0i\0", 6) << "" << Text("UTF-16");
        // The closing quotation mark never comes, so the field runs to the end of the file. The
        // message names the line on which the field began.
        QTest::newRow("offene anfuehrung")
            << QByteArray("Titel\n\"ohne Ende\n") << "" << Text("Zeile 2: Ein Feld in Anführungszeichen endet nicht.");
        // A line far beyond any medium's: the reader stops at its bound.
        QTest::newRow("lange zeile") << QByteArray("Titel\n") + QByteArray(3 << 20, 'x') << ""
                                     << Text("Zeile 2 ist länger als 1024 KiB");
        // The headings found are quoted in the message so that the user can assign them by option.
        QTest::newRow("keine spalte") << QByteArray("Foo,Bar\n1,2\n") << ""
                                      << Text("Keine Spalte der Kopfzeile ist bekannt („Foo“, „Bar“)");
        // The last three rows each break the column option in another place: no equals sign, a
        // column that the heading lacks, and a field that does not exist.
        QTest::newRow("spalten form") << QByteArray("Titel\nA\n") << "Titel" << Text("hat nicht die Form");
        QTest::newRow("spalten spalte") << QByteArray("Titel\nA\n") << "Name=CDTitel"
                                        << Text("Die Spalte „Name“ gibt es in der Kopfzeile nicht.");
        QTest::newRow("spalten feld") << QByteArray("Titel\nA\n") << "Titel=Farbe"
                                      << Text("Das Feld „Farbe“ gibt es nicht");
    }
    void CsvFehler()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, spalten);
        QFETCH(QString, fehler);
        TImportOptionen o = Format(TImportFormat::Csv);
        o.Spalten = spalten.toStdString();
        TCDSammlung s;
        // toStdString keeps the full length, zero bytes included, so the reader gets exactly the
        // bytes of the row.
        const TImportLauf lauf = LiesImport(o, Datei("f.csv", inhalt.toStdString()), s);
        QVERIFY(!lauf.Gelesen);
        QVERIFY2(QString::fromStdString(lauf.Fehler).contains(fehler), lauf.Fehler.c_str());
    }

    // Follows one Discogs export from the rows down to the values. What has a field of its own
    // goes there; the rest is expected as labelled lines in the comment.
    void Discogs()
    {
        TCDSammlung s;
        const TImportLauf lauf = LiesImport(Format(TImportFormat::Discogs), Daten("discogs.csv"), s, true);
        QVERIFY2(lauf.Gelesen, lauf.Fehler.c_str());
        QCOMPARE(Zeilen(lauf),
            (QStringList{Text("neu: Kalte Sterne // Nordlicht"), Text("neu: Wellen // Fjordkinder"),
                Text("neu: Sommerhits // Various"), Text("neu: Takt // Die Bande & Nordlicht"),
                Text("abgelehnt: Film // Zeitlupe: Zeile 6: Das Discogs-Format „DVD“ hat keine Art in der Sammlung "
                     "(CD, CDr, Cass, Minidisc, DAT, DCC, 7\", 12\", Maxi, LP, Vinyl)."),
                Text("neu: Doppel // Rauschen")}));
        const TCD *cd = Finde(s, "Kalte Sterne");
        QCOMPARE(cd->GetTyp(), 10);
        QCOMPARE(cd->GetCDZahl(), 2);
        QCOMPARE(cd->GetSpieldauer().InSekunden(), 0); // Discogs knows no playing time
        // The user's own note comes first, then the release number, the date added and the user's
        // shelf column, one line each.
        QCOMPARE(Ansi(cd->GetKommentar()),
            Text("Erstpressung\r\nDiscogs-Release: 1000001\r\nHinzugefügt: 2021-02-03 10:11:12\r\nRegal: B3"));
        const TCDAngaben *a = cd->Angaben();
        QVERIFY(a);
        QCOMPARE(a->Jahr, 1983);
        QCOMPARE(a->Label, "Hafenvinyl");
        QCOMPARE(a->Katalognummer, "HVR 001");
        QCOMPARE(a->Bewertung, 4);
        // The conditions are kept as their short grades.
        QCOMPARE(a->ZustandMedium, "NM");
        QCOMPARE(a->ZustandHuelle, "VG+");
        cd = Finde(s, "Wellen");
        QCOMPARE(cd->GetTyp(), 3);
        QVERIFY(!cd->GetKommentar().empty());
        cd = Finde(s, "Sommerhits");
        QCOMPARE(cd->GetTyp(), 4);
        QVERIFY(cd->GetGemischt());
        // The comment is stored in ANSI, so ü is the single byte FC in the search text. "Generic"
        // is no grade: it goes to the comment, and the sleeve's own field stays empty, as checked
        // below.
        QVERIFY(cd->GetKommentar().find("Zustand H\xFClle: Generic") != std::string::npos);
        QCOMPARE(cd->Angaben()->ZustandMedium, "G");
        QCOMPARE(cd->Angaben()->ZustandHuelle, "");
        QVERIFY(cd->GetKommentar().find("Discogs-Ordner: Tapes") != std::string::npos);
        // Kind 8 is the vinyl single.
        QCOMPARE(Finde(s, "Takt")->GetTyp(), 8);
        cd = Finde(s, "Doppel");
        QCOMPARE(cd->GetTyp(), 10);
        // A release with several formats is entered under one kind, here the LP; the other format
        // is noted in the comment instead of making a second medium.
        QVERIFY(cd->GetKommentar().find("Weitere Formate: 7\", Single") != std::string::npos);
    }

    void DiscogsFormate_data()
    {
        // The descriptions after the first word can change the kind: "CD" is 3, but "CD, Single"
        // is 1 and "CD, Maxi-Single" is 2. "Vinyl" by itself says little, so in "Vinyl, LP" and
        // "Vinyl, 12\", Maxi" the later parts decide.
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("platten");
        // A count in front is split off with or without spaces: "2xCD, Comp" gives kind 3 and 2
        // discs, "3 x CD" gives 3. Kind 0 means that the collection has no such kind; the number
        // of discs is still 1 then.
        const struct
        {
            const char *Format;
            int Art, Platten;
        } faelle[] = {{"CD", 3, 1}, {"CDr, Album", 3, 1}, {"2xCD, Comp", 3, 2}, {"CD, Single", 1, 1},
            {"CD, Maxi-Single", 2, 1}, {"Cass, Album", 4, 1}, {"Minidisc", 5, 1}, {"DAT", 6, 1}, {"DCC", 7, 1},
            {"7\", Single", 8, 1}, {"12\", 45 RPM", 9, 1}, {"Vinyl, 12\", Maxi", 9, 1}, {"LP, Album", 10, 1},
            {"2xLP, Album, RE", 10, 2}, {"Vinyl, LP", 10, 1}, {"3 x CD", 3, 3}, {"DVD", 0, 1}, {"File, MP3", 0, 1}};
        for (const auto &f : faelle)
            QTest::newRow(f.Format) << f.Format << f.Art << f.Platten;
    }
    void DiscogsFormate()
    {
        QFETCH(QString, format);
        QFETCH(int, art);
        QFETCH(int, platten);
        const TDiscogsFormat f = LeseDiscogsFormat(format.toStdString());
        // The cast makes both sides the same type, which QCOMPARE asks for.
        QCOMPARE(int(f.Art), art);
        QCOMPARE(f.Anzahl, platten);
    }

    void DiscogsKuenstler_data()
    {
        // Discogs marks namesakes with a number in parentheses and name variants with an asterisk.
        // Both are dropped at the end of a name.
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("interpret");
        QTest::newRow("nummer") << "Nordlicht (2)"
                                << "Nordlicht";
        QTest::newRow("stern") << "Fjordkinder*"
                               << "Fjordkinder";
        // Each name of a list is treated by itself, and the separators between the names stay as
        // they were.
        QTest::newRow("mehrere") << "Die Bande* & Nordlicht (12), Ufer (3)"
                                 << "Die Bande & Nordlicht, Ufer";
        // Nothing may go here: the asterisk is inside a word, the first parentheses hold no
        // number, and "(2)" is followed by another character.
        QTest::newRow("bleibt") << "Sh*t (Live) 99 (2)x"
                                << "Sh*t (Live) 99 (2)x";
    }
    void DiscogsKuenstler()
    {
        QFETCH(QString, artist);
        QFETCH(QString, interpret);
        // The leading colons are needed because this slot has the same name and would hide the
        // function under test.
        QCOMPARE(QString::fromStdString(::DiscogsKuenstler(artist.toStdString())), interpret);
    }

    void DiscogsFehler()
    {
        TCDSammlung s;
        // By the headings that Csv_data expects, titel.csv has Artist and Title but no Format. One
        // absent column is enough for the refusal, and the message lists the three required ones.
        const TImportLauf lauf = LiesImport(Format(TImportFormat::Discogs), Daten("titel.csv"), s);
        QVERIFY(!lauf.Gelesen);
        QCOMPARE(QString::fromStdString(lauf.Fehler),
            Text("Die Datei ist keine Sammlung aus Discogs: Es fehlen die Spalten Artist, Title und Format."));
    }

    // A folder: every file in it and its subfolders, by name; a file that is
    // no CDDB file is a refused row.
    void CddbOrdner()
    {
        TCDSammlung s;
        const TImportLauf lauf = LiesImport(Format(TImportFormat::Cddb), Daten("cddb"), s, true);
        QVERIFY2(lauf.Gelesen, lauf.Fehler.c_str());
        // A file that is no CDDB file has neither title nor performer to show, so both places are
        // empty and its name opens the reason.
        QCOMPARE(Zeilen(lauf),
            (QStringList{Text("neu: Sampler Eins // Various"),
                Text("abgelehnt:  // : liesmich.txt: Die Datei ist keine CDDB-Datei: Ihre erste "
                     "Zeile ist nicht „# xmcd“."),
                Text("neu: Erste Pressung // Die Testband")}));
        const TCD *cd = Finde(s, "Erste Pressung");
        QCOMPARE(cd->GetTyp(), 3);
        QVERIFY(!cd->GetGemischt());
        QCOMPARE(cd->GetKommentar(), "Aufgenommen im Keller.\r\nAbgemischt im Dachgeschoss.");
        QCOMPARE(cd->Angaben()->Jahr, 1994);
        QCOMPARE(cd->Angaben()->Genre, "Rock");
        const TLiedListe &t = cd->GetTitelliste();
        QCOMPARE(t.Count(), 3);
        // 75 frames a second: (18150 - 150) / 75, (33525 - 18150) / 75, 652 s less 33525 frames.
        QCOMPARE(t.At(0)->GetDauer().InSekunden(), 240);
        // The length of a title is the distance to the next start: 33525 - 18150 = 15375 frames,
        // which is 205 seconds.
        QCOMPARE(t.At(1)->GetDauer().InSekunden(), 205);
        // The last title has no next start and runs to the end of the disc: 652 * 75 = 48900, less
        // 33525 leaves 15375 frames, again 205 seconds.
        QCOMPARE(t.At(2)->GetDauer().InSekunden(), 205);
        // The title is spread over two lines of the file and has to be joined without a gap or a
        // lost space.
        QCOMPARE(t.At(1)->GetLiedTitel(), "Mitte mit einem sehr langen Titel, der auf zwei Zeilen verteilt ist");
        QCOMPARE(t.At(0)->GetLiedInterpret(), "Die Testband");
        QCOMPARE(t.At(2)->GetLiedKommentar(), "Zugabe");
        // 240 + 205 + 205 seconds. This is the sum of the titles, not the disc length of 652,
        // which includes the 150 frames (2 seconds) before the first title.
        QCOMPARE(cd->GetSpieldauer().InSekunden(), 650);

        cd = Finde(s, "Sampler Eins");
        QVERIFY(cd->GetGemischt());
        // On a mixed disc each title carries its own performer; on the disc above the titles took
        // the performer of the medium.
        QCOMPARE(cd->GetTitelliste().At(1)->GetLiedInterpret(), "Band B");
        QCOMPARE(cd->GetTitelliste().At(1)->GetLiedTitel(), "Lied B");
        // The last title again: it begins at frame 15150, or second 202, and the disc ends at 400,
        // which leaves 198 seconds.
        QCOMPARE(cd->GetTitelliste().At(1)->GetDauer().InSekunden(), 400 - 15150 / 75);
    }

    void CddbDatei_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("zeile");
        // Two starts and a disc length that fit together: title 1 lasts (7650 - 150) / 75 = 100
        // seconds, title 2 lasts 300 - 102 = 198. Rows that add only the title lines are therefore
        // accepted.
        const QByteArray kopf
            = "# xmcd\n#\n# Track frame offsets:\n#\t150\n#\t7650\n#\n# Disc length: 300 seconds\n#\n";
        // DTITLE holds the performer before the slash and the title after it; the report prints
        // them the other way round.
        QTest::newRow("eine datei") << kopf + "DTITLE=A / B\nTTITLE0=x\nTTITLE1=y\n"
                                    << "neu: B // A";
        // Without a slash the one text serves as title and performer. The row also ends its lines
        // with CR LF, which must not stick to the values.
        QTest::newRow("ohne trenner") << kopf + "DTITLE=Alles\r\nTTITLE0=x\r\nTTITLE1=y\r\n"
                                      << "neu: Alles // Alles";
        // The literal is split after DF because the following "e" is a hexadecimal digit and would
        // be read as part of the escape.
        QTest::newRow("iso-8859-1") << kopf
                + "DTITLE=S\xE4nger / Gr\xFC\xDF"
                  "e\nTTITLE0=x\nTTITLE1=y\n"
                                    << Text("neu: Grüße // Sänger");
        // The second start lies before the first, so title 1 would get a negative length. The
        // message names the title whose end is impossible.
        QTest::newRow("fallend") << QByteArray(
            "# xmcd\n# Track frame offsets:\n# 9000\n# 150\n# Disc length: 300\nDTITLE=A / B\n")
                                 << Text("abgelehnt: B // A: d: Die Spuranfänge der Datei steigen nicht an (Titel 1).");
        // The copy is needed because replace changes the array in place. Title 2 would last 99999
        // - 102 = 99897 seconds, far above 255:59. The expected reason is built from the
        // validator's own text, so the two cannot drift apart.
        QTest::newRow("zu lang") << QByteArray(kopf).replace("300 seconds", "99999 seconds") + "DTITLE=A / B\n"
                                 << "abgelehnt: B // A: d: Titel 2: "
                + QString::fromStdString(AnsiInUtf8(TZeitValidator("0:01", "255:59").FehlerText()));
        QTest::newRow("keine") << QByteArray("Artist,Title\n")
                               << Text("abgelehnt:  // : d: Die Datei ist keine "
                                       "CDDB-Datei: Ihre erste Zeile ist nicht „# "
                                       "xmcd“.");
    }
    void CddbDatei()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, zeile);
        TCDSammlung s;
        const TImportLauf lauf = LiesImport(Format(TImportFormat::Cddb), Datei("d", inhalt.toStdString()), s);
        // Even when the single file is refused the run counts as read, and the refusal is a row.
        // The CSV reader differs: there a file of the wrong sort fails the whole run.
        QVERIFY(lauf.Gelesen);
        QCOMPARE(Zeilen(lauf), QStringList{zeile});
    }

    void JsonFehler_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("fehler");
        // Valid up to its last comma and left open on purpose: each row adds the key under test
        // and the closing brace, so that nothing before it can cause the error.
        const QByteArray kopf
            = "{\"format\": \"varelto-sammlung\", \"version\": 1, \"sammlung\": {\"limit\": 1, "
              "\"delta\": 1, \"duplikate\": 0}, \"kriterien\": [{\"schluessel\": 1, \"richtung\": 1}, "
              "{\"schluessel\": 2, \"richtung\": 1}, {\"schluessel\": 4, \"richtung\": 2}, "
              "{\"schluessel\": 5, \"richtung\": 2}, {\"schluessel\": 7, \"richtung\": 1}, "
              "{\"schluessel\": 3, \"richtung\": 2}, {\"schluessel\": 6, \"richtung\": 2}], ";
        QTest::newRow("anderes format") << QByteArray("{\"format\": \"etwas\"}")
                                        << Text("Die Datei ist keine Sicherung einer Sammlung");
        // The opening part already holds version 1. The second key of the same name must be
        // examined too and lead to the refusal.
        QTest::newRow("version") << kopf + "\"version\": 2}" << Text("Die Sicherung hat die Version 2");
        QTest::newRow("unbekannt") << kopf + "\"farbe\": 1}"
                                   << Text("unbekannten Schlüssel „farbe“: Sie ist neuer als dieses Programm.");
        QTest::newRow("fehlt") << QByteArray("{\"format\": \"varelto-sammlung\", \"medien\": []}")
                               << Text("Der Sicherung fehlt einer der Schlüssel");
        // The text breaks off within an object, as after an incomplete copy.
        QTest::newRow("abgeschnitten") << kopf + "\"medien\": [{\"typ\": 3, " << Text("Die JSON-Datei ist beschädigt");
        QTest::newRow("bruch") << kopf + "\"medien\": [{\"typ\": 3.5}]}" << Text("Erwartet war eine ganze Zahl.");
        // One above the highest value. A number outside 0 to 255 fails the whole file, whereas a
        // kind of 0 fits the range and costs just its own row, as JsonAbgelehnt shows.
        QTest::newRow("bereich") << kopf + "\"medien\": [{\"typ\": 256}]}"
                                 << Text("Die Zahl 256 liegt nicht zwischen 0 "
                                         "und 255.");
        // Unknown keys are refused in nested objects as well, not just at the top level.
        QTest::newRow("details") << kopf + "\"medien\": [{\"details\": {\"jahr\": 1999, \"farbe\": 1}}]}"
                                 << Text("unbekannten Schlüssel „farbe“");
        QTest::newRow("binaer") << QByteArray("\x00\x01\x02", 3) << Text("Die JSON-Datei ist beschädigt (Zeile 1)");
        // The backup itself is complete here; the text after its closing brace is what fails.
        QTest::newRow("danach") << kopf + "\"medien\": []} x" << Text("Nach der Sicherung steht noch etwas.");
    }
    void JsonFehler()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, fehler);
        TCDSammlung s;
        const TImportLauf lauf = LiesImport(Format(TImportFormat::Json), Datei("f.json", inhalt.toStdString()), s);
        QVERIFY(!lauf.Gelesen);
        QVERIFY2(QString::fromStdString(lauf.Fehler).contains(fehler), lauf.Fehler.c_str());
    }

    // A medium of a backup that holds what the collection cannot, or what
    // the dialogs refuse: its row is refused, the rest read on.
    void JsonAbgelehnt()
    {
        // A complete medium with three places to fill: the kind, the title and whether it is
        // mixed. The kind and the mixed flag are JSON numbers and stand without quotation marks.
        const std::string medium = "{\"typ\": %1, \"cdZahl\": 1, \"cdTitel\": \"%2\", \"cdInterpret\": \"B\", "
                                   "\"bandlaenge\": 60, \"spieldauer\": 60, \"quelle\": \"\", \"noiseRed\": 0, "
                                   "\"gemischt\": %3, \"kommentar\": \"\", \"bilddatei\": \"\", \"titelliste\": "
                                   "{\"limit\": 4, \"delta\": 1, \"duplikate\": 0}, \"titel\": []}";
        // The call with three arguments fills the places in one pass, so a value containing a
        // percent sign would not be taken for another place.
        auto m = [&](const char *Typ, const char *Titel, const char *Gemischt) {
            return QString::fromStdString(medium).arg(Typ, Titel, Gemischt).toStdString();
        };
        // Good media stand first and last with three faulty ones between them, which proves that
        // reading goes on after a refusal. The doubled backslash puts the JSON escape for U+2603
        // into the file, so the file itself stays ASCII.
        const std::string datei
            = "{\"format\": \"varelto-sammlung\", \"version\": 1, \"sammlung\": {\"limit\": 4, "
              "\"delta\": 1, \"duplikate\": 0}, \"kriterien\": [{\"schluessel\": 1, \"richtung\": 1}, "
              "{\"schluessel\": 2, \"richtung\": 1}, {\"schluessel\": 4, \"richtung\": 2}, "
              "{\"schluessel\": 5, \"richtung\": 2}, {\"schluessel\": 7, \"richtung\": 1}, "
              "{\"schluessel\": 3, \"richtung\": 2}, {\"schluessel\": 6, \"richtung\": 2}], \"medien\": ["
            + m("3", "Gut", "0") + ", " + m("0", "Ohne Art", "0") + ", " + m("3", "Schneemann \\u2603", "0") + ", "
            + m("3", "Doppel", "2") + ", " + m("4", "Auch gut", "1") + "]}";
        TCDSammlung s;
        const TImportLauf lauf = LiesImport(Format(TImportFormat::Json), Datei("a.json", datei), s, true);
        QVERIFY2(lauf.Gelesen, lauf.Fehler.c_str());
        // "CD 2" to "CD 4" are places in the list of media, counted from 1 and including the
        // refused ones.
        QCOMPARE(Zeilen(lauf),
            (QStringList{Text("neu: Gut // B"),
                Text(
                    "abgelehnt: Ohne Art // B: CD 2: Die Art des Mediums „0“ ist unbekannt: erlaubt sind 1 bis 10 oder "
                    "ihre Namen (Single CD, Maxi CD, CD, Compact Cassette, Mini Disc, DAT, DCC, Single, Maxi, LP)."),
                Text("abgelehnt: Schneemann ? // B: CD 3: ")
                    + QString::fromStdString(ZeichenFehlerText("\xE2\x98\x83")),
                Text("abgelehnt: Doppel // B: CD 4: Der Wert „2“ für „Mehrere Interpreten“ ist unbekannt: erlaubt sind "
                     "gemischt oder nicht gemischt, ja oder nein."),
                Text("neu: Auch gut // B")}));
        // Just the two accepted media were stored.
        QCOMPARE(s.Count(), 2);
        QCOMPARE(s.Limit(), 4); // the backup's
    }

    // The wrong format chosen: a clear message, nothing read.
    void FalschesFormat_data()
    {
        // The format travels through the table as an int and is cast back in the test.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("csv als dbf") << int(TImportFormat::DBase) << "titel.csv"
                                     << Text("Die Datei ist keine dBase-III-Plus-Datei oder sie ist beschädigt.");
        QTest::newRow("fehlt") << int(TImportFormat::DBase) << "gibtsnicht.dbf"
                               << Text("Die Datei kann nicht gelesen werden: Die Datei gibt es nicht.");
        // A folder is valid input for the CDDB reader alone among these, so the message differs
        // from the one for a file that does not exist.
        QTest::newRow("ordner als csv") << int(TImportFormat::Csv) << "cddb"
                                        << Text("Die Datei kann nicht gelesen werden: Das ist ein Ordner, keine "
                                                "Datei.");
        QTest::newRow("cddb fehlt") << int(TImportFormat::Cddb) << "gibtsnicht"
                                    << Text("Die Datei oder den Ordner gibt es nicht.");
    }
    void FalschesFormat()
    {
        QFETCH(int, format);
        QFETCH(QString, datei);
        QFETCH(QString, fehler);
        TCDSammlung s;
        const TImportLauf lauf
            = LiesImport(Format(static_cast<TImportFormat>(format)), Daten(datei.toUtf8().constData()), s);
        QVERIFY(!lauf.Gelesen);
        // Compared in full, since the message goes to the user as it stands.
        QCOMPARE(QString::fromStdString(lauf.Fehler), fehler);
        QVERIFY(lauf.Zeilen.empty());
    }

    void BinaerAlsAscii()
    {
        TCDSammlung s;
        // The length is given because of the zero byte in the middle. The eight bytes are the four
        // characters of the first field with its comma, the three control bytes and the literal's
        // own closing zero.
        const TImportLauf lauf
            = LiesImport(Format(TImportFormat::Ascii), Datei("b.asc", std::string("\"3\",\0\x01\x02", 8)), s);
        QVERIFY(!lauf.Gelesen);
        QCOMPARE(QString::fromStdString(lauf.Fehler), Text("Die Datei enthält Binärdaten; sie ist keine Textdatei."));
    }
};

// Runs the class with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstImportLeser)
#include "tst_importleser.moc"
