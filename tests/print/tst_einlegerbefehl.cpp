// Command 215 "&Einleger drucken..." through the main window, offscreen,
// with the message, file and printer list doubles: the dialog's choices,
// the notes of texts that do not fit, the calibration kept in WIN.INI, and
// the PDF it writes.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "model/tcd.h"
#include "model/tcdangaben.h"
#include "model/tlied.h"
#include "print/kalibrierungsprofil.h"
#include "print/tdrucker.h"
#include "tests/support/dialogtreiber.h"
#include "tests/support/pdflinien.h"
#include "tests/support/pdftext.h"
#include "tests/support/tdateidialogattrappe.h"
#include "tests/support/tdruckerlisteattrappe.h"
#include "tests/support/tmeldungsattrappe.h"
#include "ui/befehlsids.h"
#include "ui/thauptfenster.h"

namespace {

const QString Caption = QStringLiteral("Einleger drucken");

TCD *Neu(THauptfenster &F, int Typ, const std::string &Titel, int Lieder, int Laenge = 10,
    const std::string &Interpret = "Chor")
{
    auto cd = std::make_unique<TCD>(std::uint8_t(Typ), 1, Titel, Interpret, 90, 0, 45, 0, "Radio", 0, false, "");
    for (int t = 1; t <= Lieder; ++t) {
        std::string name = "Lied " + std::to_string(t) + " ";
        name.resize(std::size_t(Laenge), 'x');
        auto lied = std::make_unique<TLied>(name, "", 3, 5, std::uint16_t(t), "");
        cd->AddLied(lied);
    }
    TCD *zeiger = cd.get();
    F.Sammlung().Insert(cd);
    return zeiger;
}

} // namespace

class TstEinlegerBefehl : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void OhneSammlung();
    void AktuelleCD();
    void Hinweise();
    void Suche();
    void Wunschliste();
    void Kalibrierung();

private:
    QTemporaryDir m_ordner;
    TMeldungsAttrappe m_meldungen;
    TDruckerListeAttrappe m_liste{{PdfDateiDrucker()}};
};

void TstEinlegerBefehl::init()
{
    m_meldungen.Leeren();
    SpeichereKalibrierung("PDF-Datei", TKalibrierung{});
}

void TstEinlegerBefehl::OhneSammlung()
{
    THauptfenster f;
    QCOMPARE(MitDialogen(f, Befehl::EinlegerDrucken, {Knopf(1)}), 0);
    QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
    QCOMPARE(m_meldungen.Aufrufe[0].Titel, Caption);
    QCOMPARE(m_meldungen.Aufrufe[0].Stil, MB_OK | MB_ICONEXCLAMATION);
}

// The current CD by default, all pieces: inlay, front and booklet; the print
// dialog follows, then the file.
void TstEinlegerBefehl::AktuelleCD()
{
    THauptfenster f;
    TCD *cd = Neu(f, 3, "Abendlieder", 3);
    Neu(f, 4, "Kassette", 3);
    f.SetzeAktuelleCD(cd);
    f.Anzeigen();
    TDateiDialogAttrappe dateien;
    const QString ziel = m_ordner.filePath("cd.pdf");
    dateien.Waehle(ziel);
    QCOMPARE(MitDialogen(f, Befehl::EinlegerDrucken,
                 {[](TDialog &d) {
                      QVERIFY(d.Control<QRadioButton>(109)->isChecked());
                      QVERIFY(!d.Control<QRadioButton>(110)->isEnabled());
                      Druecke(d, 1);
                  },
                     Knopf(1)}),
        2);
    QVERIFY(m_meldungen.Aufrufe.empty());
    QCOMPARE(Pdfinfo(ziel, "Title"), QStringLiteral("Einleger"));
    QCOMPARE(Pdfinfo(ziel, "Pages"), QStringLiteral("2"));
    QVERIFY(f.Drucker().SeitenbereichErlaubt());
    // Only the cassette, from the whole collection: one J-card.
    const QString jcard = m_ordner.filePath("jcard.pdf");
    dateien.Waehle(jcard);
    QCOMPARE(MitDialogen(f, Befehl::EinlegerDrucken,
                 {[](TDialog &d) {
                      for (int id = 101; id <= 108; ++id)
                          d.Control<QAbstractButton>(id)->setChecked(id == 104);
                      d.Control<QRadioButton>(112)->setChecked(true);
                      Druecke(d, 1);
                  },
                     Knopf(1)}),
        2);
    QCOMPARE(Pdfinfo(jcard, "Pages"), QStringLiteral("1"));
    QVERIFY(Wortbox(jcard, "Kassette").left() > 0);
    QCOMPARE(Wortbox(jcard, "Abendlieder").left(), -1.0);
}

// A list that does not fit: the first OK lists the notes and keeps the
// dialog open, the second prints all the same.
void TstEinlegerBefehl::Hinweise()
{
    THauptfenster f;
    f.SetzeAktuelleCD(Neu(f, 4, "Kassette", 99, 60));
    TDateiDialogAttrappe dateien;
    const QString ziel = m_ordner.filePath("hinweise.pdf");
    dateien.Waehle(ziel);
    QString hinweise;
    QCOMPARE(MitDialogen(f, Befehl::EinlegerDrucken,
                 {[&](TDialog &d) {
                      Druecke(d, 1);
                      QVERIFY(d.isVisible());
                      hinweise = d.Control<QPlainTextEdit>(116)->toPlainText();
                      Druecke(d, 1);
                      QVERIFY(!d.isVisible());
                  },
                     Knopf(1)}),
        2);
    QVERIFY2(hinweise.contains("J-Card zu \"Kassette\": nur "), qPrintable(hinweise));
    QVERIFY(hinweise.contains("von 99 Titeln"));
    QVERIFY(QFile::exists(ziel));
    QVERIFY(m_meldungen.Aufrufe.empty());
}

// "&Suchen..." takes the criteria of SEARCH_CD and prints for all hits.
void TstEinlegerBefehl::Suche()
{
    THauptfenster f;
    Neu(f, 3, "Abendlieder", 1);
    Neu(f, 3, "Morgenlieder", 1);
    Neu(f, 4, "Kassette", 1, 10, "Band");
    QString gefunden;
    QCOMPARE(MitDialogen(f, Befehl::EinlegerDrucken, {[&](TDialog &d) {
        Danach(d, [](TDialog &s) {
            s.Control<QLineEdit>(112)->setText("Chor");
            Druecke(s, 253);
        });
        Druecke(d, 111);
        gefunden = d.Control<QLabel>(115)->text();
        QVERIFY(d.Control<QRadioButton>(110)->isChecked());
    }}),
        1);
    QCOMPARE(gefunden, QStringLiteral("2 CDs gefunden"));
}

// Of a search's hits and of the whole collection the media on the wish list
// print only with 118, which shows only when there are any; the current
// medium prints as it is.
void TstEinlegerBefehl::Wunschliste()
{
    THauptfenster f;
    Neu(f, 3, "Abendlieder", 1);
    TCD *wunsch = Neu(f, 4, "Kassette", 1);
    TCDAngaben a;
    a.Wunschliste = true;
    wunsch->SetzeAngaben(a);
    const QString nichts
        = QString::fromUtf8("Für die gewählten CDs gibt es keinen der gewählten Einleger. Es wird nichts gedruckt.");
    const auto nurJCard = [](TDialog &d) {
        for (int id = 101; id <= 108; ++id)
            d.Control<QAbstractButton>(id)->setChecked(id == 104);
    };
    TDateiDialogAttrappe dateien;
    const QString ziel = m_ordner.filePath("wunsch.pdf");
    dateien.Waehle(ziel);
    // The hits of a search: the cassette only once asked for.
    QCOMPARE(MitDialogen(f, Befehl::EinlegerDrucken,
                 {[&](TDialog &d) {
                      QVERIFY(d.Control<QCheckBox>(118)->isVisibleTo(&d));
                      QVERIFY(!d.Control<QCheckBox>(118)->isChecked());
                      Danach(d, [](TDialog &s) {
                          s.Control<QLineEdit>(112)->setText("Chor");
                          Druecke(s, 253);
                      });
                      Druecke(d, 111);
                      QVERIFY(d.Control<QRadioButton>(110)->isChecked());
                      nurJCard(d);
                      Druecke(d, 1);
                      QVERIFY(d.isVisible());
                      QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
                      QCOMPARE(m_meldungen.Aufrufe[0].Text, nichts);
                      d.Control<QCheckBox>(118)->setChecked(true);
                      Druecke(d, 1);
                  },
                     Knopf(1)}),
        2);
    QVERIFY(Wortbox(ziel, "Kassette").left() > 0);
    // The whole collection, the same.
    m_meldungen.Leeren();
    QCOMPARE(MitDialogen(f, Befehl::EinlegerDrucken, {[&](TDialog &d) {
        d.Control<QRadioButton>(112)->setChecked(true);
        nurJCard(d);
        Druecke(d, 1);
        QVERIFY(d.isVisible());
        QCOMPARE(m_meldungen.Aufrufe.size(), std::size_t(1));
        Druecke(d, 2);
    }}),
        1);
    // Chosen as the current medium, it prints without being asked.
    m_meldungen.Leeren();
    f.SetzeAktuelleCD(wunsch);
    const QString aktuell = m_ordner.filePath("aktuell.pdf");
    dateien.Waehle(aktuell);
    QCOMPARE(MitDialogen(f, Befehl::EinlegerDrucken, {Knopf(1), Knopf(1)}), 2);
    QVERIFY(m_meldungen.Aufrufe.empty());
    QVERIFY(Wortbox(aktuell, "Kassette").left() > 0);
    // Nothing on the wish list: no such box.
    wunsch->EntferneAngaben();
    QCOMPARE(MitDialogen(f, Befehl::EinlegerDrucken, {[&](TDialog &d) {
        QVERIFY(!d.Control<QCheckBox>(118)->isVisibleTo(&d));
        Druecke(d, 2);
    }}),
        1);
}

// The measures typed after the calibration page become the printer's
// correction in WIN.INI, and the next inserts are drawn with it.
void TstEinlegerBefehl::Kalibrierung()
{
    THauptfenster f;
    f.SetzeAktuelleCD(Neu(f, 4, "Kassette", 2));
    TDateiDialogAttrappe dateien;
    const QString seite = m_ordner.filePath("kalibrierung.pdf");
    dateien.Waehle(seite);
    QCOMPARE(MitDialogen(f, Befehl::EinlegerDrucken, {[](TDialog &d) {
        Danach(d, [](TDialog &k) {
            QVERIFY(k.Control<QLabel>(101)->text().contains("PDF-Datei"));
            // The calibration page goes through the print dialog.
            Danach(k, [](TDialog &druck) { Druecke(druck, 1); });
            Druecke(k, 106);
            k.Control<QLineEdit>(102)->setText("51");
            k.Control<QLineEdit>(103)->setText("89,5");
            k.Control<QLineEdit>(104)->setText("101");
            k.Control<QLineEdit>(105)->setText("99");
            Druecke(k, 1);
        });
        Druecke(d, 117);
    }}),
        1);
    QCOMPARE(Pdfinfo(seite, "Title"), QStringLiteral("Kalibrierung"));
    const TKalibrierung k = GespeicherteKalibrierung("PDF-Datei");
    QVERIFY(std::fabs(k.SX - 100.0 / 101) < 1e-9 && std::fabs(k.SY - 100.0 / 99) < 1e-9);
    QVERIFY(std::fabs(k.X - (50 - 51 * k.SX)) < 1e-9 && std::fabs(k.Y - (90 - 89.5 * k.SY)) < 1e-9);

    const QString ziel = m_ordner.filePath("korrigiert.pdf");
    dateien.Waehle(ziel);
    QCOMPARE(MitDialogen(f, Befehl::EinlegerDrucken, {Knopf(1), Knopf(1)}), 2);
    // The J-card's left edge lies 5.5 mm inside the part of the printable area
    // (from 10 pt) that prints both uncorrected and corrected, then corrected.
    double links = 1e9;
    for (const TPdfLinie &l : PdfLinien(ziel))
        if (!l.Gestrichelt && l.Breite >= 0.1 && std::fabs(l.X1 - l.X2) < 0.01 && std::fabs(l.Y2 - l.Y1) > 50)
            links = std::min(links, l.X1);
    const double rand = 10 * 25.4 / 72;
    const double soll = (std::max(rand, (rand - k.X) / k.SX) + 5.5) * k.SX + k.X;
    QVERIFY2(std::fabs(links - soll) <= 0.05, qPrintable(QString("%1 / %2").arg(links).arg(soll)));
}

QTEST_MAIN(TstEinlegerBefehl)
#include "tst_einlegerbefehl.moc"
