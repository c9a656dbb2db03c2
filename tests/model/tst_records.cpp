/*
 * Builds media and their titles from constructor values, form data and hand-written bytes, and
 * checks the times, texts, searches and ownership that result. A title is handed over as a
 * unique_ptr by reference: it comes back null when the list has taken it and still filled when its
 * number was refused. Playing time, tape length and time left are worked out by the medium, so
 * most tests change its titles and then read the times as text.
 */
#include <QtTest>

#include <cstring>

#include "model/tcd.h"
#include "model/tcddaten.h"
#include "model/tinstream.h"
#include "model/tlieddaten.h"
#include "model/toutstream.h"
#include "model/zeit.h"

namespace {
// Type 4 has a tape length apart from its playing time, which starts at 0:00 here and so comes
// from the titles alone.
std::unique_ptr<TCD> Kassette(std::uint8_t bandMin)
{
    return std::make_unique<TCD>(4, 1, "Mix", "Diverse", bandMin, 0, 0, 0, "Radio", 1, true, "");
}

void Titel(TCD &cd, std::uint16_t position, std::uint8_t min, std::uint8_t sek)
{
    // A failed QCOMPARE returns from this helper only; the test that called it runs on.
    auto lied = std::make_unique<TLied>("T" + std::to_string(position), "I", min, sek, position, "");
    QCOMPARE(cd.AddLied(lied), TEinfuegen::Eingefuegt);
}

QByteArray Zeit(const TMinSek &z)
{
    return QByteArray::fromStdString(ZeitInString(z));
}
} // namespace

// The slots build their own media and share none, so one can be changed without regard to the
// others' data.
class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void titeltexteJederLaenge_data();
    void titeltexteJederLaenge();
    void zeitregeln_data();
    void zeitregeln();
    void titelBestimmenSpielzeit();
    void ersterTitelErsetztEingetrageneZeit();
    void belegteNummerBleibtBeimAufrufer();
    void leereUndLangeTexteAusDatei();
    void suchmuster_data();
    void suchmuster();
    void ersetzenMitTitelAlsMuster();
    void formularBautWieOk();
    void ersetzenBeiBelegterNummerVerliertNichts();
    void arbeitskopieGleichtDemOriginal();
    void doppelteNummerAusDateiBleibt();
    void uebernahmeOhneTitelBehaeltZeiten_data();
    void uebernahmeOhneTitelBehaeltZeiten();
};

void TestRecords::zeitregeln_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QByteArray>("band");
    QTest::addColumn<QByteArray>("spiel");
    QTest::addColumn<QByteArray>("bandDanach");
    QTest::addColumn<QByteArray>("spielDanach");
    QTest::addColumn<QByteArray>("rest");
    // For type 3 both times become the longer of the two, so no time is left in either of these
    // rows.
    QTest::newRow("CD takes the longer") << 3 << QByteArray("0:00") << QByteArray("45:10") << QByteArray("45:10")
                                         << QByteArray("45:10") << QByteArray("0:00");
    QTest::newRow("CD tape length wins") << 3 << QByteArray("50:00") << QByteArray("45:10") << QByteArray("50:00")
                                         << QByteArray("50:00") << QByteArray("0:00");
    // For type 4 the tape grows to the playing time when that is longer, here from 60:00 to 75:00,
    // but a longer tape stays. The time left is the difference and so never falls below 0:00.
    QTest::newRow("cassette overfull") << 4 << QByteArray("60:00") << QByteArray("75:00") << QByteArray("75:00")
                                       << QByteArray("75:00") << QByteArray("0:00");
    // 90:00 less 61:05 leaves 28:55.
    QTest::newRow("cassette with time left") << 4 << QByteArray("90:00") << QByteArray("61:05") << QByteArray("90:00")
                                             << QByteArray("61:05") << QByteArray("28:55");
    QTest::newRow("cassette no tape length") << 4 << QByteArray("0:00") << QByteArray("30:00") << QByteArray("30:00")
                                             << QByteArray("30:00") << QByteArray("0:00");
}

void TestRecords::zeitregeln()
{
    QFETCH(int, typ);
    QFETCH(QByteArray, band);
    QFETCH(QByteArray, spiel);
    const TZeitWert b = StringInZeit(band.toStdString());
    const TZeitWert s = StringInZeit(spiel.toStdString());
    const TCD cd(static_cast<std::uint8_t>(typ), 1, "T", "I", b.Min8(), b.Sek8(), s.Min8(), s.Sek8(), "", 0, false, "");
    // QTEST compares with the named column of the current row, so the three expected times need no
    // QFETCH.
    QTEST(Zeit(cd.GetBandlaenge()), "bandDanach");
    QTEST(Zeit(cd.GetSpieldauer()), "spielDanach");
    QTEST(Zeit(cd.GetRestzeit()), "rest");
}

void TestRecords::titelBestimmenSpielzeit()
{
    auto cd = Kassette(90);
    Titel(*cd, 1, 3, 30);
    Titel(*cd, 2, 4, 0);
    QCOMPARE(Zeit(cd->GetSpieldauer()), QByteArray("7:30"));
    // 3:30 and 4:00 make 7:30, and 90:00 less 7:30 is 82:30.
    QCOMPARE(Zeit(cd->GetRestzeit()), QByteArray("82:30"));
    while (cd->GetTitelliste().Count() > 0) {
        // DeleteLied takes the pointer by reference and sets it to null, so the first title is
        // fetched anew in each round.
        TLied *erster = cd->GetTitelliste().At(0);
        cd->DeleteLied(erster);
        QVERIFY(!erster);
    }
    QCOMPARE(Zeit(cd->GetSpieldauer()), QByteArray("0:00"));
    // The tape keeps its own length when the titles go; only the playing time falls back.
    QCOMPARE(Zeit(cd->GetBandlaenge()), QByteArray("90:00"));
}

void TestRecords::ersterTitelErsetztEingetrageneZeit()
{
    // The 50:00 typed in counts only while there are no titles. The first one replaces it, giving
    // 2:15 and not 52:15, and for type 3 the tape length follows.
    TCD cd(3, 1, "Live", "Band", 0, 0, 50, 0, "", 0, false, "");
    Titel(cd, 1, 2, 15);
    QCOMPARE(Zeit(cd.GetSpieldauer()), QByteArray("2:15"));
    QCOMPARE(Zeit(cd.GetBandlaenge()), QByteArray("2:15"));
}

void TestRecords::belegteNummerBleibtBeimAufrufer()
{
    auto cd = Kassette(90);
    Titel(*cd, 1, 3, 0);
    // Title and duration differ from the first one; the shared number 1 alone makes the clash. The
    // playing time stays 3:00 and does not become 12:00.
    auto doppelt = std::make_unique<TLied>("Andere", "I", 9, 0, 1, "");
    QCOMPARE(cd->AddLied(doppelt), TEinfuegen::Vorhanden);
    QVERIFY(doppelt);
    QCOMPARE(cd->GetTitelliste().Count(), 1);
    QCOMPARE(Zeit(cd->GetSpieldauer()), QByteArray("3:00"));
}

void TestRecords::leereUndLangeTexteAusDatei()
{
    // A medium whose title has 300 characters (only a foreign file holds one)
    // and whose other texts are empty.
    TOutStream s;
    // Type and number of media take one byte each; a text is a 16-bit length followed by its
    // bytes.
    s.WriteU8(3);
    s.WriteU8(1);
    s.WriteU16(300);
    s.WriteBytes(std::string(300, 'x'));
    s.WriteU16(0); // CDInterpret
    s.WriteI16(0); // title list: Count, Limit, Delta, Duplicates
    s.WriteI16(4);
    s.WriteI16(1);
    s.WriteU8(0);
    // Tape length and playing time, both in seconds. They are equal, as the rule for type 3
    // demands, so the medium can be written back unchanged.
    s.WriteU16(60);
    s.WriteU16(60);
    // Source, then noise reduction and the mixed flag as single bytes, then comment and picture
    // file. An empty text is just its length of 0.
    s.WriteU16(0);
    s.WriteU8(0);
    s.WriteU8(0);
    s.WriteU16(0);
    s.WriteU16(0);
    TInStream in(s.Daten().data(), s.Daten().size());
    const TCD cd(in);
    QVERIFY(!in.Fehler());
    // The getter gives at most 255 characters, while Store below still writes the 300 that were
    // read.
    QCOMPARE(cd.GetCDTitel(), std::string(255, 'x'));
    QCOMPARE(cd.GetCDInterpret(), std::string());
    QCOMPARE(cd.GetBilddatei(), std::string());
    TOutStream zurueck;
    cd.Store(zurueck);
    QCOMPARE(zurueck.Daten(), s.Daten()); // the whole text is kept
}

void TestRecords::suchmuster_data()
{
    QTest::addColumn<QByteArray>("titel");
    QTest::addColumn<QByteArray>("interpret");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("dauer");
    QTest::addColumn<int>("gefunden"); // Position of the hit, 0 for none
    // With "*" in both texts and position 0 a duration of 0 finds none of the three titles, which
    // all last longer. Once a title, performer or position is given, as in the next rows, a
    // duration of 0 rules nothing out.
    QTest::newRow("all any finds no timed title") << QByteArray("*") << QByteArray("*") << 0 << 0 << 0;
    // Titles 2 and 3 both fit, and the first in the list is returned; the same holds for the
    // duration of 250 seconds.
    QTest::newRow("performer") << QByteArray("*") << QByteArray("Nena") << 0 << 0 << 2;
    QTest::newRow("title") << QByteArray("Intro") << QByteArray("*") << 0 << 0 << 1;
    QTest::newRow("position") << QByteArray("*") << QByteArray("*") << 3 << 0 << 3;
    QTest::newRow("duration 4:10") << QByteArray("*") << QByteArray("*") << 0 << 250 << 2;
    // Case counts in a search, unlike in sorting.
    QTest::newRow("other capitals") << QByteArray("*") << QByteArray("NENA") << 0 << 0 << 0;
    QTest::newRow("star is the whole field") << QByteArray("In*") << QByteArray("*") << 0 << 0 << 0;
}

void TestRecords::suchmuster()
{
    QFETCH(QByteArray, titel);
    QFETCH(QByteArray, interpret);
    QFETCH(int, position);
    QFETCH(int, dauer);
    QFETCH(int, gefunden);
    TCD cd(3, 1, "Best of", "Diverse", 0, 0, 0, 0, "", 0, true, "");
    for (auto [pos, name, wer, sek] :
        {std::tuple{1, "Intro", "Band", 125}, {2, "Irgendwie", "Nena", 250}, {3, "Zugabe", "Nena", 250}}) {
        // sek is the whole duration in seconds, so 125 becomes 2:05 and 250 becomes 4:10.
        auto lied = std::make_unique<TLied>(name, wer, sek / 60, sek % 60, pos, "");
        cd.AddLied(lied);
    }
    const TLied muster(
        titel.toStdString(), interpret.toStdString(), dauer / 60, dauer % 60, static_cast<std::uint16_t>(position), "");
    TLied *treffer = nullptr;
    QCOMPARE(cd.FindLied(muster, treffer), gefunden != 0);
    // A null pointer, the result of a failed search, counts as 0 to match the column.
    QCOMPARE(treffer ? int(treffer->GetPosition()) : 0, gefunden);
}

void TestRecords::ersetzenMitTitelAlsMuster()
{
    auto cd = Kassette(90);
    Titel(*cd, 1, 3, 0);
    Titel(*cd, 2, 4, 0);
    // The pattern is the listed title itself, not a copy, so ReplaceLied has to cope with a
    // pattern that is the very title it replaces. The reference is not read after the call.
    const TLied &unterBearbeitung = *cd->GetTitelliste().At(1);
    auto neu = std::make_unique<TLied>("Neu", "I", 5, 0, 9, "");
    QCOMPARE(cd->ReplaceLied(unterBearbeitung, neu), TEinfuegen::Eingefuegt);
    QVERIFY(!neu);
    QCOMPARE(cd->GetTitelliste().Count(), 2);
    // Number 9 still sorts behind number 1, so the new title takes index 1. The time is 3:00 +
    // 5:00.
    QCOMPARE(int(cd->GetTitelliste().At(1)->GetPosition()), 9);
    QCOMPARE(Zeit(cd->GetSpieldauer()), QByteArray("8:00"));
}

void TestRecords::formularBautWieOk()
{
    TCDDaten d;
    d.Art = 4;
    d.CDTitel = "Mix";
    d.CDInterpret = "Ich";
    d.Spieldauer = "30:00";
    // An empty result means that the form has no fault; a fault comes back as the text of its
    // message.
    QCOMPARE(TCDPruefungen().Pruefe(d), std::nullopt);
    auto cd = d.BaueCD();
    // The tape length was left out of the form, so it rises to the playing time and nothing is
    // left over.
    QCOMPARE(Zeit(cd->GetBandlaenge()), QByteArray("30:00"));
    QCOMPARE(Zeit(cd->GetRestzeit()), QByteArray("0:00"));
    // Untouched form: playing time 0:00 is below its lower bound.
    QVERIFY(TCDPruefungen().Pruefe(TCDDaten()).value().find("0:01 und 255:59") != std::string::npos);

    cd->SetBilddatei("bild.bmp");
    // A medium without titles offers number 1, and the performer is taken over from the medium.
    const TLiedDaten neu = TLiedDaten::FuerNeuenTitel(*cd);
    QCOMPARE(neu.Nummer, std::string("1"));
    QCOMPARE(neu.LiedInterpret, std::string("Ich"));
    const TCDDaten zurueck = TCDDaten::AusCD(*cd);
    // The form shows the length the medium worked out, not the entry it was built from.
    QCOMPARE(zurueck.Bandlaenge, std::string("30:00"));
    QCOMPARE(zurueck.Bilddatei, std::string("bild.bmp"));
}

void TestRecords::ersetzenBeiBelegterNummerVerliertNichts()
{
    auto cd = Kassette(90);
    Titel(*cd, 1, 3, 0);
    Titel(*cd, 2, 4, 0);
    TLied *zweiter = cd->GetTitelliste().At(1);
    // The title passed in is left out of the check: number 1 belongs to the other title, number 2
    // to this one itself.
    QVERIFY(cd->NummerVergeben(1, zweiter));
    QVERIFY(!cd->NummerVergeben(2, zweiter));
    auto neu = std::make_unique<TLied>("Neu", "I", 5, 0, 1, "");
    QCOMPARE(cd->ErsetzeLied(zweiter, neu), TEinfuegen::Vorhanden);
    QVERIFY(neu);
    QCOMPARE(cd->GetTitelliste().Count(), 2);
    // Same pointer as before: a refused replacement leaves the old title object in place, and neu
    // stays with the caller.
    QCOMPARE(cd->GetTitelliste().At(1), zweiter);
    QCOMPARE(Zeit(cd->GetSpieldauer()), QByteArray("7:00"));
    // Its own number again is no clash.
    neu = std::make_unique<TLied>("Neu", "I", 5, 0, 2, "");
    QCOMPARE(cd->ErsetzeLied(zweiter, neu), TEinfuegen::Eingefuegt);
    // The title is fetched from the list again, since zweiter named the one that was replaced.
    QCOMPARE(cd->GetTitelliste().At(1)->GetLiedTitel(), std::string("Neu"));
    QCOMPARE(Zeit(cd->GetSpieldauer()), QByteArray("8:00"));
}

void TestRecords::arbeitskopieGleichtDemOriginal()
{
    // Both comments, 6000 characters here and 5001 in the title below, go beyond the 5000 the
    // working copy holds.
    auto cd = std::make_unique<TCD>(4, 2, "Mix", "Diverse", 90, 0, 0, 0, "Radio", 1, true, std::string(6000, 'k'));
    cd->SetBilddatei("bild.bmp");
    auto lied = std::make_unique<TLied>("Lang", "I", 3, 0, 1, std::string(5001, 'x'));
    cd->AddLied(lied);
    Titel(*cd, 7, 4, 10);
    const auto kopie = cd->Arbeitskopie();
    QVERIFY(kopie->GleicheAngaben(*cd));
    QCOMPARE(kopie->GetKommentar().size(), std::size_t(5000));
    QCOMPARE(kopie->GetBilddatei(), std::string("bild.bmp"));
    QCOMPARE(kopie->GetTitelliste().Count(), 2);
    QCOMPARE(kopie->GetTitelliste().At(0)->GetLiedKommentar().size(), std::size_t(5000));
    QCOMPARE(int(kopie->GetTitelliste().At(1)->GetPosition()), 7);
    QCOMPARE(Zeit(kopie->GetTitelliste().At(1)->GetDauer()), QByteArray("4:10"));
    // The copy has title objects of its own, so editing them leaves the original alone.
    QVERIFY(kopie->GetTitelliste().At(0) != cd->GetTitelliste().At(0));
}

void TestRecords::doppelteNummerAusDateiBleibt()
{
    // Only a foreign file holds two titles at one Position; copies keep both.
    TOutStream s;
    s.WriteU8(4);
    s.WriteU8(1);
    s.WriteU16(0);
    s.WriteU16(0);
    // The list head: count 2, limit 4, growth 1. The titles follow, then the duplicates flag.
    s.WriteI16(2);
    s.WriteI16(4);
    s.WriteI16(1);
    for (const char *name : {"Eins", "Auch eins"}) {
        const TLied lied(name, "I", 2, 0, 1, "");
        s.Put(lied);
    }
    s.WriteU8(0);
    // Tape length and playing time in seconds, 5400 and 240; the latter is the sum of the two
    // titles of 2:00.
    s.WriteU16(90 * 60);
    s.WriteU16(4 * 60);
    // Eight zero bytes cover five fields: three empty texts with 2 bytes of length each and two
    // single bytes.
    for (int i = 0; i < 8; ++i) // Quelle, NoiseRed, Gemischt, Kommentar, Bilddatei
        s.WriteU8(0);
    // Comes before the stream is read, because this one holds titles written as objects with Put.
    // The stream with an empty title list above is read without it.
    RegisterTypes();
    TInStream in(s.Daten().data(), s.Daten().size());
    TCD alt(in);
    QVERIFY(!in.Fehler());
    const auto kopie = alt.Arbeitskopie();
    QCOMPARE(kopie->GetTitelliste().Count(), 2);
    QCOMPARE(Zeit(kopie->GetSpieldauer()), QByteArray("4:00"));
    TCD neu(4, 1, "Neu", "I", 90, 0, 0, 1, "", 0, false, "");
    neu.UebernimmTitel(alt);
    QCOMPARE(neu.GetTitelliste().Count(), 2);
    // The titles were moved, not copied, and both came over although AddLied would refuse the
    // second one.
    QCOMPARE(alt.GetTitelliste().Count(), 0);

    // Replacing into a Position another title holds changes nothing.
    auto zwei = std::make_unique<TLied>("Zwei", "I", 1, 0, 2, "");
    QCOMPARE(neu.AddLied(zwei), TEinfuegen::Eingefuegt);
    auto aufEins = std::make_unique<TLied>("Neu", "I", 1, 0, 1, "");
    // Index 2 is "Zwei", since the two titles at number 1 stand before it.
    const TLied &muster = *neu.GetTitelliste().At(2);
    QCOMPARE(neu.ReplaceLied(muster, aufEins), TEinfuegen::Vorhanden);
    QVERIFY(aufEins);
    // Still three titles: the clash is found before the old title is given up.
    QCOMPARE(neu.GetTitelliste().Count(), 3);
}

void TestRecords::uebernahmeOhneTitelBehaeltZeiten_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("bandMin");
    QTest::addColumn<int>("spielMin");
    QTest::addColumn<int>("spielSek");
    QTest::addColumn<QByteArray>("band");
    QTest::addColumn<QByteArray>("spiel");
    // The tape length of 0 rises to the playing time of 19:30 in the constructor, so both columns
    // expect the same.
    QTest::newRow("Maxi CD") << 2 << 0 << 19 << 30 << QByteArray("19:30") << QByteArray("19:30");
    QTest::newRow("Kassette") << 4 << 90 << 61 << 5 << QByteArray("90:00") << QByteArray("61:05");
}

void TestRecords::uebernahmeOhneTitelBehaeltZeiten()
{
    // A change of a medium without titles keeps the times typed into the form.
    QFETCH(int, typ);
    QFETCH(int, bandMin);
    QFETCH(int, spielMin);
    QFETCH(int, spielSek);
    QFETCH(QByteArray, band);
    QFETCH(QByteArray, spiel);
    // Both media come from the same values, so a difference after the takeover can only stem from
    // the takeover.
    const auto baue = [&] {
        return std::make_unique<TCD>(std::uint8_t(typ), 1, "Maxi", "Band", std::uint8_t(bandMin), 0,
            std::uint8_t(spielMin), std::uint8_t(spielSek), "", 0, false, "");
    };
    auto alt = baue();
    auto neu = baue();
    neu->UebernimmTitel(*alt);
    // An empty title list must not set the typed time to 0:00.
    QCOMPARE(Zeit(neu->GetSpieldauer()), spiel);
    QCOMPARE(Zeit(neu->GetBandlaenge()), band);
    QVERIFY(neu->GleicheAngaben(*alt));
    // With titles the times follow them.
    Titel(*alt, 1, 3, 0);
    // A fresh medium again holds the typed time; the takeover then replaces it with the 3:00 of
    // the one title.
    neu = baue();
    neu->UebernimmTitel(*alt);
    QCOMPARE(Zeit(neu->GetSpieldauer()), QByteArray("3:00"));
}

void TestRecords::titeltexteJederLaenge_data()
{
    QTest::addColumn<int>("laenge");
    // Around the length a title keeps in place and beyond the 255 of a short text.
    for (int n : {0, 1, 14, 15, 16, 255, 300})
        QTest::addRow("%d", n) << n;
}

void TestRecords::titeltexteJederLaenge()
{
    QFETCH(int, laenge);
    std::string text;
    // The letters run from a to z and start over at 26, so a shifted or wrongly joined text
    // differs from the expected one.
    for (int i = 0; i < laenge; ++i)
        text += char('a' + i % 26);
    const std::string kurz = text.substr(0, 255);
    // The performer is one character longer than the title: at 255 the title is still whole while
    // the performer loses its last character. The comment is not cut at 255.
    TLied lied(text, text + "x", 1, 2, 7, text);
    QCOMPARE(lied.GetLiedTitel(), kurz);
    QCOMPARE(lied.GetLiedInterpret(), (text + "x").substr(0, 255));
    QCOMPARE(lied.GetLiedKommentar(), text);

    // Copies, moves and a stream round trip keep every text.
    TLied kopie(lied);
    // Starts with texts of its own, so the assignment has to replace what is there and not just
    // fill an empty object.
    TLied ziel("alt, und zwar lang genug", "", 0, 0, 1, "");
    ziel = kopie;
    TLied bewegt(std::move(kopie));
    QCOMPARE(ziel.GetLiedKommentar(), text);
    QCOMPARE(bewegt.GetLiedTitel(), kurz);
    TOutStream aus;
    bewegt.Store(aus);
    TInStream ein(aus.Daten().data(), aus.Daten().size());
    const TLied gelesen(ein);
    QVERIFY(!ein.Fehler());
    QCOMPARE(gelesen.GetLiedTitel(), kurz);
    QCOMPARE(gelesen.GetLiedKommentar(), text);
    // The pattern takes the title in its shortened form, with any performer, duration and number,
    // so the 300 characters are found by their first 255.
    QVERIFY(gelesen.PasstZu(TLied(kurz, "*", 0, 0, 0, "")));
    // The argument limits the length of the comment; a shorter one is copied whole.
    QCOMPARE(lied.Kopie(3)->GetLiedKommentar(), text.substr(0, 3));

    // The export hands the texts in place to C: each ends in a NUL, in every
    // object above, the one moved from included.
    for (const TLied *l : std::initializer_list<const TLied *>{&lied, &ziel, &bewegt, &gelesen, &kopie})
        for (const std::string_view v : {l->LiedTitelView(), l->LiedInterpretView(), l->LiedKommentarView()})
            QCOMPARE(std::strlen(v.data()), v.size());
    // A title moved from is left with empty texts and can still be read, which the loop above
    // relies on.
    QVERIFY(kopie.LiedKommentarView().empty());
}

QTEST_APPLESS_MAIN(TestRecords)
#include "tst_records.moc"
