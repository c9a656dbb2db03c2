/*
 * Collects the format, file and options of an import, reads the input as a preview and keeps the
 * result for the caller. Vorschau runs a new TImport over the reader, sends its rows to m_zeilen
 * and stores it in m_import once the input was read whole. A change of file or options goes
 * through Veraltet, which drops that result. ZeigeStand derives the open controls from m_liest,
 * m_import and the format, so it has to follow their changes. Reading runs on the dialog's own
 * thread and handles events in between, so m_abbrechen and m_schliessen carry the user's wish to
 * stop or close into it.
 */
#include "import/timportdialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include "import/importtexte.h"
#include "import/timportfelddialog.h"
#include "import/timportzeilenmodell.h"
#include "platform/ansitext.h"
#include "platform/dateidialog.h"
#include "platform/meldung.h"
#include "ui_IMPORTIEREN.h"

namespace {

// The choices of the last import, for the program's run.
struct TLetzteWahl
{
    TImportOptionen Optionen;
    QString Datei;
};
TLetzteWahl &LetzteWahl()
{
    // Made at the first call and shared by later dialogs; Vorschau is what writes it.
    static TLetzteWahl wahl;
    return wahl;
}

// The position in the list is cast to TZeichensatz and back, so the order must follow that
// enumeration; Formate likewise follows TImportFormat.
const char *const Zeichensaetze[] = {"automatisch", "UTF-8", "Windows-1252", "CP850"};
const char *const Formate[] = {"dBase III Plus (Export)", "ASCII-Format (Export)", "CSV (Tabellenkalkulation)",
    "Discogs-Sammlung (CSV)", "CDDB-Dateien (xmcd), auch ein Ordner", "JSON-Sicherung der Sammlung"};

// The pattern of the file dialog for each format.
const char *Muster(TImportFormat Format)
{
    switch (Format) {
    case TImportFormat::DBase: return "*.DBF";
    case TImportFormat::Ascii: return "*.ASC";
    case TImportFormat::Csv:
    case TImportFormat::Discogs: return "*.csv";
    case TImportFormat::Json: return "*.json";
    // CDDB input may also be a folder, so no extension narrows the choice.
    case TImportFormat::Cddb: break;
    }
    return "*";
}

} // namespace

TImportDialog::TImportDialog(QWidget *Eltern, const TCDSammlung &Sammlung)
    : TDialog(Eltern), m_ui(new Ui::IMPORTIEREN), m_sammlung(Sammlung), m_zeilen(new TImportZeilenModell(this))
{
    m_ui->setupUi(this);
    // This order is also that of the transfer buffer: format 0, file 1, character set 2, enclosing
    // text 3, separator 4, columns 5. The filling below and the indexes in Optionen depend on it.
    Aufbauen({IdFormat, IdDatei, IdZeichensatz, IdUmrandung, IdTrenner, IdSpalten});
    // As the export's separator dialog takes them.
    SetzeTextLaenge(IdUmrandung, 10);
    SetzeTextLaenge(IdTrenner, 10);
    SetzeTextLaenge(IdSpalten, 2000);
    SetzeTextLaenge(IdDatei, 4000);

    const TLetzteWahl &wahl = LetzteWahl();
    // The field choice has no control in this dialog, so it travels beside the transfer buffer.
    m_felder = wahl.Optionen.Felder;
    TTransfer puffer;
    TListenDaten formate;
    for (const char *f : Formate)
        formate.Eintraege << QString::fromUtf8(f);
    formate.Auswahl = static_cast<int>(wahl.Optionen.Format);
    puffer.emplace_back(formate);
    puffer.emplace_back(wahl.Datei);
    TListenDaten zeichensaetze;
    for (const char *z : Zeichensaetze)
        zeichensaetze.Eintraege << QString::fromUtf8(z);
    zeichensaetze.Auswahl = static_cast<int>(wahl.Optionen.Zeichensatz);
    puffer.emplace_back(zeichensaetze);
    puffer.emplace_back(AnsiInQString(wahl.Optionen.Umrandung));
    puffer.emplace_back(AnsiInQString(wahl.Optionen.Trenner));
    puffer.emplace_back(AnsiInQString(wahl.Optionen.Spalten));
    SetzeTransfer(puffer);

    // Room for the table's columns where the screen has it; the smallest
    // size stays what the layout needs.
    if (const QScreen *schirm = screen()) {
        const QSize platz = schirm->availableGeometry().size() * 9 / 10;
        // The last step wins: with 1000 x 600 available, platz is 900 x 540, which cuts 980 x 620
        // down to 900 x 540, but never below the layout's minimum.
        resize(sizeHint().expandedTo(QSize(980, 620)).boundedTo(platz).expandedTo(minimumSizeHint()));
    }
    m_ui->id118->setModel(m_zeilen);
    m_ui->id118->verticalHeader()->hide();
    m_ui->id118->horizontalHeader()->setStretchLastSection(true);
    m_ui->id118->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Connected after SetzeTransfer, so filling the controls sets off none of these slots; the
    // call at the end brings the first state.
    connect(m_ui->id101, qOverload<int>(&QComboBox::currentIndexChanged), this, &TImportDialog::FormatGewaehlt);
    // textEdited reports typing but not setText, which is why Durchsuchen calls Veraltet itself.
    for (QLineEdit *e : {m_ui->id107, m_ui->id110, m_ui->id111, m_ui->id113})
        connect(e, &QLineEdit::textEdited, this, &TImportDialog::Veraltet);
    connect(m_ui->id109, qOverload<int>(&QComboBox::activated), this, &TImportDialog::Veraltet);
    connect(m_ui->id108, &QPushButton::clicked, this, &TImportDialog::Durchsuchen);
    connect(m_ui->id112, &QPushButton::clicked, this, &TImportDialog::Felder);
    connect(m_ui->id114, &QPushButton::clicked, this, &TImportDialog::Vorschau);
    connect(m_ui->id116, &QPushButton::clicked, this, [this] { m_abbrechen = true; });
    FormatGewaehlt();
}

TImportDialog::~TImportDialog()
{
    // Frees the holder of the pointers; the widgets are children of the dialog and go with it.
    delete m_ui;
}

TImportFormat TImportDialog::Format() const
{
    const int f = m_ui->id101->currentIndex();
    // No selection is index -1 and falls back to CSV; the 6 must grow with Formate.
    return f >= 0 && f < 6 ? static_cast<TImportFormat>(f) : TImportFormat::Csv;
}

TImportOptionen TImportDialog::Optionen() const
{
    const TTransfer t = Transfer();
    TImportOptionen o;
    o.Format = Format();
    o.Felder = m_felder;
    // No selection is negative and becomes 0, "automatisch".
    o.Zeichensatz = static_cast<TZeichensatz>(std::max(0, std::get<TListenDaten>(t.at(2)).Auswahl));
    // Characters Windows-1252 lacks the fields do not take.
    o.Umrandung = QStringInAnsi(std::get<QString>(t.at(3))).value_or("");
    o.Trenner = QStringInAnsi(std::get<QString>(t.at(4))).value_or("");
    o.Spalten = QStringInAnsi(std::get<QString>(t.at(5))).value_or("");
    return o;
}

void TImportDialog::FormatGewaehlt()
{
    Veraltet(); // which options are open follows with the state
}

void TImportDialog::Veraltet()
{
    // Another file or option: the preview shown no longer says what "Ok" would take.
    m_import.reset();
    m_zeilen->Leeren();
    m_ui->id115->setValue(0);
    m_ui->id117->clear();
    m_ui->id119->clear();
    ZeigeStand();
}

void TImportDialog::ZeigeStand()
{
    // The same condition as for IDOK in BeiEnde; the two must stay in step.
    m_ui->id1->setEnabled(!m_liest && m_import && m_import->Neu() > 0 && m_import->PasstInSammlung());
    m_ui->id114->setEnabled(!m_liest);
    m_ui->id116->setEnabled(m_liest);
    // All inputs are shut during reading, so none can change under it. Otherwise the format
    // decides: CSV opens the columns (113) and shuts 110 to 112, ASCII does the reverse.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui->id101, m_ui->id107, m_ui->id108, m_ui->id109, m_ui->id110, m_ui->id111, m_ui->id112, m_ui->id113})
        w->setEnabled(!m_liest && (w != m_ui->id109 || NimmtZeichensatz(Format()))
            && ((w != m_ui->id110 && w != m_ui->id111 && w != m_ui->id112) || Format() == TImportFormat::Ascii)
            && (w != m_ui->id113 || Format() == TImportFormat::Csv));
}

void TImportDialog::Durchsuchen()
{
    const QString vorher = m_ui->id107->text();
    // The variable goes in as the pattern and comes back as the chosen path.
    QString name = QString::fromUtf8(Muster(Format()));
    if (DateiDialog(this, TDateiDialogArt::Oeffnen, name) != IDOK)
        return;
    m_ui->id107->setText(name);
    // Picking the same file again keeps the preview.
    if (name != vorher)
        Veraltet();
}

void TImportDialog::Felder()
{
    TImportFeldDialog d(this, m_felder);
    if (d.Ausfuehren() != IDOK)
        return;
    m_felder = d.Felder();
    Veraltet();
}

void TImportDialog::Vorschau()
{
    Veraltet();
    const QString datei = m_ui->id107->text().trimmed();
    if (datei.isEmpty()) {
        MessageBox(this, QString::fromUtf8("Bitte geben Sie die Datei an, die importiert werden soll."),
            QString::fromUtf8(ImportTitel), MB_OK | MB_ICONEXCLAMATION);
        m_ui->id107->setFocus();
        return;
    }
    const TImportOptionen optionen = Optionen();
    // Remembered before the reading, so the choices survive even when it fails or is stopped.
    LetzteWahl() = {optionen, datei};

    // Held locally until read whole, so m_import stays empty and "Ok" has nothing to take while
    // events are handled.
    auto import = std::make_unique<TImport>(m_sammlung);
    const auto leser = OeffneImportLeser(optionen, QFile::encodeName(datei).toStdString());
    m_liest = true;
    m_abbrechen = false;
    ZeigeStand();
    QElapsedTimer uhr;
    uhr.start();
    const bool gelesen = import->Lies(
        *leser, [this](const TImportZeile &Z) { m_zeilen->Dazu(Z); },
        [this, &uhr](std::uint64_t Gelesen, std::uint64_t Gesamt) {
            // The window stays alive while a long file is read, and the
            // reading can be stopped; a few looks a second are enough.
            if (uhr.elapsed() >= 50) {
                uhr.restart();
                // The bar counts in thousandths: 512 of 2048 bytes gives 250. An input of size 0
                // would divide by zero and shows 0.
                m_ui->id115->setValue(Gesamt ? static_cast<int>(Gelesen * 1000 / Gesamt) : 0);
                m_zeilen->Zeige();
                QCoreApplication::processEvents();
            }
            // Asked after every row, also between two looks, so a stop takes effect at the next
            // row.
            return !m_abbrechen;
        });
    // Must be cleared before Beende below, as BeiEnde refuses to close while it is set.
    m_liest = false;
    // Shows the rows since the last look; for a file read in under 50 ms that is all of them.
    m_zeilen->Zeige();
    m_ui->id115->setValue(gelesen ? 1000 : m_ui->id115->value());
    m_ui->id118->resizeColumnsToContents();

    std::string summe = ImportZusammenfassung(import->Neu(), import->Doppelt(), import->Abgelehnt());
    if (m_zeilen->Weggelassen())
        summe += " (die Tabelle zeigt die ersten " + std::to_string(TImportZeilenModell::MaxZeilen) + ")";
    // After a broken reading the counts are partial, so the limit is judged on a whole one.
    if (gelesen && !import->PasstInSammlung())
        summe += ". " + import->LimitText();
    m_ui->id117->setText(QString::fromStdString(gelesen ? import->Erkannt() : import->Fehler()));
    m_ui->id119->setText(QString::fromStdString(summe));
    // From here on import is null after a success; the message below touches it only when the
    // reading failed.
    if (gelesen)
        m_import = std::move(import);
    ZeigeStand();
    // The close asked for during the reading is made up for here, without a message about the
    // stop.
    if (m_schliessen) {
        Beende(IDCANCEL);
        return;
    }
    if (!gelesen && !import->Abgebrochen())
        MessageBox(
            this, QString::fromStdString(import->Fehler()), QString::fromUtf8(ImportTitel), MB_OK | MB_ICONEXCLAMATION);
}

bool TImportDialog::BeiEnde(int Id)
{
    if (m_liest) {
        // The reading is on the stack: it stops first, then the dialog closes.
        m_abbrechen = true;
        // "Ok" during reading merely stops it; any other id also closes the dialog afterwards.
        m_schliessen = Id != IDOK;
        return false;
    }
    if (Id == IDOK)
        return m_import && m_import->Neu() > 0 && m_import->PasstInSammlung();
    return true;
}
