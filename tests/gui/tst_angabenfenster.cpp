// The details in the window: "Weitere Angaben", "Verliehene CDs", "Verwaiste
// Angaben", the search's "&Mehr...", and the details through the window's
// changes, saves and loads; driven through the control ids and the doubles.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "details/angabendatei.h"
#include "model/sammlungsdatei.h"
#include "tests/support/dateiinhalt.h"
#include "tests/support/dialogtreiber.h"
#include "tests/support/tdateidialogattrappe.h"
#include "tests/support/texte.h"
#include "tests/support/tmeldungsattrappe.h"
#include "ui/befehlsids.h"
#include "ui/thauptfenster.h"
#include "ui/tsuchemehrdialog.h"
#include "ui/twaehlecddialog.h"
#include "ui/tweitereangabendialog.h"

namespace {

TCD *Fuege(THauptfenster &F, const std::string &Titel, const std::string &Seit = {})
{
    auto neu = std::make_unique<TCD>(3, 1, Titel, "Band", 40, 0, 40, 0, "", 0, false, "");
    if (!Seit.empty()) {
        TCDAngaben a;
        a.VerliehenAn = "Leser " + Titel;
        a.VerliehenSeit = Seit;
        neu->SetzeAngaben(a);
    }
    TCD *cd = neu.get();
    F.Sammlung().Insert(neu);
    return cd;
}

void Tippe(TDialog &D, int Id, const QString &Text)
{
    auto *e = D.Control<QLineEdit>(Id);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, Text);
}

QString Info(const THauptfenster &F)
{
    return qobject_cast<QLabel *>(F.Control(113))->text();
}

void WaehleZeile(TDialog &D, int Id, int Zeile)
{
    if (auto *l = D.Control<QListWidget>(Id)) {
        l->setCurrentRow(Zeile);
        return;
    }
    auto *v = D.Control<QListView>(Id);
    v->setCurrentIndex(v->model()->index(Zeile, 0));
}

} // namespace

class TestAngabenFenster : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_meldungen.Leeren(); }

    void weitereAngaben()
    {
        THauptfenster f;
        f.SetzeAktuelleCD(Fuege(f, "Alpha"));
        MitDialog<TWeitereAngabenDialog>(f, Befehl::WeitereAngaben, [&](TWeitereAngabenDialog &d) {
            QCOMPARE(d.windowTitle(), Text("Weitere Angaben"));
            Tippe(d, 101, "1999");
            Tippe(d, 105, "Rock");
            d.Control<QComboBox>(106)->setCurrentIndex(4);
            d.Control<QComboBox>(107)->setCurrentIndex(3); // VG+
            Tippe(d, 110, "Anna");
            Tippe(d, 113, "1.2.2003"); // leaving the name dates the loan today
            QCOMPARE(d.Control<QLineEdit>(111)->text(), TWeitereAngabenDialog::Heute());
            Tippe(d, 114, "12,5");
            d.Control<QCheckBox>(112)->setChecked(true);
            Druecke(d, 1);
            QVERIFY(!d.isVisible());
        });
        const TCDAngaben *a = f.AktuelleCD()->Angaben();
        QVERIFY(a);
        QCOMPARE(a->Jahr, std::uint16_t(1999));
        QCOMPARE(a->Bewertung, std::uint8_t(4));
        QCOMPARE(QString::fromStdString(a->ZustandMedium), QStringLiteral("VG+"));
        QCOMPARE(QString::fromStdString(a->GekauftAm), QStringLiteral("2003-02-01"));
        QCOMPARE(a->PreisCent, std::int64_t(1250));
        QVERIFY(a->Wunschliste);
        QVERIFY(f.Geaendert());
        QCOMPARE(Info(f),
            Text("1999, Rock, verliehen an Anna seit ") + TWeitereAngabenDialog::Heute()
                + Text(", auf der Wunschliste"));

        // Abbruch changes nothing; the dialog shows what is stored.
        f.SetzeGeaendert(false);
        MitDialog<TWeitereAngabenDialog>(f, Befehl::WeitereAngaben, [&](TWeitereAngabenDialog &d) {
            QCOMPARE(d.Control<QLineEdit>(114)->text(), Text("12,50"));
            QCOMPARE(d.Control<QLineEdit>(113)->text(), Text("01.02.2003"));
            Tippe(d, 101, "2000");
            Druecke(d, 2);
        });
        QCOMPARE(f.AktuelleCD()->Angaben()->Jahr, std::uint16_t(1999));
        QVERIFY(!f.Geaendert());

        // One step of the history.
        QCOMPARE(f.Aktion(Befehl::Rueckgaengig)->text(), Text("&Rückgängig: Weitere Angaben"));
        f.Befehl(Befehl::Rueckgaengig);
        QVERIFY(!f.AktuelleCD()->Angaben());
        QCOMPARE(Info(f), QString());
        f.Befehl(Befehl::Wiederholen);
        QCOMPARE(f.AktuelleCD()->Angaben()->Jahr, std::uint16_t(1999));
    }

    void weitereAngabenPruefen_data()
    {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Barcode") << 104 << "4006381333932" << Text("Prüfziffer");
        QTest::newRow("Jahr") << 101 << "1800" << Text("Das Jahr muß");
        QTest::newRow("Datum") << 113 << "31.4.2020" << Text("\"Gekauft am\" braucht ein Datum");
        QTest::newRow("Preis") << 114 << "1,999" << Text("\"Preis\" braucht");
        QTest::newRow("Zeichen") << 102 << Text("Ω") << Text("Ω");
        QTest::newRow("Datum ohne Namen") << 111 << "01.01.2020" << Text("braucht einen Namen");
    }
    void weitereAngabenPruefen()
    {
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        THauptfenster f;
        f.SetzeAktuelleCD(Fuege(f, "Alpha"));
        MitDialog<TWeitereAngabenDialog>(f, Befehl::WeitereAngaben, [&](TWeitereAngabenDialog &d) {
            auto *e = d.Control<QLineEdit>(feld);
            e->setText(text); // past the typing filter, as a paste would
            Druecke(d, 1);
            QVERIFY(d.isVisible());
            QVERIFY(!m_meldungen.Aufrufe.empty());
            QVERIFY2(m_meldungen.Aufrufe.back().Text.contains(meldung), qPrintable(m_meldungen.Aufrufe.back().Text));
        });
        QVERIFY(!f.AktuelleCD()->Angaben());
        QVERIFY(!f.Geaendert());
    }

    void ohneAktuelleCD()
    {
        THauptfenster f;
        Fuege(f, "Alpha");
        f.Befehl(Befehl::WeitereAngaben);
        QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
        QCOMPARE(m_meldungen.Aufrufe[0].Titel, Text("Weitere Angaben"));
        QVERIFY(m_meldungen.Aufrufe[0].Text.contains(Text("Auswählen")));
    }

    // Changed through the CD dialog and the title dialog, saved, loaded: the
    // details are still the medium's.
    void aenderungenUndSpeichern()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("S.CDs");
        TDateiDialogAttrappe dateien;
        {
            THauptfenster f;
            TCD *cd = Fuege(f, "Alpha", "2020-01-01");
            Fuege(f, "Beta");
            f.SetzeAktuelleCD(cd);
            MitDialogen(f, Befehl::CDAendern, {[](TDialog &D) {
                Tippe(D, 111, "Alpha neu");
                Druecke(D, 1);
            }});
            QCOMPARE(QString::fromStdString(f.AktuelleCD()->GetCDTitel()), Text("Alpha neu"));
            // Undone and made again, the change keeps the details with the medium.
            f.Befehl(Befehl::Rueckgaengig);
            QVERIFY(f.AktuelleCD()->Angaben());
            f.Befehl(Befehl::Wiederholen);
            QVERIFY(f.AktuelleCD()->Angaben());
            MitDialogen(f, Befehl::TitelHinzufuegen, {[](TDialog &D) {
                Tippe(D, 104, "Intro");
                Tippe(D, 107, "3:25");
                Druecke(D, 1);
            }});
            QCOMPARE(f.AktuelleCD()->GetTitelliste().Count(), 1);
            dateien.Waehle(datei);
            QVERIFY(f.SpeichernUnter());
            QVERIFY(QFile::exists(datei + ".details"));
        }
        THauptfenster f;
        f.SetzeDateiname(datei);
        f.Laden();
        QVERIFY(f.Angaben().Verwaiste.empty());
        int mitAngaben = 0;
        for (int i = 0; i < f.Sammlung().Count(); ++i)
            if (const TCDAngaben *a = f.Sammlung().At(i)->Angaben()) {
                ++mitAngaben;
                QCOMPARE(QString::fromStdString(f.Sammlung().At(i)->GetCDTitel()), Text("Alpha neu"));
                QCOMPARE(QString::fromStdString(a->VerliehenAn), Text("Leser Alpha"));
            }
        QCOMPARE(mitAngaben, 1);
    }

    void verlieheneCDs()
    {
        THauptfenster f;
        TCD *alpha = Fuege(f, "Alpha", "2021-05-01");
        TCD *beta = Fuege(f, "Beta", "2019-02-03");
        Fuege(f, "Gamma");
        // On the wish list (and lent, as odd as that is): marked as in every list.
        TCDAngaben a = *alpha->Angaben();
        a.Wunschliste = true;
        alpha->SetzeAngaben(a);
        MitDialogen(f, Befehl::VerlieheneCDs, {[&](TDialog &D) {
            QCOMPARE(D.windowTitle(), Text("Verliehene CDs"));
            auto *liste = D.Control<QListWidget>(101);
            QCOMPARE(liste->count(), 2);
            QCOMPARE(liste->item(0)->text(), Text("Beta // Band - an Leser Beta seit 03.02.2019"));
            QCOMPARE(liste->item(1)->text(), Text("Alpha (Wunsch) // Band - an Leser Alpha seit 01.05.2021"));
            // The first loan ends; Alpha is left and chosen.
            WaehleZeile(D, 101, 0);
            Druecke(D, 102);
            QCOMPARE(liste->count(), 1);
            Druecke(D, 1);
        }});
        QVERIFY(!beta->Angaben());
        QVERIFY(f.Geaendert());
        f.Befehl(Befehl::Rueckgaengig);
        QCOMPARE(QString::fromStdString(beta->Angaben()->VerliehenAn), Text("Leser Beta"));
        QCOMPARE(QString::fromStdString(f.AktuelleCD()->GetCDTitel()), Text("Alpha"));
    }

    // Another program renames a medium: the load offers the orphan at once;
    // it is given to a medium the user picks, and saved with it.
    void verwaisteAngaben()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("S.CDs");
        {
            THauptfenster f;
            Fuege(f, "Alpha", "2021-05-01");
            Fuege(f, "Beta");
            f.SetzeDateiname(datei);
            QVERIFY(f.Speichern());
        }
        TCDSammlung fremd;
        for (const char *t : {"Alpha 2", "Beta"}) {
            auto cd = std::make_unique<TCD>(3, 1, t, "Band", 40, 0, 40, 0, "", 0, false, "");
            fremd.Insert(cd);
        }
        QCOMPARE(SpeichereSammlung(datei.toStdString(), fremd), TSpeicherErgebnis::Ok);

        THauptfenster f;
        f.SetzeDateiname(datei);
        QStringList titel;
        MitDialogen([&] { f.Laden(); }, {[&](TDialog &D) {
            titel << D.windowTitle();
            auto *liste = D.Control<QListWidget>(101);
            QCOMPARE(liste->count(), 1);
            QVERIFY(liste->item(0)->text().startsWith(Text("Alpha // Band, CD, 40:00: verliehen an Leser Alpha")));
            WaehleZeile(D, 101, 0);
            MitDialog<TWaehleCDDialog>([&] { Druecke(D, 102); },
                [&](TWaehleCDDialog &W) {
                    titel << W.windowTitle();
                    WaehleZeile(W, 101, 0); // "Alpha 2"
                    Druecke(W, 1);
                });
            QCOMPARE(liste->count(), 0);
            Druecke(D, 2);
        }});
        QCOMPARE(titel, QStringList({Text("Verwaiste Angaben"), Text("CD auswählen")}));
        QVERIFY(f.Geaendert());
        TCD *alpha = f.Sammlung().At(0);
        QCOMPARE(QString::fromStdString(alpha->GetCDTitel()), Text("Alpha 2"));
        QVERIFY(alpha->Angaben());
        QVERIFY(f.Speichern());
        THauptfenster wieder;
        wieder.SetzeDateiname(datei);
        wieder.Laden(); // no orphans: no dialog
        QVERIFY(wieder.Angaben().Verwaiste.empty());
        QVERIFY(wieder.Sammlung().At(0)->Angaben());

        wieder.Befehl(Befehl::VerwaisteAngaben);
        QCOMPARE(m_meldungen.Aufrufe.back().Text, Text("Es gibt keine verwaisten Angaben."));
    }

    void sucheMitMehr()
    {
        THauptfenster f;
        Fuege(f, "Alpha", "2021-05-01");
        Fuege(f, "Beta");
        Fuege(f, "Gamma", "2020-01-01");
        QStringList titel;
        MitDialogen(f, Befehl::CDSuchen, {[&](TDialog &D) {
            titel << D.windowTitle();
            MitDialog<TSucheMehrDialog>([&] { Druecke(D, 122); },
                [&](TSucheMehrDialog &M) {
                    titel << M.windowTitle();
                    M.Control<QComboBox>(105)->setCurrentIndex(2); // not lent
                    Druecke(M, 1);
                });
            Druecke(D, 253);
        }});
        QCOMPARE(titel, QStringList({Text("CD Suchen"), Text("Weitere Suchkriterien")}));
        QCOMPARE(QString::fromStdString(f.AktuelleCD()->GetCDTitel()), Text("Beta"));
    }

    void auswahlZeigtAngaben()
    {
        THauptfenster f;
        TCD *alpha = Fuege(f, "Alpha", "2021-05-01");
        TCDAngaben a = *alpha->Angaben();
        a.Jahr = 1999;
        a.Wunschliste = true;
        alpha->SetzeAngaben(a);
        Fuege(f, "Beta");
        MitDialog<TWaehleCDDialog>(f, Befehl::CDAuswaehlen, [&](TWaehleCDDialog &d) {
            auto *liste = d.Control<QListView>(101);
            QCOMPARE(liste->model()->index(0, 0).data().toString(), Text("Alpha (Wunsch) // Band"));
            QCOMPARE(liste->model()->index(1, 0).data().toString(), Text("Beta // Band"));
            liste->setCurrentIndex(liste->model()->index(0, 0));
            QCOMPARE(d.Control<QLabel>(113)->text(),
                Text("Weitere Angaben: 1999, verliehen an Leser Alpha seit 01.05.2021, auf der Wunschliste"));
            liste->setCurrentIndex(liste->model()->index(1, 0));
            QCOMPARE(d.Control<QLabel>(113)->text(), QString());
        });
    }

    // The details cannot be written: the user is told, nothing is saved.
    void angabenNichtSchreibbar()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("S.CDs");
        THauptfenster f;
        Fuege(f, "Alpha", "2021-05-01");
        f.SetzeDateiname(datei);
        QVERIFY(QDir().mkdir(datei + ".details"));
        f.SetzeGeaendert(true);
        QVERIFY(!f.Speichern());
        QVERIFY(f.Geaendert());
        QVERIFY(!QFile::exists(datei));
        QVERIFY(m_meldungen.Aufrufe.back().Text.contains(Text("Die weiteren Angaben können nicht geschrieben")));
    }

    // A step on a medium with details, undone: the collection and its
    // details file saved then are byte for byte those saved before it; made
    // again, those saved after it.
    void schrittGegenDieDateien_data()
    {
        QTest::addColumn<int>("befehl");
        QTest::addColumn<QList<TDialogAktion>>("aktionen");
        QTest::addColumn<QList<int>>("antworten");
        QTest::newRow("Weitere Angaben") << Befehl::WeitereAngaben << QList<TDialogAktion>{[](TDialog &D) {
            Tippe(D, 101, "1987");
            Tippe(D, 110, "Bernd");
            Druecke(D, 1);
        }} << QList<int>{};
        QTest::newRow("CD ändern") << Befehl::CDAendern << QList<TDialogAktion>{[](TDialog &D) {
            Tippe(D, 111, "Alpha neu");
            Druecke(D, 1);
        }} << QList<int>{};
        QTest::newRow("CD löschen") << Befehl::CDLoeschen << QList<TDialogAktion>{} << QList<int>{IDYES, IDOK};
        QTest::newRow("Zurückgegeben") << Befehl::VerlieheneCDs << QList<TDialogAktion>{[](TDialog &D) {
            WaehleZeile(D, 101, 0);
            Druecke(D, 102);
            Druecke(D, 1);
        }} << QList<int>{};
    }
    void schrittGegenDieDateien()
    {
        QFETCH(int, befehl);
        QFETCH(QList<TDialogAktion>, aktionen);
        QFETCH(QList<int>, antworten);
        QTemporaryDir ordner;
        TDateiDialogAttrappe dateien;
        THauptfenster f;
        Fuege(f, "Beta", "2019-02-03");
        f.SetzeAktuelleCD(Fuege(f, "Alpha", "2021-05-01"));
        const auto speichere = [&](const char *Name) {
            const QString pfad = ordner.filePath(QString::fromLatin1(Name));
            dateien.Waehle(pfad);
            m_meldungen.Antworte({IDYES});
            f.Befehl(Befehl::SpeichernUnter);
            m_meldungen.Leeren();
            return QList<QByteArray>{Inhalt(pfad), Inhalt(pfad + ".details")};
        };
        const QList<QByteArray> vorher = speichere("vorher.CDs");
        QVERIFY(!vorher[1].isEmpty());
        for (int a : antworten)
            m_meldungen.Antworte({a});
        MitDialogen(f, befehl, std::vector<TDialogAktion>(aktionen.begin(), aktionen.end()));
        QVERIFY(f.Geaendert());
        const QList<QByteArray> nachher = speichere("nachher.CDs");
        QVERIFY(nachher != vorher);
        f.Befehl(Befehl::Rueckgaengig);
        QCOMPARE(speichere("zurueck.CDs"), vorher);
        f.Befehl(Befehl::Wiederholen);
        QCOMPARE(speichere("wieder.CDs"), nachher);
    }

private:
    TMeldungsAttrappe m_meldungen;
};

QTEST_MAIN(TestAngabenFenster)
#include "tst_angabenfenster.moc"
