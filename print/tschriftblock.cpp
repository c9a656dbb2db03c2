#include "print/tschriftblock.h"

#include "print/tseite.h"

TSchriftBlock::TSchriftBlock(TGeraet &DC, KV_HFONT Schrift, std::uint16_t Ausrichtung)
    : m_dc(DC), m_schrift(Schrift), m_vorher(DC.SelectObject(Schrift))
{
    m_dc.SetTextAlign(Ausrichtung);
    m_dc.SetTextColor(0);
    m_zeilenhoehe = m_dc.GetTextExtent("\xC4^\xB0'q").Hoehe;
    m_zeichenbreite = m_dc.GetTextExtent(" ").Breite;
}

TSchriftBlock::TSchriftBlock(const TSeite &Seite, KV_HFONT Schrift, std::uint16_t Ausrichtung)
    : TSchriftBlock(Seite.DC(), Schrift, Ausrichtung)
{
}

TSchriftBlock::~TSchriftBlock()
{
    if (m_vorher)
        m_dc.SelectObject(m_vorher);
    m_dc.DeleteObject(m_schrift);
}

int TSchriftBlock::Breite(const std::string &Text) const
{
    return m_dc.GetTextExtent(Text).Breite;
}

void TSchriftBlock::Text(double X, double Y, const std::string &Text) const
{
    m_dc.TextOut(static_cast<int>(X), static_cast<int>(Y), Text);
}
