// drucken cover: the cover insert of the medium --cd INDEX.

#include "cli/druckbefehl.h"
#include "cli/seitenwahl.h"
#include "model/tcd.h"
#include "model/tcdsammlung.h"
#include "print/covertexte.h"
#include "print/tcoverdruck.h"
#include "print/tcoverrahmen.h"

int DruckartCover(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout)
{
    int ergebnis = ExitOk;
    const TCD *gewaehlt = AuftragsCD(Auftrag, ergebnis);
    if (!gewaehlt)
        return ergebnis;
    const TCD &cd = *gewaehlt;
    // Refused before anything is printed, as the menu command does.
    if (!CoverFormat(cd.GetTyp()))
        return Fehler(CoverKeinCoverText);
    std::optional<TSeitenplan> seiten;
    if (const int e = DruckSeiten(Auftrag, cd, seiten); e != ExitOk)
        return e;
    auto druck = std::make_unique<TCoverDruck>("Cover", cd, Auftrag.Rueckfrage);
    if (seiten)
        druck->SetzeSeiten(*seiten);
    Printout = std::move(druck);
    return ExitOk;
}
