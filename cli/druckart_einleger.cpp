// drucken einleger: the inserts of the media --cd INDEX[,INDEX...] (or --alle,
// with those on the wish list only by --mit-wunschliste) at their real sizes,
// several to a sheet; drucken kalibrierung: the
// calibration page.

#include <charconv>
#include <sstream>

#include "cli/druckbefehl.h"
#include "model/tcd.h"
#include "model/tcdangaben.h"
#include "model/tcdsammlung.h"
#include "print/einlegertexte.h"
#include "print/listentexte.h"
#include "print/teinlegerdruck.h"
#include "print/tkalibrierung.h"
#include "print/tkalibrierungsdruck.h"

bool LeseKorrektur(const TDruckAuftrag &Auftrag, TKalibrierung &Ziel)
{
    Ziel = TKalibrierung{};
    if (!Auftrag.Korrektur)
        return true;
    const auto k = LeseKalibrierung(*Auftrag.Korrektur);
    if (!k) {
        Fehler("Die Korrektur mu\xDF X,Y,SX,SY lauten: Versatz in mm (h\xF6"
               "chstens 30) und Ma\xDF"
               "stab (0.8 bis 1.2), mit Dezimalpunkt.");
        return false;
    }
    Ziel = *k;
    return true;
}

int DruckartEinleger(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout)
{
    TEinlegerAuswahl auswahl;
    if (Auftrag.Teile && !LeseEinlegerWahl(*Auftrag.Teile, auswahl.Teile))
        return ExitAufruf;
    if (Auftrag.JeBlatt) {
        const auto n = LeseIndex(*Auftrag.JeBlatt);
        if (!n || *n > 100)
            return ExitAufruf;
        auswahl.ProBlatt = *n;
    }
    auswahl.Marken = !Auftrag.OhneMarken;
    if (!LeseKorrektur(Auftrag, auswahl.Korrektur))
        return ExitFehler;
    if (Auftrag.Alle == Auftrag.CD.has_value())
        return Auftrag.Alle ? ExitAufruf : Fehler(KeineAktuelleCDText);

    std::vector<const TCD *> cds;
    if (Auftrag.Alle) {
        // Media wanted, not owned, only when asked for; --cd prints what it names.
        for (int i = 0; i < Auftrag.Sammlung.Count(); ++i)
            if (Auftrag.MitWunschliste || !AufWunschliste(*Auftrag.Sammlung.At(i)))
                cds.push_back(Auftrag.Sammlung.At(i));
    } else {
        std::istringstream liste(*Auftrag.CD);
        for (std::string wort; std::getline(liste, wort, ',');) {
            const TCD *cd = CDAmIndex(Auftrag.Sammlung, wort);
            if (!cd)
                return ExitFehler;
            cds.push_back(cd);
        }
    }
    auto druck = std::make_unique<TEinlegerDruck>("Einleger", cds, auswahl, Auftrag.Rueckfrage);
    // Refused before anything is printed, as the window refuses it.
    if (druck->Stuecke() == 0)
        return Fehler(EinlegerNichtsText);
    Printout = std::move(druck);
    return ExitOk;
}

int DruckartKalibrierung(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout)
{
    TKalibrierung korrektur;
    if (!LeseKorrektur(Auftrag, korrektur))
        return ExitFehler;
    Printout = std::make_unique<TKalibrierungsDruck>("PDF-Datei", korrektur);
    return ExitOk;
}
