/*
 * Prints title lists of made-up media on the recording device and checks the recorded texts,
 * fonts, positions and rules. Medium() builds the data, Titelliste() prints it and returns the
 * content page by page, and Alle() flattens the pages where only the order of the texts matters.
 * Expected positions are worked out again in inches and font heights. The later tests turn to page
 * breaks, very short paper and copies.
 */
#include <QtTest>

#include "print/tseite.h"
#include "print/ttitellistedruck.h"
#include "tests/print/beispielmedien.h"
#include "tests/print/druckaufzeichnung.h"

using namespace aufzeichnung;

namespace {

// Units per inch across and down, about 300.30 and 299.93, for a page of 2400 by 3200 units on 203
// by 271 millimetres. The expected positions are valid for that page only.
const double ZX = 2400 / (203 * ZollJeMillimeter);
const double ZY = 3200 / (271 * ZollJeMillimeter);

// Positions are summed as double and truncated once at the end, as the print does. Truncating the
// parts would be off by a unit now and then.
int T(double v)
{
    return static_cast<int>(v);
}

// Every title lasts 2:05 and its position equals its number, so an expected line can be written
// down from the number alone. All titles share the same comment.
std::unique_ptr<TCD> Medium(std::uint8_t Typ, int Titel, bool Gemischt = false, const std::string &Kommentar = "",
    const std::string &TitelKommentar = "")
{
    auto cd = std::make_unique<TCD>(Typ, 1, "Album", "Band", 60, 0, 0, 0, "Radio", 2, Gemischt, Kommentar);
    for (int t = 1; t <= Titel; ++t) {
        auto lied = std::make_unique<TLied>("Lied " + std::to_string(t), "Saenger " + std::to_string(t), 2, 5,
            static_cast<std::uint16_t>(t), TitelKommentar);
        cd->AddLied(lied);
    }
    return cd;
}

std::vector<TSeitenInhalt> Titelliste(
    const TCD &CD, TAufzeichnungsGeraet &G, bool MitTitelKommentar = true, bool MitCDKommentar = true, int Kopien = 1)
{
    TTitellisteDruck D("Titelliste", CD, MitTitelKommentar, MitCDKommentar);
    return Drucke(D, G, Kopien);
}

// Page borders get lost here, so this serves questions such as how often a line was printed,
// wherever it stands.
QStringList Alle(const std::vector<TSeitenInhalt> &Seiten)
{
    QStringList l;
    for (const TSeitenInhalt &S : Seiten)
        l << Woerter(S.Texte);
    return l;
}

} // namespace

class TestTitellisteDruck : public QObject
{
    Q_OBJECT
private slots:
    void ersteSeite();
    void rest_data();
    void rest();
    void titelzeilen_data();
    void titelzeilen();
    void ohneKommentare();
    void positionNull();
    void kommentarUeberSeiten();
    void folgeseite();
    void langerTitel();
    void seitenumbruch_data();
    void seitenumbruch();
    void endetImmer();
    void kopien();
};

void TestTitellisteDruck::ersteSeite()
{
    const auto CD = Medium(4, 0);
    TAufzeichnungsGeraet G;
    const auto Seiten = Titelliste(*CD, G);
    QCOMPARE(Seiten.size(), std::size_t(1));
    const auto &Texte = Seiten[0].Texte;
    // Heading and details make five texts: title, performer, medium, times, source. titelzeilen()
    // relies on this when it starts at index 5.
    QCOMPARE(Texte.size(), std::size_t(5));
    // Title and performer in the largest proportional italic font that fits.
    QCOMPARE(Texte[0].Text, std::string("Album"));
    QVERIFY(!FesteBreite(Texte[0].Form));
    QCOMPARE(int(Texte[0].Form.Italic), 1);
    const int LA = Zeilenhoehe(Texte[0]);
    QCOMPARE(Texte[0].X, T(0.5 * ZX));
    QCOMPARE(Texte[0].Y, T(ZY));
    QCOMPARE(Texte[1].Text, std::string("Band"));
    // One line of the large font and half an inch below the title.
    QCOMPARE(Texte[1].Y, T(1.5 * ZY + LA));
    // The performer's line ends at 1.5 inches plus two large lines; one more inch follows before
    // the details start.
    double Y = 2.5 * ZY + 2 * LA;
    const int L = Zeilenhoehe(Texte[2]);
    QCOMPARE(int(Texte[2].Form.Italic), 1);
    const std::vector<std::pair<std::string, double>> Details = {
        {"Medium: Compact Cassette", Y},
        {"DOLBY B ein - Gesamtzeit:  60:00 Min - Spielzeit:   0:00 Min - Rest:  60:00 Min ", Y + 1.25 * L},
        {"Quelle: Radio", Y + 2.5 * L},
    };
    for (std::size_t i = 0; i < Details.size(); ++i) {
        QCOMPARE(Texte[i + 2].Text, Details[i].first);
        QCOMPARE(Texte[i + 2].X, T(0.5 * ZX));
        QCOMPARE(Texte[i + 2].Y, T(Details[i].second));
    }
    // No titles: the rule under the details and the one after the (empty) list.
    Y += 3.75 * L + 0.25 * ZY;
    const auto &Linien = Seiten[0].Linien;
    QCOMPARE(Linien.size(), std::size_t(2));
    QCOMPARE(Linien[0].Y, T(Y));
    QCOMPARE(Linien[0].X, T(0.49 * ZX));
    QCOMPARE(Linien[1].Y, T(Y + 1.25 * L));
}

void TestTitellisteDruck::rest_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("spielsekunden");
    QTest::addColumn<bool>("rest");
    // 60:00 minus 58:59 leaves 61 seconds and the rest is printed. The next row leaves exactly 60
    // seconds and it is not, so the limit is more than one minute.
    QTest::newRow("cassette, 1:01 left") << 4 << 58 * 60 + 59 << true;
    QTest::newRow("cassette, 1:00 left") << 4 << 59 * 60 << false;
    // 59:30 would be left, but for type 3 no rest is printed however much remains.
    QTest::newRow("CD") << 3 << 30 << false;
}

void TestTitellisteDruck::rest()
{
    QFETCH(int, typ);
    QFETCH(int, spielsekunden);
    QFETCH(bool, rest);
    auto cd = std::make_unique<TCD>(static_cast<std::uint8_t>(typ), 1, "A", "B", 60, 0, 0, 0, "", 0, false, "");
    auto lied = std::make_unique<TLied>(
        "L", "S", static_cast<std::uint8_t>(spielsekunden / 60), static_cast<std::uint8_t>(spielsekunden % 60), 1, "");
    cd->AddLied(lied);
    TAufzeichnungsGeraet G;
    // Copies the texts out of the page. The returned vector is a temporary, so a reference into it
    // would dangle, and with it the pointer that FindeAnfang gives back.
    const auto Texte = Titelliste(*cd, G)[0].Texte;
    const TEreignis *Zeiten = FindeAnfang(Texte, "Gesamtzeit: ");
    QVERIFY(Zeiten);
    QCOMPARE(Zeiten->Text.find("Rest: ") != std::string::npos, rest);
    // The closing blank must be there whether or not the rest is the last piece of the line.
    QCOMPARE(Zeiten->Text.substr(Zeiten->Text.size() - 5), std::string(" Min "));
}

void TestTitellisteDruck::titelzeilen_data()
{
    QTest::addColumn<bool>("gemischt");
    QTest::addColumn<QByteArrayList>("zeilen");
    // A mixed medium takes two lines per title, the performer and the time on the second; a single
    // one takes one line without the performer.
    QTest::newRow("mixed") << true
                           << QByteArrayList{
                                  " 1.) Lied 1", "     Saenger 1 - 2:05", " 2.) Lied 2", "     Saenger 2 - 2:05"};
    QTest::newRow("single") << false << QByteArrayList{" 1. Lied 1 - 2:05", " 2. Lied 2 - 2:05"};
}

void TestTitellisteDruck::titelzeilen()
{
    QFETCH(bool, gemischt);
    QFETCH(QByteArrayList, zeilen);
    const auto CD = Medium(3, 2, gemischt);
    TAufzeichnungsGeraet G;
    const auto Texte = Titelliste(*CD, G)[0].Texte;
    QByteArrayList Gedruckt;
    // Skips the five texts of heading and details.
    for (std::size_t i = 5; i < Texte.size(); ++i)
        Gedruckt << QByteArray::fromStdString(Texte[i].Text);
    QCOMPARE(Gedruckt, zeilen);
    const int L = Zeilenhoehe(Texte[5]);
    QCOMPARE(int(Texte[5].Form.Italic), 0);
    QCOMPARE(Texte[6].Y, T(Texte[5].Y + 1.25 * L));
}

void TestTitellisteDruck::ohneKommentare()
{
    const auto CD = Medium(3, 2, false, "zur CD", "zum Titel");
    // Counts through all four settings: bit 1 is the titles' comment, bit 2 the medium's. With
    // both set, two titles and one medium give three "Kommentar: " headings.
    for (int Boxen = 0; Boxen < 4; ++Boxen) {
        TAufzeichnungsGeraet G;
        const QStringList Texte = Alle(Titelliste(*CD, G, Boxen & 1, Boxen & 2));
        QCOMPARE(Texte.count("Kommentar: "), (Boxen & 1 ? 2 : 0) + (Boxen & 2 ? 1 : 0));
        QCOMPARE(Texte.contains("zum Titel"), bool(Boxen & 1));
        QCOMPARE(Texte.contains("zur CD"), bool(Boxen & 2));
    }
}

void TestTitellisteDruck::positionNull()
{
    auto CD = Medium(3, 0);
    // Position 0 is a valid title number and must print exactly once, like the others, and not be
    // taken for the end of the list.
    for (std::uint16_t Position : {0, 1, 2}) {
        auto lied = std::make_unique<TLied>("Lied", "S", 1, 0, Position, "");
        CD->AddLied(lied);
    }
    for (int Hoehe : {3200, 1400}) {
        // The millimetres shrink along with the units, so an inch stays about the same and only
        // the paper gets shorter: 271 * 1400 / 3200 = 118.
        TAufzeichnungsGeraet G(2400, Hoehe, 203, 271 * Hoehe / 3200);
        const QStringList Texte = Alle(Titelliste(*CD, G));
        QCOMPARE(Texte.count(" 0. Lied - 1:00"), 1);
        QCOMPARE(Texte.count(" 1. Lied - 1:00"), 1);
        QCOMPARE(Texte.count(" 2. Lied - 1:00"), 1);
    }
}

void TestTitellisteDruck::kommentarUeberSeiten()
{
    const auto CD = Medium(3, 2, false, beispiel::Zeilen(40, "cd"), beispiel::Zeilen(40, "titel"));
    TAufzeichnungsGeraet G;
    const auto Seiten = Titelliste(*CD, G);
    QVERIFY(Seiten.size() >= 3);
    const QStringList Texte = Alle(Seiten);
    // Every comment line once, in order; "Kommentar: " once per comment.
    QCOMPARE(Texte.count("Kommentar: "), 3);
    // Both titles carry the same comment, so each "titel" line is expected twice and each "cd"
    // line once.
    for (const char *Wort : {"cd", "titel"})
        for (int i = 1; i <= 40; ++i)
            QCOMPARE(Texte.count(QString("%1 %2").arg(Wort).arg(i)), Wort == std::string("cd") ? 1 : 2);
    for (const TSeitenInhalt &Seite : Seiten) {
        for (const TEreignis &E : Seite.Texte) {
            // The bottom half inch stays free: a line with its spacing of 1.25 heights has to end
            // above it on every page.
            QVERIFY(E.Y + 1.25 * Zeilenhoehe(E) < 3200 - 0.5 * ZY);
            if (E.Text.rfind("cd ", 0) == 0)
                QCOMPARE(int(E.Form.Italic), 1); // the medium's comment keeps its font
        }
    }
    // Page 2 goes on with the medium's comment right below its heading.
    const auto Links2 = Seiten[1].Texte;
    // Index 3 is the first text after the three centred heading lines, so the comment continues
    // there without a second "Kommentar: ".
    QCOMPARE(Links2[3].Ausrichtung, TA_LEFT);
    QVERIFY(Links2[3].Text.rfind("cd ", 0) == 0);
}

void TestTitellisteDruck::folgeseite()
{
    const auto CD = Medium(3, 40);
    TAufzeichnungsGeraet G;
    const auto Seiten = Titelliste(*CD, G);
    QVERIFY(Seiten.size() >= 2);
    const auto &Texte = Seiten[1].Texte;
    QCOMPARE(Texte[0].Text, std::string("Seite: 2 der Titelliste von:"));
    QCOMPARE(Texte[0].Ausrichtung, TA_CENTER);
    const int L = Zeilenhoehe(Texte[0]);
    QCOMPARE(Texte[0].X, 1200);
    QCOMPARE(Texte[0].Y, T(ZY));
    QCOMPARE(Texte[1].Text, std::string("Album"));
    QCOMPARE(Texte[1].Y, T(ZY + 1.25 * L));
    QCOMPARE(Texte[2].Text, std::string("Band"));
    QCOMPARE(Texte[2].Y, T(ZY + 2.5 * L));
    // The heading starts one inch down and takes three lines of 1.25 heights; the rule follows a
    // quarter of an inch below.
    const double Y = 1.25 * ZY + 3.75 * L;
    QCOMPARE(Seiten[1].Linien[0].Y, T(Y));
    // The first title stands one line spacing below the rule, measured in its own font and not in
    // that of the heading.
    QCOMPARE(Texte[3].Y, T(Y + 1.25 * Zeilenhoehe(Texte[3])));
    // Page 2 goes on with the title after the last one of page 1.
    const QString Letzte = Woerter(Seiten[0].Texte).last();
    // The number fills the first two characters, padded with a blank. If page 1 ends with 9, page
    // 2 must start with "10. Lied 10". With 40 titles two digits are enough.
    const int Nr = Letzte.mid(0, 2).trimmed().toInt();
    QCOMPARE(QString::fromStdString(Texte[3].Text), QString("%1. Lied %2 - 2:05").arg(Nr + 1, 2).arg(Nr + 1));
}

void TestTitellisteDruck::langerTitel()
{
    auto cd = std::make_unique<TCD>(3, 1, std::string(80, 'T'), "B", 0, 0, 0, 0, "", 0, false, "");
    for (int t = 1; t <= 40; ++t) {
        auto lied = std::make_unique<TLied>("L", "S", 1, 0, static_cast<std::uint16_t>(t), "");
        cd->AddLied(lied);
    }
    TAufzeichnungsGeraet G;
    const auto Seiten = Titelliste(*cd, G);
    // Of the 80 letters 71 are printed, and the heading of the following page cuts at the same
    // place.
    QCOMPARE(Seiten[0].Texte[0].Text, std::string(71, 'T'));
    QCOMPARE(Seiten[1].Texte[1].Text, std::string(71, 'T'));
}

void TestTitellisteDruck::seitenumbruch_data()
{
    QTest::addColumn<bool>("gemischt");
    QTest::newRow("mixed") << true;
    QTest::newRow("single") << false;
}

void TestTitellisteDruck::seitenumbruch()
{
    QFETCH(bool, gemischt);
    const auto CD = Medium(4, 25, gemischt, beispiel::Zeilen(12, "cd"), beispiel::Zeilen(3, "tk"));
    // One page tall enough for everything serves as the reference. The height in millimetres grows
    // in step, 100000 / 11.81 = 8468, so that fonts and spacing match those of the short pages.
    TAufzeichnungsGeraet Hoch(2400, 100000, 203, static_cast<int>(100000 / (3200 / 271.0)));
    const auto Lang = Titelliste(*CD, Hoch);
    QCOMPARE(Lang.size(), std::size_t(1));
    // The step of 37 units moves the page end a little each time, so breaks fall on title lines,
    // comment lines and spacing alike.
    for (int Hoehe = 1500; Hoehe <= 3600; Hoehe += 37) {
        TAufzeichnungsGeraet G(2400, Hoehe, 203, static_cast<int>(Hoehe / (3200 / 271.0)));
        const auto Seiten = Titelliste(*CD, G);
        QVERIFY(Seiten.size() > 1);
        // Wherever the breaks fall, the body must equal the reference: no line lost, doubled or
        // out of order.
        QCOMPARE(Rumpf(Seiten), Rumpf(Lang));
    }
}

void TestTitellisteDruck::endetImmer()
{
    const auto CD = Medium(4, 3, true, "a\r\nb", "c\r\nd");
    // Three inches of paper: not one title fits below the heading.
    TAufzeichnungsGeraet G(2400, 900, 203, 76);
    bool Ok = false;
    // Calls Drucke directly, since Titelliste() has no way to hand over the flag that reports
    // success.
    const auto Seiten = [&] {
        TTitellisteDruck D("Titelliste", *CD, true, true);
        return Drucke(D, G, 1, &Ok);
    }();
    QVERIFY(Ok);
    // Each page has to take at least something, even when no title fits under the heading.
    // Otherwise the pages would go on without end.
    QVERIFY(Seiten.size() < 20);
    const QStringList Texte = Alle(Seiten);
    // The third title shows that the list was carried through to its end and not broken off.
    for (const char *Text : {"a", "b", " 1.) Lied 1", " 3.) Lied 3", "c", "d"})
        QVERIFY2(Texte.contains(Text), Text);
}

void TestTitellisteDruck::kopien()
{
    const auto CD = Medium(3, 40);
    TAufzeichnungsGeraet G;
    const auto Seiten = Titelliste(*CD, G, true, true, 2);
    // Checked before the split, because an odd number of pages could not be two equal copies.
    QCOMPARE(Seiten.size() % 2, std::size_t(0));
    const std::size_t Haelfte = Seiten.size() / 2;
    const std::vector<TSeitenInhalt> Erste(Seiten.begin(), Seiten.begin() + Haelfte);
    const std::vector<TSeitenInhalt> Zweite(Seiten.begin() + Haelfte, Seiten.end());
    // The second copy must start again with page 1 and the first title; anything carried over from
    // the first copy would show up here.
    QCOMPARE(Alle(Zweite), Alle(Erste));
}

// No application object is created: these tests use the recording device and not Qt's fonts.
QTEST_APPLESS_MAIN(TestTitellisteDruck)
#include "tst_titellistedruck.moc"
