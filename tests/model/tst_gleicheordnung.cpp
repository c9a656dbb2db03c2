// Random collections with ties on all seven keys, texts equal but for case,
// blanks or "ß", and twins (media equal in every field of the equality test
// that still differ on disk): load, save, re-sort and the search's hit list
// must give exactly what the plain one-by-one sorted insertion gives.
#include <QtTest>

#include <random>

#include "kelvorin/zahltext/zahltext.h"
#include "model/sammlungsdatei.h"
#include "model/stringvergleich.h"
#include "model/tcdsuche.h"
#include "model/toutstream.h"

namespace {

// Pieces whose sort forms meet: case, "ß"/"ss", blanks, a leading "_word ",
// characters outside the alphabet (rank 0), accents, digits.
const char *const Stuecke[] = {"", " ", "a", "A", "ab", "AB", "\xDF", "ss", "_x ", "_Die ", "!", "?", "\xE9", "\xC9",
    "1", "9", "  ", "Langer Text ohne Ende"};

// Letters and digits only: every character has a rank of its own.
const char *const Buchstabenstuecke[] = {"a", "A", "ab", "AB", "\xDF", "ss", "\xE9", "\xC9", "1", "9"};

struct TZufall
{
    std::mt19937 Gen;
    bool NurBuchstaben = false;
    int Bis(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Gen); }
    std::string Text()
    {
        std::string t;
        for (int i = Bis(4); i > 0; --i)
            t += NurBuchstaben ? Buchstabenstuecke[Bis(int(std::size(Buchstabenstuecke)))]
                               : Stuecke[Bis(int(std::size(Stuecke)))];
        return t;
    }
};

struct TAngaben
{
    std::uint8_t Typ, Zahl, Band, Spiel, NoiseRed;
    bool Gemischt;
    std::string Titel, Interpret, Quelle;
    int Lieder;
};

std::unique_ptr<TCD> Baue(const TAngaben &A, const std::string &Kommentar, const std::string &Bild)
{
    auto cd = std::make_unique<TCD>(
        A.Typ, A.Zahl, A.Titel, A.Interpret, A.Band, 0, A.Spiel, 0, A.Quelle, A.NoiseRed, A.Gemischt, Kommentar);
    cd->SetBilddatei(Bild);
    for (int t = 1; t <= A.Lieder; ++t) {
        auto lied = std::make_unique<TLied>("Lied", "", 2, 0, std::uint16_t(t), "");
        cd->AddLied(lied);
    }
    return cd;
}

// Media in a random file order (as a foreign file may hold them), a quarter
// of them twins or all-key ties of an earlier one. With NurBuchstaben the
// ties differ in the case of their performer and twins are rare, as in most
// real collections.
std::unique_ptr<TCDSammlung> Zufallssammlung(TZufall &Z, int Anzahl)
{
    auto s = std::make_unique<TCDSammlung>(1, 1);
    std::vector<TAngaben> bisher;
    for (int i = 0; i < Anzahl; ++i) {
        TAngaben a;
        if (!bisher.empty() && Z.Bis(4) == 0) {
            a = bisher[std::size_t(Z.Bis(int(bisher.size())))];
            if (Z.NurBuchstaben) {
                for (std::size_t b = 0; b < 8; ++b)
                    a.Interpret[b] = (i >> b) & 1 ? 'X' : 'x';
            } else if (Z.Bis(2)) { // the same keys, another noise reduction: a tie, not a twin
                a.NoiseRed = std::uint8_t(Z.Bis(4));
            }
        } else {
            a = {std::uint8_t(1 + Z.Bis(10)), std::uint8_t(1 + Z.Bis(3)), std::uint8_t(Z.Bis(3) * 30),
                std::uint8_t(Z.Bis(3) * 20), std::uint8_t(Z.Bis(4)), Z.Bis(2) == 0, Z.Text(), Z.Text(), Z.Text(),
                Z.Bis(3)};
            if (Z.NurBuchstaben)
                a.Interpret = "xxxxxxxx" + a.Interpret;
        }
        bisher.push_back(a);
        auto cd = Baue(a, "Kommentar " + std::to_string(i), Z.Bis(2) ? "" : "bild" + std::to_string(i) + ".bmp");
        s->Anhaengen(cd);
    }
    return s;
}

TSortKriterien Zufallskriterien(TZufall &Z)
{
    TSortKriterien k;
    std::array<std::uint8_t, 7> schluessel{1, 2, 3, 4, 5, 6, 7};
    std::shuffle(schluessel.begin(), schluessel.end(), Z.Gen);
    for (std::size_t i = 0; i < 7; ++i) {
        // Now and then a pair that a foreign file may hold and that decides nothing.
        const bool fremd = Z.Bis(8) == 0;
        k.Paare[i] = {fremd ? std::uint8_t(Z.Bis(9)) : schluessel[i],
            fremd ? std::uint8_t(Z.Bis(4)) : std::uint8_t(1 + Z.Bis(2))};
    }
    return k;
}

int ZahlVergleich(unsigned a, unsigned b, std::uint8_t Richtung)
{
    if (a == b)
        return StringsGleich;
    return (a > b) == (Richtung == 1) ? 1 : -1;
}

// The comparison as written down: sort forms made from the texts at every call.
int Vergleich(const TCD &A, const TCD &B, const TSortKriterien &K)
{
    if (A.GleicheAngaben(B))
        return 0;
    for (const TSortPaar &p : K.Paare) {
        if (p.Richtung != 1 && p.Richtung != 2)
            continue;
        int r = StringsGleich;
        switch (p.Schluessel) {
        case 1: r = StringVergleich(A.GetCDInterpret(), B.GetCDInterpret(), p.Richtung); break;
        case 2: r = StringVergleich(A.GetCDTitel(), B.GetCDTitel(), p.Richtung); break;
        case 3: r = ZahlVergleich(A.GetCDZahl(), B.GetCDZahl(), p.Richtung); break;
        case 4: r = ZahlVergleich(A.GetSpieldauer().InSekunden(), B.GetSpieldauer().InSekunden(), p.Richtung); break;
        case 5: r = ZahlVergleich(A.GetRestzeit().InSekunden(), B.GetRestzeit().InSekunden(), p.Richtung); break;
        case 6: r = ZahlVergleich(A.GetBandlaenge().InSekunden(), B.GetBandlaenge().InSekunden(), p.Richtung); break;
        case 7: r = StringVergleich(A.GetQuelle(), B.GetQuelle(), p.Richtung); break;
        default: break;
        }
        if (r != StringsGleich)
            return r;
    }
    return 1;
}

// One by one into a plain list by binary search; a twin goes before the one
// it meets, unless Abweisen refuses it.
std::vector<const TCD *> Einfuegen(const std::vector<const TCD *> &Folge, const TSortKriterien &K, bool Abweisen)
{
    std::vector<const TCD *> liste;
    for (const TCD *cd : Folge) {
        long lo = 0;
        long hi = long(liste.size()) - 1;
        bool gefunden = false;
        while (lo <= hi) {
            const long mid = (lo + hi) / 2;
            const int c = Vergleich(*liste[std::size_t(mid)], *cd, K);
            if (c < 0) {
                lo = mid + 1;
            } else {
                hi = mid - 1;
                if (c == 0) {
                    gefunden = true;
                    lo = mid;
                }
            }
        }
        if (!(gefunden && Abweisen))
            liste.insert(liste.begin() + lo, cd);
    }
    return liste;
}

std::vector<const TCD *> Folge(const TCDSammlung &S)
{
    std::vector<const TCD *> r;
    for (int i = 0; i < S.Count(); ++i)
        r.push_back(S.At(i));
    return r;
}

// The file of S with its media in the order Reihe, written field by field.
std::string Datei(const TCDSammlung &S, const std::vector<const TCD *> &Reihe)
{
    TOutStream o;
    o.WriteI16(std::int16_t(Reihe.size()));
    o.WriteI16(S.Limit());
    o.WriteI16(S.Delta());
    for (const TCD *cd : Reihe)
        o.Put(*cd);
    o.WriteU8(S.Duplicates() ? 1 : 0);
    for (const TSortPaar &p : S.Kriterien().Paare) {
        o.WriteU8(p.Schluessel);
        o.WriteU8(p.Richtung);
    }
    return o.TakeDaten();
}

} // namespace

class TestGleicheOrdnung : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterTypes(); }
    void sortFormWieDieSchritte();
    void rangPraefixWieRangVergleich();
    void wieEinzelnesEinfuegen_data();
    void wieEinzelnesEinfuegen();
};

void TestGleicheOrdnung::sortFormWieDieSchritte()
{
    TZufall z{std::mt19937(7)};
    for (int i = 0; i < 20000; ++i) {
        std::string t = z.Text();
        if (i % 50 == 0) // beyond 255 characters, "ß" at the cut
            t = std::string(std::size_t(240 + z.Bis(30)), i % 100 ? '\xDF' : ' ') + t;
        const std::string schritte = RemoveSpaces(RemoveUnderscoreWord(RemoveSpaces(StringUpCase(ReplaceSharpS(t)))));
        QCOMPARE(SortForm(t), schritte);
    }
}

void TestGleicheOrdnung::rangPraefixWieRangVergleich()
{
    TZufall z{std::mt19937(11)};
    for (int i = 0; i < 20000; ++i) {
        const std::string a = SortForm(z.Text() + z.Text() + z.Text());
        const std::string b = i % 3 ? SortForm(z.Text() + z.Text() + z.Text()) : a.substr(0, a.size() / 2);
        for (std::uint8_t richtung : {Aufsteigend, Absteigend}) {
            const std::uint64_t pa = RangPraefix(a, richtung);
            const std::uint64_t pb = RangPraefix(b, richtung);
            if (pa != pb)
                QCOMPARE(pa < pb ? -1 : 1, RangVergleich(a, b, richtung));
        }
    }
}

void TestGleicheOrdnung::wieEinzelnesEinfuegen_data()
{
    QTest::addColumn<unsigned>("saat");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("nurBuchstaben");
    for (unsigned saat = 1; saat <= 12; ++saat)
        QTest::addRow("seed %u", saat) << saat << int(saat % 4 == 0 ? 3000 : 40 + 20 * saat) << false;
    for (unsigned saat = 13; saat <= 18; ++saat)
        QTest::addRow("letters, seed %u", saat) << saat << int(saat % 3 == 0 ? 3000 : 200) << true;
}

void TestGleicheOrdnung::wieEinzelnesEinfuegen()
{
    QFETCH(unsigned, saat);
    QFETCH(int, anzahl);
    QFETCH(bool, nurBuchstaben);
    TZufall z{std::mt19937(saat), nurBuchstaben};
    const auto quelle = Zufallssammlung(z, anzahl);
    const std::string datei = SchreibeSammlung(*quelle);
    QCOMPARE(datei, Datei(*quelle, Folge(*quelle)));

    // Load, then save: the same bytes, from memory and from a file read
    // through its window.
    auto geladen = LeseSammlung(datei);
    QVERIFY(geladen);
    QCOMPARE(SchreibeSammlung(*geladen), datei);
    QTemporaryDir ordner;
    const std::string pfad = ordner.filePath(QStringLiteral("zufall.CDs")).toStdString();
    QCOMPARE(SpeichereSammlung(pfad, *quelle), TSpeicherErgebnis::Ok);
    std::unique_ptr<TCDSammlung> ausDatei;
    QCOMPARE(LadeSammlung(pfad, ausDatei), TLadeErgebnis::Ok);
    QCOMPARE(SchreibeSammlung(*ausDatei), datei);

    // Re-sort, then save: the order of the one-by-one insertion, every twin kept.
    for (int runde = 0; runde < 3; ++runde) {
        const TSortKriterien k = Zufallskriterien(z);
        if (k == geladen->Kriterien())
            continue;
        const std::vector<const TCD *> erwartet = Einfuegen(Folge(*geladen), k, false);
        geladen->SetKriterien(k);
        QVERIFY(Folge(*geladen) == erwartet);
        QCOMPARE(SchreibeSammlung(*geladen), Datei(*geladen, erwartet));
    }

    // The hit list: in the order a fresh collection's insertion gives.
    const std::vector<TCD *> treffer = SucheCDs(*geladen, TCDSuchKriterien());
    const std::vector<const TCD *> hits(treffer.begin(), treffer.end());
    QVERIFY(hits == Einfuegen(Folge(*geladen), TSortKriterien::Standard(), false));
}

QTEST_APPLESS_MAIN(TestGleicheOrdnung)
#include "tst_gleicheordnung.moc"
