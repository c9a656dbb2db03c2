#include "tchangetiteldialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "ansitext.h"
#include "meldung.h"
#include "tinfostatic.h"
#include "titeltexte.h"
#include "ui_CHANGE_TITEL.h"

namespace {
constexpr int LaengeFeld = 99;
}

TChangeTitelDialog::TChangeTitelDialog(QWidget *Eltern, const TCD &CD)
    : TDialog(Eltern), m_ui(new Ui::CHANGE_TITEL), m_aenderung(CD)
{
    m_ui->setupUi(this);
    m_ui->id101->setText(CDTitelInfo(CD));
    m_ui->id102->setText(CDInterpretInfo(CD));
    Aufbauen({101, 102, 103, 104, 105, 106, 107, 108});
    for (int id = 104; id <= 107; ++id)
        SetzeTextLaenge(id, LaengeFeld);
    const TLiedPruefungen pruefungen;
    SetzeZahlPruefung(106, pruefungen.Nummer.Min(), pruefungen.Nummer.Max());
    SetzeZeitPruefung(107, "0:01", "255:59");
    Fuelle();
    connect(m_ui->id103, &QListWidget::itemSelectionChanged, this, &TChangeTitelDialog::AuswahlGewechselt);
}

TChangeTitelDialog::~TChangeTitelDialog()
{
    delete m_ui;
}

int TChangeTitelDialog::GewaehlteZeile() const
{
    const QList<QListWidgetItem *> gewaehlt = m_ui->id103->selectedItems();
    return gewaehlt.isEmpty() ? -1 : m_ui->id103->row(gewaehlt.first());
}

void TChangeTitelDialog::Fuelle()
{
    const QSignalBlocker still(m_ui->id103);
    m_ui->id103->clear();
    for (const std::string &zeile : m_aenderung.Zeilen())
        m_ui->id103->addItem(AnsiInQString(zeile));
    m_ui->id103->setCurrentRow(-1);
    m_ui->id103->clearSelection();
}

void TChangeTitelDialog::WaehleZeile(int Zeile)
{
    const QSignalBlocker still(m_ui->id103);
    if (Zeile < 0) {
        m_ui->id103->setCurrentRow(-1);
        m_ui->id103->clearSelection();
    } else {
        m_ui->id103->setCurrentRow(Zeile);
    }
}

void TChangeTitelDialog::ZeigeFelder(const TLiedDaten &Daten)
{
    m_ui->id104->setText(AnsiInQString(Daten.LiedTitel));
    m_ui->id105->setText(AnsiInQString(Daten.LiedInterpret));
    m_ui->id106->setText(AnsiInQString(Daten.Nummer));
    m_ui->id107->setText(AnsiInQString(Daten.Dauer));
    m_ui->id108->setPlainText(KommentarInFeld(Daten.LiedKommentar));
}

TLiedDaten TChangeTitelDialog::Felder() const
{
    TLiedDaten d;
    d.LiedTitel = AnsiVon(m_ui->id104);
    d.LiedInterpret = AnsiVon(m_ui->id105);
    d.Nummer = AnsiVon(m_ui->id106);
    d.Dauer = AnsiVon(m_ui->id107);
    d.LiedKommentar = KommentarAusFeld(FeldText(m_ui->id108), TLiedDaten::LaengeKommentar);
    return d;
}

bool TChangeTitelDialog::Uebernimm()
{
    if (const auto fehler = m_aenderung.Uebernimm(Felder())) {
        m_ui->id106->setFocus();
        m_ui->id106->selectAll();
        MessageBeep(MB_ICONEXCLAMATION);
        MessageBox(this, AnsiInQString(*fehler), windowTitle(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void TChangeTitelDialog::AuswahlGewechselt()
{
    const int zeile = GewaehlteZeile();
    const TLiedListe &lieder = m_aenderung.Kopie().GetTitelliste();
    const TLied *gewaehlt = zeile >= 0 && zeile < lieder.Count() ? lieder.At(zeile) : nullptr;
    const std::string gemerkt = gewaehlt ? m_aenderung.Zeilen()[std::size_t(zeile)] : std::string();
    // Unchecked texts never reach the copy: back to the title under edit,
    // with the message of the failing field (a field just left sends its own).
    if (m_aenderung.InBearbeitung() && (HinweisAusstehend() || !PruefeFelder() || !Uebernimm())) {
        WaehleZeile(m_aenderung.Zeile());
        return;
    }
    Fuelle();
    // The chosen title by identity: two titles may share a line's text.
    int neu = m_aenderung.ZeileVon(gewaehlt);
    if (neu < 0 && gewaehlt)
        neu = TTitelAenderung::ZeileMitAnfang(m_aenderung.Zeilen(), gemerkt);
    WaehleZeile(neu);
    m_aenderung.Bearbeite(neu);
    ZeigeFelder(m_aenderung.Felder());
}

bool TChangeTitelDialog::BeiEnde(int Id)
{
    if (Id != IDOK)
        return true;
    if (!Uebernimm())
        return false;
    if (m_annahme) {
        if (const auto fehler = m_annahme(m_aenderung.Kopie())) {
            MessageBeep(MB_ICONEXCLAMATION);
            // The replaced title stays under edit, its line where it now belongs.
            Fuelle();
            WaehleZeile(m_aenderung.Zeile());
            MessageBox(this, *fehler, windowTitle(), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    }
    return true;
}
