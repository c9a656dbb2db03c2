// Delimited text files, with enclosing text, separator and column count from the input.
#include "tests/fuzz/kelvorin/fuzzdatei.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    static const std::string pfad = FuzzPfad(".asc");
    if (groesse < 3)
        return 0;
    const std::size_t d = daten[0] % 4;
    const std::size_t t = daten[1] % 4;
    const uint16_t spalten = daten[2];
    daten += 3;
    groesse -= 3;
    if (groesse < d + t)
        return 0;
    const std::string datenzeichen(reinterpret_cast<const char *>(daten), d);
    const std::string trennzeichen(reinterpret_cast<const char *>(daten) + d, t);
    daten += d + t;
    groesse -= d + t;
    ASC_SETDATENZEICHEN(datenzeichen.c_str()); // a NUL inside shortens the text, as for any caller
    ASC_SETTRENNZEICHEN(trennzeichen.c_str());
    SchreibeDatei(pfad, daten, groesse);

    TDatei tmp{};
    ASC_READDATEIINHALT(&tmp, pfad.c_str(), spalten);
    PruefeUndLoesche(tmp);
    return 0;
}
