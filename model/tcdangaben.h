#pragma once
// What the collection keeps about a medium beyond its record: year, label,
// catalogue number, barcode, genre, rating, conditions, shelf, loan, wish
// list, purchase. None of it is in the ".CDs" file; the details file beside
// the collection holds it (details/tangabendatei.h). Texts are Windows-1252
// like the rest of the model; dates are "JJJJ-MM-TT".

#include <cstdint>
#include <string>

class TCD;

struct TCDAngaben
{
    std::uint16_t Jahr = 0; // 0: none; else 1877..2100
    std::string Label;
    std::string Katalognummer;
    std::string Barcode; // digits of an EAN-13, EAN-8 or UPC-A, or empty
    std::string Genre;
    std::uint8_t Bewertung = 0; // 0 none, 1..5
    std::string ZustandMedium;  // "", "M", "NM", "VG+", "VG", "G+", "G", "F", "P"
    std::string ZustandHuelle;
    std::string Standort;
    std::string VerliehenAn;
    std::string VerliehenSeit;   // a date, set whenever VerliehenAn is
    bool Wunschliste = false;    // wanted, not yet owned
    std::string GekauftAm;       // a date or empty
    std::int64_t PreisCent = -1; // -1: none
    // The title position that starts side B of a tape, 0 for none (kept for
    // the tape planner; no dialog field).
    std::uint16_t Seitenwechsel = 0;

    // The row of the details file these came from; 0 when they were never
    // saved. Bookkeeping of the file, not part of the values: a save updates
    // it on media it only reads.
    mutable std::int64_t Zeile = 0;
    // The values are row Zeile's as it was read or written, so that a save
    // need not look at them again. Bookkeeping like Zeile; TCD::SetzeAngaben,
    // the one way a medium's values change, clears it.
    mutable bool WieGespeichert = false;

    // No value is set: such details take no row.
    bool Leer() const;
    bool Verliehen() const { return !VerliehenAn.empty(); }
    // The values alike (Zeile does not count).
    bool GleicheWerte(const TCDAngaben &Andere) const;
};

// A medium on the wish list is wanted, not owned: the lists mark it
// (WunschMarke after its title), the printouts of many media leave it out
// unless asked for it, the figures of the collection count it apart, and a
// recording cannot go onto it.
bool AufWunschliste(const TCD &CD);
// " (Wunsch)".
extern const char *const WunschMarke;
