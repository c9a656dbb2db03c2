// suchen, titel-suchen: the searches without their windows.

#include "cli/cli.h"
#include "cli/targumente.h"
#include "model/listenzeile.h"
#include "model/sammlungsdatei.h"
#include "model/tangabendaten.h"
#include "model/tcdsuche.h"
#include "model/tlieddaten.h"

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

// "ja" or "nein" of an option; none when it is not given. False for another word.
bool JaNein(const TArgumente &Args, const char *Option, std::optional<bool> &Ziel)
{
    const auto wert = Args.Wert(Option);
    if (!wert)
        return true;
    if (*wert != "ja" && *wert != "nein")
        return false;
    Ziel = *wert == "ja";
    return true;
}

// "VON-BIS", "JAHR", "VON-" or "-BIS"; false for anything else.
bool Jahre(const std::string &Text, std::uint16_t &Von, std::uint16_t &Bis)
{
    const TJahrRegel regel;
    const std::size_t strich = Text.find('-');
    const std::string von = Text.substr(0, strich);
    const std::string bis = strich == std::string::npos ? von : Text.substr(strich + 1);
    if ((von.empty() && bis.empty()) || !regel.IsValid(von) || !regel.IsValid(bis))
        return false;
    Von = static_cast<std::uint16_t>(von.empty() ? 0 : std::stoi(von));
    Bis = static_cast<std::uint16_t>(bis.empty() ? 0 : std::stoi(bis));
    return !Von || !Bis || Von <= Bis;
}
} // namespace

int BefehlSuchen(const std::vector<std::string> &Woerter)
{
    const TArgumente args(Woerter,
        {"titel", "interpret", "quelle", "platten", "art", "rauschen", "genre", "jahr", "standort", "verliehen",
            "wunschliste", "bewertung-ab"},
        {});
    std::optional<bool> verliehen, wunschliste;
    if (args.Fehler() || args.Positionen().size() != 1 || !JaNein(args, "verliehen", verliehen)
        || !JaNein(args, "wunschliste", wunschliste))
        return ExitAufruf;
    std::string genre, standort;
    if ((args.Wert("genre") && !Ansi(*args.Wert("genre"), genre))
        || (args.Wert("standort") && !Ansi(*args.Wert("standort"), standort)))
        return ExitFehler;
    TAngabenSuchKriterien mehr = TAngabenSuchKriterien::AusEingaben(genre, standort);
    mehr.Verliehen = verliehen;
    mehr.Wunschliste = wunschliste;
    if (const auto jahr = args.Wert("jahr"); jahr && !Jahre(*jahr, mehr.JahrVon, mehr.JahrBis))
        return Fehler(TJahrRegel().FehlerText());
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
        || !Code(args, "rauschen",
            "Das Rausch-Unterdr\xFC"
            "ckungs-System",
            0, 3, rauschen, code)
        || !Code(args, "bewertung-ab", "Die Bewertung", 0, 5, mehr.BewertungAb, code))
        return code;

    // The search looks at the media only.
    auto sammlung = Lade(args.Positionen()[0], TLadeUmfang::OhneTitel);
    if (!sammlung)
        return ExitFehler;
    auto kriterien = TCDSuchKriterien::AusEingaben(titel, interpret, platten, quelle,
        args.Wert("art") ? std::optional<std::uint8_t>(art) : std::nullopt,
        args.Wert("rauschen") ? std::optional<std::uint8_t>(rauschen) : std::nullopt);
    kriterien.Angaben = mehr;
    for (const TCD *cd : SucheCDs(*sammlung, kriterien))
        Zeile(ListenZeile(*cd));
    return ExitOk;
}

int BefehlTitelSuchen(const std::vector<std::string> &Woerter)
{
    const TArgumente args(Woerter, {"titel", "interpret", "nummer", "dauer"}, {});
    if (args.Fehler() || args.Positionen().size() != 2 || !LeseIndex(args.Positionen()[1]))
        return ExitAufruf;
    // The search form's first texts, its field lengths and its checks.
    constexpr std::size_t laenge = TLiedSuchPruefungen::LaengeFeld;
    TLiedDaten muster;
    muster.LiedTitel = "*";
    muster.LiedInterpret = "*";
    muster.Nummer = "0";
    muster.Dauer = "0:00";
    int code = ExitOk;
    if (!TextOption(args, "titel", "Titel", laenge, muster.LiedTitel, code)
        || !TextOption(args, "interpret", "Interpret", laenge, muster.LiedInterpret, code)
        || !TextOption(args, "nummer", "Nummer", laenge, muster.Nummer, code)
        || !TextOption(args, "dauer", "Dauer", laenge, muster.Dauer, code))
        return code;
    const TLiedSuchPruefungen pruefungen;
    if (!pruefungen.Nummer.IsValid(muster.Nummer))
        return Fehler(pruefungen.Nummer.FehlerText());
    if (!pruefungen.Dauer.IsValid(muster.Dauer))
        return Fehler(pruefungen.Dauer.FehlerText());

    const auto sammlung = Lade(args.Positionen()[0]);
    if (!sammlung)
        return ExitFehler;
    const TCD *cd = CDAmIndex(*sammlung, *LeseIndex(args.Positionen()[1]));
    if (!cd)
        return ExitFehler;
    TLied *gefunden = nullptr;
    if (!cd->FindLied(*muster.BaueLied(), gefunden))
        return Fehler("nicht gefunden");
    Zeile(ListenZeile(gefunden->GetLiedTitel(), gefunden->GetLiedInterpret()));
    return ExitOk;
}
