// drucken titelliste: the title list of one medium, chosen by its index.

#include "cli/druckbefehl.h"
#include "model/tcdsammlung.h"
#include "model/zeichensatz.h"
#include "print/listentexte.h"
#include "print/ttitellistedruck.h"

int DruckartTitelliste(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout)
{
    // As in the window, without a chosen medium nothing prints.
    if (!Auftrag.CD)
        return Fehler(KeineAktuelleCDText);
    const auto Index = LeseIndex(*Auftrag.CD);
    if (!Index || *Index >= Auftrag.Sammlung.Count()) {
        // The index as typed, in the message's own character set.
        const std::string Gegeben = Utf8InAnsi(*Auftrag.CD).value_or("?");
        return Fehler("Die Sammlung hat keine CD mit dem Index " + Gegeben + ".");
    }
    Printout = std::make_unique<TTitellisteDruck>(
        "Titelliste", *Auftrag.Sammlung.At(*Index), !Auftrag.OhneTitelKommentar, Auftrag.MitCDKommentar);
    return ExitOk;
}
