#pragma once
// The import engine over a file, as the tests of the readers run it: every
// row kept, the collection only looked at.

#include <string>
#include <vector>

#include "import/timport.h"

// Three media by a spreadsheet's file; the second has a kind the collection
// does not know.
inline constexpr char DreiMedienCsv[]
    = "Titel;Interpret;Art;Spieldauer\nEins;A;CD;40:00\nZwei;B;DVD;30:00\nDrei;C;LP;20:00\n";

struct TImportLauf
{
    bool Gelesen = false;
    std::string Fehler;
    std::string Erkannt;
    std::vector<TImportZeile> Zeilen;
};

inline TImportLauf LiesImport(
    const TImportOptionen &Optionen, const std::string &Pfad, TCDSammlung &Sammlung, bool Uebernehmen = false)
{
    TImportLauf lauf;
    TImport import(Sammlung);
    const auto leser = OeffneImportLeser(Optionen, Pfad);
    lauf.Gelesen = import.Lies(*leser, [&lauf](const TImportZeile &Z) { lauf.Zeilen.push_back(Z); });
    lauf.Fehler = import.Fehler();
    lauf.Erkannt = import.Erkannt();
    if (lauf.Gelesen && Uebernehmen)
        import.Uebernimm(Sammlung);
    return lauf;
}

inline TImportOptionen Format(TImportFormat F)
{
    TImportOptionen o;
    o.Format = F;
    return o;
}
