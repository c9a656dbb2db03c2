// The cover printout on the recording device: layout in device units, the
// frames of long title lists, the paper questions and abandoned jobs.

#include <QtTest>

#include <cmath>
#include <memory>

#include "model/tcd.h"
#include "platform/taufzeichnungsgeraet.h"
#include "print/covertexte.h"
#include "print/druckedokument.h"
#include "print/tcoverdruck.h"
#include "print/trueckfrage.h"

namespace {

using TEreignis = TAufzeichnungsGeraet::TEreignis;
using TArt = TAufzeichnungsGeraet::TArt;

constexpr double ZollJeMM = 0.03937079;

std::unique_ptr<TCD> Medium(int Typ, int Titel, bool Gemischt = false)
{
    auto cd = std::make_unique<TCD>(
        std::uint8_t(Typ), 1, "Abendlieder", "Chor am See", 90, 0, 0, 0, "Radio", 0, Gemischt, "");
    for (int i = 1; i <= Titel; ++i) {
        auto lied = std::make_unique<TLied>("Lied " + std::to_string(i), "Solist", 3, 5, std::uint16_t(i), "");
        cd->AddLied(lied);
    }
    return cd;
}

struct TLauf
{
    TLauf(int Breite, int Hoehe, int BreiteMM, int HoeheMM, bool Antwort = true)
        : DC(Breite, Hoehe, BreiteMM, HoeheMM)
        , Frage(Antwort)
        , ZollX(Breite / (BreiteMM * ZollJeMM))
        , ZollY(Hoehe / (HoeheMM * ZollJeMM))
    {
    }
    bool Drucke(const TCD &CD, int Kopien = 1)
    {
        TCoverDruck druck("Cover", CD, Frage);
        Lauf.Kopien = Kopien;
        Lauf.Uhr = [] { return std::time_t(0); };
        return DruckeDokument(druck, DC, Lauf);
    }
    // Events of one page (from 1), without the page markers.
    std::vector<TEreignis> Seite(int Nr, TArt Art) const
    {
        std::vector<TEreignis> r;
        int seite = 0;
        for (const TEreignis &e : DC.Ereignisse()) {
            if (e.Art == TArt::Seite)
                ++seite;
            else if (seite == Nr && e.Art == Art)
                r.push_back(e);
        }
        return r;
    }
    const TEreignis *Text(const std::string &Anfang) const
    {
        for (const TEreignis &e : DC.Ereignisse())
            if (e.Art == TArt::Text && e.Text.compare(0, Anfang.size(), Anfang) == 0)
                return &e;
        return nullptr;
    }
    bool HatLinie(int X1, int Y1, int X2, int Y2) const
    {
        for (const TEreignis &e : DC.Linien())
            if (e.X == X1 && e.Y == Y1 && e.X2 == X2 && e.Y2 == Y2)
                return true;
        return false;
    }

    TAufzeichnungsGeraet DC;
    TFesteRueckfrage Frage;
    TDruckLauf Lauf;
    double ZollX, ZollY;
};

int Breite(const std::string &Text, int Hoehe, bool Fest)
{
    int b = 0;
    for (const char c : Text)
        b += TAufzeichnungsGeraet::Vorschub(static_cast<unsigned char>(c), Hoehe, Fest);
    return b;
}

void PruefeSchriftenAus(const TAufzeichnungsGeraet &DC)
{
    QCOMPARE(DC.OffeneSchriften(), std::size_t(0));
    QCOMPARE(DC.ErzeugteSchriften(), DC.GeloeschteSchriften());
}

} // namespace

class TstCoverDruck : public QObject
{
    Q_OBJECT
private slots:
    void CDRahmen();
    void Layout_data();
    void Layout();
    void OhneTitel_data();
    void OhneTitel();
    void DritterRahmen();
    void KassettenFolgerahmen();
    void FolgeSeite_data();
    void FolgeSeite();
    void Papierkante_data();
    void Papierkante();
    void Fragen_data();
    void Fragen();
    void OhneCover_data();
    void OhneCover();
    void Kopien();
    void LangerTitel();
    void Schnittlinien_data();
    void Schnittlinien();
};

// ZollX and ZollY just above 300: the frame is 1425 x 1406, the second directly below.
void TstCoverDruck::CDRahmen()
{
    TLauf l(2398, 3201, 203, 271);
    QVERIFY(l.Drucke(*Medium(1, 3)));
    QVERIFY(l.ZollX > 300 && l.ZollY > 300);
    QVERIFY(l.Frage.Gefragt().empty());
    const std::vector<std::array<int, 4>> erwartet = {{0, 0, 1425, 0}, {1425, 0, 1425, 1406}, {1425, 1406, 0, 1406},
        {0, 1406, 0, 0}, {1425, 1406, 1425, 2812}, {1425, 2812, 0, 2812}, {0, 2812, 0, 1406}};
    const auto linien = l.DC.Linien();
    QCOMPARE(linien.size(), erwartet.size());
    for (std::size_t i = 0; i < linien.size(); ++i)
        QCOMPARE((std::array<int, 4>{linien[i].X, linien[i].Y, linien[i].X2, linien[i].Y2}), erwartet[i]);
    QCOMPARE(l.DC.Seiten(), 1);
    PruefeSchriftenAus(l.DC);
}

void TstCoverDruck::Layout_data()
{
    QTest::addColumn<int>("Typ");
    QTest::addColumn<bool>("Gemischt");
    QTest::addColumn<double>("W"); // inches
    QTest::addColumn<double>("H");
    QTest::addColumn<double>("T");
    QTest::addColumn<double>("G");
    QTest::addColumn<double>("L"); // 0: none
    QTest::newRow("CD") << 1 << false << 4.75 << 4.6875 << 1.5 << 0.5 << 0.0;
    QTest::newRow("CD gemischt") << 3 << true << 4.75 << 4.6875 << 1.5 << 0.5 << 0.0;
    QTest::newRow("Kassette") << 4 << false << 3.9375 << 3.625 << 0.5625 << 0.125 << 0.5;
    QTest::newRow("DCC gemischt") << 7 << true << 3.9375 << 3.625 << 0.5625 << 0.125 << 0.5;
    QTest::newRow("Single") << 8 << false << 6.75 << 6.75 << 0.75 << 0.25 << 1.5;
    QTest::newRow("LP") << 10 << true << 12.0 << 12.0 << 0.75 << 0.25 << 1.5;
}

// Every piece of the cover at its place, on a device that holds the whole cover.
void TstCoverDruck::Layout()
{
    QFETCH(int, Typ);
    QFETCH(bool, Gemischt);
    QFETCH(double, W);
    QFETCH(double, H);
    QFETCH(double, T);
    QFETCH(double, G);
    QFETCH(double, L);
    TLauf l(4000, 8000, 338, 677);
    const auto cd = Medium(Typ, 3, Gemischt);
    QVERIFY(l.Drucke(*cd));
    QVERIFY(l.Frage.Gefragt().empty());
    const double zx = l.ZollX, zy = l.ZollY, w = W * zx, h = H * zy, g = zy / 16;

    // Title block: centred at round(W/2), at T and T + z1 + G, fitted to W - 0.25 in and (L - G) / 2.
    const TEreignis *titel = l.Text("Abendlieder");
    const TEreignis *interpret = l.Text("Chor am See");
    QVERIFY(titel && interpret);
    QCOMPARE(titel->Ausrichtung, TA_CENTER);
    QCOMPARE(titel->X, int(std::round(w / 2)));
    QCOMPARE(interpret->X, titel->X);
    const int z1 = titel->Form.Height;
    QCOMPARE(titel->Y, int(T * zy));
    QCOMPARE(interpret->Y, int(T * zy + z1 + G * zy));
    QCOMPARE(titel->Form.Italic, std::uint8_t(1));
    QCOMPARE(titel->Form.PitchAndFamily, std::uint8_t(0x22));
    const double vr = ((L > 0 ? std::trunc(L * zy) : 32767.0) - G * zy) / 2;
    QVERIFY(Breite("Abendlieder", z1, false) <= int(w - 0.25 * zx));
    QVERIFY(z1 <= int(vr));

    // Small font: 40 x "qÄ" fit W - 0.25 in and the height (0.25 - 1/16) in / 2; one more unit does not.
    const TEreignis *info1 = l.Text("Gesamtzeit: ");
    const TEreignis *info2 = l.Text("Quelle: Radio");
    QVERIFY(info1 && info2);
    const int hs = info1->Form.Height;
    const auto passt = [&](int Hoehe) {
        return 40 * Breite("q\xC4", Hoehe, true) <= int(w - 0.25 * zx) && Hoehe <= int((0.25 - 1.0 / 16) * zy / 2);
    };
    QVERIFY(passt(hs));
    QVERIFY(!passt(hs + 1));
    QCOMPARE(info1->Form.PitchAndFamily, std::uint8_t(0x31));
    const int z2 = hs;
    double I = 0;
    if (Typ <= 3)
        I = h - (2 * z2 + 0.5625 * zy);
    else if (Typ <= 7)
        I = 1.07 * zy;
    else
        I = T * zy + std::trunc(L * zy) + 2 * z2 + 3.0 / 16 * zy;
    QCOMPARE(info1->X, int(0.25 * zx));
    QVERIFY(interpret->Y + z1 <= info1->Y);
    QCOMPARE(info1->Y, int(I));
    QCOMPARE(info1->Ausrichtung, TA_LEFT);
    QCOMPARE(info2->X, int(0.25 * zx));
    QCOMPARE(info2->Y, int(I + z2 + g));

    // Rules of the group.
    if (Typ == 4 || Typ == 7) {
        for (const double y : {0.5625 * zy, 1.0625 * zy, 2 * z2 + g + 1.13 * zy})
            QVERIFY2(l.HatLinie(0, int(y), int(w), int(y)), qPrintable(QString::number(y)));
    }

    // Title list: the upright list font of height hs; z3 = its line height, t = z3 / 4.
    const TEreignis *erster = l.Text(" 1.");
    QVERIFY(erster);
    QCOMPARE(erster->Form.Height, std::int16_t(hs));
    QCOMPARE(erster->Form.Italic, std::uint8_t(0));
    const double z3 = hs, t = z3 / 4;
    double y = 0;
    if (Typ <= 3) {
        y = h + 0.5 * zy;
    } else if (Typ <= 7) {
        y = 1.375 * zy;
    } else {
        y = I + 2 * z3 + 2 * g;
        QVERIFY(l.HatLinie(0, int(y), int(w), int(y)));
        y += g;
    }
    const auto texte = l.DC.Texte();
    std::vector<TEreignis> liste(texte.begin() + 4, texte.end());
    QCOMPARE(liste.size(), std::size_t(Gemischt ? 6 : 3));
    for (std::size_t i = 0; i < liste.size(); ++i) {
        QCOMPARE(liste[i].X, int((Gemischt ? 0.125 : 0.06) * zx));
        QCOMPARE(liste[i].Y, int(y));
        y += z3 + t;
    }
    if (Gemischt) {
        QCOMPARE(QByteArray::fromStdString(liste[0].Text), QByteArray(" 1.) Lied 1"));
        QCOMPARE(QByteArray::fromStdString(liste[1].Text), QByteArray("     Solist - 3:05"));
    } else {
        QCOMPARE(QByteArray::fromStdString(liste[2].Text), QByteArray(" 3. Lied 3 - 3:05"));
    }
    PruefeSchriftenAus(l.DC);
}

void TstCoverDruck::OhneTitel_data()
{
    QTest::addColumn<int>("Typ");
    QTest::addColumn<int>("Linien");
    QTest::newRow("CD") << 2 << 7;
    QTest::newRow("Kassette") << 4 << 7;
    QTest::newRow("Maxi") << 9 << 5;
}

// Without titles: frames (and rules), title block and info lines only.
void TstCoverDruck::OhneTitel()
{
    QFETCH(int, Typ);
    TLauf l(4000, 8000, 338, 677);
    QVERIFY(l.Drucke(*Medium(Typ, 0)));
    QCOMPARE(l.DC.Texte().size(), std::size_t(4));
    QTEST(int(l.DC.Linien().size()), "Linien");
    QCOMPARE(l.DC.Seiten(), 1);
    PruefeSchriftenAus(l.DC);
}

// A CD list that overflows its second frame: a third frame from 2H to 3H,
// the list 0.5 in below its top.
void TstCoverDruck::DritterRahmen()
{
    TLauf l(2398, 6402, 203, 542);
    QVERIFY(l.Drucke(*Medium(1, 60)));
    const double h = 4.6875 * l.ZollY;
    const int w = 1425;
    QVERIFY(l.HatLinie(w, int(2 * h), w, int(3 * h)));
    QVERIFY(l.HatLinie(w, int(3 * h), 0, int(3 * h)));
    QVERIFY(l.HatLinie(0, int(3 * h), 0, int(2 * h)));
    const auto texte = l.DC.Texte();
    std::size_t i = 4;
    while (i < texte.size() && texte[i].Y < 2 * h)
        ++i;
    QVERIFY(i < texte.size());
    QCOMPARE(texte[i].Y, int(2 * h + 0.5 * l.ZollY));
    // The last title before it kept the room check: it ends above 2H - 0.5 in.
    const double z3 = texte[i].Form.Height;
    QVERIFY(texte[i - 1].Y + 2 * z3 + 2 * (z3 / 4) - (z3 + z3 / 4) < 2 * h - 0.5 * l.ZollY);
    QCOMPARE(l.DC.Seiten(), 1);
}

// A cassette's continuation frames are 2.5 in high, its list 0.125 in below their top.
void TstCoverDruck::KassettenFolgerahmen()
{
    TLauf l(2398, 6402, 203, 542);
    QVERIFY(l.Drucke(*Medium(4, 100)));
    const double zy = l.ZollY, h = 3.625 * zy;
    const int w = int(3.9375 * l.ZollX);
    for (int n = 1; n <= 3; ++n) {
        const double oben = h + (n - 1) * 2.5 * zy;
        QVERIFY2(l.HatLinie(w, int(oben), w, int(oben + 2.5 * zy)), qPrintable(QString::number(n)));
        QVERIFY(l.HatLinie(0, int(oben + 2.5 * zy), 0, int(oben)));
        bool listeDarin = false;
        for (const TEreignis &e : l.DC.Texte())
            listeDarin = listeDarin || e.Y == int(oben + 0.125 * zy);
        QVERIFY(listeDarin);
    }
}

void TstCoverDruck::FolgeSeite_data()
{
    QTest::addColumn<int>("Typ");
    QTest::addColumn<int>("Titel");
    QTest::addColumn<double>("Rahmen"); // inches
    QTest::addColumn<double>("Abstand");
    QTest::newRow("CD") << 1 << 120 << 4.6875 << 0.5;
    QTest::newRow("Kassette") << 4 << 150 << 2.5 << 0.125;
    QTest::newRow("Single") << 8 << 120 << 6.75 << 0.5;
}

// A continuation frame that would reach below the paper starts the next page
// at its top; page 1 is the tall run's page 1, and no title is lost.
void TstCoverDruck::FolgeSeite()
{
    QFETCH(int, Typ);
    QFETCH(int, Titel);
    QFETCH(double, Rahmen);
    QFETCH(double, Abstand);
    const auto cd = Medium(Typ, Titel);
    TLauf kurz(2398, 3201, 203, 271);
    TLauf lang(2398, 32010, 203, 2710);
    QVERIFY(kurz.Drucke(*cd));
    QVERIFY(lang.Drucke(*cd));
    QCOMPARE(lang.DC.Seiten(), 1);
    QVERIFY(kurz.DC.Seiten() >= 2);

    // Page 1 of the short run is the start of the tall run.
    const auto kurzLinien1 = kurz.Seite(1, TArt::Linie), kurzTexte1 = kurz.Seite(1, TArt::Text);
    const auto langLinien = lang.DC.Linien(), langTexte = lang.DC.Texte();
    for (std::size_t i = 0; i < kurzLinien1.size(); ++i)
        QVERIFY(kurzLinien1[i].Y == langLinien[i].Y && kurzLinien1[i].Y2 == langLinien[i].Y2);
    for (std::size_t i = 0; i < kurzTexte1.size(); ++i)
        QVERIFY(kurzTexte1[i].Text == langTexte[i].Text && kurzTexte1[i].Y == langTexte[i].Y);
    for (const TEreignis &e : kurzLinien1)
        QVERIFY(e.Y <= 3201 && e.Y2 <= 3201);

    // Every title once, in order, over all pages.
    std::vector<std::string> alle;
    for (const TEreignis &e : kurz.DC.Texte())
        alle.push_back(e.Text);
    QCOMPARE(alle.size(), langTexte.size());
    for (std::size_t i = 0; i < alle.size(); ++i)
        QCOMPARE(alle[i], langTexte[i].Text);

    // Page 2 starts with a whole frame at y = 0, its list below the top.
    const int w = int((Typ == 4 ? 3.9375 : Typ == 1 ? 4.75 : 6.75) * kurz.ZollX);
    const int unten = int(Rahmen * kurz.ZollY);
    const auto linien2 = kurz.Seite(2, TArt::Linie);
    QVERIFY(linien2.size() >= 4);
    QCOMPARE((std::array<int, 4>{linien2[0].X, linien2[0].Y, linien2[0].X2, linien2[0].Y2}),
        (std::array<int, 4>{0, 0, w, 0}));
    QCOMPARE((std::array<int, 4>{linien2[1].X, linien2[1].Y, linien2[1].X2, linien2[1].Y2}),
        (std::array<int, 4>{w, 0, w, unten}));
    QCOMPARE(kurz.Seite(2, TArt::Text).front().Y, int(Abstand * kurz.ZollY));
    for (int s = 1; s <= kurz.DC.Seiten(); ++s)
        QVERIFY(!kurz.Seite(s, TArt::Text).empty());
    PruefeSchriftenAus(kurz.DC);
}

void TstCoverDruck::Papierkante_data()
{
    QTest::addColumn<int>("Typ");
    QTest::addColumn<int>("Titel");
    QTest::addColumn<int>("Hoehe"); // device units
    QTest::addColumn<int>("HoeheMM");
    // The frame is cut at the paper's edge: an LP and a cassette (after Ja), a CD's second frame.
    QTest::newRow("LP") << 10 << 100 << 3201 << 271;
    QTest::newRow("Kassette") << 4 << 40 << 1000 << 85;
    QTest::newRow("CD zweiter Rahmen") << 1 << 60 << 2500 << 211;
}

// A frame that runs past the paper's edge: the titles below it go on to the
// next page instead of being lost.
void TstCoverDruck::Papierkante()
{
    QFETCH(int, Typ);
    QFETCH(int, Titel);
    QFETCH(int, Hoehe);
    QFETCH(int, HoeheMM);
    TLauf l(2398, Hoehe, 203, HoeheMM);
    const auto cd = Medium(Typ, Titel);
    QVERIFY(l.Drucke(*cd));
    QVERIFY(l.DC.Seiten() >= 2);
    std::vector<std::string> liste;
    for (int s = 1; s <= l.DC.Seiten(); ++s) {
        for (const TEreignis &e : l.Seite(s, TArt::Text)) {
            QVERIFY2(e.Y + e.Form.Height <= Hoehe, e.Text.c_str());
            if (e.Text.find("Lied ") != std::string::npos)
                liste.push_back(e.Text);
        }
    }
    QCOMPARE(int(liste.size()), Titel);
    for (int i = 0; i < Titel; ++i)
        QCOMPARE(liste[std::size_t(i)], CoverTitelZeilen(*cd->GetTitelliste().At(i), false)[0]);
    PruefeSchriftenAus(l.DC);
}

void TstCoverDruck::Fragen_data()
{
    QTest::addColumn<int>("Typ");
    QTest::addColumn<int>("Hoehe"); // of the device, in units at 271 mm = 3201
    QTest::addColumn<bool>("Antwort");
    QTest::addColumn<QList<QByteArray>>("Gefragt");
    const QByteArray schmal(CoverZuSchmalText), kurz(CoverZuKurzText);
    QTest::newRow("LP Ja") << 10 << 3201 << true << QList<QByteArray>{schmal, kurz};
    QTest::newRow("LP Nein") << 10 << 3201 << false << QList<QByteArray>{schmal};
    // 6.75 in: narrow enough for the paper, but too long for a short one.
    QTest::newRow("Single Ja") << 9 << 1800 << true << QList<QByteArray>{kurz};
    QTest::newRow("Single Nein") << 9 << 1800 << false << QList<QByteArray>{kurz};
}

// Paper narrower, then shorter than the cover: Ja draws the cover cut at the
// edge, anything else abandons the job without a page.
void TstCoverDruck::Fragen()
{
    QFETCH(int, Typ);
    QFETCH(int, Hoehe);
    QFETCH(bool, Antwort);
    TLauf l(2398, Hoehe, 203, int(271.0 * Hoehe / 3201), Antwort);
    QCOMPARE(l.Drucke(*Medium(Typ, 2)), Antwort);
    QList<QByteArray> gefragt;
    for (const std::string &f : l.Frage.Gefragt())
        gefragt << QByteArray::fromStdString(f);
    QTEST(gefragt, "Gefragt");
    QVERIFY(l.Frage.Hinweise().empty());
    QCOMPARE(l.Lauf.Verworfen, !Antwort);
    QCOMPARE(l.Lauf.Fehler, std::int16_t(0));
    if (!Antwort) {
        QCOMPARE(l.DC.Seiten(), 0);
        QVERIFY(l.DC.Texte().empty());
        return;
    }
    // The whole cover is drawn, cut off by the paper's edge.
    const int w = int((Typ == 10 ? 12.0 : 6.75) * l.ZollX);
    QVERIFY(l.HatLinie(0, 0, w, 0));
    QCOMPARE(l.DC.Seiten(), 1);
    PruefeSchriftenAus(l.DC);
}

void TstCoverDruck::OhneCover_data()
{
    QTest::addColumn<int>("Typ");
    QTest::newRow("Mini Disc") << 5;
    QTest::newRow("DAT") << 6;
    QTest::newRow("0") << 0;
    QTest::newRow("11") << 11;
}

// A kind without a cover: the refusal, no page, the job abandoned.
void TstCoverDruck::OhneCover()
{
    QFETCH(int, Typ);
    TLauf l(2398, 3201, 203, 271);
    QVERIFY(!l.Drucke(*Medium(Typ, 2)));
    QVERIFY(l.Lauf.Verworfen);
    QCOMPARE(l.Lauf.Fehler, std::int16_t(0));
    QCOMPARE(l.Frage.Hinweise(), std::vector<std::string>{CoverKeinCoverText});
    QCOMPARE(l.DC.Seiten(), 0);
    QVERIFY(l.DC.Texte().empty() && l.DC.Linien().empty());
}

// Collated copies: the question once per job, every copy whole from its first title.
void TstCoverDruck::Kopien()
{
    TLauf l(2398, 3201, 203, 271);
    const auto lp = Medium(10, 40);
    QVERIFY(l.Drucke(*lp, 2));
    QCOMPARE(l.Frage.Gefragt().size(), std::size_t(2));
    const int seiten = l.DC.Seiten();
    QVERIFY(seiten % 2 == 0);
    std::vector<std::string> erste, zweite;
    for (int s = 1; s <= seiten; ++s)
        for (const TEreignis &e : l.Seite(s, TArt::Text))
            (s <= seiten / 2 ? erste : zweite).push_back(e.Text);
    QCOMPARE(erste, zweite);
    PruefeSchriftenAus(l.DC);
}

// A foreign title of 255 wide letters: the fitting ends at some height and the cover is printed.
void TstCoverDruck::LangerTitel()
{
    TLauf l(2398, 3201, 203, 271);
    TCD cd(4, 1, std::string(255, 'W'), std::string(255, 'M'), 90, 0, 0, 0, "", 0, false, "");
    QVERIFY(l.Drucke(cd));
    const TEreignis *titel = l.Text("WWW");
    QVERIFY(titel);
    QVERIFY(titel->Form.Height >= 1);
    QCOMPARE(l.DC.Seiten(), 1);
    PruefeSchriftenAus(l.DC);
}

void TstCoverDruck::Schnittlinien_data()
{
    QTest::addColumn<int>("Typ");
    QTest::addColumn<int>("Breite"); // of the paper in units; its height holds two pages
    QTest::addColumn<int>("BreiteMM");
    QTest::addColumn<int>("Strich"); // 0.1 mm, rounded up
    QTest::addColumn<int>("Duenne"); // rules that are no cut or fold
    QTest::newRow("CD, 300 dpi") << 1 << 2398 << 203 << 2 << 0;
    QTest::newRow("CD, 1200 dpi") << 2 << 9583 << 203 << 5 << 0;
    QTest::newRow("Kassette") << 4 << 2398 << 203 << 2 << 0;
    QTest::newRow("LP") << 10 << 4000 << 338 << 2 << 1;
}

// Frames, continuation frames and a cassette's folds are at least 0.1 mm
// wide; the rule above a record's list stays the thinnest.
void TstCoverDruck::Schnittlinien()
{
    QFETCH(int, Typ);
    QFETCH(int, Breite);
    QFETCH(int, BreiteMM);
    QFETCH(int, Strich);
    QFETCH(int, Duenne);
    TLauf l(Breite, Breite * 4 / 3, BreiteMM, BreiteMM * 4 / 3);
    QVERIFY(l.Drucke(*Medium(Typ, 150)));
    QVERIFY(l.DC.Seiten() >= 2);
    int duenne = 0;
    for (const TEreignis &e : l.DC.Linien()) {
        if (e.Stift.Breite == 0)
            ++duenne;
        else
            QCOMPARE(e.Stift.Breite, Strich);
    }
    QCOMPARE(duenne, Duenne);
}

QTEST_APPLESS_MAIN(TstCoverDruck)
#include "tst_coverdruck.moc"
