#pragma once
// Comment lines wrapped to the width left on the paper.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Breaks each line at the last blank that keeps the piece within the width
// (Passt says whether a text fits); a word longer than the width is cut hard.
// The blank at a break is dropped. Every piece holds at least one character,
// so a line of any length ends. Schaetzung is the number of characters that
// probably fit, the start of the search.
std::vector<std::string> UmbrocheneZeilen(
    const std::vector<std::string> &Zeilen, std::size_t Schaetzung, const std::function<bool(std::string_view)> &Passt);

class TRaumPruefung;
class TSchriftBlock;
class TSeite;

// The comment's lines (KommentarZeilen) wrapped for the block's font between
// X and Rechts. Offen tells whether the last piece stands after the final CR
// LF, as opposed to ending with one.
struct TKommentarStuecke
{
    std::vector<std::string> Stuecke;
    bool Offen = false;
};
TKommentarStuecke KommentarStuecke(const TSchriftBlock &B, const std::string &Kommentar, double X, double Rechts);

// Prints the comment's pieces after the first KommentarZeile at X, wrapped at
// half an inch from the right edge, 1.25 lines apart, while Raum(Y, Letztes)
// says the next one fits (Letztes: the piece after the final CR LF). Gives
// true and KommentarZeile -1 when the comment is finished; otherwise
// KommentarZeile counts the pieces printed and more pages are needed.
bool DruckeKommentarzeilen(const TSeite &S, const TSchriftBlock &B, const std::string &Kommentar, double X, double &Y,
    std::int16_t &KommentarZeile, TRaumPruefung &Pruefung, bool &WeitereSeiten,
    const std::function<bool(double Y, bool Letztes)> &Raum);
