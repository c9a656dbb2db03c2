// cd-hinzufuegen, titel-hinzufuegen: the entry forms without their windows.

#include "cli.h"
#include "targumente.h"
#include "tcddaten.h"
#include "tlieddaten.h"
#include "zeilenumbruch.h"
#include "zahltext.h"

namespace {

// One text option: taken from the command line into Ziel (Windows-1252),
// held to the field's length. False after reporting a refusal.
bool Text(const TArgumente &Args, const char *Option, const char *Feld, std::size_t Laenge,
          std::string &Ziel, int &Code)
{
    const auto wert = Args.Wert(Option);
    if (!wert)
        return true;
    std::string ansi;
    if (!Ansi(*wert, ansi)) {
        Code = ExitFehler;
        return false;
    }
    ansi = MitCRLF(ansi);
    if (ansi.size() > Laenge) {
        Code = Fehler(std::string("Das Feld \"") + Feld + "\" nimmt h\xF6" "chstens "
                      + std::to_string(Laenge) + " Zeichen auf.");
        return false;
    }
    Ziel = std::move(ansi);
    return true;
}

} // namespace

int BefehlCDHinzufuegen(const std::vector<std::string> &Woerter)
{
    const TArgumente args(Woerter,
                          {"art", "titel", "interpret", "platten", "spieldauer", "bandlaenge", "quelle",
                           "rauschen", "kommentar", "bild"},
                          {"gemischt"});
    if (args.Fehler() || args.Positionen().size() != 1 || !args.Wert("titel") || !args.Wert("interpret"))
        return ExitAufruf;
    const std::string &datei = args.Positionen()[0];
    TCDDaten d;
    int code = ExitOk;
    // In the order of the form's fields.
    const bool ok = Text(args, "bild", "Bilddateiname", TCDDaten::LaengeBilddatei, d.Bilddatei, code)
        && Code(args, "art", "Die Art des Mediums", 1, 10, d.Art, code)
        && Text(args, "titel", "Titel", TCDDaten::LaengeTitel, d.CDTitel, code)
        && Text(args, "interpret", "Interpret", TCDDaten::LaengeInterpret, d.CDInterpret, code)
        && Text(args, "platten", "Anzahl der Platten", TCDDaten::LaengeCDZahl, d.CDZahl, code)
        && Text(args, "spieldauer", "Spieldauer (min:sec)", TCDDaten::LaengeZeit, d.Spieldauer, code)
        && Text(args, "bandlaenge", "Bandl\xE4nge (min:sec)", TCDDaten::LaengeZeit, d.Bandlaenge, code)
        && Code(args, "rauschen", "Das Rausch-Unterdr\xFC" "ckungs-System", 0, 3, d.Rausch, code)
        && Text(args, "kommentar", "Kommentar", TCDDaten::LaengeKommentar, d.Kommentar, code)
        && Text(args, "quelle", "Quelle", TCDDaten::LaengeQuelle, d.Quelle, code);
    if (!ok)
        return code;
    d.Gemischt = args.Schalter("gemischt");
    if (const auto meldung = TCDPruefungen().Pruefe(d))
        return Fehler(*meldung);

    auto sammlung = Lade(datei);
    if (!sammlung)
        return ExitFehler;
    auto cd = d.BaueCD();
    const TCD *neu = cd.get();
    const TEinfuegen e = sammlung->Insert(cd);
    if (e != TEinfuegen::Eingefuegt)
        return Fehler(CDEinfuegenFehlerText(e));
    const int gespeichert = Speichere(datei, *sammlung);
    if (gespeichert == ExitOk)
        Zeile(std::to_string(sammlung->IndexOf(neu)));
    return gespeichert;
}

int BefehlTitelHinzufuegen(const std::vector<std::string> &Woerter)
{
    const TArgumente args(Woerter, {"titel", "interpret", "nummer", "dauer", "kommentar"}, {});
    if (args.Fehler() || args.Positionen().size() != 2 || !LeseIndex(args.Positionen()[1])
        || !args.Wert("titel"))
        return ExitAufruf;
    const std::string &datei = args.Positionen()[0];
    auto sammlung = Lade(datei);
    if (!sammlung)
        return ExitFehler;
    const int index = *LeseIndex(args.Positionen()[1]);
    if (index >= sammlung->Count())
        return Fehler("Die Sammlung hat keine CD mit dem Index " + std::to_string(index) + ".");
    TCD &cd = *sammlung->At(index);

    TLiedDaten d = TLiedDaten::FuerNeuenTitel(cd);
    int code = ExitOk;
    const bool ok = Text(args, "titel", "Titel", TLiedDaten::LaengeTitel, d.LiedTitel, code)
        && Text(args, "interpret", "Interpret", TLiedDaten::LaengeInterpret, d.LiedInterpret, code)
        && Text(args, "nummer", "Nummer", TLiedDaten::LaengeNummer, d.Nummer, code)
        && Text(args, "dauer", "Dauer", TLiedDaten::LaengeDauer, d.Dauer, code)
        && Text(args, "kommentar", "Kommentar", TLiedDaten::LaengeKommentar, d.LiedKommentar, code);
    if (!ok)
        return code;
    if (const auto meldung = TLiedPruefungen().Pruefe(d))
        return Fehler(*meldung);
    auto lied = d.BaueLied();
    const std::uint16_t nummer = lied->GetPosition();
    if (cd.AddLied(lied) != TEinfuegen::Eingefuegt)
        return Fehler(NummerVergebenText(nummer));
    return Speichere(datei, *sammlung);
}
