// Any bytes given to the collection reader: no crash, no hang, no allocation
// beyond what the input's size justifies (run with -malloc_limit_mb).
#include <cstdint>
#include <cstdlib>

#include "model/sammlungsdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    static const bool registriert = (RegisterTypes(), true);
    (void)registriert;
    auto sammlung = LeseSammlung(std::string_view(reinterpret_cast<const char *>(Data), Size));
    if (!sammlung)
        return 0;
    // What was read must write and read again.
    const std::string bytes = SchreibeSammlung(*sammlung);
    auto wieder = LeseSammlung(bytes);
    if (!wieder || SchreibeSammlung(*wieder) != bytes)
        std::abort();
    if (sammlung->Count() > 1) {
        TSortKriterien k = sammlung->Kriterien();
        std::swap(k.Paare[0], k.Paare[1]);
        k.Paare[0].Richtung = k.Paare[0].Richtung == 1 ? 2 : 1;
        const int vorher = sammlung->Count();
        sammlung->SetKriterien(k);
        if (sammlung->Count() != vorher)
            std::abort();
    }
    return 0;
}
