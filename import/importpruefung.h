#pragma once
// The checks of the entry forms over a medium a reader found: every field
// as the add dialogs check it, then the medium built as their OK builds it.

#include <cstdint>
#include <memory>
#include <string>

#include "import/trohcd.h"
#include "model/tcd.h"

struct TGeprueft
{
    std::unique_ptr<TCD> CD; // null when the medium is refused
    std::string Grund;       // why (UTF-8)
    // What a row shows of the medium, also of a refused one.
    std::string Titel;     // Windows-1252
    std::string Interpret; // Windows-1252
    std::uint8_t Typ = 0;
    std::uint8_t Platten = 0;
    int AnzahlTitel = 0;
    std::uint16_t Spieldauer = 0; // seconds
};

// Rules beyond the dialogs' own, where a file says less than a form:
// - a field the file does not have takes the add form's first value (kind
//   CD, one disc, no noise reduction, not mixed, empty texts); a title
//   without a number takes the next one after the titles before it, and one
//   without a performer the medium's unless it is mixed (as the title
//   dialog offers);
// - a playing time or duration that is empty or 0:00 is not known: the
//   medium keeps 0:00 (as one whose titles were deleted does);
// - once a medium has titles, its playing time is theirs (and so is the tape
//   length of a kind that is not recordable, or of one whose tape is not
//   longer than its titles): the file's value for it is not taken;
// - the details (year, label, ...) pass the checks of "Weitere Angaben" and
//   go to the medium's details; what the file holds beyond every field goes
//   to the comment (TRohCD::Anmerkungen).
TGeprueft PruefeCD(const TRohCD &Roh);

// For readers of formats whose fields have a meaning of their own (Discogs,
// CDDB): Wert into the detail A when that field takes it, else a line
// "Name: Wert" for the comment, so that nothing is lost or refused for it.
// Nothing for an empty value.
void AngabeOderAnmerkung(TRohCD &CD, TAngabe A, std::string Wert);
