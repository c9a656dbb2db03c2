// A collection file from elsewhere printed as the CD list and as the title
// list of its first medium on the recording device, in any page layout and on
// short or long paper: no crash, the job ends, every font is deleted again.
// Input: 4 bytes layout, 2 bytes page height, then the collection file.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/sammlungsdatei.h"
#include "platform/taufzeichnungsgeraet.h"
#include "print/druckedokument.h"
#include "print/tcdlistedruck.h"
#include "print/ttitellistedruck.h"

namespace {

void Pruefe(TPrintout &Druck, int Hoehe)
{
    TAufzeichnungsGeraet Geraet(2400, Hoehe, 203, 271);
    TDruckLauf Lauf;
    Lauf.Uhr = [] { return std::time_t(826000000); };
    if (!DruckeDokument(Druck, Geraet, Lauf) || Geraet.OffeneSchriften() != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    static const bool registriert = (RegisterTypes(), true);
    (void)registriert;
    if (Size < 6)
        return 0;
    std::int32_t Layout;
    std::memcpy(&Layout, Data, 4);
    // From a sixth of an inch to about two pages of paper.
    const int Hoehe = 50 + (Data[4] | Data[5] << 8) % 6400;
    auto Sammlung = LeseSammlung(std::string_view(reinterpret_cast<const char *>(Data + 6), Size - 6));
    if (!Sammlung || Sammlung->Count() == 0 || Sammlung->Count() > 64)
        return 0;
    TCDListeDruck Liste("CD Liste", *Sammlung, Layout, "fremd.CDs");
    Pruefe(Liste, Hoehe);
    TTitellisteDruck Titel("Titelliste", *Sammlung->At(0), Layout & 1, Layout & 2);
    Pruefe(Titel, Hoehe);
    return 0;
}
