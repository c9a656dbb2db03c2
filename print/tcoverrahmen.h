#pragma once
// The cover's sizes and group constants, and where its frames lie.

#include <cstdint>
#include <optional>

enum class TCoverGruppe
{
    CDs,
    Kassetten,
    Vinyl
};

// Height and width of the insert in inches, and the group that sets its layout.
struct TCoverFormat
{
    double Hoehe;
    double Breite;
    TCoverGruppe Gruppe;
};

// None for Mini Disc, DAT and every code outside 1..10.
std::optional<TCoverFormat> CoverFormat(std::uint8_t Typ);

// Layout constants of a group, in inches.
struct TGruppenMasse
{
    double T;             // title block top
    double G;             // gap between title and performer
    double L;             // title block height limit; 0: none
    int ErsterRahmen;     // number n of the frame the list starts in
    double FolgeRahmen;   // height of a continuation frame; 0: the cover's height
    double ListenAbstand; // list start below a continuation frame's top
};

const TGruppenMasse &GruppenMasse(TCoverGruppe Gruppe);

// The frames of the title list in device units. On page 1 they follow the
// cover (a cassette's continuation frames hang below its first frame); a later
// page starts with a continuation frame at its top.
class TCoverRahmen
{
public:
    TCoverRahmen(TCoverGruppe Gruppe, double H, double ZollY);

    void ErsteSeite();
    void FolgeSeite();

    int Nummer() const { return m_n; }
    // CDs and vinyl keep room for two lines per title; cassettes only for what it takes.
    bool ImmerZweiZeilen() const { return m_gruppe != TCoverGruppe::Kassetten; }
    double Unterkante() const;
    // True when a title that needs room down to Bis no longer fits frame n.
    bool Voll(double Bis) const { return Bis >= Unterkante() - m_abstand; }
    // The next frame lies directly below frame n.
    double NaechsterOben() const { return Unterkante(); }
    double NaechsterUnten() const { return Unterkante() + m_folge; }
    // Starts the next frame and gives the list's Y in it.
    double Weiter();
    // The list's Y at the top of a later page (after FolgeSeite).
    double FolgeAnfang() const { return m_abstand; }
    double FolgeHoehe() const { return m_folge; }

private:
    TCoverGruppe m_gruppe;
    double m_h;
    double m_folge;
    double m_abstand;
    int m_n = 1;
    bool m_ersteSeite = true;
};
