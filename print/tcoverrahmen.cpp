#include "print/tcoverrahmen.h"

std::optional<TCoverFormat> CoverFormat(std::uint8_t Typ)
{
    switch (Typ) {
    case 1:
    case 2:
    case 3: return TCoverFormat{4.6875, 4.75, TCoverGruppe::CDs};
    case 4:
    case 7: return TCoverFormat{3.625, 3.9375, TCoverGruppe::Kassetten};
    case 8:
    case 9: return TCoverFormat{6.75, 6.75, TCoverGruppe::Vinyl};
    case 10: return TCoverFormat{12.0, 12.0, TCoverGruppe::Vinyl};
    default: return std::nullopt;
    }
}

const TGruppenMasse &GruppenMasse(TCoverGruppe Gruppe)
{
    static const TGruppenMasse cDs{1.5, 0.5, 0.0, 2, 0.0, 0.5};
    static const TGruppenMasse kassetten{0.5625, 0.125, 0.5, 1, 2.5, 0.125};
    static const TGruppenMasse vinyl{0.75, 0.25, 1.5, 1, 0.0, 0.5};
    switch (Gruppe) {
    case TCoverGruppe::Kassetten: return kassetten;
    case TCoverGruppe::Vinyl: return vinyl;
    case TCoverGruppe::CDs: break;
    }
    return cDs;
}

TCoverRahmen::TCoverRahmen(TCoverGruppe Gruppe, double H, double ZollY) : m_gruppe(Gruppe), m_h(H)
{
    const TGruppenMasse &m = GruppenMasse(Gruppe);
    m_folge = m.FolgeRahmen > 0 ? m.FolgeRahmen * ZollY : H;
    m_abstand = m.ListenAbstand * ZollY;
    ErsteSeite();
}

void TCoverRahmen::ErsteSeite()
{
    m_ersteSeite = true;
    m_n = GruppenMasse(m_gruppe).ErsterRahmen;
}

void TCoverRahmen::FolgeSeite()
{
    m_ersteSeite = false;
    m_n = 1;
}

double TCoverRahmen::Unterkante() const
{
    // Frames of the cover's own height stack from the top: frame n ends at n·H.
    if (!m_ersteSeite || m_gruppe != TCoverGruppe::Kassetten)
        return m_n * (m_ersteSeite ? m_h : m_folge);
    return m_h + (m_n - 1) * m_folge;
}

double TCoverRahmen::Weiter()
{
    const double oben = NaechsterOben();
    ++m_n;
    return oben + m_abstand;
}
