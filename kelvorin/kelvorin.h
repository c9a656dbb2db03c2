/*
 * Kelvorin: dBase III Plus and delimited text files behind one write channel,
 * and the font fitting that every printout uses.
 *
 * C interface of libkelvorin.so; compiles as C99 and as C++.
 * Texts are NUL-terminated Windows-1252 bytes. A "short text" is used up to
 * its first 255 characters. The writers convert field texts to the OEM
 * character set (code page 850); the readers hand back the bytes as stored.
 *
 * The library keeps one write channel: at any time at most one file, dBase
 * or delimited text, is being written. Nothing here is thread-safe; call the
 * library from one thread.
 */
#ifndef KELVORIN_KELVORIN_H
#define KELVORIN_KELVORIN_H

#include <stdint.h>

#if defined(_WIN32)
#  define KELVORIN_API
#elif defined(__GNUC__)
#  define KELVORIN_API __attribute__((visibility("default")))
#else
#  define KELVORIN_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Field kinds (TFeldNamen.FeldArt). */
enum
{
    db_Char = 1,    /* "C", caller's length; value: text or NULL         */
    db_Date = 2,    /* "D", length 8; value: text "YYYYMMDD"              */
    db_Byte = 3,    /* "N", caller's length; value: uint8_t               */
    db_Word = 4,    /* "N", caller's length; value: uint16_t              */
    db_LongInt = 5, /* "N", caller's length; value: int32_t               */
    db_Real = 6,    /* "N", caller's length; value: int32_t, printed with
                       the field's decimals (42, 2 decimals: "42.00")     */
    db_Logical = 7, /* "L", length 1; value: uint8_t, 0 is false           */
    db_Memo = 8     /* "M", length 10; value: memo reference text or NULL */
};

/* Result codes. Other positive values are errno numbers of the file layer. */
enum
{
    kv_Ok = 0,
    kv_Kanalzustand = -1, /* create while a file is open, or a write while none is */
    kv_FeldFehlt = -2,    /* DB_WRITEDATA: no field of that name in the list */
    kv_FeldArt = -3,      /* DB_WRITEDATA: the field's kind is not 1..8 */
    kv_Dateiformat = -4,  /* a reader refused a damaged or foreign file */
    kv_Schreibfehler = 2  /* a buffered write failed; that block is lost */
};

/* One field descriptor; a field list is the chain from a head pointer in the
   order the fields were added. The library allocates descriptors in
   DB_ADDFELDNAME and frees them in DB_RELEASEFELDNAMEN. */
typedef struct TFeldNamen
{
    char FeldName[11];       /* upper case, NUL-padded to 10, plus a NUL */
    uint8_t FeldLaenge;      /* bytes per record */
    char FeldTyp;            /* 'C', 'D', 'N', 'L' or 'M' ('?' for an unknown kind) */
    uint8_t Dezimalstellen;  /* 0 unless a number kind */
    uint16_t FeldNummer;     /* 0-based position in the list */
    uint8_t FeldArt;         /* db_Char .. db_Memo */
    struct TFeldNamen *Next; /* NULL for the last */
} TFeldNamen, *PFeldNamen;

#define KV_NAMENSLAENGE 4096

/* File object: zero-initialise it and keep it from create to close. The
   library binds, writes and closes it; Name holds the bound file name (after a
   reader: the value file, closed, which the caller reads and deletes). */
typedef struct TDatei
{
    int32_t Handle;             /* internal: descriptor + 1 while open, 0 when closed */
    char Name[KV_NAMENSLAENGE]; /* bound file name */
} TDatei;

/*
 * Value file, written by both readers: items of
 *   uint16_t length (5 + size, little-endian), uint8_t field number,
 *   uint8_t kind, uint8_t size, then size value bytes.
 * Kinds 1, 2: text plus NUL; 3: 1 byte; 4: 2 bytes; 5: 4 bytes signed;
 * 6: 6-byte real (byte 0 exponent + 129, 0 for zero; bytes 1..5 mantissa,
 * little-endian, implicit leading 1; top bit of byte 5 the sign);
 * 7: 1 for true, 0 for false. All little-endian.
 */

/* --- dBase III Plus ------------------------------------------------------ */

/* Appends a field to the list at *AFeldNamen (start with NULL). The name is
   cut to 10 characters and upper-cased; *ACounter becomes the field count. */
KELVORIN_API void DB_ADDFELDNAME(const char *AFeldName, uint8_t AFeldLaenge, uint8_t AFeldTyp, uint8_t ADezimalstellen,
    PFeldNamen *AFeldNamen, uint16_t *ACounter);
/* Frees the whole list; *AFeldNamen becomes NULL. */
KELVORIN_API void DB_RELEASEFELDNAMEN(PFeldNamen *AFeldNamen);
/* Appends one value item to the open value file F, unbuffered. */
KELVORIN_API int16_t DB_ADDDATENSATZ(
    TDatei *F, uint8_t FeldNummer, uint8_t FeldTyp, uint8_t Groesse, const void *FeldInhalt);

/* Writing: DB_ADDFELDNAME per field, DB_CREATEFILE, DB_CREATEHEADER, then per
   record DB_SATZANFANG and DB_WRITEDATA for every field in list order, then
   DB_CLOSEFILE (also after a failed create, to free the channel). */
KELVORIN_API int16_t DB_CREATEFILE(TDatei *F, const char *AFileName);
/* ACounter: the count DB_ADDFELDNAME produced; AnzahlDatenSaetze: records to come. */
KELVORIN_API int16_t DB_CREATEHEADER(
    TDatei *F, uint8_t ACounter, int32_t AnzahlDatenSaetze, const PFeldNamen *AFeldNamen);
KELVORIN_API int16_t DB_SATZANFANG(TDatei *F);
/* FeldInhalt points at the value as the field's kind requires (see db_Char ..
   db_Memo): the first character of a text, or the number. NULL writes an
   empty text, 0 or false. The last field of that name (any case) is taken. */
KELVORIN_API int16_t DB_WRITEDATA(
    TDatei *F, const char *AFeldName, const TFeldNamen *AFeldNamen, const void *FeldInhalt);
KELVORIN_API int16_t DB_CLOSEFILE(TDatei *F);

/* Reading: the field list of a file (start with *FeldNamen NULL), then its
   records as a value file in the temporary directory ("KELV..."), whose name
   TmpF->Name holds afterwards. Number fields come back as db_LongInt, "F"
   fields as db_Real; deleted records and memo fields give no items. */
KELVORIN_API int16_t DB_READFELDNAMEN(const char *AFileName, PFeldNamen *FeldNamen, uint16_t *ACounter);
KELVORIN_API int16_t DB_READDATEIINHALT(TDatei *TmpF, const char *AFileName, const TFeldNamen *FeldNamen);

/* --- Delimited text ------------------------------------------------------ */

/* Every field is written as Datenzeichen, text, Datenzeichen, Trennzeichen;
   ASC_SATZENDE ends the line with CR LF. Initial settings: "\"" and ", ". */
KELVORIN_API int16_t ASC_CREATEFILE(TDatei *F, const char *FileName);
KELVORIN_API void ASC_SETTRENNZEICHEN(const char *ATrennzeichen);
KELVORIN_API void ASC_SETDATENZEICHEN(const char *ADatenzeichen);
/* Data: text or NULL (empty); up to 10000 characters are written. */
KELVORIN_API int16_t ASC_WRITEDATA(TDatei *F, const char *Data);
KELVORIN_API int16_t ASC_SATZENDE(TDatei *F);
KELVORIN_API int16_t ASC_CLOSEFILE(TDatei *F);
/* Reads a file written with the current settings into a value file of
   db_Char items numbered by column modulo ACounter (texts up to 254). */
KELVORIN_API int16_t ASC_READDATEIINHALT(TDatei *TmpF, const char *AFileName, uint16_t ACounter);

/* --- Font fitting -------------------------------------------------------- */

/* A font handle of the caller's device; 0 is no font. */
typedef uint32_t KV_HFONT;

/* The logical description of a font, as CreateFont takes it. */
typedef struct KV_LOGFONT
{
    int16_t Height;
    int16_t Width;
    int16_t Escapement;
    int16_t Orientation;
    int16_t Weight;
    uint8_t Italic;
    uint8_t Underline;
    uint8_t StrikeOut;
    uint8_t CharSet;
    uint8_t OutputPrecision;
    uint8_t ClipPrecision;
    uint8_t Quality;
    uint8_t PitchAndFamily;
} KV_LOGFONT;

/* The caller's device context: its own pointer and the four calls the
   fitting needs. GetTextExtent measures Length bytes of Text in the selected
   font; widths and heights are 32-bit. */
typedef struct KV_DC
{
    void *Context;
    KV_HFONT (*CreateFont)(void *Context, const KV_LOGFONT *Font);
    KV_HFONT (*SelectObject)(void *Context, KV_HFONT Font);
    void (*DeleteObject)(void *Context, KV_HFONT Font);
    void (*GetTextExtent)(void *Context, const char *Text, int32_t Length, int32_t *Width, int32_t *Height);
} KV_DC;

/* Shrinks the font from Height on until Text1 (and Text2 when it is not
   empty), their width times Faktor, fit HR and their height fits VR, and
   creates that font for the caller, who deletes it. DC keeps the font it had.
   Heights below 1 count as 1 and the fitting ends at 1; a missing text is
   empty; only the first 32767 characters of a text are measured.
   *NewHeight (when given) receives the final height. */
KELVORIN_API KV_HFONT SELECTTHERIGHTFONT(KV_DC *DC, int16_t Height, int16_t Width, int16_t Escapement,
    int16_t Orientation, int16_t Weight, uint8_t Italic, uint8_t Underline, uint8_t StrikeOut, uint8_t CharSet,
    uint8_t OutputPrecision, uint8_t ClipPrecision, uint8_t Quality, uint8_t PitchAndFamily, const char *Text1,
    const char *Text2, uint16_t HR, uint16_t VR, int32_t Faktor, int16_t *NewHeight);

#ifdef __cplusplus
}
#endif

#endif
