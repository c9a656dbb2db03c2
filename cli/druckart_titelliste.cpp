// drucken titelliste: the title list of one medium, chosen by its index.

#include "cli/druckbefehl.h"
#include "cli/seitenwahl.h"
#include "model/tcdsammlung.h"
#include "print/ttitellistedruck.h"

int DruckartTitelliste(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout)
{
    // As in the window, without a chosen medium nothing prints.
    int ergebnis = ExitOk;
    const TCD *cd = AuftragsCD(Auftrag, ergebnis);
    if (!cd)
        return ergebnis;
    std::optional<TSeitenplan> seiten;
    if (const int e = DruckSeiten(Auftrag, *cd, seiten); e != ExitOk)
        return e;
    auto druck
        = std::make_unique<TTitellisteDruck>("Titelliste", *cd, !Auftrag.OhneTitelKommentar, Auftrag.MitCDKommentar);
    if (seiten)
        druck->SetzeSeiten(*seiten);
    Printout = std::move(druck);
    return ExitOk;
}
