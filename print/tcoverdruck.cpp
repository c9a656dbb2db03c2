#include "print/tcoverdruck.h"

#include <algorithm>
#include <cmath>

#include "model/tcd.h"
#include "platform/meldungsstile.h"
#include "print/covertexte.h"
#include "print/trueckfrage.h"
#include "print/tschriftblock.h"
#include "print/tseite.h"

namespace {

KV_LOGFONT Form(std::int16_t Hoehe, std::uint8_t Italic, std::uint8_t PitchAndFamily)
{
    KV_LOGFONT f{};
    f.Height = Hoehe;
    f.Weight = 400;
    f.Italic = Italic;
    f.OutputPrecision = 4;
    f.ClipPrecision = 1;
    f.Quality = 1;
    f.PitchAndFamily = PitchAndFamily;
    return f;
}

void Linie(TGeraet &DC, double X1, double Y1, double X2, double Y2)
{
    DC.MoveTo(static_cast<int>(X1), static_cast<int>(Y1));
    DC.LineTo(static_cast<int>(X2), static_cast<int>(Y2));
}

// Cut and fold lines at least 0.1 mm wide: the thinnest line of a fine
// printer cannot be seen to cut along. Other rules stay the thinnest.
class TSchnittlinien
{
public:
    explicit TSchnittlinien(const TSeite &Seite) : m_dc(Seite.DC()), m_vorher(m_dc.Stift())
    {
        const double jeMM = std::max(Seite.ZollX(), Seite.ZollY()) * ZollJeMillimeter;
        TStift stift;
        stift.Breite = std::max(1, static_cast<int>(std::ceil(0.1 * jeMM - 1e-9)));
        m_dc.SetzeStift(stift);
    }
    ~TSchnittlinien() { m_dc.SetzeStift(m_vorher); }
    TSchnittlinien(const TSchnittlinien &) = delete;
    TSchnittlinien &operator=(const TSchnittlinien &) = delete;

private:
    TGeraet &m_dc;
    TStift m_vorher;
};

// A frame from Oben to Unten, drawn from its bottom right corner as the
// continuation frames have always been.
void Rahmen(TGeraet &DC, double W, double Oben, double Unten)
{
    // The top edge is left out because it is already drawn, as the bottom of the frame above or as
    // a separate line. The casts cut fractions alike, so 2812.5 becomes 2812 for both frames and
    // their edges meet.
    DC.MoveTo(static_cast<int>(W), static_cast<int>(Oben));
    DC.LineTo(static_cast<int>(W), static_cast<int>(Unten));
    DC.LineTo(0, static_cast<int>(Unten));
    DC.LineTo(0, static_cast<int>(Oben));
}

} // namespace

TCoverDruck::TCoverDruck(const std::string &Titel, const TCD &CD, TRueckfrage &Rueckfrage)
    : TPrintout(Titel), m_cd(CD), m_rueckfrage(Rueckfrage)
{
}

void TCoverDruck::BeginPrinting()
{
    m_geprueft = false;
    m_trotzdem = false;
}

void TCoverDruck::BeginDocument(std::int16_t, std::int16_t, std::uint16_t)
{
    m_naechsterTitel = 0;
    m_listenHoehe = 1;
    m_weitereSeiten = false;
    m_seiten.Neu();
}

bool TCoverDruck::HasNextPage(std::uint16_t)
{
    const bool weiter = m_weitereSeiten;
    m_weitereSeiten = false;
    return weiter;
}

bool TCoverDruck::PapierPasst(const TSeite &Seite, double W, double H)
{
    if (m_geprueft)
        return m_trotzdem;
    m_geprueft = true;
    // The height is asked about only if the width fits or was accepted. The combined answer also
    // serves later pages.
    m_trotzdem = (W <= Seite.Breite() || m_rueckfrage.Frage(CoverZuSchmalText, CoverCaption))
        && (H <= Seite.Hoehe() || m_rueckfrage.Frage(CoverZuKurzText, CoverCaption));
    return m_trotzdem;
}

void TCoverDruck::PrintPage(std::uint16_t Page, TDruckRechteck &, std::uint16_t)
{
    const TSeite seite(*DC());
    TGeraet &dc = seite.DC();
    const auto format = CoverFormat(m_cd.GetTyp());
    if (!format) {
        m_rueckfrage.Hinweis(CoverKeinCoverText, CoverCaption, MB_ICONEXCLAMATION);
        Verwerfen();
        return;
    }
    const TGruppenMasse &masse = GruppenMasse(format->Gruppe);
    const double zx = seite.ZollX(), zy = seite.ZollY();
    const double breite = format->Breite * zx;
    const double hoehe = format->Hoehe * zy;
    if (!PapierPasst(seite, breite, hoehe)) {
        Verwerfen();
        return;
    }
    TCoverRahmen rahmen(format->Gruppe, hoehe, zy);
    dc.SetTextColor(0);

    if (Page > 1) {
        // A continuation page: one frame at its top, the list in the font of page 1.
        rahmen.FolgeSeite();
        const TSchnittlinien schnitt(seite);
        Linie(dc, 0, 0, breite, 0);
        Rahmen(dc, breite, 0, rahmen.FolgeHoehe());
        Titelliste(seite, rahmen, breite, rahmen.FolgeAnfang(), std::nullopt, true);
        return;
    }

    const double titelOben = masse.T * zy, titelAbstand = masse.G * zy;
    const double titelGrenze = masse.L > 0 ? std::trunc(masse.L * zy) : 32767.0;
    {
        const TSchriftBlock titel(seite,
            seite.PassendeSchrift(Form(1000, 1, 0x22), m_cd.GetCDTitel(), m_cd.GetCDInterpret(),
                long(breite - 0.25 * zx), long((titelGrenze - titelAbstand) / 2), 1),
            TA_CENTER | TA_TOP);
        const double mitte = std::round(breite / 2);
        titel.Text(mitte, titelOben, m_cd.GetCDTitel());
        titel.Text(mitte, titelOben + titel.Zeilenhoehe() + titelAbstand, m_cd.GetCDInterpret());
        const TSchnittlinien schnitt(seite);
        dc.MoveTo(0, 0);
        dc.LineTo(int(breite), 0);
        dc.LineTo(int(breite), int(hoehe));
        dc.LineTo(0, int(hoehe));
        dc.LineTo(0, 0);
    }

    const double g = zy / 16;
    double infoY = 0;
    {
        std::int16_t hs = 1;
        const TSchriftBlock klein(seite,
            seite.PassendeSchrift(Form(1000, 1, 0x31), "q\xC4", std::string(), long(breite - 0.25 * zx),
                long((0.25 - 1.0 / 16) * zy / 2), 40, &hs));
        m_listenHoehe = hs;
        const int z2 = klein.Zeilenhoehe();
        switch (format->Gruppe) {
        case TCoverGruppe::Kassetten: {
            // The folds of the insert.
            const TSchnittlinien falz(seite);
            for (const double y : {0.5625 * zy, 1.0625 * zy, 2 * z2 + g + 1.13 * zy})
                Linie(dc, 0, y, breite, y);
            infoY = 1.07 * zy;
            break;
        }
        case TCoverGruppe::CDs: {
            const TSchnittlinien schnitt(seite);
            Rahmen(dc, breite, hoehe, 2 * hoehe);
            infoY = hoehe - (2 * z2 + 0.5625 * zy);
            break;
        }
        case TCoverGruppe::Vinyl:
            // Below the title block's limit, so the title does not run through the info lines and list.
            infoY = titelOben + titelGrenze + 2 * z2 + 3.0 / 16 * zy;
            break;
        }
        klein.Text(0.25 * zx, infoY, CoverInfoZeile1(m_cd));
        klein.Text(0.25 * zx, infoY + z2 + g, CoverInfoZeile2(m_cd));
    }

    if (format->Gruppe == TCoverGruppe::Vinyl)
        Titelliste(seite, rahmen, breite, 0, infoY);
    else
        Titelliste(seite, rahmen, breite, format->Gruppe == TCoverGruppe::CDs ? hoehe + 0.5 * zy : 1.375 * zy);
}

void TCoverDruck::Titelliste(
    const TSeite &Seite, TCoverRahmen &Folge, double W, double Y, std::optional<double> RegelUnter, bool FolgeSeite)
{
    TGeraet &dc = Seite.DC();
    const double zx = Seite.ZollX();
    const TSchriftBlock liste(dc, dc.CreateFont(Form(m_listenHoehe, 0, 0x31)));
    const double z3 = dc.GetTextExtent(CoverInfoZeile2(m_cd)).Hoehe;
    const double t = z3 / 4;
    if (RegelUnter) {
        // Vinyl: a rule below the info lines, then the list.
        const double g = Seite.ZollY() / 16;
        Y = *RegelUnter + 2 * z3 + 2 * g;
        Linie(dc, 0, Y, W, Y);
        Y += g;
    }
    const bool gemischt = m_cd.GetGemischt();
    const TLiedListe &titel = m_cd.GetTitelliste();
    // A later page takes at least one title, so every page makes progress.
    bool ersterAufSeite = FolgeSeite;
    // Room for a title (with the side headings before it) in this frame or
    // the next; false when it waits for the next page.
    const auto platz = [&](double Bedarf) {
        if (!ersterAufSeite && Folge.Voll(Y + Bedarf)) {
            // A frame that would reach below the paper starts the next page.
            if (Folge.NaechsterUnten() > Seite.Hoehe()) {
                m_weitereSeiten = true;
                return false;
            }
            {
                const TSchnittlinien schnitt(Seite);
                Rahmen(dc, W, Folge.NaechsterOben(), Folge.NaechsterUnten());
            }
            Y = Folge.Weiter();
        }
        // A frame taller than the paper would lose the titles below its edge.
        if (!ersterAufSeite && Y + Bedarf > Seite.Hoehe()) {
            m_weitereSeiten = true;
            return false;
        }
        ersterAufSeite = false;
        return true;
    };
    const auto koepfe = [&](int Index) {
        for (const std::string &kopf : m_seiten.Nimm(Index)) {
            liste.Text(0.06 * zx, Y, kopf);
            Y += z3 + t;
        }
    };
    for (; m_naechsterTitel < titel.Count(); ++m_naechsterTitel) {
        const TLied &lied = *titel.At(m_naechsterTitel);
        const double bedarf = (Folge.ImmerZweiZeilen() || gemischt ? 2 * z3 + 2 * t : z3 + t)
            + m_seiten.Faellig(m_naechsterTitel) * (z3 + t);
        if (!platz(bedarf))
            return;
        koepfe(m_naechsterTitel);
        std::vector<std::string> zeilen = CoverTitelZeilen(lied, gemischt);
        zeilen.back() += m_seiten.Marke(m_naechsterTitel);
        const double x = (gemischt ? 0.125 : 0.06) * zx;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (i > 0)
                Y += z3 + t;
            liste.Text(x, Y, zeilen[i]);
        }
        Y += z3 + t;
    }
    // The heading of a side without titles follows the last title.
    if (const int faellig = m_seiten.Faellig(titel.Count()); faellig > 0 && platz(faellig * (z3 + t)))
        koepfe(titel.Count());
}
