// The inserts' geometry and tables: the sheet layout, the crop marks, the
// choice of pieces by kind, the correction from what the user measured, and
// the printout on the recording device.

#include <QtTest>

#include <cmath>

#include "model/tcd.h"
#include "model/tlied.h"
#include "model/tseitenplan.h"
#include "platform/taufzeichnungsgeraet.h"
#include "print/covertexte.h"
#include "print/druckedokument.h"
#include "print/teinlegerdruck.h"
#include "print/teinlegerformate.h"
#include "print/teinlegersatz.h"
#include "print/tkalibrierung.h"
#include "print/trueckfrage.h"

namespace {

bool Ueberlappen(const TRechteck &A, const TRechteck &B)
{
    return A.X < B.Rechts() && B.X < A.Rechts() && A.Y < B.Unten() && B.Y < A.Unten();
}

} // namespace

class TstEinlegerSatz : public QObject
{
    Q_OBJECT
private slots:
    void Satz_data();
    void Satz();
    void ZuGross();
    void Marken();
    void Wahl_data();
    void Wahl();
    void Kalibrierung_data();
    void Kalibrierung();
    void LiesKorrektur_data();
    void LiesKorrektur();
    void Aufzeichnung();
    void Seiten_data();
    void Seiten();
    void SeitenUeberlauf();
};

// Pieces in rows, none overlapping, none leaving the area less the marks'
// room, at most ProBlatt a sheet, turned only when they fit no other way.
void TstEinlegerSatz::Satz_data()
{
    QTest::addColumn<int>("proBlatt");
    QTest::addColumn<int>("blaetter");
    // 18 MiniDisc inserts, six to an A4 sheet, then a booklet, turned.
    QTest::newRow("so viele wie passen") << 0 << 4;
    QTest::newRow("zwei je Blatt") << 2 << 10;
    QTest::newRow("eins je Blatt") << 1 << 19;
}

void TstEinlegerSatz::Satz()
{
    QFETCH(int, proBlatt);
    QFETCH(int, blaetter);
    std::vector<TRechteck> groessen;
    for (int i = 0; i <= 18; ++i) {
        const TEinlegerFormat &f = EinlegerFormat(i < 18 ? TEinlegerTeil::MD : TEinlegerTeil::Booklet);
        groessen.push_back({0, 0, f.Breite, f.Hoehe});
    }
    const TRechteck a4{3.53, 3.53, 202.94, 289.94};
    const TSatzMasse masse;
    std::vector<TPlatz> plaetze;
    std::size_t zuGross = 99;
    QVERIFY(SetzeEinleger(groessen, a4, proBlatt, masse, plaetze, zuGross));
    QCOMPARE(plaetze.size(), groessen.size());
    QCOMPARE(plaetze.back().Blatt + 1, blaetter);
    std::map<int, int> jeBlatt;
    for (std::size_t i = 0; i < plaetze.size(); ++i) {
        const TPlatz &p = plaetze[i];
        ++jeBlatt[p.Blatt];
        QCOMPARE(p.Gedreht, groessen[i].B > 200);
        QVERIFY(p.Feld.X >= a4.X + masse.Rand() - 1e-9 && p.Feld.Rechts() <= a4.Rechts() - masse.Rand() + 1e-9);
        QVERIFY(p.Feld.Y >= a4.Y + masse.Rand() - 1e-9 && p.Feld.Unten() <= a4.Unten() - masse.Rand() + 1e-9);
        for (std::size_t j = 0; j < i; ++j)
            if (plaetze[j].Blatt == p.Blatt)
                QVERIFY(!Ueberlappen(plaetze[j].Feld, p.Feld));
        if (i > 0)
            QVERIFY(p.Blatt >= plaetze[i - 1].Blatt);
    }
    for (const auto &[blatt, n] : jeBlatt)
        QVERIFY(proBlatt == 0 || n <= proBlatt);
}

void TstEinlegerSatz::ZuGross()
{
    std::vector<TPlatz> plaetze;
    std::size_t zuGross = 99;
    const std::vector<TRechteck> groessen{{0, 0, 50, 50}, {0, 0, 242, 120}};
    // A5 landscape: the booklet fits neither way.
    QVERIFY(!SetzeEinleger(groessen, {0, 0, 200, 140}, 0, TSatzMasse{}, plaetze, zuGross));
    QCOMPARE(zuGross, std::size_t(1));
    QVERIFY(plaetze.empty());
}

// Marks lie outside every piece by at least their distance; two pieces side
// by side with the same top share the mark between them.
void TstEinlegerSatz::Marken()
{
    const TSatzMasse m;
    const TRechteck a{10, 10, 50, 40}, b{66, 10, 50, 60};
    const std::vector<TStrecke> marken = Schnittmarken({a, b}, m);
    for (const TStrecke &s : marken)
        for (const TRechteck &r : {a, b}) {
            const TRechteck sperre{r.X - m.MarkenAbstand + 1e-5, r.Y - m.MarkenAbstand + 1e-5,
                r.B + 2 * m.MarkenAbstand - 2e-5, r.H + 2 * m.MarkenAbstand - 2e-5};
            const TRechteck strecke{std::min(s.X1, s.X2), std::min(s.Y1, s.Y2), std::fabs(s.X2 - s.X1) + 1e-9,
                std::fabs(s.Y2 - s.Y1) + 1e-9};
            QVERIFY(!Ueberlappen(sperre, strecke));
        }
    // Between a and b at their common top: one mark from a's zone to b's.
    int oben = 0;
    for (const TStrecke &s : marken)
        if (s.Y1 == 10 && s.Y2 == 10 && s.X1 > a.Rechts() && s.X2 < b.X) {
            ++oben;
            QVERIFY(std::fabs(s.X1 - (a.Rechts() + m.MarkenAbstand)) < 1e-6);
            QVERIFY(std::fabs(s.X2 - (b.X - m.MarkenAbstand)) < 1e-6);
        }
    QCOMPARE(oben, 1);
    // 8 marks a piece, less the two joined into one at the top, and a's
    // bottom right mark runs into b and is cut at its zone.
    QCOMPARE(int(marken.size()), 15);
}

void TstEinlegerSatz::Wahl_data()
{
    QTest::addColumn<QString>("teile");
    QTest::addColumn<int>("typ");
    QTest::addColumn<QList<int>>("stuecke");
    using T = TEinlegerTeil;
    QTest::newRow("CD alle") << "inlay,front,booklet,jcard" << 3
                             << QList<int>{int(T::Inlay), int(T::Front), int(T::Booklet)};
    QTest::newRow("Single CD nur Front") << "front,md" << 1 << QList<int>{int(T::Front)};
    QTest::newRow("Cassette") << "jcard" << 4 << QList<int>{int(T::JCard)};
    QTest::newRow("Cassette ohne J-Card") << "inlay,dcc" << 4 << QList<int>{};
    QTest::newRow("Mini Disc") << "md" << 5 << QList<int>{int(T::MD), int(T::MDRuecken)};
    QTest::newRow("DAT") << "dat" << 6 << QList<int>{int(T::DAT)};
    QTest::newRow("DCC") << "dcc" << 7 << QList<int>{int(T::DCC)};
    QTest::newRow("Single") << "label" << 8 << QList<int>{int(T::LabelSingle)};
    QTest::newRow("Maxi") << "label" << 9 << QList<int>{int(T::LabelLP)};
    QTest::newRow("LP") << "label,inlay" << 10 << QList<int>{int(T::LabelLP)};
    QTest::newRow("fremder Code") << "inlay,front,booklet,jcard,md,dat,dcc,label" << 11 << QList<int>{};
}

void TstEinlegerSatz::Wahl()
{
    QFETCH(QString, teile);
    QFETCH(int, typ);
    QFETCH(QList<int>, stuecke);
    std::uint8_t wahl = 0;
    QVERIFY(LeseEinlegerWahl(teile.toStdString(), wahl));
    QList<int> r;
    for (const TEinlegerTeil t : EinlegerFuer(std::uint8_t(typ), wahl))
        r.append(int(t));
    QCOMPARE(r, stuecke);
    QVERIFY(!LeseEinlegerWahl("", wahl));
    QVERIFY(!LeseEinlegerWahl("inlay,,front", wahl));
    QVERIFY(!LeseEinlegerWahl("Inlay", wahl));
}

// A printer that scales by a and shifts by b: the page printed with the old
// correction is measured, the new correction puts every point where it belongs.
void TstEinlegerSatz::Kalibrierung_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("bisherS");
    QTest::addColumn<double>("bisherV");
    QTest::newRow("genau") << 1.0 << 0.0 << 1.0 << 0.0;
    QTest::newRow("streckt und schiebt") << 1.015 << 1.8 << 1.0 << 0.0;
    QTest::newRow("schrumpft, schon korrigiert") << 0.985 << -2.2 << 1.01 << 0.5;
}

void TstEinlegerSatz::Kalibrierung()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, bisherS);
    QFETCH(double, bisherV);
    const TKalibrierung bisher{bisherV, bisherV, bisherS, bisherS};
    const auto druckt = [&](double Gegeben) { return a * Gegeben + b; };
    TKalibrierMessung m;
    m.Links = druckt(bisher.AufX(KalibrierLinks));
    m.Oben = druckt(bisher.AufY(KalibrierOben));
    m.Breite = druckt(bisher.AufX(KalibrierLinks + KalibrierQuadrat)) - m.Links;
    m.Hoehe = druckt(bisher.AufY(KalibrierOben + KalibrierQuadrat)) - m.Oben;
    const auto k = KalibrierungAus(m, bisher);
    QVERIFY(k);
    for (const double p : {0.0, 37.5, 150.0, 280.0}) {
        QVERIFY(std::fabs(druckt(k->AufX(p)) - p) < 1e-9);
        QVERIFY(std::fabs(druckt(k->AufY(p)) - p) < 1e-9);
    }
    // Nonsense measures give no correction.
    m.Breite = 60;
    QVERIFY(!KalibrierungAus(m, bisher));
}

void TstEinlegerSatz::LiesKorrektur_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gut");
    QTest::newRow("neutral") << "0,0,1,1" << true;
    QTest::newRow("Dezimalpunkt") << "-1.25,2.5,1.012,0.987" << true;
    QTest::newRow("Komma statt Punkt") << "1,5,2,1,1" << false;
    QTest::newRow("zu gross") << "0,0,1.3,1" << false;
    QTest::newRow("Versatz") << "31,0,1,1" << false;
    QTest::newRow("Rest") << "0,0,1,1x" << false;
    QTest::newRow("leer") << "" << false;
    QTest::newRow("nan") << "nan,0,1,1" << false;
}

void TstEinlegerSatz::LiesKorrektur()
{
    QFETCH(QString, text);
    QFETCH(bool, gut);
    const auto k = LeseKalibrierung(text.toStdString());
    QCOMPARE(bool(k), gut);
    if (k) {
        const auto wieder = LeseKalibrierung(KalibrierungText(*k));
        QVERIFY(wieder && wieder->X == k->X && wieder->SX == k->SX && wieder->Y == k->Y && wieder->SY == k->SY);
    }
}

// On the recording device: each piece's cut lines at its size in device units,
// texts set in fonts that Kelvorin fitted, all fonts deleted, notes for a cut list.
void TstEinlegerSatz::Aufzeichnung()
{
    TCD cd(4, 1, "Kassette", "Chor", 90, 0, 45, 0, "Radio", 0, false, "");
    for (int t = 1; t <= 99; ++t) {
        auto lied = std::make_unique<TLied>("Lied " + std::to_string(t), "", 3, 5, std::uint16_t(t), "");
        cd.AddLied(lied);
    }
    TFesteRueckfrage rueckfrage(true);
    TEinlegerAuswahl auswahl;
    auswahl.Marken = false;
    TEinlegerDruck druck("Einleger", {&cd}, auswahl, rueckfrage);
    // A4's printable area at 300 dpi.
    TAufzeichnungsGeraet geraet(2397, 3425, 203, 290);
    QVERIFY(DruckeDokument(druck, geraet));
    QCOMPARE(geraet.Seiten(), 1);
    QCOMPARE(geraet.OffeneSchriften(), std::size_t(0));
    const double jeMm = geraet.GetDeviceCaps(LOGPIXELSX) / 25.4;
    int minX = 1 << 30, maxX = 0;
    for (const auto &l : geraet.Linien())
        if (!l.Stift.Gestrichelt) {
            QVERIFY(l.Stift.Breite >= int(0.1 * jeMm));
            minX = std::min({minX, l.X, l.X2});
            maxX = std::max({maxX, l.X, l.X2});
        }
    QVERIFY(std::fabs((maxX - minX) / jeMm - 101.6) < 0.1);
    QCOMPARE(rueckfrage.Hinweise().size(), std::size_t(1));
    QVERIFY(rueckfrage.Hinweise()[0].find("von 99 Titeln") != std::string::npos);
    // The last line printed says the list goes on.
    bool auslassung = false;
    for (const auto &t : geraet.Texte())
        auslassung = auslassung || t.Text == "\x85";
    QVERIFY(auslassung);
}

// The J-card of a cassette and the DCC card list each side under its
// heading as the planner splits it: the break it finds or the one pinned in
// the details, its times, the mark of a title that does not fit.
void TstEinlegerSatz::Seiten_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("band");          // minutes
    QTest::addColumn<QList<int>>("dauern"); // seconds
    QTest::addColumn<int>("wechsel");       // pinned at this number, 0: none
    QTest::addColumn<bool>("gemischt");
    QTest::addColumn<int>("aufA");   // titles on side A, by hand
    QTest::addColumn<int>("marken"); // titles that do not fit
    // 30:00 a side: the third title fills A exactly, the fourth starts B.
    QTest::newRow("J-Card, A genau voll") << 4 << 60 << QList<int>{600, 600, 600, 300, 600} << 0 << false << 3 << 0;
    QTest::newRow("J-Card, angeheftet") << 4 << 60 << QList<int>{600, 600, 600, 300, 600} << 2 << false << 1 << 1;
    QTest::newRow("J-Card, am ersten angeheftet") << 4 << 60 << QList<int>{600, 600} << 1 << true << 0 << 0;
    // Pinned late: A runs over, its last title does not fit.
    QTest::newRow("J-Card, A zu voll") << 4 << 60 << QList<int>{900, 900, 900, 60} << 4 << false << 3 << 1;
    QTest::newRow("J-Card, B leer") << 4 << 90 << QList<int>{300, 300} << 0 << true << 2 << 0;
    QTest::newRow("DCC") << 7 << 90 << QList<int>{1500, 1500, 2000, 60} << 0 << false << 1 << 2;
    QTest::newRow("DCC, gemischt") << 7 << 60 << QList<int>{1200, 1200, 1200} << 0 << true << 1 << 1;
}

void TstEinlegerSatz::Seiten()
{
    QFETCH(int, typ);
    QFETCH(int, band);
    QFETCH(QList<int>, dauern);
    QFETCH(int, wechsel);
    QFETCH(bool, gemischt);
    QFETCH(int, aufA);
    QFETCH(int, marken);
    long summe = 0;
    for (const int d : dauern)
        summe += d;
    // Tapes of more than 255 minutes are out of the constructor's reach.
    QVERIFY(summe < 255 * 60);
    TCD cd(std::uint8_t(typ), 1, "Band", "Chor", std::uint8_t(band), 0, 0, 0, "Radio", 0, gemischt, "");
    std::uint16_t nummer = 1;
    for (const int d : dauern) {
        auto lied = std::make_unique<TLied>("Lied " + std::to_string(nummer), gemischt ? "Gast" : "",
            std::uint8_t(d / 60), std::uint8_t(d % 60), nummer, "");
        ++nummer;
        cd.AddLied(lied);
    }
    if (wechsel)
        cd.SetzeSeitenwechsel(std::uint16_t(wechsel));

    // What the planner gives: each side's heading, then its titles as the cover lists them.
    const TSeitenplan plan(cd, wechsel ? std::optional<std::uint16_t>(std::uint16_t(wechsel)) : std::nullopt);
    QCOMPARE(plan.Seite(TSeitenplan::A).Anzahl, aufA);
    QStringList erwartet;
    int markiert = 0;
    for (const int s : {TSeitenplan::A, TSeitenplan::B}) {
        erwartet << QString::fromLatin1(SeitenZeile(plan, s).c_str());
        for (int i = plan.Seite(s).Erster; i < plan.Seite(s).Erster + plan.Seite(s).Anzahl; ++i) {
            std::vector<std::string> zeilen = CoverTitelZeilen(*cd.GetTitelliste().At(i), gemischt);
            if (plan.PasstNicht(i)) {
                zeilen.back() += PasstNichtText;
                ++markiert;
            }
            for (const std::string &z : zeilen)
                erwartet << QString::fromLatin1(z.c_str());
        }
    }
    QCOMPARE(markiert, marken);

    TFesteRueckfrage rueckfrage(true);
    TEinlegerAuswahl auswahl;
    auswahl.Marken = false;
    TEinlegerDruck druck("Einleger", {&cd}, auswahl, rueckfrage);
    TAufzeichnungsGeraet geraet(2397, 3425, 203, 290);
    QVERIFY(DruckeDokument(druck, geraet));
    QCOMPARE(druck.Stuecke(), std::size_t(1));
    QCOMPARE(druck.TeilVon(0), typ == 4 ? TEinlegerTeil::JCard : TEinlegerTeil::DCC);
    QCOMPARE(rueckfrage.Hinweise().size(), std::size_t(0));
    // The list's lines: from the first heading on, in the list's one font, one below the other.
    const auto &texte = geraet.Texte();
    std::size_t anfang = 0;
    while (anfang < texte.size() && texte[anfang].Text.rfind("Seite A: ", 0) != 0)
        ++anfang;
    QVERIFY(anfang < texte.size());
    QStringList gedruckt;
    for (std::size_t i = anfang; i < texte.size() && gedruckt.size() < erwartet.size(); ++i) {
        QCOMPARE(texte[i].Form.Height, texte[anfang].Form.Height);
        if (i > anfang)
            QVERIFY(texte[i].Y > texte[i - 1].Y);
        gedruckt << QString::fromLatin1(texte[i].Text.c_str());
    }
    QCOMPARE(gedruckt, erwartet);
}

// A list too long for the panel even in the smallest font: each side keeps
// its heading and a share of the room and ends with "…"; the note counts the
// titles printed of all.
void TstEinlegerSatz::SeitenUeberlauf()
{
    TCD cd(4, 1, "Kassette", "Chor", 120, 0, 0, 0, "Radio", 0, false, "");
    for (int t = 1; t <= 99; ++t) {
        auto lied = std::make_unique<TLied>("Lied " + std::to_string(t), "", 1, 12, std::uint16_t(t), "");
        cd.AddLied(lied);
    }
    const TSeitenplan plan(cd);
    QCOMPARE(plan.Seite(TSeitenplan::A).Anzahl, 50);
    TFesteRueckfrage rueckfrage(true);
    TEinlegerAuswahl auswahl;
    auswahl.Marken = false;
    TEinlegerDruck druck("Einleger", {&cd}, auswahl, rueckfrage);
    TAufzeichnungsGeraet geraet(2397, 3425, 203, 290);
    QVERIFY(DruckeDokument(druck, geraet));
    std::vector<std::string> liste;
    bool drin = false;
    for (const auto &t : geraet.Texte()) {
        drin = drin || t.Text.rfind("Seite A: ", 0) == 0;
        if (drin && t.Text.rfind("Chor - ", 0) == 0)
            break;
        if (drin)
            liste.push_back(t.Text);
    }
    const auto b = std::find(liste.begin(), liste.end(), SeitenZeile(plan, TSeitenplan::B));
    QVERIFY(b != liste.end());
    QCOMPARE(*(b - 1), std::string("\x85"));
    QCOMPARE(liste.back(), std::string("\x85"));
    const int aufA = int(b - liste.begin()) - 2, aufB = int(liste.end() - b) - 2;
    QVERIFY(aufA > 5 && aufB > 5);
    // Shared alike, since both sides need more than half.
    QVERIFY(std::abs(aufA - aufB) <= 1);
    QCOMPARE(liste[1], CoverTitelZeilen(*cd.GetTitelliste().At(0), false).front());
    QCOMPARE(*(b + 1), CoverTitelZeilen(*cd.GetTitelliste().At(50), false).front());
    QCOMPARE(rueckfrage.Hinweise().size(), std::size_t(1));
    const std::string note = "nur " + std::to_string(aufA + aufB) + " von 99 Titeln";
    QVERIFY2(rueckfrage.Hinweise()[0].find(note) != std::string::npos, rueckfrage.Hinweise()[0].c_str());
}

QTEST_GUILESS_MAIN(TstEinlegerSatz)
#include "tst_einlegersatz.moc"
