// The title change form's model: the copy of a medium, the title under edit,
// and how the form's texts go back into the copy.
#include <QtTest>

#include "tcd.h"
#include "ttitelaenderung.h"
#include "zeit.h"

namespace {
// A CD with the titles "T1".."T4" by "I" at the numbers 1..4, 1..4 minutes long.
std::unique_ptr<TCD> VierTitel()
{
    auto cd = std::make_unique<TCD>(3, 1, "Alben", "Band", 0, 0, 0, 0, "Laden", 0, false, "Notiz");
    for (std::uint8_t i = 1; i <= 4; ++i) {
        // Minutes and number are both i and the seconds are 0, so the playing times add up to 1 +
        // 2 + 3 + 4 = 10:00, the total the later tests start from.
        auto lied = std::make_unique<TLied>("T" + std::to_string(i), "I", i, 0, i, "K" + std::to_string(i));
        cd->AddLied(lied);
    }
    return cd;
}

QByteArray Zeit(const TMinSek &z)
{
    return QByteArray::fromStdString(ZeitInString(z));
}

QStringList Zeilen(const TTitelAenderung &A)
{
    QStringList l;
    for (const std::string &z : A.Zeilen())
        l << QString::fromStdString(z);
    return l;
}
} // namespace

class TestTitelAenderung : public QObject
{
    Q_OBJECT
private slots:
    // The copy must own its titles and cut every comment to 5000 characters, while the original
    // keeps its full texts. Both comments here start out longer, 6000 and 5001.
    void kopieIstVollstaendigUndGetrennt()
    {
        auto cd = std::make_unique<TCD>(4, 2, "Mix", "Diverse", 90, 0, 0, 0, "Radio", 2, true,
                                        std::string(6000, 'k'));
        cd->SetBilddatei("bild.bmp");
        auto lied = std::make_unique<TLied>("A", "B", 3, 30, 7, std::string(5001, 'x'));
        cd->AddLied(lied);
        TTitelAenderung a(*cd);
        const TCD &k = a.Kopie();
        // This holds although the copy's comment was cut from 6000 to 5000 characters, so equal
        // data does not imply equal comment lengths.
        QVERIFY(k.GleicheAngaben(*cd));
        QCOMPARE(k.GetKommentar().size(), std::size_t(5000));
        QCOMPARE(k.GetBilddatei(), std::string("bild.bmp"));
        QCOMPARE(k.GetTitelliste().Count(), 1);
        QCOMPARE(k.GetTitelliste().At(0)->GetLiedKommentar().size(), std::size_t(5000));
        // Different addresses show that the title itself was copied, not just a pointer to it.
        QVERIFY(k.GetTitelliste().At(0) != cd->GetTitelliste().At(0));

        a.Bearbeite(0);
        TLiedDaten d = a.Felder();
        d.Dauer = "10:00";
        QCOMPARE(a.Uebernimm(d), std::nullopt);
        // The playing time follows the edited title in the copy, from 3:30 to 10:00, and the
        // original still reports 3:30.
        QCOMPARE(Zeit(a.Kopie().GetSpieldauer()), QByteArray("10:00"));
        QCOMPARE(Zeit(cd->GetSpieldauer()), QByteArray("3:30"));
        QCOMPARE(cd->GetTitelliste().At(0)->GetLiedKommentar().size(), std::size_t(5001));
    }

    void felderOhneUndMitTitel()
    {
        auto cd = VierTitel();
        TTitelAenderung a(*cd);
        // With no title chosen the form gets the defaults, number 1 and 0:01.
        QCOMPARE(a.Felder().Nummer, std::string("1"));
        QCOMPARE(a.Felder().Dauer, std::string("0:01"));
        QCOMPARE(a.Uebernimm(TLiedDaten()), std::nullopt); // nothing under edit, nothing checked
        // Bearbeite counts from 0, so row 2 is "T3" with the number 3.
        a.Bearbeite(2);
        QCOMPARE(a.Zeile(), 2);
        const TLiedDaten d = a.Felder();
        QCOMPARE(d.LiedTitel, std::string("T3"));
        QCOMPARE(d.Nummer, std::string("3"));
        QCOMPARE(d.Dauer, std::string("3:00"));
        QCOMPARE(d.LiedKommentar, std::string("K3"));
        // The four titles have the rows 0 to 3. Row 4 is past the end and also drops the title
        // that was under edit before.
        a.Bearbeite(4);
        QCOMPARE(a.InBearbeitung(), nullptr);
    }

    // Each row changes "T2", number 2 and 2:00 long. zeilen and spieldauer are what the copy shows
    // afterwards; a refused change has to leave both as they were.
    void uebernehmen_data()
    {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("dauer");
        QTest::addColumn<QString>("fehler"); // part of the refusal, empty when taken
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QByteArray>("spieldauer");
        const QStringList vorher{"T1 // I", "T2 // I", "T3 // I", "T4 // I"};
        // 10:00 - 2:00 + 9:30 = 17:30.
        QTest::newRow("longer, same number") << "2" << "9:30" << "" << vorher << QByteArray("17:30");
        // The list is kept in the order of the numbers, so 9 moves the title behind number 4 while
        // the total stays the same.
        QTest::newRow("2 -> 9 goes last") << "9" << "2:00" << ""
                                          << QStringList{"T1 // I", "T3 // I", "T4 // I", "T2 // I"}
                                          << QByteArray("10:00");
        QTest::newRow("number of another title") << "3" << "2:00" << "Die Nummer 3 hat" << vorher
                                                 << QByteArray("10:00");
        QTest::newRow("empty number") << "" << "2:00" << "zwischen 1 und 999" << vorher << QByteArray("10:00");
        QTest::newRow("0:00") << "2" << "0:00" << "zwischen 0:01 und 255:59" << vorher << QByteArray("10:00");
        QTest::newRow("300 minutes") << "2" << "300:00" << "zwischen 0:01 und 255:59" << vorher
                                     << QByteArray("10:00");
    }
    void uebernehmen()
    {
        QFETCH(QString, nummer);
        QFETCH(QString, dauer);
        QFETCH(QString, fehler);
        QFETCH(QStringList, zeilen);
        QFETCH(QByteArray, spieldauer);
        auto cd = VierTitel();
        TTitelAenderung a(*cd);
        a.Bearbeite(1);
        // Remembered only for its address, to see after a refusal that the same object is still in
        // the list and under edit.
        const TLied *alt = a.InBearbeitung();
        TLiedDaten d = a.Felder();
        d.Nummer = nummer.toStdString();
        d.Dauer = dauer.toStdString();
        // An empty result means the change was taken, otherwise it holds the message for the user.
        const auto ergebnis = a.Uebernimm(d);
        QCOMPARE(Zeilen(a), zeilen);
        QCOMPARE(Zeit(a.Kopie().GetSpieldauer()), spieldauer);
        if (fehler.isEmpty()) {
            QCOMPARE(ergebnis, std::nullopt);
            // The title stays under edit even when its new number has moved it to another row.
            QCOMPARE(a.InBearbeitung()->GetPosition(), std::uint16_t(nummer.toUInt()));
        } else {
            QVERIFY(ergebnis);
            QVERIFY2(QString::fromLatin1(ergebnis->c_str()).contains(fehler), ergebnis->c_str());
            QCOMPARE(a.InBearbeitung(), alt); // not lost, still under edit
            QCOMPARE(a.Kopie().GetTitelliste().Count(), 4);
        }
    }

    // The text must be the beginning of a line, without regard to capitals, umlauts included. The
    // first hit counts, so "Al" gives 0 and not 3, and -1 means no line fits. A text longer than
    // the line never matches, even if the line is its beginning.
    void zeileMitAnfang_data()
    {
        QTest::addColumn<QByteArray>("anfang");
        QTest::addColumn<int>("zeile");
        QTest::newRow("exact") << QByteArray("Beta // X") << 1;
        QTest::newRow("other capitals") << QByteArray("BETA // x") << 1;
        QTest::newRow("umlaut in other capital") << QByteArray("\xC4rger") << 2;
        QTest::newRow("first of two") << QByteArray("Al") << 0;
        QTest::newRow("longer than any line") << QByteArray("Alpha // Y and more") << -1;
        QTest::newRow("none") << QByteArray("Gamma") << -1;
    }
    void zeileMitAnfang()
    {
        QFETCH(QByteArray, anfang);
        QFETCH(int, zeile);
        const std::vector<std::string> zeilen{"Alpha // Y", "Beta // X", "\xE4rger // Z", "Alpha // Z"};
        QCOMPARE(TTitelAenderung::ZeileMitAnfang(zeilen, anfang.toStdString()), zeile);
    }
};

QTEST_APPLESS_MAIN(TestTitelAenderung)
#include "tst_titelaenderung.moc"
