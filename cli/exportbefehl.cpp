// export: the collection as a dBase III Plus, delimited text, spreadsheet CSV
// or XLSX file or as the full JSON backup, with the writers of the program's
// export command but without its questions.

#include <optional>
#include <utility>

#include "cli/cli.h"
#include "cli/targumente.h"
#include "export/csvexport.h"
#include "export/exportieren.h"
#include "model/zeichensatz.h"

#include <cstdio>

namespace {

std::optional<TExportFormat> FormatNamens(const std::string &Name)
{
    static const std::pair<const char *, TExportFormat> namen[]
        = {{"dbf", TExportFormat::DBase}, {"ascii", TExportFormat::Ascii}, {"csv", TExportFormat::Csv},
            {"xlsx", TExportFormat::Xlsx}, {"json", TExportFormat::Json}};
    for (const auto &[name, format] : namen)
        if (Name == name)
            return format;
    return std::nullopt;
}

} // namespace

int BefehlExport(const std::vector<std::string> &Woerter)
{
    const TArgumente args(Woerter, {"felder", "umrandung", "trenner"}, {});
    if (args.Fehler() || args.Positionen().size() != 3)
        return ExitAufruf;
    const auto format = FormatNamens(args.Positionen()[0]);
    if (!format)
        return ExitAufruf;
    // Each format takes the options it has a use for; the full backup none.
    const bool felder = *format != TExportFormat::Json;
    const bool umrandung = *format == TExportFormat::Ascii || *format == TExportFormat::DBase;
    const bool trenner = umrandung || *format == TExportFormat::Csv;
    if ((!felder && args.Wert("felder")) || (!umrandung && args.Wert("umrandung"))
        || (!trenner && args.Wert("trenner")))
        return ExitAufruf;
    TExportAuswahl auswahl = TExportAuswahl::Alle(*format);
    if (const auto f = args.Wert("felder"); f && !LeseFelder(*f, auswahl.Felder))
        return ExitAufruf;
    if (const auto u = args.Wert("umrandung"); u && !Ansi(*u, auswahl.Umrandung))
        return ExitFehler;
    if (const auto t = args.Wert("trenner"); t && !Ansi(*t, auswahl.Trenner))
        return ExitFehler;
    if (*format == TExportFormat::Csv && !CsvTrennerErlaubt(auswahl.Trenner))
        return ExitAufruf;

    const std::string &ein = args.Positionen()[1];
    auto sammlung = Lade(ein);
    if (!sammlung)
        return ExitFehler;
    if (sammlung->Count() == 0)
        return Fehler(ExportLeerText);
    const std::string &aus = args.Positionen()[2];
    std::string grund;
    if (Exportiere(*sammlung, auswahl, aus, {args.Positionen()[1]}, &grund) != 0) {
        Fehler(ExportFehlerText);
        std::fprintf(stderr, "%s: %s\n", aus.c_str(), AnsiInUtf8(grund).c_str());
        return ExitFehler;
    }
    Zeile(ExportErfolgText);
    return ExitOk;
}
