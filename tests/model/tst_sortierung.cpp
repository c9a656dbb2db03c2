/*
 * Checks the order in which a collection keeps its media, from the comparison of two texts up to
 * the criteria chosen in the sort dialog. The text comparison is tested with a table of its own;
 * the collection tests then insert media, change criteria and read the order back. Several of them
 * follow single objects by address, because media that tie on the sort keys cannot be told apart
 * by the listed names. Ties depend on the history of the collection, so the order of the
 * insertions matters in these tests.
 */
#include <QtTest>

#include "model/stringvergleich.h"
#include "model/tcdsammlung.h"

namespace {
// Performer comes first here, while the TCD constructor expects the title first.
std::unique_ptr<TCD> CD(
    const std::string &interpret, const std::string &titel, std::uint8_t spielMin = 40, const std::string &quelle = "")
{
    return std::make_unique<TCD>(3, 1, titel, interpret, 0, 0, spielMin, 0, quelle, 0, false, "");
}

// Texts are held as Latin-1 bytes. Converting them as UTF-8 would spoil characters such as \xC4.
QStringList Reihenfolge(const TCDSammlung &s)
{
    QStringList r;
    for (int i = 0; i < s.Count(); ++i)
        r << QString::fromLatin1(s.At(i)->GetCDInterpret() + "/" + s.At(i)->GetCDTitel());
    return r;
}

TSortKriterien Nur(std::uint8_t schluessel, std::uint8_t richtung)
{
    TSortKriterien k;
    k.Paare[0] = {schluessel, richtung};
    return k; // the other pairs decide nothing
}
} // namespace

class TestSortierung : public QObject
{
    Q_OBJECT
private slots:
    void stringVergleich_data();
    void stringVergleich();
    void einfuegenNachKriterien();
    void gleichstandGehtNachVorn();
    void gleicheCDWirdAbgewiesen();
    void umsortierenKehrtGleichstandUm();
    void gleichGewordeneBleibenBeide();
    void unveraenderteKriterienSortierenNicht();
    void sortDialog_data();
    void sortDialog();
};

void TestSortierung::stringVergleich_data()
{
    QTest::addColumn<QByteArray>("s1");
    QTest::addColumn<QByteArray>("s2");
    QTest::addColumn<int>("richtung");
    // -1 means s1 comes first, 1 means it comes last and -2 means equal. Direction 1 is ascending,
    // 2 descending.
    QTest::addColumn<int>("ergebnis");
    QTest::newRow("capitals equal") << QByteArray("rosen") << QByteArray("ROSEN") << 1 << -2;
    // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // would become part of it.
    QTest::newRow("sharp s") << QByteArray("Stra\xDF"
                                           "e")
                             << QByteArray("Strasse") << 1 << -2;
    QTest::newRow("blanks trimmed") << QByteArray("  Abba ") << QByteArray("abba") << 1 << -2;
    QTest::newRow("Eden before Éden") << QByteArray("Eden")
                                      << QByteArray("\xC9"
                                                    "den")
                                      << 1 << -1;
    QTest::newRow("Éden before Fabel") << QByteArray("\xC9"
                                                     "den")
                                       << QByteArray("Fabel") << 1 << -1;
    // A leading word with an underscore is ignored if another word follows, so an article can be
    // kept out of the sorting.
    QTest::newRow("underscore word dropped") << QByteArray("_Die Rosen") << QByteArray("Rosen") << 1 << -2;
    // With no second word the text stays whole, and its underscore ranks before the letters.
    QTest::newRow("lone underscore ranks 0") << QByteArray("_Intro") << QByteArray("Abba") << 1 << -1;
    QTest::newRow("digits after letters up") << QByteArray("10 Jahre") << QByteArray("Zeit") << 1 << 1;
    QTest::newRow("digits after letters down") << QByteArray("10 Jahre") << QByteArray("Zeit") << 2 << 1;
    // Digits stay behind the letters in both directions, but among themselves they do follow the
    // direction.
    QTest::newRow("9 before 1 down") << QByteArray("9 Leben") << QByteArray("1 Leben") << 2 << -1;
    // Two different characters of rank 0 give -1 whichever text comes first, and 1 when
    // descending. Swapping the arguments does not swap the result, so this comparison does not
    // meet the ordering rules of std::sort.
    QTest::newRow("rank 0 up, either order") << QByteArray("A/B") << QByteArray("A-B") << 1 << -1;
    QTest::newRow("rank 0 up, swapped") << QByteArray("A-B") << QByteArray("A/B") << 1 << -1;
    QTest::newRow("rank 0 down") << QByteArray("A/B") << QByteArray("A-B") << 2 << 1;
    QTest::newRow("shorter first up") << QByteArray("Rose") << QByteArray("Rosenkranz") << 1 << -1;
    QTest::newRow("shorter last down") << QByteArray("Rose") << QByteArray("Rosenkranz") << 2 << 1;
    QTest::newRow("descending letters") << QByteArray("Abba") << QByteArray("Zappa") << 2 << 1;
}

void TestSortierung::stringVergleich()
{
    QFETCH(QByteArray, s1);
    QFETCH(QByteArray, s2);
    QFETCH(int, richtung);
    QFETCH(int, ergebnis);
    QCOMPARE(StringVergleich(s1.toStdString(), s2.toStdString(), static_cast<std::uint8_t>(richtung)), ergebnis);
}

void TestSortierung::einfuegenNachKriterien()
{
    TCDSammlung s;
    // The names cover the special cases together: small letters, an ignored first word, an umlaut
    // filed under A and a leading digit.
    for (const char *interpret : {"Nena", "_The Beatles", "abba", "\xC4rzte", "10cc"}) {
        auto cd = CD(interpret, "Best of");
        QCOMPARE(s.Insert(cd), TEinfuegen::Eingefuegt);
    }
    const QString aerzte = QString::fromLatin1("\xC4rzte/Best of");
    QCOMPARE(
        Reihenfolge(s), QStringList({"abba/Best of", aerzte, "_The Beatles/Best of", "Nena/Best of", "10cc/Best of"}));
    // Digits follow the letters in descending order too.
    s.SetKriterien(Nur(sk_Interpret, Absteigend));
    QCOMPARE(
        Reihenfolge(s), QStringList({"Nena/Best of", "_The Beatles/Best of", aerzte, "abba/Best of", "10cc/Best of"}));
}

void TestSortierung::gleichstandGehtNachVorn()
{
    // Differing only in Typ, which is no sort key: all seven keys tie.
    TCDSammlung s;
    auto erste = CD("Band", "Live");
    auto zweite = std::make_unique<TCD>(1, 1, "Live", "Band", 0, 0, 40, 0, "", 0, false, "");
    // The address is taken before Insert, which gets the pointer variable itself and hands the
    // object to the collection.
    TCD *z = zweite.get();
    s.Insert(erste);
    s.Insert(zweite);
    QCOMPARE(s.At(0), z);
}

void TestSortierung::gleicheCDWirdAbgewiesen()
{
    TCDSammlung s;
    auto a = CD("Band", "Live");
    auto b = CD("Band", "Live");
    b->SetBilddatei("anders.bmp"); // pictures and comments take no part
    QCOMPARE(s.Insert(a), TEinfuegen::Eingefuegt);
    QCOMPARE(s.Insert(b), TEinfuegen::Vorhanden);
    // A refused medium stays with the caller; the pointer must not have been emptied.
    QVERIFY(b);
    QCOMPARE(s.Count(), 1);
}

void TestSortierung::umsortierenKehrtGleichstandUm()
{
    TCDSammlung s;
    std::vector<const TCD *> einfuegeFolge;
    for (std::uint8_t typ : {1, 2, 3}) {
        auto cd = std::make_unique<TCD>(typ, 1, "Live", "Band", 0, 0, 40, 0, "", 0, false, "");
        einfuegeFolge.push_back(cd.get());
        s.Insert(cd);
    }
    // Each tie went to the front: 3, 2, 1.
    QCOMPARE(s.At(0), einfuegeFolge[2]);
    // All three tie on the title as well. Taking 3, 2, 1 from the front and putting each tie first
    // gives 1, 2, 3.
    s.SetKriterien(Nur(sk_Titel, Aufsteigend));
    QCOMPARE(s.At(0), einfuegeFolge[0]);
    QCOMPARE(s.At(2), einfuegeFolge[2]);
}

void TestSortierung::gleichGewordeneBleibenBeide()
{
    TCDSammlung s;
    auto a = CD("Band", "Live", 10);
    auto b = CD("Band", "Live", 20);
    TCD *pa = a.get();
    s.Insert(a);
    s.Insert(b);
    // Titles change a's playing time in place until both agree in every field.
    auto lied = std::make_unique<TLied>("Lang", "Band", 20, 0, 1, "");
    pa->AddLied(lied);
    // The title of 20:00 replaces a's 10 minutes, it is not added to them. Only a has a title, so
    // the title list plays no part in this comparison.
    QVERIFY(s.At(0)->GleicheAngaben(*s.At(1)));
    // Insert refuses equal media, but sorting again must not lose one of them. The new criteria
    // differ from the old ones, so the collection really is sorted.
    s.SetKriterien(Nur(sk_Spielzeit, Aufsteigend));
    QCOMPARE(s.Count(), 2);
    QVERIFY(s.IndexOf(pa) >= 0);
}

void TestSortierung::unveraenderteKriterienSortierenNicht()
{
    TCDSammlung s;
    auto a = CD("Zappa", "X");
    auto b = CD("Abba", "Y");
    s.Insert(a);
    s.Insert(b);
    // Changed in place, out of order now; equal criteria leave the order alone.
    auto lied = std::make_unique<TLied>("T", "I", 1, 0, 1, "");
    s.At(0)->AddLied(lied);
    const QStringList vorher = Reihenfolge(s);
    s.SetKriterien(TSortKriterien::Standard());
    QCOMPARE(Reihenfolge(s), vorher);
}

void TestSortierung::sortDialog_data()
{
    QTest::addColumn<QList<int>>("gesetzt");   // radio ids 101..127
    QTest::addColumn<QByteArray>("kriterien"); // 14 digits
    // Ids 101 to 107, 108 to 114 and 115 to 121 select the first, second and third key; 122 to 127
    // hold two directions for each. Every two digits of the result are a key and its direction,
    // and the keys not selected follow with a direction of their own.
    QTest::newRow("start state") << QList<int>{101, 109, 117, 122, 124, 126} << QByteArray("11213142526271");
    // Key 2 is selected three times. The second choice moves on to 3 and the third to 4, each with
    // the direction set for its place: 22, 31, 42. Then 1, 5, 6 and 7 fill up the rest.
    QTest::newRow("title three times") << QList<int>{102, 109, 116, 123, 124, 127} << QByteArray("22314211526271");
    QTest::newRow("source, performer, performer")
        << QList<int>{107, 108, 115, 122, 124, 126} << QByteArray("71112132425262");
    // An empty selection gives the same criteria as the start state.
    QTest::newRow("nothing set") << QList<int>{} << QByteArray("11213142526271");
}

void TestSortierung::sortDialog()
{
    QFETCH(QList<int>, gesetzt);
    QFETCH(QByteArray, kriterien);
    TSortDialogPuffer p{};
    // The buffer has one entry per radio button, and id 101 is entry 0.
    for (int id : gesetzt)
        p[static_cast<std::size_t>(id - 101)] = 1;
    const TSortKriterien k = KriterienAusSortDialog(p);
    QByteArray ist;
    for (const TSortPaar &paar : k.Paare)
        ist += QByteArray::number(paar.Schluessel) + QByteArray::number(paar.Richtung);
    QCOMPARE(ist, kriterien);
    // Only the start state row has six ids beginning with 101. The size is tested first because
    // first() must not be called on an empty list.
    if (gesetzt.size() == 6 && gesetzt.first() == 101)
        QCOMPARE(SortDialogStart(), p);
}

QTEST_APPLESS_MAIN(TestSortierung)
#include "tst_sortierung.moc"
