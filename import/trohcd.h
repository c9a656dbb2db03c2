#pragma once
// A medium as a reader found it, before any check: the texts of its fields
// as the file gives them (converted to Windows-1252), or nothing for a field
// the file does not have. The checks of the entry forms make a TCD of it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/tcdangaben.h"

// The fields in the order of the export's field table (its numbers less 1).
enum TCDFeld : int
{
    cf_Typ,
    cf_CDZahl,
    cf_CDTitel,
    cf_CDInterpret,
    cf_Bandlaenge,
    cf_Spieldauer,
    cf_Quelle,
    cf_NoiseRed,
    cf_Gemischt,
    cf_Kommentar,
    AnzahlCDFelder
};
enum TTitelFeld : int
{
    tf_LiedTitel,
    tf_LiedInterpret,
    tf_Dauer,
    tf_Position,
    tf_LiedKommentar,
    AnzahlTitelFelder
};

// What the medium's details hold beyond the record (year, label, ...).
enum TAngabe : int
{
    ag_Jahr,
    ag_Label,
    ag_Katalognummer,
    ag_Barcode,
    ag_Genre,
    ag_Bewertung,
    ag_ZustandMedium,
    ag_ZustandHuelle,
    ag_Standort,
    AnzahlAngaben
};

using TRohWert = std::optional<std::string>;

struct TRohTitel
{
    std::array<TRohWert, AnzahlTitelFelder> Feld;
};

struct TRohCD
{
    std::array<TRohWert, AnzahlCDFelder> Feld;
    std::array<TRohWert, AnzahlAngaben> Angabe;
    TRohWert Bilddatei;
    std::vector<TRohTitel> Titel;
    // Lines for the comment, after its own text (Windows-1252).
    std::vector<std::string> Anmerkungen;
    // Line breaks exactly as stored (the backup); otherwise a lone LF becomes
    // CR LF, as an edit field's text does.
    bool ZeilenWieGespeichert = false;
    // Why the reader refuses this medium (UTF-8), empty when it does not.
    std::string Fehler;
    // Where the input holds it, for messages (UTF-8): "Zeile 12", "Satz 3",
    // the name of a CDDB file.
    std::string Stelle;
    // A backup's medium exactly as stored: its record in the collection
    // file's layout. Once the fields above pass the checks, this record is
    // what enters the collection.
    std::string Satz;
    // A backup's details of the medium, every value as held (checked as
    // "Weitere Angaben" checks them, then taken as they are).
    std::optional<TCDAngaben> GenaueAngaben;

    void Leeren() { *this = TRohCD(); }
};
