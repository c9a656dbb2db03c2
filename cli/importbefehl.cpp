// import: media of a dBase, delimited text, CSV, Discogs, CDDB or JSON file
// into a collection, each through the entry forms' checks, with the import
// engine of the window's "Importieren..." but without its preview table.

#include "cli/cli.h"
#include "cli/targumente.h"
#include "import/importtexte.h"
#include "import/timport.h"
#include "model/tsammlungssperre.h"

#include <array>
#include <cerrno>
#include <sys/stat.h>

namespace {

bool Fehlt(const std::string &Datei)
{
    struct stat st
    {
    };
    return ::lstat(Datei.c_str(), &st) != 0 && errno == ENOENT;
}

} // namespace

int BefehlImport(const std::vector<std::string> &Woerter)
{
    const TArgumente args(Woerter, {"felder", "umrandung", "trenner", "zeichensatz", "spalten"}, {"vorschau"});
    if (args.Fehler() || args.Positionen().size() != 3)
        return ExitAufruf;
    const auto format = ImportFormatAusName(args.Positionen()[0]);
    if (!format)
        return ExitAufruf;
    TImportOptionen optionen;
    optionen.Format = *format;
    // An option the format has no use for is a mistake of the caller.
    const bool ascii = *format == TImportFormat::Ascii;
    if ((!ascii && (args.Wert("felder") || args.Wert("umrandung") || args.Wert("trenner")))
        || (*format != TImportFormat::Csv && args.Wert("spalten"))
        || (!NimmtZeichensatz(*format) && args.Wert("zeichensatz")))
        return ExitAufruf;
    if (const auto felder = args.Wert("felder"); felder && !LeseFelder(*felder, optionen.Felder))
        return ExitAufruf;
    if (const auto z = args.Wert("zeichensatz")) {
        const auto zs = ZeichensatzAusName(*z);
        if (!zs)
            return ExitAufruf;
        optionen.Zeichensatz = *zs;
    }
    if (const auto u = args.Wert("umrandung"); u && !Ansi(*u, optionen.Umrandung))
        return ExitFehler;
    if (const auto t = args.Wert("trenner"); t && !Ansi(*t, optionen.Trenner))
        return ExitFehler;
    if (const auto s = args.Wert("spalten"); s && !Ansi(*s, optionen.Spalten))
        return ExitFehler;

    const std::string &ein = args.Positionen()[1];
    const std::string &datei = args.Positionen()[2];
    const bool vorschau = args.Schalter("vorschau");
    std::unique_ptr<TSammlungsSperre> sperre;
    if (!vorschau) {
        sperre = Sperre(datei);
        if (!sperre)
            return ExitFehler;
    }
    const bool neu = Fehlt(datei);
    std::unique_ptr<TCDSammlung> sammlung = neu ? std::make_unique<TCDSammlung>() : Lade(datei);
    if (!sammlung)
        return ExitFehler;

    TImport import(*sammlung);
    const auto leser = OeffneImportLeser(optionen, ein);
    const bool gelesen = import.Lies(*leser, [](const TImportZeile &Z) { Utf8Zeile(ImportZeilenText(Z)); });
    std::fflush(stdout);
    if (!import.Erkannt().empty())
        Utf8Zeile(import.Erkannt(), stderr);
    if (!gelesen) {
        Utf8Zeile(ein + ": " + import.Fehler(), stderr);
        return ExitFehler;
    }
    Utf8Zeile(ImportZusammenfassung(import.Neu(), import.Doppelt(), import.Abgelehnt()));
    if (!import.PasstInSammlung()) {
        std::fflush(stdout);
        Utf8Zeile(import.LimitText(), stderr);
        return vorschau ? ExitOk : ExitFehler;
    }
    if (vorschau)
        return ExitOk;
    if (import.Neu() == 0 && !neu)
        return ExitOk; // nothing to add: the file stays as it is
    if (import.Uebernimm(*sammlung) < 0)
        return Fehler(import.LimitText());
    return Speichere(datei, *sammlung);
}
