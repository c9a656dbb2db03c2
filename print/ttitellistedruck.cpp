#include "print/ttitellistedruck.h"

#include "kelvorin/zahltext/zahltext.h"
#include "model/tcd.h"
#include "print/kommentarumbruch.h"
#include "print/textstuecke.h"
#include "print/tschriftblock.h"
#include "print/tseite.h"

namespace {

const char *const Medientexte[] = {
    "Medium: Single CD",
    "Medium: Maxi CD",
    "Medium: CD",
    "Medium: Compact Cassette",
    "Medium: Mini Disc",
    "Medium: DAT (Digital Audio Tape)",
    "Medium: DCC (Digital Compact Cassette)",
    "Medium: Single (in Vinyl gepresst)",
    "Medium: Maxi (in Vinyl gepresst)",
    "Medium: LP",
};
const char *const Rauschtexte[] = {"", "DOLBY ein - ", "DOLBY B ein - ", "DOLBY C ein - "};

std::string Medientext(std::uint8_t Typ)
{
    return Typ >= 1 && Typ <= 10 ? Medientexte[Typ - 1] : "Medium: unbekannt!!";
}

std::string Rauschtext(std::uint8_t NoiseRed)
{
    return NoiseRed <= 3 ? Rauschtexte[NoiseRed] : "";
}

// The medium's title is measured and drawn in 71 characters at most, so a
// longer one from a foreign file cannot run into the performer.
constexpr std::size_t TitelLaenge = 71;

} // namespace

TTitellisteDruck::TTitellisteDruck(const std::string &Titel, const TCD &CD, bool MitTitelKommentar, bool MitCDKommentar)
    : TListenDruck(Titel), m_cd(CD), m_mitTitelKommentar(MitTitelKommentar), m_mitCDKommentar(MitCDKommentar)
{
}

void TTitellisteDruck::BeginDocument(std::int16_t, std::int16_t, std::uint16_t)
{
    NeuesDokument();
    m_naechsterTitel = 0;
    m_kommentarZeile = -1;
    m_seiten.Neu();
}

void TTitellisteDruck::PrintPage(std::uint16_t Page, TDruckRechteck &, std::uint16_t)
{
    if (!DC())
        return;
    const TSeite S(*DC());
    m_raum.NeueSeite(Page);
    const std::string T = m_cd.GetCDTitel().substr(0, TitelLaenge);
    const std::string I = m_cd.GetCDInterpret();
    const double Y = Page == 1 ? Ersteseite(S, T, I) : Folgeseite(S, Page, T, I);
    if (!m_weitereSeiten)
        Titel(S, Y);
}

double TTitellisteDruck::Ersteseite(const TSeite &S, const std::string &T, const std::string &I)
{
    double Y;
    {
        // The largest proportional italic font in which the longer of title
        // and performer fits the width less one inch.
        const KV_LOGFONT A{1000, 0, 0, 0, 400, 1, 0, 0, 0, 4, 1, 1, VARIABLE_PITCH | FF_SWISS};
        const TSchriftBlock B(
            S, S.PassendeSchrift(A, T, I, static_cast<long>(S.Breite() - S.ZollX()), 65534, 1), TA_LEFT | TA_TOP);
        B.Text(0.5 * S.ZollX(), S.ZollY(), T);
        B.Text(0.5 * S.ZollX(), 1.5 * S.ZollY() + B.Zeilenhoehe(), I);
        Y = 2.5 * S.ZollY() + 2 * B.Zeilenhoehe();
    }
    const TSchriftBlock B(S, m_schriften.Seitenschrift(S, 80, 1), TA_LEFT | TA_TOP);
    const double L = B.Zeilenhoehe();
    const double X = 0.5 * S.ZollX();
    B.Text(X, Y, Medientext(m_cd.GetTyp()));
    TStueckliste Zeiten;
    Zeiten.Dazu("Gesamtzeit: " + ZeitText(m_cd.GetBandlaenge(), 3) + " Min");
    Zeiten.Dazu("Spielzeit: " + ZeitText(m_cd.GetSpieldauer(), 3) + " Min");
    Zeiten.DazuWenn(m_cd.GetRestzeit().InSekunden() > 60, "Rest: " + ZeitText(m_cd.GetRestzeit(), 3) + " Min");
    B.Text(X, Y + 1.25 * L, Rauschtext(m_cd.GetNoiseRed()) + Zeiten.Text(2));
    B.Text(X, Y + 2.5 * L, "Quelle: " + m_cd.GetQuelle());
    Y += 3.75 * L;
    if (m_mitCDKommentar && !m_cd.KommentarView().empty()) {
        B.Text(X, Y, "Kommentar: ");
        Y += 1.25 * L;
        m_kommentarZeile = 0;
    }
    CDKommentar(S, B, Y);
    return Y;
}

double TTitellisteDruck::Folgeseite(const TSeite &S, std::uint16_t Page, const std::string &T, const std::string &I)
{
    double Y;
    {
        const TSchriftBlock B(S, m_schriften.Seitenschrift(S, 80, 1), TA_CENTER | TA_TOP);
        const double L = B.Zeilenhoehe();
        const double Mitte = S.Breite() / 2.0;
        B.Text(Mitte, S.ZollY(), "Seite: " + ZahlInString(Page, 0, 0) + " der Titelliste von:");
        B.Text(Mitte, S.ZollY() + 1.25 * L, T);
        B.Text(Mitte, S.ZollY() + 2.5 * L, I);
        Y = 1.25 * S.ZollY() + 3.75 * L;
        S.Trennlinie(Y);
    }
    if (m_naechsterTitel == 0 && m_kommentarZeile >= 0) {
        // The medium's comment goes on in the font it began in.
        const TSchriftBlock B(S, m_schriften.Seitenschrift(S, 80, 1), TA_LEFT | TA_TOP);
        Y += 1.25 * B.Zeilenhoehe();
        CDKommentar(S, B, Y);
    }
    return Y;
}

void TTitellisteDruck::CDKommentar(const TSeite &S, const TSchriftBlock &B, double &Y)
{
    if (m_kommentarZeile >= 0 && !Kommentarzeilen(S, B, m_cd.GetKommentar(), Y))
        return;
    Y += 0.25 * S.ZollY();
    S.Trennlinie(Y);
}

void TTitellisteDruck::Titel(const TSeite &S, double Y)
{
    const TSchriftBlock B(S, m_schriften.Seitenschrift(S, 80, 0), TA_LEFT | TA_TOP);
    const double L = B.Zeilenhoehe();
    const double X = 0.5 * S.ZollX();
    Y += 1.25 * L;
    const bool Gemischt = m_cd.GetGemischt();
    const TLiedListe &Liste = m_cd.GetTitelliste();
    // A title's comment under way continues first.
    bool Weiter = true;
    if (m_naechsterTitel > 0 && m_kommentarZeile >= 0) {
        Weiter = Kommentarzeilen(S, B, Liste.At(m_naechsterTitel - 1)->GetLiedKommentar(), Y);
        if (Weiter)
            Y += 0.25 * L;
    }
    // A side's heading goes with the title after it: both or neither on a page.
    const auto Koepfe = [&](int Index) {
        for (const std::string &Kopf : m_seiten.Nimm(Index)) {
            B.Text(X, Y, Kopf);
            Y += 1.25 * L;
        }
    };
    for (int i = m_naechsterTitel; Weiter && i < Liste.Count(); ++i) {
        const TLied &Lied = *Liste.At(i);
        const double Kopfzeilen = 1.25 * m_seiten.Faellig(i);
        if (!m_raum.Passt(Y + (Kopfzeilen + 6) * L < S.Hoehe() - 0.5 * S.ZollY(), m_weitereSeiten))
            break;
        m_raum.Belegt();
        m_naechsterTitel = static_cast<std::uint16_t>(i + 1);
        Koepfe(i);
        const std::string Nummer = ZahlInString(Lied.GetPosition(), 2, 0);
        const std::string Marke = m_seiten.Marke(i);
        if (Gemischt) {
            B.Text(X, Y, Nummer + ".) " + Lied.GetLiedTitel());
            B.Text(X, Y + 1.25 * L, "     " + Lied.GetLiedInterpret() + " - " + DauerText(Lied.GetDauer()) + Marke);
            Y += 2.5 * L;
        } else {
            B.Text(X, Y, Nummer + ". " + Lied.GetLiedTitel() + " - " + DauerText(Lied.GetDauer()) + Marke);
            Y += 1.25 * L;
        }
        if (m_mitTitelKommentar && !Lied.GetLiedKommentar().empty()) {
            B.Text(X, Y, "Kommentar: ");
            Y += 1.25 * L;
            m_kommentarZeile = 0;
            Weiter = Kommentarzeilen(S, B, Lied.GetLiedKommentar(), Y);
            if (Weiter)
                Y += 0.25 * L;
        }
    }
    // The heading of a side without titles follows the last title.
    if (Weiter && !m_weitereSeiten && m_naechsterTitel == Liste.Count()) {
        const int Faellig = m_seiten.Faellig(Liste.Count());
        if (Faellig > 0 && m_raum.Passt(Y + (1.25 * Faellig + 6) * L < S.Hoehe() - 0.5 * S.ZollY(), m_weitereSeiten)) {
            m_raum.Belegt();
            Koepfe(Liste.Count());
        }
    }
    S.Trennlinie(Y);
}

bool TTitellisteDruck::Kommentarzeilen(const TSeite &S, const TSchriftBlock &B, const std::string &Kommentar, double &Y)
{
    const double Grenze = S.Hoehe() - 0.5 * S.ZollY();
    const double Zeile = 1.25 * B.Zeilenhoehe();
    return DruckeKommentarzeilen(S, B, Kommentar, 0.5 * S.ZollX(), Y, m_kommentarZeile, m_raum, m_weitereSeiten,
        [Grenze, Zeile](double Y, bool) { return Y + Zeile < Grenze; });
}
