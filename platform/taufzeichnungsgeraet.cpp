#include "platform/taufzeichnungsgeraet.h"

#include <cstdlib>

TAufzeichnungsGeraet::TAufzeichnungsGeraet(int Breite, int Hoehe, int BreiteMM, int HoeheMM)
{
    SetzeMasse(Breite, Hoehe, BreiteMM, HoeheMM);
}

void TAufzeichnungsGeraet::SetzeMasse(int Breite, int Hoehe, int BreiteMM, int HoeheMM)
{
    m_caps[0] = Breite;
    m_caps[1] = Hoehe;
    m_caps[2] = BreiteMM;
    m_caps[3] = HoeheMM;
}

int TAufzeichnungsGeraet::GetDeviceCaps(int Index) const
{
    switch (Index) {
    case HORZRES: return m_caps[0];
    case VERTRES: return m_caps[1];
    case HORZSIZE: return m_caps[2];
    case VERTSIZE: return m_caps[3];
    // The resolution follows from the measures, the printable area starts at the paper's corner.
    case LOGPIXELSX: return m_caps[2] > 0 ? int(m_caps[0] * 25.4 / m_caps[2] + 0.5) : 0;
    case LOGPIXELSY: return m_caps[3] > 0 ? int(m_caps[1] * 25.4 / m_caps[3] + 0.5) : 0;
    default: return 0;
    }
}

int TAufzeichnungsGeraet::Vorschub(unsigned char Zeichen, int Hoehe, bool Fest)
{
    if (Fest)
        return 3 * Hoehe / 5;
    // Tenths of the height, by the shape of the letter.
    static const std::string schmal = " .,:;'|!ilIjft()[]`\xB4";
    static const std::string breit = "mwMW@\xC4\xD6\xDC";
    int zehntel = 5;
    if (schmal.find(char(Zeichen)) != std::string::npos)
        zehntel = 3;
    else if (breit.find(char(Zeichen)) != std::string::npos)
        zehntel = 9;
    else if (Zeichen >= 'A' && Zeichen <= 'Z')
        zehntel = 7;
    return Hoehe * zehntel / 10;
}

TTextGroesse TAufzeichnungsGeraet::Miss(const KV_LOGFONT &Schrift, std::string_view Text)
{
    const int h = Schrift.Height == 0 ? 12 : std::abs(int(Schrift.Height));
    const bool fest = FesteBreite(Schrift);
    std::int32_t breite = 0;
    for (const char c : Text)
        breite += Vorschub(static_cast<unsigned char>(c), h, fest);
    return {breite, h};
}

void TAufzeichnungsGeraet::Zeichne(int X, int Y, std::string_view Text)
{
    TEreignis e{TArt::Text, X, Y};
    e.Text = std::string(Text);
    e.Schrift = AusgewaehlteSchrift();
    e.Form = AktuelleSchrift();
    e.Ausrichtung = TextAlign();
    m_ereignisse.push_back(e);
}

void TAufzeichnungsGeraet::Linie(int X1, int Y1, int X2, int Y2)
{
    TEreignis e{TArt::Linie, X1, Y1, X2, Y2};
    e.Stift = Stift();
    m_ereignisse.push_back(e);
}

void TAufzeichnungsGeraet::SchriftEntsteht(KV_HFONT Handle, const KV_LOGFONT &Schrift)
{
    ++m_erzeugt;
    TEreignis e{TArt::SchriftNeu};
    e.Schrift = Handle;
    e.Form = Schrift;
    m_ereignisse.push_back(e);
}

void TAufzeichnungsGeraet::SchriftVergeht(KV_HFONT Handle)
{
    ++m_geloescht;
    TEreignis e{TArt::SchriftWeg};
    e.Schrift = Handle;
    m_ereignisse.push_back(e);
}

bool TAufzeichnungsGeraet::StartDoc(const std::string &Titel)
{
    TEreignis e{TArt::Dokument};
    e.Text = Titel;
    m_ereignisse.push_back(e);
    return m_oeffnenGelingt;
}

bool TAufzeichnungsGeraet::StartPage()
{
    m_ereignisse.emplace_back(TArt::Seite);
    return true;
}

bool TAufzeichnungsGeraet::EndPage()
{
    ++m_seiten;
    m_ereignisse.emplace_back(TArt::SeitenEnde);
    return m_scheitertAb == 0 || m_seiten < m_scheitertAb;
}

bool TAufzeichnungsGeraet::EndDoc()
{
    m_ereignisse.emplace_back(TArt::Ende);
    return true;
}

void TAufzeichnungsGeraet::AbortDoc()
{
    m_ereignisse.emplace_back(TArt::Abbruch);
}

std::vector<TAufzeichnungsGeraet::TEreignis> TAufzeichnungsGeraet::Nur(TArt Art) const
{
    std::vector<TEreignis> r;
    for (const TEreignis &e : m_ereignisse)
        if (e.Art == Art)
            r.push_back(e);
    return r;
}

void TAufzeichnungsGeraet::Vergessen()
{
    m_ereignisse.clear();
}
