#include "print/tdrucker.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

#include "model/tsicheredatei.h"
#include "platform/ansitext.h"
#include "platform/dateidialog.h"
#include "platform/fenster.h"
#include "platform/geraet.h"
#include "platform/meldung.h"
#include "platform/tsichererstrom.h"
#include "print/druckedokument.h"
#include "print/drucktexte.h"
#include "print/tabbruchdialog.h"
#include "print/tdruckdialog.h"
#include "print/tdruckerwahldialog.h"
#include "print/tprintout.h"
#include "print/tvorschaudialog.h"

namespace {

// Puts something back when the job ends, however it ends.
template<class F>
class TZumSchluss
{
public:
    explicit TZumSchluss(F Aktion) : m_aktion(std::move(Aktion)) {}
    ~TZumSchluss() { m_aktion(); }
    TZumSchluss(const TZumSchluss &) = delete;
    TZumSchluss &operator=(const TZumSchluss &) = delete;

private:
    F m_aktion;
};

// The PDF file a job writes: a temporary file beside the target through
// TSichereDatei, renamed over it only when the job went through and every
// byte is on disk, so an aborted or failed job leaves neither a part nor a
// changed old file. A link is written through; a target that is no regular
// file or that the user may not write is refused before the job starts.
class TPdfZiel
{
public:
    TPdfZiel(const QString &Ziel, const QPrinter &Drucker, const std::vector<std::string> &Eingaben)
        : m_datei(QFile::encodeName(Ziel).toStdString(), Eingaben), m_strom(m_datei)
    {
        if (!m_datei.Offen())
            return;
        // Laid out as Qt's engine lays out the printer's own PDF.
        m_schreiber = std::make_unique<QPdfWriter>(&m_strom);
        m_schreiber->setResolution(Drucker.resolution());
        m_schreiber->setPageLayout(Drucker.pageLayout());
        m_schreiber->setTitle(Drucker.docName());
        m_schreiber->setCreator(QStringLiteral("Varelto"));
    }
    QPdfWriter *Ausgabe() { return m_schreiber.get(); }
    // SP_OUTOFDISK for a full disk, else SP_ERROR; 0 when it is in place.
    std::int16_t Uebernehmen()
    {
        m_schreiber.reset();
        if (m_datei.Uebernehmen() == TErsetzungsFehler::Keiner)
            return 0;
        const int nummer = m_datei.Fehlernummer();
        return nummer == ENOSPC || nummer == EDQUOT ? SP_OUTOFDISK : SP_ERROR;
    }

private:
    TSichereDatei m_datei;
    TSichererStrom m_strom;
    std::unique_ptr<QPdfWriter> m_schreiber;
};

// The key under which Qt's print engine for the print system keeps the
// options of its dialogs (Qt's own, unexported name: PPK_CupsOptions).
constexpr auto CupsOptionen = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// A job for a queue of the print system. Qt's print engine hands its output
// to the print system however the job ends (its abort does nothing), so the
// pages go into a PDF file of our own, laid out as the engine lays them out,
// and only a complete job is handed over.
class TSpoolAuftrag
{
public:
    explicit TSpoolAuftrag(const QPrinter &Drucker)
        : m_datei(QDir(QDir::tempPath()).filePath(QStringLiteral("varelto-XXXXXX.pdf")))
    {
        if (!m_datei.open())
            return;
        m_schreiber = std::make_unique<QPdfWriter>(&m_datei);
        m_schreiber->setResolution(Drucker.resolution());
        m_schreiber->setPageLayout(Drucker.pageLayout());
        m_schreiber->setTitle(Drucker.docName());
        m_schreiber->setCreator(QStringLiteral("Varelto"));
    }
    QPdfWriter *Ausgabe() { return m_schreiber.get(); }

    // Hands the finished file to the queue with lp, with the options Qt's
    // engine gives; true when the print system took it.
    bool Einreichen(const QString &Queue, const QPrinter &Drucker, int Kopien)
    {
        m_schreiber.reset();
        if (!m_datei.flush())
            return false;
        const QPageLayout layout = Drucker.pageLayout();
        QStringList args{QStringLiteral("-d"), Queue, QStringLiteral("-t"), Drucker.docName(), QStringLiteral("-n"),
            QString::number(Kopien), QStringLiteral("-o"), QStringLiteral("media=") + layout.pageSize().key()};
        switch (Drucker.duplex()) {
        case QPrinter::DuplexLongSide:
            args << QStringLiteral("-o") << QStringLiteral("sides=two-sided-long-edge");
            break;
        case QPrinter::DuplexShortSide:
            args << QStringLiteral("-o") << QStringLiteral("sides=two-sided-short-edge");
            break;
        default: break;
        }
        if (layout.orientation() == QPageLayout::Landscape)
            args << QStringLiteral("-o") << QStringLiteral("landscape");
        // What the print system's page settings add ("Seiten pro Blatt" and
        // its order, for one): Qt keeps them as key, value, ... on the engine.
        const QStringList optionen = Drucker.printEngine()->property(CupsOptionen).toStringList();
        for (qsizetype i = 0; i + 1 < optionen.size(); i += 2)
            args << QStringLiteral("-o") << optionen[i] + QLatin1Char('=') + optionen[i + 1];
        args << QStringLiteral("--") << m_datei.fileName();
        QProcess lp;
        lp.start(QStringLiteral("lp"), args);
        return lp.waitForFinished(60000) && lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0;
    }

private:
    QTemporaryFile m_datei;
    std::unique_ptr<QPdfWriter> m_schreiber;
};

} // namespace

TDrucker::TDrucker()
{
    const std::vector<TDruckerEintrag> liste = DruckerListe().Drucker();
    m_aktuell = PdfDateiDrucker();
    for (const TDruckerEintrag &d : liste)
        if (d.Standard) {
            m_aktuell = d;
            break;
        }
    m_einstellungen = NeueDruckerEinstellungen(m_aktuell);
}

TDrucker::~TDrucker() = default;

bool TDrucker::WaehleDrucker(const QString &Name)
{
    for (const TDruckerEintrag &d : DruckerListe().Drucker())
        if (d.Name == Name) {
            m_aktuell = d;
            m_einstellungen = NeueDruckerEinstellungen(d);
            return true;
        }
    return false;
}

void TDrucker::Setup(QWidget *Eltern)
{
    if (Status() != 0)
        return;
    TDruckerWahlDialog dialog(Eltern, DruckerListe().Drucker(), m_aktuell);
    if (dialog.Ausfuehren() != IDOK)
        return;
    m_aktuell = dialog.Gewaehlt();
    auto einstellungen = dialog.NimmEinstellungen();
    m_einstellungen = einstellungen ? std::move(einstellungen) : NeueDruckerEinstellungen(m_aktuell);
}

void TDrucker::ReportError(QWidget *Eltern, const TPrintout &Printout)
{
    const std::string text = DruckFehlerText(Printout.Titel(), m_fehler);
    if (!text.empty())
        MessageBox(Eltern, AnsiInQString(text), AnsiInQString(DruckFehlerTitel), MB_OK | MB_ICONHAND);
}

bool TDrucker::Print(QWidget *Eltern, TPrintout &Printout)
{
    m_fehler = 0;
    if (!Eltern || m_laeuft || Status() != 0)
        return false;
    m_laeuft = true;
    const TZumSchluss ende([this] { m_laeuft = false; });
    const bool gut = Drucke(Eltern, Printout);
    if (!gut && m_fehler != 0)
        ReportError(Eltern, Printout);
    return gut;
}

bool TDrucker::Vorschau(QWidget *Eltern, TPrintout &Printout)
{
    m_fehler = 0;
    if (!Eltern || m_laeuft || Status() != 0)
        return false;
    m_einstellungen->setDocName(AnsiInQString(Printout.Titel()));
    if (ZeigeVorschau(Eltern, Printout, *m_einstellungen) != IDOK)
        return false;
    return Print(Eltern, Printout);
}

bool TDrucker::Drucke(QWidget *Eltern, TPrintout &Printout)
{
    QPrinter &drucker = *m_einstellungen;
    drucker.setDocName(AnsiInQString(Printout.Titel()));
    std::unique_ptr<TMalGeraet> geraet = std::make_unique<TMalGeraet>(drucker);
    Printout.SetPrintParams(geraet.get(), geraet->GetDeviceCaps(HORZRES), geraet->GetDeviceCaps(VERTRES));

    TDruckDialogDaten daten;
    std::int16_t seiten = 0;
    if (Printout.GetDialogInfo(seiten)) {
        daten.LetzteSeite = seiten > 0 ? seiten : 32767;
        std::int16_t von = 0, bis = 0;
        const bool auswahl = Printout.GetSelection(von, bis);
        TDruckDialog dialog(Eltern, m_aktuell, drucker, seiten, auswahl, m_seitenbereichErlaubt, daten,
            [&](QWidget *Dialog) { return ZeigeVorschau(Dialog, Printout, drucker) == IDOK; });
        if (dialog.Ausfuehren() != IDOK)
            return false;
    }

    // PDF-Datei asks for its file once the job is settled.
    std::unique_ptr<TPdfZiel> ziel;
    if (m_aktuell.PdfDatei) {
        QString name = QStringLiteral("*.pdf");
        if (DateiDialog(Eltern, TDateiDialogArt::Speichern, AnsiInQString(DruckenTitel), name) != IDOK)
            return false;
        if (QFileInfo::exists(name)
            && MessageBox(Eltern,
                   AnsiInQString("Die Datei gibt es bereits. Soll sie \xFC"
                                 "berschrieben werden?"),
                   AnsiInQString(DruckenTitel), MB_YESNO | MB_ICONQUESTION)
                != IDYES)
            return false;
        std::vector<std::string> eingaben;
        if (m_quelle)
            eingaben.push_back(m_quelle());
        ziel = std::make_unique<TPdfZiel>(name, drucker, eingaben);
        if (!ziel->Ausgabe()) {
            m_fehler = SP_ERROR;
            return false;
        }
    }
    std::unique_ptr<TSpoolAuftrag> spool;
    if (!m_aktuell.PdfDatei) {
        spool = std::make_unique<TSpoolAuftrag>(drucker);
        if (!spool->Ausgabe()) {
            m_fehler = SP_ERROR;
            return false;
        }
    }
    // Settings changed in the dialog count for this job already.
    if (spool)
        geraet = std::make_unique<TMalGeraet>(*spool->Ausgabe());
    else if (ziel)
        geraet = std::make_unique<TMalGeraet>(*ziel->Ausgabe());
    else
        geraet = std::make_unique<TMalGeraet>(drucker, [&drucker] { drucker.abort(); });
    Printout.SetPrintParams(geraet.get(), geraet->GetDeviceCaps(HORZRES), geraet->GetDeviceCaps(VERTRES));

    TDruckLauf lauf;
    lauf.ParameterGesetzt = true;
    lauf.ErsteSeite = daten.ErsteSeite;
    lauf.LetzteSeite = daten.LetzteSeite;
    // Collated copies repeat the document; otherwise the printer copies.
    const bool druckerKopiert = !daten.Sortieren && daten.Kopien > 1 && m_aktuell.KannKopien;
    lauf.Kopien = druckerKopiert ? 1 : daten.Kopien;
    drucker.setCopyCount(druckerKopiert ? daten.Kopien : 1);
    drucker.setCollateCopies(false);

    TAbbruchDialog abbruch(nullptr, AnsiInQString(Printout.Titel()), m_aktuell.Name, m_aktuell.Port);
    {
        // Only the abort dialog reacts while the pages print.
        Eltern->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const TZumSchluss zurueck([&] {
            drucker.setCopyCount(1);
            QApplication::restoreOverrideCursor();
            Eltern->setEnabled(true);
            abbruch.hide();
            // The abort dialog had the focus; it has no owner to hand it back to.
            GibFokusZurueck(Eltern);
        });
        abbruch.show();
        lauf.NachSeite = [&abbruch] {
            QCoreApplication::processEvents();
            return abbruch.Abgebrochen();
        };
        const bool gut = DruckeDokument(Printout, *geraet, lauf);
        geraet.reset();
        m_fehler = lauf.Fehler;
        if (!gut) {
            if (lauf.Verworfen)
                m_fehler = 0;
            return false;
        }
    }
    const int kopienDesDruckers = druckerKopiert ? daten.Kopien : 1;
    if (ziel) {
        m_fehler = ziel->Uebernehmen();
        if (m_fehler != 0)
            return false;
    }
    if (spool && !spool->Einreichen(m_aktuell.Name, drucker, kopienDesDruckers)) {
        m_fehler = SP_ERROR;
        return false;
    }
    return true;
}
