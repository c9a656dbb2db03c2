// drucken liste: the CD list of the whole collection.

#include <charconv>
#include <cstdint>

#include "cli/druckbefehl.h"
#include "model/sammlungsdatei.h"
#include "model/tcdsammlung.h"
#include "print/listentexte.h"
#include "print/tcdlistedruck.h"

namespace {

// A whole decimal 32-bit number, nothing else.
bool LeseLayout(const std::string &Text, std::int32_t &Wert)
{
    const char *ende = Text.data() + Text.size();
    const auto [p, fehler] = std::from_chars(Text.data(), ende, Wert);
    return fehler == std::errc() && p == ende && !Text.empty();
}

} // namespace

TLadeUmfang DruckartListeUmfang(const std::optional<std::string> &Layout)
{
    std::int32_t layout = StandardSeitenlayout;
    // A malformed layout is refused by DruckartListe after the load.
    if (Layout && !LeseLayout(*Layout, layout))
        return TLadeUmfang::Ganz;
    return layout & sl_Titelliste ? TLadeUmfang::Ganz : TLadeUmfang::OhneTitel;
}

int DruckartListe(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout)
{
    std::int32_t layout = StandardSeitenlayout;
    if (Auftrag.Layout && !LeseLayout(*Auftrag.Layout, layout))
        return ExitAufruf;
    if (Auftrag.Sammlung.Count() == 0)
        return Fehler(KeineSammlungText);
    auto liste = std::make_unique<TCDListeDruck>("CD Liste", Auftrag.Sammlung, layout, Auftrag.Dateiname);
    liste->MitWunschliste(Auftrag.MitWunschliste);
    Printout = std::move(liste);
    return ExitOk;
}
