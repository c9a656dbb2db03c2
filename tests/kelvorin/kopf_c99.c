/* The public header as a C99 caller sees it. */
#include "kelvorin/kelvorin.h"

#include <stddef.h>

/* Writes one record and returns 0 if the calls from DB_CREATEFILE to DB_CLOSEFILE gave 0 and the
   release set liste back to NULL. Collecting with |= keeps going after an error, so closing and
   releasing are still reached. */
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
    /* The field was added as "Zahl", so the lookup has to ignore case. */
    fehler |= DB_WRITEDATA(&f, "zahl", liste, &wert);
    fehler |= DB_CLOSEFILE(&f);
    DB_RELEASEFELDNAMEN(&liste);
    return fehler || liste != NULL;
}

/* A device whose blank is as wide as the font is high. */
static KV_HFONT Hoehe;
static KV_HFONT NeueSchrift(void *k, const KV_LOGFONT *f)
{
    (void)k;
    return (KV_HFONT)f->Height;
}
static KV_HFONT Waehle(void *k, KV_HFONT f)
{
    KV_HFONT alt = Hoehe;
    (void)k;
    Hoehe = f;
    return alt;
}
static void Loesche(void *k, KV_HFONT f)
{
    (void)k;
    (void)f;
}
static void Miss(void *k, const char *t, int32_t n, int32_t *b, int32_t *h)
{
    (void)k;
    (void)t;
    *b = n * (int32_t)Hoehe;
    *h = (int32_t)Hoehe;
}

/* A handle is the height itself, so the chosen font can be checked against neu; -1 means they
   differ. */
int SchriftAusC(void)
{
    KV_DC dc = {NULL, NeueSchrift, Waehle, Loesche, Miss};
    int16_t neu = 0;
    KV_HFONT f = SELECTTHERIGHTFONT(&dc, 1000, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x31, " ", NULL, 50, 65534, 10, &neu);
    return f == (KV_HFONT)neu ? neu : -1;
}
