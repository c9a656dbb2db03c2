// The export's files back into an empty collection give the collection file
// byte for byte; a second import adds nothing; the limit of 16380 media.
#include <QtTest>

#include <random>
#include <string>

#include "export/exportieren.h"
#include "model/sammlungsdatei.h"
#include "model/toutstream.h"
#include "tests/import/importhilfe.h"
#include "tests/import/zufallssammlung.h"

class TstImportRundreise : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_ordner;

    std::string Pfad(const char *Name) { return m_ordner.filePath(Name).toStdString(); }

    // Exports, imports into an empty collection, compares the two files;
    // then imports once more: every row a twin, the file as it was.
    void Rundreise(const TCDSammlung &Original, const TExportAuswahl &Auswahl, const TImportOptionen &Optionen)
    {
        const std::string datei = Pfad("export");
        QCOMPARE(Exportiere(Original, Auswahl, datei), 0);
        TCDSammlung neu;
        const TImportLauf lauf = LiesImport(Optionen, datei, neu, true);
        QVERIFY2(lauf.Gelesen, lauf.Fehler.c_str());
        for (const TImportZeile &z : lauf.Zeilen)
            QVERIFY2(z.Status == TImportStatus::Neu, ImportZeilenText(z).c_str());
        QCOMPARE(int(lauf.Zeilen.size()), Original.Count());
        const std::string erwartet = SchreibeSammlung(Original);
        const std::string bekommen = SchreibeSammlung(neu);
        if (bekommen != erwartet) {
            // The first medium that differs, for the message.
            for (int i = 0; i < Original.Count() && i < neu.Count(); ++i) {
                QVERIFY2(Original.At(i)->GleicheAngaben(*neu.At(i)), ("medium " + std::to_string(i)).c_str());
                TOutStream a;
                TOutStream b;
                Original.At(i)->Store(a);
                neu.At(i)->Store(b);
                const std::string x = a.TakeDaten();
                const std::string y = b.TakeDaten();
                if (x != y) {
                    std::size_t k = 0;
                    while (k < x.size() && k < y.size() && x[k] == y[k])
                        ++k;
                    qWarning() << i << k << QByteArray::fromStdString(x.substr(k > 20 ? k - 20 : 0, 60)).toHex(' ')
                               << QByteArray::fromStdString(y.substr(k > 20 ? k - 20 : 0, 60)).toHex(' ');
                    break;
                }
            }
            QFAIL("the collection files differ");
        }

        const TImportLauf wieder = LiesImport(Optionen, datei, neu, true);
        QVERIFY(wieder.Gelesen);
        for (const TImportZeile &z : wieder.Zeilen)
            QCOMPARE(z.Status, TImportStatus::Doppelt);
        QCOMPARE(SchreibeSammlung(neu), erwartet);
    }

private slots:
    void initTestCase() { RegisterTypes(); }

    void DBase_data()
    {
        QTest::addColumn<unsigned>("saat");
        for (unsigned saat : {1u, 2u, 3u, 4u})
            QTest::newRow(std::to_string(saat).c_str()) << saat;
    }
    void DBase()
    {
        QFETCH(unsigned, saat);
        const auto original = zufall::Sammlung(saat, 80);
        Rundreise(*original, TExportAuswahl::Alle(TExportFormat::DBase), Format(TImportFormat::DBase));
    }

    void Ascii_data()
    {
        QTest::addColumn<unsigned>("saat");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("umrandung");
        QTest::newRow("vorgabe") << 5u << ","
                                 << "\"";
        QTest::newRow("semikolon") << 6u << ";"
                                   << "'";
        QTest::newRow("tabulator") << 7u << "\t"
                                   << "\"";
        QTest::newRow("lang") << 8u << ", "
                              << "##";
    }
    void Ascii()
    {
        QFETCH(unsigned, saat);
        QFETCH(QString, trenner);
        QFETCH(QString, umrandung);
        const auto original = zufall::Sammlung(saat, 80);
        TExportAuswahl auswahl = TExportAuswahl::Alle(TExportFormat::Ascii);
        auswahl.Trenner = trenner.toStdString();
        auswahl.Umrandung = umrandung.toStdString();
        TImportOptionen optionen = Format(TImportFormat::Ascii);
        optionen.Trenner = auswahl.Trenner;
        optionen.Umrandung = auswahl.Umrandung;
        Rundreise(*original, auswahl, optionen);
    }

    // The backup gives every byte back, also what the other exports cannot
    // carry: pictures, sort criteria, capacities left by deletions, media
    // whose titles were all deleted, the stored playing time of any kind.
    void Json()
    {
        auto original = zufall::Sammlung(14, 80);
        for (int i = 0; i < original->Count(); i += 3)
            original->At(i)->SetBilddatei("/home/sammler/Bilder/" + std::to_string(i) + ".bmp");
        TCD *leer = original->At(5);
        while (leer->GetTitelliste().Count() > 0) {
            TLied *lied = leer->GetTitelliste().At(0);
            leer->DeleteLied(lied);
        }
        original->Remove(original->At(7)); // the capacity stays
        for (int i = 1; i < original->Count(); i += 4) {
            TCDAngaben a;
            a.Jahr = static_cast<std::uint16_t>(1950 + i);
            a.Label = "Label \xE4 " + std::to_string(i);
            a.Katalognummer = "KAT-" + std::to_string(i);
            a.Barcode = i % 8 == 1 ? "4006381333931" : "";
            a.Genre = "Jazz";
            a.Bewertung = static_cast<std::uint8_t>(i % 6);
            a.ZustandMedium = "VG+";
            a.Standort = "Regal 3";
            a.VerliehenAn = i % 3 ? "" : "Anna";
            a.VerliehenSeit = i % 3 ? "" : "2020-03-01";
            a.Wunschliste = i % 5 == 0;
            a.GekauftAm = "1999-12-31";
            a.PreisCent = 1299;
            original->At(i)->SetzeAngaben(a);
        }
        TSortKriterien k = original->Kriterien();
        std::swap(k.Paare[0], k.Paare[1]);
        k.Paare[0].Richtung = 2;
        original->SetKriterien(k);

        TExportAuswahl auswahl;
        auswahl.Format = TExportFormat::Json;
        const std::string datei = Pfad("sicherung.json");
        QCOMPARE(Exportiere(*original, auswahl, datei), 0);
        TCDSammlung neu;
        const TImportLauf lauf = LiesImport(Format(TImportFormat::Json), datei, neu, true);
        QVERIFY2(lauf.Gelesen, lauf.Fehler.c_str());
        for (const TImportZeile &z : lauf.Zeilen)
            QVERIFY2(z.Status == TImportStatus::Neu, ImportZeilenText(z).c_str());
        QCOMPARE(SchreibeSammlung(neu), SchreibeSammlung(*original));
        for (int i = 0; i < original->Count(); ++i) {
            const TCDAngaben *a = original->At(i)->Angaben();
            const TCDAngaben *b = neu.At(i)->Angaben();
            QCOMPARE(bool(a), bool(b));
            if (a)
                QVERIFY2(a->GleicheWerte(*b), std::to_string(i).c_str());
        }

        // Into a collection that has media: each in its sorted place under
        // that collection's criteria, which stay; every byte of each medium kept.
        auto vorhanden = zufall::Sammlung(15, 10);
        const TSortKriterien vorher = vorhanden->Kriterien();
        QVERIFY(LiesImport(Format(TImportFormat::Json), datei, *vorhanden, true).Gelesen);
        QCOMPARE(vorhanden->Count(), 10 + original->Count());
        QVERIFY(vorhanden->Kriterien() == vorher);
        int mitBild = 0;
        for (int i = 0; i < vorhanden->Count(); ++i)
            mitBild += !vorhanden->At(i)->GetBilddatei().empty();
        QCOMPARE(mitBild, (original->Count() + 2) / 3);
    }

    // Fields left out of the export take the add form's first values; the
    // layout stays readable whatever the choice.
    void AsciiTeilFelder()
    {
        const auto original = zufall::Sammlung(9, 30);
        TExportAuswahl auswahl = TExportAuswahl::Alle(TExportFormat::Ascii);
        auswahl.Felder.fill(false);
        TImportOptionen optionen = Format(TImportFormat::Ascii);
        optionen.Felder.fill(false);
        for (int f : {3, 4, 11, 13}) {
            auswahl.Felder[static_cast<std::size_t>(f - 1)] = true;
            optionen.Felder[static_cast<std::size_t>(f - 1)] = true;
        }
        const std::string datei = Pfad("teil.asc");
        QCOMPARE(Exportiere(*original, auswahl, datei), 0);
        TCDSammlung neu;
        const TImportLauf lauf = LiesImport(optionen, datei, neu, true);
        QVERIFY(lauf.Gelesen);
        QCOMPARE(int(lauf.Zeilen.size()), original->Count());
        // Twins that differed only in the fields left out fall together.
        QVERIFY(neu.Count() <= original->Count());
        for (int i = 0; i < neu.Count(); ++i)
            QCOMPARE(neu.At(i)->GetTyp(), 3);
    }

    // Other fields than the export wrote: the kind of line is no kind.
    void AsciiFalscheFelder()
    {
        const auto original = zufall::Sammlung(10, 5);
        TExportAuswahl auswahl = TExportAuswahl::Alle(TExportFormat::Ascii);
        for (int i = 10; i < 15; ++i)
            auswahl.Felder[static_cast<std::size_t>(i)] = false;
        const std::string datei = Pfad("medien.asc");
        QCOMPARE(Exportiere(*original, auswahl, datei), 0);
        TCDSammlung neu;
        const TImportLauf lauf = LiesImport(Format(TImportFormat::Ascii), datei, neu);
        QVERIFY(lauf.Gelesen);
        QVERIFY(!lauf.Zeilen.empty());
        QCOMPARE(lauf.Zeilen[0].Status, TImportStatus::Abgelehnt);
        QVERIFY2(QString::fromStdString(lauf.Zeilen[0].Grund).contains("passen die Felder zur Datei?"),
            lauf.Zeilen[0].Grund.c_str());
    }

    // A medium whose titles were all deleted: its playing time is 0:00, which
    // the import takes as not known; the medium comes back equal.
    void TitelGeloescht()
    {
        TCDSammlung original;
        auto cd = std::make_unique<TCD>(4, 1, "Leer", "Band", 90, 0, 0, 0, "", 1, false, "");
        for (std::uint16_t n = 1; n <= 2; ++n) {
            auto lied = std::make_unique<TLied>("t", "", 3, 0, n, "");
            cd->AddLied(lied);
        }
        while (cd->GetTitelliste().Count() > 0) {
            TLied *lied = cd->GetTitelliste().At(0);
            cd->DeleteLied(lied);
        }
        original.Insert(cd);
        const std::string datei = Pfad("leer.dbf");
        QCOMPARE(Exportiere(original, TExportAuswahl::Alle(TExportFormat::DBase), datei), 0);
        TCDSammlung neu;
        QVERIFY(LiesImport(Format(TImportFormat::DBase), datei, neu, true).Gelesen);
        QCOMPARE(neu.Count(), 1);
        QVERIFY(neu.At(0)->GleicheAngaben(*original.At(0)));
        QCOMPARE(neu.At(0)->GetSpieldauer().InSekunden(), 0);
        QCOMPARE(neu.At(0)->GetBandlaenge().InSekunden(), 5400);
    }

    // Imported media join the stored ones in the collection's order, as
    // inserting them one by one would place them (where none tie).
    void InBestehendeSammlung()
    {
        const auto teil = zufall::Sammlung(11, 60, false);
        const std::string datei = Pfad("teil.dbf");
        QCOMPARE(Exportiere(*teil, TExportAuswahl::Alle(TExportFormat::DBase), datei), 0);
        auto vorhanden = zufall::Sammlung(12, 40, false);
        auto einzeln = zufall::Sammlung(12, 40, false);
        QVERIFY(LiesImport(Format(TImportFormat::DBase), datei, *vorhanden, true).Gelesen);
        for (int i = 0; i < teil->Count(); ++i) {
            auto kopie = teil->At(i)->Arbeitskopie();
            einzeln->Insert(kopie);
        }
        QCOMPARE(SchreibeSammlung(*vorhanden), SchreibeSammlung(*einzeln));
    }

    // An import that would pass 16380 media adds nothing; one that just fits
    // adds its media.
    void Grenze()
    {
        const auto zwei = zufall::Sammlung(13, 2);
        const std::string datei = Pfad("zwei.dbf");
        QCOMPARE(Exportiere(*zwei, TExportAuswahl::Alle(TExportFormat::DBase), datei), 0);
        TCDSammlung voll;
        std::vector<std::unique_ptr<TCD>> medien;
        for (int i = 0; i < MaxCollectionSize - 2; ++i)
            medien.push_back(std::make_unique<TCD>(3, 1, "Nr " + std::to_string(i), "", 0, 0, 1, 0, "", 0, false, ""));
        QCOMPARE(voll.FuegeAlleEin(medien), TEinfuegen::Eingefuegt);
        auto eins = std::make_unique<TCD>(3, 1, "Noch eine", "", 0, 0, 1, 0, "", 0, false, "");
        voll.Insert(eins);
        const std::string vorher = SchreibeSammlung(voll);

        TImport import(voll);
        const auto leser = OeffneImportLeser(Format(TImportFormat::DBase), datei);
        QVERIFY(import.Lies(*leser));
        QCOMPARE(import.Neu(), 2);
        QVERIFY(!import.PasstInSammlung());
        QCOMPARE(QString::fromStdString(import.LimitText()),
            QString::fromUtf8("Eine Sammlung nimmt höchstens 16380 CDs auf: Sie hat 16379, der Import brächte 2 neue "
                              "dazu. Es wurde nichts importiert."));
        QCOMPARE(import.Uebernimm(voll), -1);
        QCOMPARE(SchreibeSammlung(voll), vorher);

        TCDSammlung passend;
        medien.clear();
        for (int i = 0; i < MaxCollectionSize - 2; ++i)
            medien.push_back(std::make_unique<TCD>(3, 1, "Nr " + std::to_string(i), "", 0, 0, 1, 0, "", 0, false, ""));
        QCOMPARE(passend.FuegeAlleEin(medien), TEinfuegen::Eingefuegt);
        const TImportLauf lauf = LiesImport(Format(TImportFormat::DBase), datei, passend, true);
        QVERIFY(lauf.Gelesen);
        QCOMPARE(passend.Count(), MaxCollectionSize);
        QCOMPARE(passend.Limit(), MaxCollectionSize);
    }
};

QTEST_GUILESS_MAIN(TstImportRundreise)
#include "tst_importrundreise.moc"
