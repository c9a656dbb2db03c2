// Foreign dBase files through both dBase readers.
#include "tests/fuzz/kelvorin/fuzzdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    static const std::string pfad = FuzzPfad(".dbf");
    SchreibeDatei(pfad, daten, groesse);

    PFeldNamen liste = nullptr;
    uint16_t anzahl = 0;
    DB_READFELDNAMEN(pfad.c_str(), &liste, &anzahl);
    TDatei tmp{};
    DB_READDATEIINHALT(&tmp, pfad.c_str(), liste);
    PruefeUndLoesche(tmp);
    DB_RELEASEFELDNAMEN(&liste);

    // A caller's list of every kind reads the same bytes as numbers, reals and texts.
    for (std::uint8_t art = 1; art <= 9; ++art)
        DB_ADDFELDNAME("F", static_cast<std::uint8_t>(art * 29), art, 2, &liste, &anzahl);
    DB_READDATEIINHALT(&tmp, pfad.c_str(), liste);
    PruefeUndLoesche(tmp);
    DB_RELEASEFELDNAMEN(&liste);
    return 0;
}
