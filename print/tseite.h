#pragma once
// The page frame of the printouts: measures in inches of the paper, fonts
// fitted to the page, rules, the date and comment lines.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/geraet.h"

// Inches in a millimetre, as the printouts have always measured them.
constexpr double ZollJeMillimeter = 0.03937079;

// The metrics of the page a device prints on, read when the object is made:
// make one at the start of every PrintPage.
class TSeite
{
public:
    explicit TSeite(TGeraet &DC);

    TGeraet &DC() const { return m_dc; }
    int Breite() const { return m_breite; }
    int Hoehe() const { return m_hoehe; }
    // Device units per inch; 0 when the device reports no size.
    double ZollX() const { return m_zollX; }
    double ZollY() const { return m_zollY; }

    // Kelvorin's fitting on this device. HR and VR are clamped to 0..65535,
    // so a page narrower than its margins fits nothing rather than wrapping.
    // The font belongs to the caller (a TSchriftBlock takes it).
    KV_HFONT PassendeSchrift(const KV_LOGFONT &Start, const std::string &Text1, const std::string &Text2, long HR,
        long VR, std::int32_t Faktor, std::int16_t *NeueHoehe = nullptr) const;
    // The fixed-pitch page font: Faktor characters fill the width less one inch.
    KV_HFONT Seitenschrift(std::int32_t Faktor, std::uint8_t Italic) const;

    // A rule across the page, 0.49 inch from either edge, at height Y.
    void Trennlinie(double Y) const;
    // TextOut at the truncated position.
    void Text(double X, double Y, const std::string &Text) const;

private:
    TGeraet &m_dc;
    int m_breite;
    int m_hoehe;
    double m_zollX;
    double m_zollY;
};

// The start description of the page font (height 1000, fixed pitch, modern).
KV_LOGFONT SeitenschriftForm(std::uint8_t Italic);

// Seconds since the epoch; the tests give their own.
using TUhr = std::function<std::time_t()>;
std::time_t Systemzeit();
// Day, month and year of the local date, joined by ".": "5.3.1996".
std::string DatumText(std::time_t Zeitpunkt);
std::string DatumText(const TUhr &Uhr = Systemzeit);

// The first 5000 characters of a comment, one line per CR LF. A line before
// a CR LF prints even when empty (as " "); the rest after the last one only
// when it is not empty.
std::vector<std::string> KommentarZeilen(const std::string &Text);
