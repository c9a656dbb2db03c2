#pragma once
// One block of output in a font of its own: selects the font, sets the
// alignment and black, measures the line height, and at its end selects the
// previous font back and deletes its own.

#include <cstdint>
#include <string>

#include "platform/geraet.h"

class TSeite;

class TSchriftBlock
{
public:
    // Takes ownership of Schrift. Ausrichtung: TA_LEFT | TA_TOP or TA_CENTER | TA_TOP.
    TSchriftBlock(TGeraet &DC, KV_HFONT Schrift, std::uint16_t Ausrichtung = TA_LEFT | TA_TOP);
    TSchriftBlock(const TSeite &Seite, KV_HFONT Schrift, std::uint16_t Ausrichtung = TA_LEFT | TA_TOP);
    ~TSchriftBlock();
    TSchriftBlock(const TSchriftBlock &) = delete;
    TSchriftBlock &operator=(const TSchriftBlock &) = delete;

    // Height of the measuring text "Ä^°'q": one line.
    int Zeilenhoehe() const { return m_zeilenhoehe; }
    // Width of one blank: a column of the fixed-pitch page font.
    int Zeichenbreite() const { return m_zeichenbreite; }
    // Width of a text in this font.
    int Breite(const std::string &Text) const;
    // TextOut at the truncated position.
    void Text(double X, double Y, const std::string &Text) const;

private:
    TGeraet &m_dc;
    KV_HFONT m_schrift;
    KV_HFONT m_vorher;
    int m_zeilenhoehe = 0;
    int m_zeichenbreite = 0;
};
