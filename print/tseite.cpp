#include "print/tseite.h"

#include <algorithm>

#include "kelvorin/zahltext/zahltext.h"

namespace {

double ZollJe(int Einheiten, int Millimeter)
{
    return Millimeter > 0 ? Einheiten / (Millimeter * ZollJeMillimeter) : 0.0;
}

std::uint16_t Begrenzt(long Wert)
{
    return static_cast<std::uint16_t>(std::clamp<long>(Wert, 0, 65535));
}

constexpr std::size_t KommentarLaenge = 5000;

} // namespace

TSeite::TSeite(TGeraet &DC)
    : m_dc(DC)
    , m_breite(DC.GetDeviceCaps(HORZRES))
    , m_hoehe(DC.GetDeviceCaps(VERTRES))
    , m_zollX(ZollJe(m_breite, DC.GetDeviceCaps(HORZSIZE)))
    , m_zollY(ZollJe(m_hoehe, DC.GetDeviceCaps(VERTSIZE)))
{
}

KV_HFONT TSeite::PassendeSchrift(const KV_LOGFONT &Start, const std::string &Text1, const std::string &Text2, long HR,
    long VR, std::int32_t Faktor, std::int16_t *NeueHoehe) const
{
    std::int16_t hoehe = 0;
    const KV_HFONT f = SELECTTHERIGHTFONT(m_dc.KvDC(), Start.Height, Start.Width, Start.Escapement, Start.Orientation,
        Start.Weight, Start.Italic, Start.Underline, Start.StrikeOut, Start.CharSet, Start.OutputPrecision,
        Start.ClipPrecision, Start.Quality, Start.PitchAndFamily, Text1.c_str(), Text2.c_str(), Begrenzt(HR),
        Begrenzt(VR), Faktor, &hoehe);
    if (NeueHoehe)
        *NeueHoehe = hoehe;
    return f;
}

KV_LOGFONT SeitenschriftForm(std::uint8_t Italic)
{
    // OUT_TT_PRECIS, CLIP_CHARACTER_PRECIS, DRAFT_QUALITY, ANSI_CHARSET.
    return {1000, 0, 0, 0, 400, Italic, 0, 0, 0, 4, 1, 1, FIXED_PITCH | FF_MODERN};
}

KV_HFONT TSeite::Seitenschrift(std::int32_t Faktor, std::uint8_t Italic) const
{
    return PassendeSchrift(SeitenschriftForm(Italic), " ", "", static_cast<long>(m_breite - m_zollX), 65534, Faktor);
}

void TSeite::Trennlinie(double Y) const
{
    m_dc.MoveTo(static_cast<int>(0.49 * m_zollX), static_cast<int>(Y));
    m_dc.LineTo(static_cast<int>(m_breite - 0.49 * m_zollX), static_cast<int>(Y));
}

void TSeite::Text(double X, double Y, const std::string &Text) const
{
    m_dc.TextOut(static_cast<int>(X), static_cast<int>(Y), Text);
}

std::time_t Systemzeit()
{
    return std::time(nullptr);
}

std::string DatumText(std::time_t Zeitpunkt)
{
    std::tm t{};
    localtime_r(&Zeitpunkt, &t);
    return ZahlInString(t.tm_mday, 0, 0) + "." + ZahlInString(t.tm_mon + 1, 0, 0) + "."
        + ZahlInString(t.tm_year + 1900, 0, 0);
}

std::string DatumText(const TUhr &Uhr)
{
    return DatumText(Uhr ? Uhr() : Systemzeit());
}

std::vector<std::string> KommentarZeilen(const std::string &Text)
{
    const std::string t = Text.substr(0, KommentarLaenge);
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = t.find("\r\n", anfang)) != std::string::npos; anfang = ende + 2) {
        const std::string zeile = t.substr(anfang, ende - anfang);
        zeilen.push_back(zeile.empty() ? " " : zeile);
    }
    if (anfang < t.size())
        zeilen.push_back(t.substr(anfang));
    return zeilen;
}
