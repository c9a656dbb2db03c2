// suchen: the CD search without its windows.

#include "cli.h"
#include "targumente.h"
#include "tcdsuche.h"

namespace {
// A pattern option in Windows-1252; "*" when it is not given.
bool Muster(const TArgumente &Args, const char *Option, std::string &Ziel)
{
    const auto wert = Args.Wert(Option);
    if (!wert) {
        Ziel = "*";
        return true;
    }
    return Ansi(*wert, Ziel);
}
} // namespace

int BefehlSuchen(const std::vector<std::string> &Woerter)
{
    const TArgumente args(Woerter, {"titel", "interpret", "quelle", "platten", "art", "rauschen"}, {});
    if (args.Fehler() || args.Positionen().size() != 1)
        return ExitAufruf;
    std::string titel, interpret, quelle;
    if (!Muster(args, "titel", titel) || !Muster(args, "interpret", interpret) || !Muster(args, "quelle", quelle))
        return ExitFehler;
    const std::string platten = args.Wert("platten").value_or("0");
    const TCDSuchPruefungen pruefungen;
    if (!pruefungen.CDZahl.IsValid(platten))
        return Fehler(pruefungen.CDZahl.FehlerText());
    int code = ExitOk;
    std::uint8_t art = 0, rauschen = 0;
    if (!Code(args, "art", "Die Art des Mediums", 1, 10, art, code)
        || !Code(args, "rauschen", "Das Rausch-Unterdr\xFC" "ckungs-System", 0, 3, rauschen, code))
        return code;

    auto sammlung = Lade(args.Positionen()[0]);
    if (!sammlung)
        return ExitFehler;
    const auto kriterien = TCDSuchKriterien::AusEingaben(
        titel, interpret, platten, quelle, args.Wert("art") ? std::optional<std::uint8_t>(art) : std::nullopt,
        args.Wert("rauschen") ? std::optional<std::uint8_t>(rauschen) : std::nullopt);
    for (const TCD *cd : SucheCDs(*sammlung, kriterien))
        Zeile(ListenZeile(cd->GetCDTitel(), cd->GetCDInterpret()));
    return ExitOk;
}
