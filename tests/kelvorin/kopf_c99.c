/* The public header as a C99 caller sees it. */
#include "kelvorin.h"

#include <stddef.h>

int KelvorinAusC(const char *pfad)
{
    TDatei f = {0, {0}};
    PFeldNamen liste = NULL;
    uint16_t anzahl = 0;
    int32_t wert = 7;
    int fehler = 0;
    DB_ADDFELDNAME("Zahl", 3, db_LongInt, 0, &liste, &anzahl);
    fehler |= DB_CREATEFILE(&f, pfad);
    fehler |= DB_CREATEHEADER(&f, (uint8_t)anzahl, 1, &liste);
    fehler |= DB_SATZANFANG(&f);
    fehler |= DB_WRITEDATA(&f, "zahl", liste, &wert);
    fehler |= DB_CLOSEFILE(&f);
    DB_RELEASEFELDNAMEN(&liste);
    return fehler || liste != NULL;
}
