#include "export/exportbefehl.h"

#include <QFile>
#include <string>
#include <vector>

#include "export/exportieren.h"
#include "export/texportcsvdialog.h"
#include "export/texportfelddialog.h"
#include "export/texportformatdialog.h"
#include "export/texportzeichendialog.h"
#include "model/tcdsammlung.h"
#include "platform/ansitext.h"
#include "platform/dateidialog.h"
#include "platform/meldung.h"

namespace {

// The format dialog's choice lives as long as the program, and so does the
// separator of the spreadsheet CSV.
TExportFormat GewaehltesFormat = TExportFormat::Ascii;
std::string GewaehlterCsvTrenner = ",";

// The file dialog's pattern of each format.
QString Muster(TExportFormat Format)
{
    switch (Format) {
    case TExportFormat::DBase: return QStringLiteral("*.DBF");
    case TExportFormat::Csv: return QStringLiteral("*.csv");
    case TExportFormat::Xlsx: return QStringLiteral("*.xlsx");
    case TExportFormat::Json: return QStringLiteral("*.json");
    case TExportFormat::Ascii: break;
    }
    return QStringLiteral("*.ASC");
}

} // namespace

void ExportBefehl(QWidget *Besitzer, const TCDSammlung &Sammlung, const std::string &Sammlungsdatei)
{
    if (Sammlung.Count() == 0) {
        MessageBeep(MB_ICONEXCLAMATION);
        MessageBox(Besitzer, AnsiInQString(ExportLeerText), AnsiInQString(ExportLeerTitel), MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    TExportAuswahl auswahl;
    {
        TExportFormatDialog format(Besitzer);
        format.SetzeFormat(GewaehltesFormat);
        if (format.Ausfuehren() != IDOK)
            return;
        GewaehltesFormat = format.Format();
        auswahl.Format = GewaehltesFormat;
    }
    // The backup holds everything: there are no fields to choose.
    if (auswahl.Format != TExportFormat::Json) {
        TExportFeldDialog felder(Besitzer);
        if (felder.Ausfuehren() != IDOK)
            return;
        auswahl.Felder = felder.Felder();
    }
    if (auswahl.Format == TExportFormat::Ascii) {
        TExportZeichenDialog zeichen(Besitzer);
        if (zeichen.Ausfuehren() != IDOK)
            return;
        // The entry fields take only characters Windows-1252 holds.
        auswahl.Umrandung = QStringInAnsi(zeichen.Umrandung()).value_or(std::string());
        auswahl.Trenner = QStringInAnsi(zeichen.Trenner()).value_or(std::string());
    }
    if (auswahl.Format == TExportFormat::Csv) {
        TExportCsvDialog trenner(Besitzer);
        trenner.SetzeTrenner(GewaehlterCsvTrenner);
        if (trenner.Ausfuehren() != IDOK)
            return;
        GewaehlterCsvTrenner = auswahl.Trenner = trenner.Trenner();
    }

    QString name = Muster(auswahl.Format);
    if (DateiDialog(Besitzer, TDateiDialogArt::Speichern, QStringLiteral("Exportieren"), name) != IDOK)
        return;
    const std::string pfad = QFile::encodeName(name).toStdString();
    if (ExportZielVorhanden(pfad)
        && MessageBox(Besitzer, AnsiInQString(ExportUeberschreibenText), AnsiInQString(ExportLeerTitel),
               MB_YESNOCANCEL | MB_ICONQUESTION)
            != IDYES)
        return;

    std::vector<std::string> eingaben;
    if (!Sammlungsdatei.empty())
        eingaben.push_back(Sammlungsdatei);
    if (Exportiere(Sammlung, auswahl, pfad, eingaben) == 0) {
        MessageBox(
            Besitzer, AnsiInQString(ExportErfolgText), AnsiInQString(ExportErgebnisTitel), MB_OK | MB_ICONINFORMATION);
    } else {
        MessageBeep(MB_ICONHAND);
        MessageBox(Besitzer, AnsiInQString(ExportFehlerText), AnsiInQString(ExportErgebnisTitel), MB_OK | MB_ICONHAND);
    }
}
