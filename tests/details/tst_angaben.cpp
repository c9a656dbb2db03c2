// The details of a medium: the fields' rules, the identity, the details file
// beside the collection through every change of a medium, orphans and a
// save stopped at each of its steps.

#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "details/angabendatei.h"
#include "model/cdaenderung.h"
#include "model/cdidentitaet.h"
#include "model/sammlungsdatei.h"
#include "model/tangabendaten.h"
#include "model/tangabenschritt.h"
#include "model/tcdschritt.h"
#include "model/tstreamable.h"
#include "tests/support/dateiinhalt.h"

namespace {

// A medium whose comment names it; the comment is no part of its identity,
// so a detail's label can say whose it is.
std::unique_ptr<TCD> Medium(const std::string &Name, std::uint8_t Typ = 3, std::uint8_t Minuten = 40)
{
    // Name goes in twice: as the title, which belongs to the identity, and as the last argument,
    // the comment. A test can thus give a medium a new title, keep the comment and still recognise
    // the medium.
    return std::make_unique<TCD>(Typ, 1, Name, "Band", Minuten, 0, Minuten, 0, "Radio", 0, false, Name);
}

// Label has to be the comment of the medium that gets these details, since PruefeZuordnung
// compares the two. Jahr tells two sets of details with the same label apart: 1999 unless the test
// passes another year.
TCDAngaben Angaben(const std::string &Label, std::uint16_t Jahr = 1999)
{
    TCDAngaben a;
    a.Label = Label;
    a.Jahr = Jahr;
    a.Genre = "Rock";
    return a;
}

// Searches by the comment, not by the title, so it finds a medium after its identity has changed.
// The first match counts and nullptr means none; most callers dereference the result at once, so
// the name must exist. The collection keeps the ownership: once g is assigned a new load, a
// pointer from before it dangles.
TCD *Finde(const TCDSammlung &S, const std::string &Name)
{
    for (int i = 0; i < S.Count(); ++i)
        if (S.At(i)->GetKommentar() == Name)
            return S.At(i);
    return nullptr;
}

// Collection and Stand belong together: a load fills both and a save needs both, since orphans
// live in Stand and not in the collection. A test that starts from nothing sets Sammlung itself
// and leaves Stand as constructed.
struct TGeladen
{
    std::unique_ptr<TCDSammlung> Sammlung;
    TAngabenStand Stand;
};

// As the programs load: the details read beside the ".CDs".
TGeladen Lade(const QString &Datei)
{
    TGeladen g;
    const TLadeMitAngaben e = LadeMitAngaben(Datei.toStdString(), g.Sammlung, g.Stand);
    // Either part failing empties Sammlung, so a caller has one thing to check. A collection
    // without a details file must therefore load as Ok as well, which ohneAngabenKeineDatei relies
    // on.
    if (e.Sammlung != TLadeErgebnis::Ok || e.Angaben != TAngabenErgebnis::Ok)
        g.Sammlung.reset();
    return g;
}

// G.Sammlung must not be null. G is not const because the save gets Stand to work on; saving the
// same G again goes on from there. Every result but Ok becomes false, so a test that needs the
// kind of failure calls SpeichereMitAngaben itself.
bool Speichere(const QString &Datei, TGeladen &G, const TSchrittHaken &Haken = {})
{
    return SpeichereMitAngaben(Datei.toStdString(), *G.Sammlung, G.Stand, Haken) == TGesamtErgebnis::Ok;
}

// Every detail is on the medium it was given to (its label is the medium's
// name) or among the orphans; Anzahl details in all.
void PruefeZuordnung(const TGeladen &G, int Anzahl)
{
    // The count starts with the orphans, whose labels are not compared here. With details on A and
    // B, none on C2 and one orphan, it is 1 + 2 = 3. A caller that wants no orphans has to check
    // Verwaiste as well.
    int gesehen = int(G.Stand.Verwaiste.size());
    for (int i = 0; i < G.Sammlung->Count(); ++i) {
        const TCD &cd = *G.Sammlung->At(i);
        if (!cd.Angaben())
            continue;
        ++gesehen;
        // A failing QCOMPARE returns from this helper only: the test is marked as failed, but its
        // function runs on after the call.
        QCOMPARE(QString::fromStdString(cd.Angaben()->Label), QString::fromStdString(cd.GetKommentar()));
    }
    QCOMPARE(gesehen, Anzahl);
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot ending in _data first to fill the rows
// of the test it is named after. The class has no fields, so the tests share nothing through it,
// and those that write files do so in a temporary directory of their own.
class TAngabenTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the registration is in place for every
    // load and save below. The forked children inherit it.
    void initTestCase() { RegisterTypes(); }

    void regeln_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        // The rows sit on the edges of each rule: 1877 and 2100 are the first and last valid year.
        // Valid and invalid barcodes differ in the check digit: for 400638133393 the digits
        // weighted 1, 3, 1, 3... add up to 89, so 1 completes the 90 and 2 does not. 29.02. is
        // valid in the leap year 2024 and not in 2023. A price takes a comma or a point, with one
        // or two digits after it.
        const std::pair<const char *, std::vector<std::pair<const char *, bool>>> faelle[] = {
            {"jahr", {{"", true}, {"1877", true}, {"2100", true}, {"1876", false}, {"2101", false}, {"99", false}}},
            {"barcode",
                {{"", true}, {"4006381333931", true}, {"4006381333932", false}, {"96385074", true}, {"96385075", false},
                    {"036000291452", true}, {"036000291453", false}, {"12345", false}, {"40063813339a1", false}}},
            {"zustand",
                {{"", true}, {"M", true}, {"VG+", true}, {"G+", true}, {"P", true}, {"vg", false}, {"EX", false},
                    {"VG++", false}}},
            {"datum",
                {{"", true}, {"24.12.2026", true}, {"1.2.2000", true}, {"2026-12-24", true}, {"29.02.2024", true},
                    {"29.02.2023", false}, {"31.04.2020", false}, {"2026-13-01", false}, {"24.12.26", false},
                    {"heute", false}}},
            {"preis",
                {{"", true}, {"12,99", true}, {"12.5", true}, {"12", true}, {"0,01", true}, {"12,999", false},
                    {"12,", false}, {",99", false}, {"-3", false}, {"1.2,3", false}}},
        };
        // The row's name is built from field and text, such as "jahr 1877". QTestData stores the
        // char pointers as QString, which matches the column types declared above.
        for (const auto &[feld, texte] : faelle)
            for (const auto &[text, gueltig] : texte)
                QTest::addRow("%s %s", feld, text) << feld << text << gueltig;
    }
    void regeln()
    {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        const TAngabenPruefungen p;
        // The map holds pointers into p, so p must outlive it. A new field in the table of
        // regeln_data needs an entry here too, or at() throws std::out_of_range.
        const std::map<QString, const TAngabenRegel *> regeln = {{"jahr", &p.Jahr}, {"barcode", &p.Barcode},
            {"zustand", &p.ZustandMedium}, {"datum", &p.GekauftAm}, {"preis", &p.Preis}};
        const TAngabenRegel *regel = regeln.at(feld);
        QCOMPARE(regel->IsValid(text.toStdString()), gueltig);
        // What the field takes while typing never blocks a valid text.
        if (gueltig)
            QVERIFY(regel->IsValidInput(text.toStdString()));
    }

    void formBautAngaben()
    {
        TAngabenDaten d;
        d.VerliehenAn = "Anna";
        d.GekauftAm = "1.2.2003";
        d.Preis = "12,5";
        // VerliehenSeit was left empty while VerliehenAn is set, so the date passed in becomes the
        // lending date. The typed values are normalised on the way: "1.2.2003" becomes 2003-02-01
        // and "12,5" becomes 1250 cents.
        TCDAngaben a = d.Baue("2026-05-04");
        QCOMPARE(QString::fromStdString(a.VerliehenSeit), QStringLiteral("2026-05-04"));
        QCOMPARE(QString::fromStdString(a.GekauftAm), QStringLiteral("2003-02-01"));
        QCOMPARE(a.PreisCent, std::int64_t(1250));
        // The way back gives the normal form, not the text typed: two digits for day and month,
        // and two decimals for the price.
        const TAngabenDaten zurueck = TAngabenDaten::AusAngaben(&a);
        QCOMPARE(QString::fromStdString(zurueck.GekauftAm), QStringLiteral("01.02.2003"));
        QCOMPARE(QString::fromStdString(zurueck.Preis), QStringLiteral("12,50"));
        // A date without a name is refused, not dropped.
        d.VerliehenAn.clear();
        d.VerliehenSeit = "01.01.2020";
        QVERIFY(TAngabenPruefungen().Pruefe(d).has_value());
        // The date passed in is filled in only for a borrower; an untouched form must yield empty
        // details, or each medium whose form was merely opened would count as having some.
        QVERIFY(TAngabenDaten().Baue("2026-05-04").Leer());
    }

    void identitaetFolgtDerGleichheit()
    {
        TCDSammlung s;
        const auto a = Medium("A");
        // Each of these differs from a in one part of the identity: title, type, minutes, the
        // number after "Radio", the flag, "Radi" for "Radio", and the second argument. A part
        // added to the comparison needs a medium here.
        const std::unique_ptr<TCD> andere[] = {Medium("B"), Medium("A", 4), Medium("A", 3, 41),
            std::make_unique<TCD>(3, 1, "A", "Band", 40, 0, 40, 0, "Radio", 1, false, ""),
            std::make_unique<TCD>(3, 1, "A", "Band", 40, 0, 40, 0, "Radio", 0, true, ""),
            std::make_unique<TCD>(3, 1, "A", "Band", 40, 0, 40, 0, "Radi", 0, false, ""),
            std::make_unique<TCD>(3, 2, "A", "Band", 40, 0, 40, 0, "Radio", 0, false, "")};
        for (const auto &b : andere) {
            // Compare and CDIdentitaet have to agree in both directions. If Compare saw a
            // difference that the identity lacks, two media of one collection could share an
            // identity and details could not be told apart by it.
            QCOMPARE(s.Compare(*a, *b) == 0, false);
            QVERIFY(CDIdentitaet(*a) != CDIdentitaet(*b));
        }
        // Only the comment differs, so both ways of comparing must call the two equal.
        const auto gleich = std::make_unique<TCD>(3, 1, "A", "Band", 40, 0, 40, 0, "Radio", 0, false, "anders");
        QCOMPARE(s.Compare(*a, *gleich), 0);
        QCOMPARE(CDIdentitaet(*a), CDIdentitaet(*gleich));
        TCDKennung k;
        QVERIFY(ZerlegeIdentitaet(CDIdentitaet(*a), k));
        QCOMPARE(QString::fromStdString(k.Titel), QStringLiteral("A"));
        // Spieldauer is in seconds: 40 * 60 = 2400. The two pairs of 40 minutes and 0 seconds that
        // Medium passes are not added up to 4800.
        QCOMPARE(k.Spieldauer, std::uint16_t(2400));
    }

    void ohneAngabenKeineDatei()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("S.CDs");
        TGeladen g;
        g.Sammlung = std::make_unique<TCDSammlung>();
        auto cd = Medium("A");
        g.Sammlung->Insert(cd);
        QVERIFY(Speichere(datei, g));
        // Without any details the save leaves no file beside the collection, and the collection's
        // bytes are those of the plain writer.
        QVERIFY(!QFile::exists(datei + ".details"));
        QCOMPARE(Inhalt(datei), QByteArray::fromStdString(SchreibeSammlung(*g.Sammlung)));
        TGeladen wieder = Lade(datei);
        // Lade empties Sammlung on an error of either part, so this also shows that a missing
        // details file is no error.
        QVERIFY(wieder.Sammlung && !wieder.Sammlung->At(0)->Angaben());
    }

    // Each change of a medium's identity, saved and loaded again: the details
    // stay with their medium, and the collection's file is what the plain
    // save writes.
    void angabenFolgenDemMedium_data()
    {
        QTest::addColumn<int>("aenderung");
        // The position in this list is the number that the switch in angabenFolgenDemMedium takes,
        // so names and cases must be changed together. "nichts" is 6 and has no case; it ends in
        // default.
        const char *namen[]
            = {"Titeltext", "Art", "Zeiten", "Titel dazu", "Titel geaendert", "Titel geloescht", "nichts", "getauscht"};
        for (int i = 0; i < int(std::size(namen)); ++i)
            QTest::newRow(namen[i]) << i;
    }
    void angabenFolgenDemMedium()
    {
        QFETCH(int, aenderung);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("S.CDs");
        TGeladen g;
        g.Sammlung = std::make_unique<TCDSammlung>();
        // Each medium gets one title, so that there is one to replace or delete in cases 4 and 5
        // and the playing time comes from the titles.
        for (const char *name : {"A", "B", "C"}) {
            auto cd = Medium(name);
            auto lied = std::make_unique<TLied>("Intro", "Band", 3, 0, 1, "");
            cd->AddLied(lied);
            cd->SetzeAngaben(Angaben(name));
            g.Sammlung->Insert(cd);
        }
        QVERIFY(Speichere(datei, g));
        // The test goes on with the loaded state, so the details come from the file and not from
        // the objects built above. Pointers into the collection may be taken only after this
        // assignment, which destroys the old one.
        g = Lade(datei);
        QVERIFY(g.Sammlung);
        PruefeZuordnung(g, 3);

        TCDSammlung &s = *g.Sammlung;
        TCD *a = Finde(s, "A");
        // Kept as a string, since the medium behind a may be exchanged by the change.
        const std::string vorher = CDIdentitaet(*a);
        // The new medium has the comment "A" but no details of its own. AendereCD has to bring
        // them over, or the check at the end of the test finds none on A.
        const auto aendern = [&](std::uint8_t Typ, const std::string &Titel, std::uint8_t Minuten) {
            auto neu = std::make_unique<TCD>(Typ, 1, Titel, "Band", Minuten, 0, Minuten, 0, "Radio", 0, false, "A");
            QCOMPARE(AendereCD(s, a, neu), TEinfuegen::Eingefuegt);
        };
        switch (aenderung) {
        case 0: aendern(3, "A neu", 40); break;
        case 1: aendern(4, "A", 90); break;
        case 2: aendern(3, "A", 50); break; // the titles decide the playing time...
        // The title is added to the medium in place, with no AendereCD or ErsetzeCD involved, so
        // the save alone must notice that the identity is no longer the one loaded.
        case 3: {
            auto lied = std::make_unique<TLied>("Zwei", "Band", 4, 0, 2, "");
            a->AddLied(lied);
            break;
        }
        // The title replaced is the copy's own, fetched from the copy's list; the medium in the
        // collection stays untouched until ErsetzeCD puts the copy in its place.
        case 4: {
            auto kopie = a->Arbeitskopie();
            auto lied = std::make_unique<TLied>("Intro", "Band", 5, 0, 1, "");
            QCOMPARE(kopie->ErsetzeLied(kopie->GetTitelliste().At(0), lied), TEinfuegen::Eingefuegt);
            QCOMPARE(ErsetzeCD(s, a, kopie), TEinfuegen::Eingefuegt);
            break;
        }
        case 5: {
            TLied *lied = a->GetTitelliste().At(0);
            a->DeleteLied(lied);
            break;
        }
        case 7: {
            // A takes a new identity, B takes the one A had: no detail may
            // follow the identity instead of its medium.
            TCD *b = Finde(s, "B");
            // A has to give up its identity first, so that it is free when B takes it.
            aendern(3, "A neu", 40);
            auto neuB = std::make_unique<TCD>(3, 1, "A", "Band", 40, 0, 40, 0, "Radio", 0, false, "B");
            QCOMPARE(AendereCD(s, b, neuB), TEinfuegen::Eingefuegt);
            break;
        }
        default: break;
        }
        // Case 6 changes nothing, and in case 2 the titles fix the playing time, so no new
        // identity is asked of these two. For the others this makes sure that the case really
        // tests a change.
        if (aenderung != 6 && aenderung != 2)
            QVERIFY(CDIdentitaet(*Finde(s, "A")) != vorher);
        QVERIFY(Speichere(datei, g));
        QCOMPARE(Inhalt(datei), QByteArray::fromStdString(SchreibeSammlung(s)));
        TGeladen wieder = Lade(datei);
        QVERIFY(wieder.Sammlung);
        // The count of 3 would also be met by orphans. Only together with the empty Verwaiste
        // below does it say that A, B and C each have their own details.
        PruefeZuordnung(wieder, 3);
        QVERIFY(wieder.Stand.Verwaiste.empty());
        QVERIFY(Finde(*wieder.Sammlung, "A")->Angaben());
    }

    // Each way a medium's values change after a load: the save writes them,
    // though the changed details may be a copy of the loaded ones (which
    // carries their row and their mark of being saved).
    void werteAenderungenWerdenGespeichert_data()
    {
        QTest::addColumn<int>("aenderung");
        // As above, the position is the case number in the switch of
        // werteAenderungenWerdenGespeichert.
        const char *namen[] = {"Kopie", "verschoben", "Seitenwechsel", "Schritt", "Schritt zurueck", "Arbeitskopie"};
        for (int i = 0; i < int(std::size(namen)); ++i)
            QTest::newRow(namen[i]) << i;
    }
    void werteAenderungenWerdenGespeichert()
    {
        QFETCH(int, aenderung);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("S.CDs");
        TGeladen g;
        g.Sammlung = std::make_unique<TCDSammlung>();
        for (const char *name : {"A", "B"}) {
            auto cd = Medium(name);
            cd->SetzeAngaben(Angaben(name));
            g.Sammlung->Insert(cd);
        }
        QVERIFY(Speichere(datei, g));
        g = Lade(datei);
        TCDSammlung &s = *g.Sammlung;
        TCD *aktuell = nullptr;
        TArbeitsstand stand{s, aktuell};
        // A copy of loaded details, changed in a field directly: the copy still carries the row
        // and the mark of being saved, so SetzeAngaben has to see to it that the new year is
        // written.
        TCDAngaben neu = *Finde(s, "A")->Angaben();
        neu.Jahr = 2010;
        // The values expected in the file at the end. Cases 2 and 4 set their own; the others end
        // with the year 2010 and no side change.
        std::uint16_t jahr = 2010, seite = 0;
        switch (aenderung) {
        // Cases 0 and 1 pass the same values once as a copy and once moved. Neither way may let
        // the old mark through, or the save would skip the row and the file would keep 1999.
        case 0: Finde(s, "A")->SetzeAngaben(neu); break;
        case 1: Finde(s, "A")->SetzeAngaben(std::move(neu)); break;
        // Here the details are not set again and neu is not used, so the year stays 1999. The side
        // change alone must be enough for the save to write something.
        case 2:
            Finde(s, "A")->SetzeSeitenwechsel(3);
            jahr = 1999;
            seite = 3;
            break;
        // The step returned is dropped at the end of this statement; the change it made stays in
        // the collection.
        case 3: QVERIFY(TAngabenSchritt::Setze(stand, *Finde(s, "A"), neu)); break;
        case 4: {
            // Saved with the change, then undone: the values saved before.
            auto schritt = TAngabenSchritt::Setze(stand, *Finde(s, "A"), neu);
            QVERIFY(schritt);
            QVERIFY(Speichere(datei, g));
            QCOMPARE(Lade(datei).Sammlung->At(0)->Angaben()->Jahr, std::uint16_t(2010));
            // The undo comes after a save, so the values it restores differ from the file again
            // although they were once loaded from it. The next save must write 1999 over the 2010.
            QVERIFY(schritt->Rueckgaengig(stand));
            jahr = 1999;
            break;
        }
        case 5: {
            TCD *a = Finde(s, "A");
            auto kopie = a->Arbeitskopie();
            // The copy gets its new details before it replaces a. ErsetzeCD must keep these and
            // not put those of the replaced medium over them.
            kopie->SetzeAngaben(neu);
            QCOMPARE(ErsetzeCD(s, a, kopie), TEinfuegen::Eingefuegt);
            break;
        }
        default: break;
        }
        QVERIFY(Speichere(datei, g));
        const TGeladen wieder = Lade(datei);
        PruefeZuordnung(wieder, 2);
        QCOMPARE(Finde(*wieder.Sammlung, "A")->Angaben()->Jahr, jahr);
        QCOMPARE(Finde(*wieder.Sammlung, "A")->Seitenwechsel(), seite);
        QCOMPARE(Finde(*wieder.Sammlung, "B")->Angaben()->Jahr, std::uint16_t(1999));
    }

    void geloeschtesMediumNimmtSeineAngabenMit()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("S.CDs");
        TGeladen g;
        g.Sammlung = std::make_unique<TCDSammlung>();
        for (const char *name : {"A", "B"}) {
            auto cd = Medium(name);
            cd->SetzeAngaben(Angaben(name));
            g.Sammlung->Insert(cd);
        }
        QVERIFY(Speichere(datei, g));
        g = Lade(datei);
        // The medium is removed in the program itself, so its details go with it. That differs
        // from a medium another program removed, whose details stay as an orphan.
        g.Sammlung->Remove(Finde(*g.Sammlung, "A"));
        // This save has to come before the new A is inserted: it takes A's row out of the file, so
        // that nothing is left for the same identity to pick up.
        QVERIFY(Speichere(datei, g));
        // A new medium of A's identity starts without details.
        auto wieder = Medium("A");
        g.Sammlung->Insert(wieder);
        QVERIFY(Speichere(datei, g));
        const TGeladen neu = Lade(datei);
        QVERIFY(!Finde(*neu.Sammlung, "A")->Angaben());
        PruefeZuordnung(neu, 1);
        QVERIFY(neu.Stand.Verwaiste.empty());
    }

    void speichernUnter()
    {
        QTemporaryDir ordner;
        const QString alt = ordner.filePath("Alt.CDs"), neu = ordner.filePath("Neu.CDs"),
                      fremd = ordner.filePath("Fremd.CDs");
        // Another collection with details, which the save overwrites.
        TGeladen f;
        f.Sammlung = std::make_unique<TCDSammlung>();
        auto x = Medium("X");
        x->SetzeAngaben(Angaben("X"));
        f.Sammlung->Insert(x);
        QVERIFY(Speichere(fremd, f));

        TGeladen g;
        g.Sammlung = std::make_unique<TCDSammlung>();
        auto a = Medium("A");
        a->SetzeAngaben(Angaben("A"));
        g.Sammlung->Insert(a);
        QVERIFY(Speichere(alt, g));
        // The bytes of the first details file, to show later that saves under other names leave it
        // alone.
        const QByteArray altAngaben = Inhalt(alt + ".details");
        g = Lade(alt);
        Finde(*g.Sammlung, "A")->SetzeAngaben(Angaben("A", 2001));
        QVERIFY(Speichere(neu, g));
        // Fremd already has X and its details. After this save the count of 1 below allows X
        // neither on a medium nor among the orphans.
        QVERIFY(Speichere(fremd, g));
        QCOMPARE(Inhalt(alt + ".details"), altAngaben);
        for (const QString &datei : {neu, fremd}) {
            const TGeladen w = Lade(datei);
            PruefeZuordnung(w, 1);
            QCOMPARE(Finde(*w.Sammlung, "A")->Angaben()->Jahr, std::uint16_t(2001));
        }
        // The file saved last is the one that belongs to the window now.
        Finde(*g.Sammlung, "A")->SetzeAngaben(Angaben("A", 2002));
        QVERIFY(Speichere(fremd, g));
        QCOMPARE(Lade(fremd).Sammlung->At(0)->Angaben()->Jahr, std::uint16_t(2002));
    }

    // "Speichern unter" with nothing changed since the load (every medium's
    // details still marked as their row's): onto a new name and onto another
    // collection with details of its own, orphans included; the file loaded
    // stays as it was, and the copy is the program's file from then on.
    void speichernUnterUnveraendert()
    {
        QTemporaryDir ordner;
        const QString alt = ordner.filePath("Alt.CDs"), neu = ordner.filePath("Neu.CDs"),
                      fremd = ordner.filePath("Fremd.CDs");
        TGeladen f;
        f.Sammlung = std::make_unique<TCDSammlung>();
        for (const char *name : {"X", "Y"}) {
            auto cd = Medium(name);
            cd->SetzeAngaben(Angaben(name));
            f.Sammlung->Insert(cd);
        }
        QVERIFY(Speichere(fremd, f));
        TGeladen g;
        g.Sammlung = std::make_unique<TCDSammlung>();
        for (const char *name : {"A", "B", "C"}) {
            auto cd = Medium(name);
            cd->SetzeAngaben(Angaben(name));
            g.Sammlung->Insert(cd);
        }
        QVERIFY(Speichere(alt, g));
        // C's details become an orphan: another program renamed C.
        g.Sammlung->Remove(Finde(*g.Sammlung, "C"));
        auto c2 = Medium("C2");
        g.Sammlung->Insert(c2);
        // The plain save writes the ".CDs" only. The details file keeps its row for C, which has
        // no medium any more, so the next load lists it as an orphan.
        QCOMPARE(SpeichereSammlung(alt.toStdString(), *g.Sammlung), TSpeicherErgebnis::Ok);
        g = Lade(alt);
        QCOMPARE(int(g.Stand.Verwaiste.size()), 1);
        // Saving and loading once more puts the orphan into the file as such, so that alt is
        // settled before its bytes are taken for the comparison.
        QVERIFY(Speichere(alt, g));
        g = Lade(alt);
        const QByteArray altAngaben = Inhalt(alt + ".details");

        for (const QString &ziel : {neu, fremd}) {
            QVERIFY(Speichere(ziel, g));
            const TGeladen w = Lade(ziel);
            // The 3 are A and B on their media plus the orphan C. X and Y of the overwritten
            // collection would raise the count.
            PruefeZuordnung(w, 3);
            QVERIFY(!Finde(*w.Sammlung, "C2")->Angaben());
            QCOMPARE(int(w.Stand.Verwaiste.size()), 1);
            QCOMPARE(QString::fromStdString(w.Stand.Verwaiste[0].Angaben.Label), QStringLiteral("C"));
        }
        QCOMPARE(Inhalt(alt + ".details"), altAngaben);
        // On from the copy: a change saved there, every row once.
        TCDAngaben b = *Finde(*g.Sammlung, "B")->Angaben();
        b.Jahr = 2003;
        Finde(*g.Sammlung, "B")->SetzeAngaben(b);
        QVERIFY(Speichere(fremd, g));
        // The second save has nothing new to write; it must leave the rows as they are, and the
        // count below must still be 3.
        QVERIFY(Speichere(fremd, g));
        const TGeladen w = Lade(fremd);
        PruefeZuordnung(w, 3);
        QCOMPARE(Finde(*w.Sammlung, "B")->Angaben()->Jahr, std::uint16_t(2003));
        QCOMPARE(Finde(*w.Sammlung, "A")->Angaben()->Jahr, std::uint16_t(1999));
        QCOMPARE(int(w.Stand.Verwaiste.size()), 1);
        QCOMPARE(Inhalt(alt + ".details"), altAngaben);
    }

    // Another program changes the ".CDs": details whose medium is gone are
    // listed, kept through saves, never given to a medium that later takes
    // their identity, and can be attached or deleted.
    void verwaisteAngaben()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("S.CDs");
        TGeladen g;
        g.Sammlung = std::make_unique<TCDSammlung>();
        for (const char *name : {"A", "B"}) {
            auto cd = Medium(name);
            cd->SetzeAngaben(Angaben(name));
            g.Sammlung->Insert(cd);
        }
        QVERIFY(Speichere(datei, g));
        // The foreign writer renames A; it knows nothing of the details.
        TCDSammlung fremd;
        auto a2 = Medium("A2");
        fremd.Insert(a2);
        auto b = Medium("B");
        fremd.Insert(b);
        QCOMPARE(SpeichereSammlung(datei.toStdString(), fremd), TSpeicherErgebnis::Ok);

        g = Lade(datei);
        // The row still holds the identity of A, while the file now has A2 and B. Kennung is that
        // old identity taken apart, which is how the orphan can be named to the user.
        QCOMPARE(int(g.Stand.Verwaiste.size()), 1);
        QCOMPARE(QString::fromStdString(g.Stand.Verwaiste[0].Kennung.Titel), QStringLiteral("A"));
        QVERIFY(!Finde(*g.Sammlung, "A2")->Angaben());
        PruefeZuordnung(g, 2);
        // Saved and loaded, the orphan stays one; a medium taking its identity
        // does not receive it.
        QVERIFY(Speichere(datei, g));
        auto wieder = Medium("A");
        g.Sammlung->Insert(wieder);
        QVERIFY(Speichere(datei, g));
        g = Lade(datei);
        QCOMPARE(int(g.Stand.Verwaiste.size()), 1);
        QVERIFY(!Finde(*g.Sammlung, "A")->Angaben());

        // Attached to A2 (the user's choice): it is A2's from now on.
        TCD *ziel = Finde(*g.Sammlung, "A2");
        // HaengeAn takes the index in Verwaiste and refuses a medium that has details. The refusal
        // leaves the orphan where it is, so the next call can use index 0 again.
        QVERIFY(!g.Stand.HaengeAn(0, *Finde(*g.Sammlung, "B"))); // B has details of its own
        QVERIFY(g.Stand.HaengeAn(0, *ziel));
        QVERIFY(Speichere(datei, g));
        g = Lade(datei);
        QVERIFY(g.Stand.Verwaiste.empty());
        // The label is still "A" while the medium's comment is "A2", so PruefeZuordnung would fail
        // here and the label is compared directly.
        QCOMPARE(QString::fromStdString(Finde(*g.Sammlung, "A2")->Angaben()->Label), QStringLiteral("A"));

        // Deleted: gone for good.
        QCOMPARE(SpeichereSammlung(datei.toStdString(), fremd), TSpeicherErgebnis::Ok);
        auto nurB = TCDSammlung();
        auto b2 = Medium("B");
        nurB.Insert(b2);
        // The file now has B alone, so the details attached to A2 above lose their medium and
        // become the one orphan that is deleted next.
        QCOMPARE(SpeichereSammlung(datei.toStdString(), nurB), TSpeicherErgebnis::Ok);
        g = Lade(datei);
        QCOMPARE(int(g.Stand.Verwaiste.size()), 1);
        g.Stand.Loesche(0);
        QVERIFY(Speichere(datei, g));
        g = Lade(datei);
        QVERIFY(g.Stand.Verwaiste.empty());
        PruefeZuordnung(g, 1);
    }

    // Two programs: the second saves after the first without knowing its
    // rows. The first one's details it did not load are kept as orphans.
    void zweiterSchreiberVerliertNichts()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("S.CDs");
        TGeladen g;
        g.Sammlung = std::make_unique<TCDSammlung>();
        auto a = Medium("A");
        a->SetzeAngaben(Angaben("A"));
        g.Sammlung->Insert(a);
        QVERIFY(Speichere(datei, g));
        // Both hold the same state of the file. From here on zwei knows nothing of what eins
        // saves, neither the medium B nor its row.
        TGeladen eins = Lade(datei), zwei = Lade(datei);
        auto b = Medium("B");
        b->SetzeAngaben(Angaben("B"));
        eins.Sammlung->Insert(b);
        QVERIFY(Speichere(datei, eins));
        Finde(*zwei.Sammlung, "A")->SetzeAngaben(Angaben("A", 2005));
        QVERIFY(Speichere(datei, zwei));
        const TGeladen w = Lade(datei);
        // The file zwei wrote has no medium B, so the 2 are the details of A and the orphan B.
        PruefeZuordnung(w, 2);
        QCOMPARE(Finde(*w.Sammlung, "A")->Angaben()->Jahr, std::uint16_t(2005));
        QCOMPARE(int(w.Stand.Verwaiste.size()), 1);
        QCOMPARE(QString::fromStdString(w.Stand.Verwaiste[0].Angaben.Label), QStringLiteral("B"));
    }

    // A save killed at each of its steps: the next load gives every detail to
    // its own medium or lists it as an orphan, and the next save goes on.
    void absturzBeimSpeichern_data()
    {
        QTest::addColumn<int>("schritt");
        // The rows follow the order of a save. The test compares the steps as numbers, so the
        // enumerators must stay in that order.
        QTest::newRow("Zeilen geschrieben") << int(TSpeicherSchritt::AngabenBegonnen);
        QTest::newRow("Generation vorgemerkt") << int(TSpeicherSchritt::AngabenVorgemerkt);
        QTest::newRow("Sammlung ersetzt") << int(TSpeicherSchritt::SammlungErsetzt);
        QTest::newRow("abgeschlossen") << int(TSpeicherSchritt::Abgeschlossen);
    }
    void absturzBeimSpeichern()
    {
        QFETCH(int, schritt);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("S.CDs");
        TGeladen g;
        g.Sammlung = std::make_unique<TCDSammlung>();
        for (const char *name : {"A", "B", "C"}) {
            auto cd = Medium(name);
            cd->SetzeAngaben(Angaben(name));
            g.Sammlung->Insert(cd);
        }
        QVERIFY(Speichere(datei, g));
        const QByteArray vorher = Inhalt(datei);

        // The kill needs a process of its own, since it would end the test run too. The child
        // works on the same directory and loads its own state from there.
        const pid_t kind = ::fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            // The swap of identities, then a save that dies at the step.
            TGeladen k = Lade(datei);
            TCDSammlung &s = *k.Sammlung;
            auto neuA = std::make_unique<TCD>(3, 1, "A neu", "Band", 40, 0, 40, 0, "Radio", 0, false, "A");
            auto neuB = std::make_unique<TCD>(3, 1, "A", "Band", 40, 0, 40, 0, "Radio", 0, false, "B");
            if (AendereCD(s, Finde(s, "A"), neuA) != TEinfuegen::Eingefuegt
                || AendereCD(s, Finde(s, "B"), neuB) != TEinfuegen::Eingefuegt)
                ::_exit(3);
            // With C gone the two states can be told apart by number: three details before the
            // save, two after it.
            s.Remove(Finde(s, "C"));
            // The hook is called with the step reached. SIGKILL cannot be caught, so no destructor
            // and no cleanup runs. The _exit calls also skip destructors: the child's copy of
            // ordner would otherwise delete the directory the parent still needs.
            Speichere(datei, k, [schritt](TSpeicherSchritt S) {
                if (int(S) == schritt)
                    ::raise(SIGKILL);
            });
            ::_exit(4);
        }
        int status = 0;
        QCOMPARE(::waitpid(kind, &status, 0), kind);
        // Exit code 3 means that the changes failed and 4 that the save ran through without
        // reaching the step. Both are normal exits and fail here.
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        TGeladen w = Lade(datei);
        QVERIFY(w.Sammlung);
        const bool ersetzt = Inhalt(datei) != vorher;
        // The collection's bytes decide which state holds: killed before the replacement, the old
        // file must be there unchanged, and from SammlungErsetzt on the new one.
        QCOMPARE(ersetzt, schritt >= int(TSpeicherSchritt::SammlungErsetzt));
        // The labels show more than the number: after the swap B has the identity that A had, and
        // rows matched with the wrong state would put A's details on B.
        PruefeZuordnung(w, ersetzt ? 2 : 3);
        QVERIFY(w.Stand.Verwaiste.empty());
        // The next save finishes or undoes the stopped one.
        QVERIFY(Speichere(datei, w));
        w = Lade(datei);
        PruefeZuordnung(w, ersetzt ? 2 : 3);
        QVERIFY(w.Stand.Verwaiste.empty());
    }

    // "Speichern unter" over an older state of the same collection (the same
    // identities, no details, or details of its own), killed at each step:
    // the details saved never go to the older file's media.
    void absturzBeimSpeichernUnter_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("zielMitAngaben");
        const std::pair<const char *, TSpeicherSchritt> schritte[]
            = {{"Zeilen geschrieben", TSpeicherSchritt::AngabenBegonnen},
                {"Generation vorgemerkt", TSpeicherSchritt::AngabenVorgemerkt},
                {"Sammlung ersetzt", TSpeicherSchritt::SammlungErsetzt},
                {"abgeschlossen", TSpeicherSchritt::Abgeschlossen}};
        // Four steps, each with and without details at the target, make eight rows.
        for (const auto &[name, schritt] : schritte)
            for (bool mit : {false, true})
                QTest::addRow("%s%s", name, mit ? ", Ziel mit Angaben" : "") << int(schritt) << mit;
    }
    void absturzBeimSpeichernUnter()
    {
        QFETCH(int, schritt);
        QFETCH(bool, zielMitAngaben);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("S.CDs"), ziel = ordner.filePath("U.CDs");
        TGeladen u;
        u.Sammlung = std::make_unique<TCDSammlung>();
        // A and B have the same identities in both collections, so details could be mistaken for
        // each other. D here and C below make the two files differ, which the comparison of the
        // bytes needs. The labels are equal too, so the year tells them apart: 1977 for the
        // target, 1999 for the source.
        for (const char *name : {"A", "B", "D"}) {
            auto cd = Medium(name);
            if (zielMitAngaben)
                cd->SetzeAngaben(Angaben(name, 1977));
            u.Sammlung->Insert(cd);
        }
        QVERIFY(Speichere(ziel, u));
        TGeladen g;
        g.Sammlung = std::make_unique<TCDSammlung>();
        for (const char *name : {"A", "B", "C"}) {
            auto cd = Medium(name);
            cd->SetzeAngaben(Angaben(name));
            g.Sammlung->Insert(cd);
        }
        QVERIFY(Speichere(datei, g));
        const QByteArray vorher = Inhalt(ziel);

        const pid_t kind = ::fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            TGeladen k = Lade(datei);
            Speichere(ziel, k, [schritt](TSpeicherSchritt S) {
                if (int(S) == schritt)
                    ::raise(SIGKILL);
            });
            ::_exit(4);
        }
        int status = 0;
        QCOMPARE(::waitpid(kind, &status, 0), kind);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        TGeladen w = Lade(ziel);
        QVERIFY(w.Sammlung);
        const bool ersetzt = Inhalt(ziel) != vorher;
        QCOMPARE(ersetzt, schritt >= int(TSpeicherSchritt::SammlungErsetzt));
        const std::uint16_t jahr = ersetzt ? 1999 : 1977;
        // The condition covers both parts: (ersetzt || zielMitAngaben) ? 3 : 0. Only an old target
        // without details has none; the source's rows, perhaps already written beside it, must not
        // show up on its media.
        const int anzahl = ersetzt || zielMitAngaben ? 3 : 0;
        PruefeZuordnung(w, anzahl);
        QVERIFY(w.Stand.Verwaiste.empty());
        // With anzahl at 0 the loop does not run, since Angaben() is then null on each medium.
        for (int i = 0; i < w.Sammlung->Count() && anzahl; ++i)
            QCOMPARE(w.Sammlung->At(i)->Angaben()->Jahr, jahr);
        QVERIFY(Speichere(ziel, w));
        w = Lade(ziel);
        PruefeZuordnung(w, anzahl);
        QVERIFY(w.Stand.Verwaiste.empty());
    }

    // Undo and redo carry the details: their own step, and the change of a
    // medium, whose details move with its titles both ways.
    void rueckgaengig()
    {
        TCDSammlung s;
        auto neu = Medium("A");
        // Taken before the medium is handed to the collection; the object stays the same, so a
        // remains usable after Insert.
        TCD *a = neu.get();
        s.Insert(neu);
        TCD *aktuell = a;
        TArbeitsstand stand{s, aktuell};
        QVERIFY(!TAngabenSchritt::Setze(stand, *a, TCDAngaben())); // no change, no step
        auto schritt = TAngabenSchritt::Setze(stand, *a, Angaben("A"));
        QVERIFY(schritt);
        QVERIFY(schritt->Rueckgaengig(stand));
        QVERIFY(!a->Angaben());
        QVERIFY(!schritt->Rueckgaengig(stand)); // not the state it left
        QVERIFY(schritt->Wiederholen(stand));
        QCOMPARE(QString::fromStdString(a->Angaben()->Label), QStringLiteral("A"));

        TEinfuegen e;
        auto geaendert = std::make_unique<TCD>(3, 1, "A neu", "Band", 40, 0, 40, 0, "Radio", 0, false, "A");
        // The new medium has no details when it is built. That b has some after the step shows
        // that Aendere moved them over from a.
        TCD *b = geaendert.get();
        auto aendern = TCDSchritt::Aendere(stand, a, geaendert, e);
        QVERIFY(aendern);
        QVERIFY(b->Angaben());
        QVERIFY(aendern->Rueckgaengig(stand));
        // The collection is asked again after each undo and redo, since the medium at index 0 is
        // exchanged by them. It holds a single medium, so the index is certain.
        QCOMPARE(s.At(0)->GetCDTitel(), std::string("A"));
        QVERIFY(s.At(0)->Angaben());
        QVERIFY(aendern->Wiederholen(stand));
        QCOMPARE(s.At(0)->GetCDTitel(), std::string("A neu"));
        QCOMPARE(QString::fromStdString(s.At(0)->Angaben()->Label), QStringLiteral("A"));
    }

    void unlesbareAngaben()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("S.CDs");
        TGeladen g;
        g.Sammlung = std::make_unique<TCDSammlung>();
        auto a = Medium("A");
        g.Sammlung->Insert(a);
        QCOMPARE(SpeichereSammlung(datei.toStdString(), *g.Sammlung), TSpeicherErgebnis::Ok);
        QFile kaputt(datei + ".details");
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        // The file exists but is no details file. This is a different case from a missing one,
        // which loads as Ok.
        kaputt.write(QByteArray(4096, 'x'));
        kaputt.close();
        const QByteArray cds = Inhalt(datei), angaben = Inhalt(datei + ".details");
        std::unique_ptr<TCDSammlung> s;
        std::uint64_t summe = 0;
        // The two loads are done singly here: the sum that LadeSammlung gives for the ".CDs" is
        // what LadeAngaben needs for the details beside it.
        QCOMPARE(LadeSammlung(datei.toStdString(), s, &summe), TLadeErgebnis::Ok);
        TAngabenStand stand;
        QCOMPARE(LadeAngaben(datei.toStdString(), summe, *s, stand), TAngabenErgebnis::NichtLesbar);
        std::unique_ptr<TCDSammlung> beide;
        TAngabenStand standBeide;
        const TLadeMitAngaben e = LadeMitAngaben(datei.toStdString(), beide, standBeide);
        // Unreadable details do not cost the collection: it is loaded with Ok, and only the second
        // result and Unlesbar tell of the trouble. The helper Lade would throw the collection away
        // here.
        QCOMPARE(e.Sammlung, TLadeErgebnis::Ok);
        QCOMPARE(e.Angaben, TAngabenErgebnis::NichtLesbar);
        QVERIFY(standBeide.Unlesbar);
        s->At(0)->SetzeAngaben(Angaben("A"));
        // The state comes from the failed load, so the save must refuse to write over a file it
        // could not read. The ".CDs" stays as it was too, so the two files do not drift apart.
        QCOMPARE(SpeichereMitAngaben(datei.toStdString(), *s, stand), TGesamtErgebnis::AngabenFehler);
        QCOMPARE(Inhalt(datei), cds);
        QCOMPARE(Inhalt(datei + ".details"), angaben);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TAngabenTest)
#include "tst_angaben.moc"
