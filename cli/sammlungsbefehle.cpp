// neu, liste, zeige, speichern: whole collections.

#include "cli/cli.h"
#include "cli/targumente.h"
#include "kelvorin/zahltext/zahltext.h"
#include "model/listenzeile.h"
#include "model/medienart.h"
#include "model/sammlungsdatei.h"
#include "model/tcdfilter.h"
#include "model/tsammlungssperre.h"
#include "model/zeit.h"

namespace {

// "DATEI... [--sortierung S]": the collection of the first word, re-sorted
// when asked. Code is ExitAufruf for malformed words, ExitFehler when the
// file cannot be read. With Ziel, the last file's writers' lock is taken
// before the load (it may be the first file). Weitere: further options with a
// value, for the caller.
std::unique_ptr<TCDSammlung> LadeSortiert(const std::vector<std::string> &Woerter, std::size_t Positionen,
    std::vector<std::string> &Dateien, int &Code, TLadeUmfang Umfang, std::unique_ptr<TSammlungsSperre> *Ziel = nullptr,
    std::set<std::string> Weitere = {})
{
    Weitere.insert("sortierung");
    const TArgumente args(Woerter, Weitere, {});
    const auto text = args.Wert("sortierung");
    const auto kriterien = text ? LeseSortierung(*text) : std::nullopt;
    if (args.Fehler() || args.Positionen().size() != Positionen || (text && !kriterien)) {
        Code = ExitAufruf;
        return nullptr;
    }
    Dateien = args.Positionen();
    if (Ziel && !(*Ziel = Sperre(Dateien.back()))) {
        Code = ExitFehler;
        return nullptr;
    }
    auto sammlung = Lade(Dateien[0], Umfang);
    if (!sammlung) {
        Code = ExitFehler;
        return nullptr;
    }
    if (kriterien)
        sammlung->SetKriterien(*kriterien);
    return sammlung;
}

} // namespace

int BefehlNeu(const std::vector<std::string> &Woerter)
{
    const TArgumente args(Woerter, {}, {});
    if (args.Fehler() || args.Positionen().size() != 1)
        return ExitAufruf;
    const auto sperre = Sperre(args.Positionen()[0]);
    if (!sperre)
        return ExitFehler;
    return Speichere(args.Positionen()[0], TCDSammlung(1, 1));
}

int BefehlListe(const std::vector<std::string> &Woerter)
{
    std::vector<std::string> dateien;
    int code = ExitOk;
    // The list shows the media only.
    const auto sammlung = LadeSortiert(Woerter, 1, dateien, code, TLadeUmfang::OhneTitel, nullptr, {"filter"});
    if (!sammlung)
        return code;
    // The filter of "CD auswählen": the media whose title or performer holds the text.
    std::string filter;
    if (const auto text = TArgumente(Woerter, {"sortierung", "filter"}, {}).Wert("filter");
        text && !Ansi(*text, filter))
        return ExitFehler;
    std::vector<TCD *> medien;
    for (int i = 0; i < sammlung->Count(); ++i)
        medien.push_back(sammlung->At(i));
    for (const int i : TCDFilter(medien).Treffer(filter))
        Zeile(ListenZeile(*medien[std::size_t(i)]));
    return ExitOk;
}

int BefehlZeige(const std::vector<std::string> &Woerter)
{
    const TArgumente args(Woerter, {}, {});
    if (args.Fehler() || args.Positionen().size() != 2 || !LeseIndex(args.Positionen()[1]))
        return ExitAufruf;
    auto sammlung = Lade(args.Positionen()[0]);
    if (!sammlung)
        return ExitFehler;
    const int index = *LeseIndex(args.Positionen()[1]);
    if (index >= sammlung->Count())
        return Fehler("Die Sammlung hat keine CD mit dem Index " + std::to_string(index) + " (sie hat "
            + std::to_string(sammlung->Count()) + " CDs).");
    const TCD &cd = *sammlung->At(index);
    Zeile("Titel: " + cd.GetCDTitel());
    Zeile("Interpret: " + cd.GetCDInterpret());
    Zeile(cd.GetGemischt() ? "Mehrere Interpreten auf der Platte gemischt."
                           : "Nur ein Interpret f\xFCr die ganze Platte.");
    Zeile("Medium: " + MedienartKurztext(cd.GetTyp()));
    Zeile("Noise Reduction: " + RauschKurztext(cd.GetNoiseRed()));
    Zeile("Anzahl der Platten: " + ZahlInString(cd.GetCDZahl(), 0, 0));
    Zeile("Quelle: " + cd.GetQuelle());
    Zeile("Gesamtl\xE4nge: " + ZeitInString(cd.GetBandlaenge()));
    Zeile("Spielzeit: " + ZeitInString(cd.GetSpieldauer()));
    Zeile("Restzeit: " + ZeitInString(cd.GetRestzeit()));
    // The details the window shows beside these, only where there are any.
    if (const TCDAngaben *a = cd.Angaben()) {
        if (a->Jahr)
            Zeile("Jahr: " + std::to_string(a->Jahr));
        if (!a->Genre.empty())
            Zeile("Genre: " + a->Genre);
        if (a->Verliehen())
            Zeile("Verliehen an " + a->VerliehenAn + " seit " + a->VerliehenSeit);
        if (a->Wunschliste)
            Zeile("Auf der Wunschliste");
    }
    const TLiedListe &titel = cd.GetTitelliste();
    for (int i = 0; i < titel.Count(); ++i)
        Zeile(ListenZeile(titel.At(i)->GetLiedTitel(), titel.At(i)->GetLiedInterpret()));
    return ExitOk;
}

int BefehlSpeichern(const std::vector<std::string> &Woerter)
{
    std::vector<std::string> dateien;
    int code = ExitOk;
    std::unique_ptr<TSammlungsSperre> sperre;
    const auto sammlung = LadeSortiert(Woerter, 2, dateien, code, TLadeUmfang::Ganz, &sperre);
    if (!sammlung)
        return code;
    return Speichere(dateien[1], *sammlung);
}
