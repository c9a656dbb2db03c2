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
    const TSeite s(*DC());
    m_raum.NeueSeite(Page);
    const std::string t = m_cd.GetCDTitel().substr(0, TitelLaenge);
    const std::string i = m_cd.GetCDInterpret();
    const double y = Page == 1 ? Ersteseite(s, t, i) : Folgeseite(s, Page, t, i);
    if (!m_weitereSeiten)
        Titel(s, y);
}

double TTitellisteDruck::Ersteseite(const TSeite &S, const std::string &T, const std::string &I)
{
    double y;
    {
        // The largest proportional italic font in which the longer of title
        // and performer fits the width less one inch.
        const KV_LOGFONT a{1000, 0, 0, 0, 400, 1, 0, 0, 0, 4, 1, 1, VARIABLE_PITCH | FF_SWISS};
        const TSchriftBlock b(
            S, S.PassendeSchrift(a, T, I, static_cast<long>(S.Breite() - S.ZollX()), 65534, 1), TA_LEFT | TA_TOP);
        b.Text(0.5 * S.ZollX(), S.ZollY(), T);
        b.Text(0.5 * S.ZollX(), 1.5 * S.ZollY() + b.Zeilenhoehe(), I);
        y = 2.5 * S.ZollY() + 2 * b.Zeilenhoehe();
    }
    const TSchriftBlock b(S, m_schriften.Seitenschrift(S, 80, 1), TA_LEFT | TA_TOP);
    const double l = b.Zeilenhoehe();
    const double x = 0.5 * S.ZollX();
    b.Text(x, y, Medientext(m_cd.GetTyp()));
    TStueckliste zeiten;
    zeiten.Dazu("Gesamtzeit: " + ZeitText(m_cd.GetBandlaenge(), 3) + " Min");
    zeiten.Dazu("Spielzeit: " + ZeitText(m_cd.GetSpieldauer(), 3) + " Min");
    zeiten.DazuWenn(m_cd.GetRestzeit().InSekunden() > 60, "Rest: " + ZeitText(m_cd.GetRestzeit(), 3) + " Min");
    b.Text(x, y + 1.25 * l, Rauschtext(m_cd.GetNoiseRed()) + zeiten.Text(2));
    b.Text(x, y + 2.5 * l, "Quelle: " + m_cd.GetQuelle());
    y += 3.75 * l;
    if (m_mitCDKommentar && !m_cd.KommentarView().empty()) {
        b.Text(x, y, "Kommentar: ");
        y += 1.25 * l;
        m_kommentarZeile = 0;
    }
    CDKommentar(S, b, y);
    return y;
}

double TTitellisteDruck::Folgeseite(const TSeite &S, std::uint16_t Page, const std::string &T, const std::string &I)
{
    double y;
    {
        const TSchriftBlock b(S, m_schriften.Seitenschrift(S, 80, 1), TA_CENTER | TA_TOP);
        const double l = b.Zeilenhoehe();
        const double mitte = S.Breite() / 2.0;
        b.Text(mitte, S.ZollY(), "Seite: " + ZahlInString(Page, 0, 0) + " der Titelliste von:");
        b.Text(mitte, S.ZollY() + 1.25 * l, T);
        b.Text(mitte, S.ZollY() + 2.5 * l, I);
        y = 1.25 * S.ZollY() + 3.75 * l;
        S.Trennlinie(y);
    }
    if (m_naechsterTitel == 0 && m_kommentarZeile >= 0) {
        // The medium's comment goes on in the font it began in.
        const TSchriftBlock b(S, m_schriften.Seitenschrift(S, 80, 1), TA_LEFT | TA_TOP);
        y += 1.25 * b.Zeilenhoehe();
        CDKommentar(S, b, y);
    }
    return y;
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
    const TSchriftBlock b(S, m_schriften.Seitenschrift(S, 80, 0), TA_LEFT | TA_TOP);
    const double l = b.Zeilenhoehe();
    const double x = 0.5 * S.ZollX();
    Y += 1.25 * l;
    const bool gemischt = m_cd.GetGemischt();
    const TLiedListe &liste = m_cd.GetTitelliste();
    // A title's comment under way continues first.
    bool weiter = true;
    if (m_naechsterTitel > 0 && m_kommentarZeile >= 0) {
        weiter = Kommentarzeilen(S, b, liste.At(m_naechsterTitel - 1)->GetLiedKommentar(), Y);
        if (weiter)
            Y += 0.25 * l;
    }
    // A side's heading goes with the title after it: both or neither on a page.
    const auto koepfe = [&](int Index) {
        for (const std::string &kopf : m_seiten.Nimm(Index)) {
            b.Text(x, Y, kopf);
            Y += 1.25 * l;
        }
    };
    for (int i = m_naechsterTitel; weiter && i < liste.Count(); ++i) {
        const TLied &lied = *liste.At(i);
        const double kopfzeilen = 1.25 * m_seiten.Faellig(i);
        if (!m_raum.Passt(Y + (kopfzeilen + 6) * l < S.Hoehe() - 0.5 * S.ZollY(), m_weitereSeiten))
            break;
        m_raum.Belegt();
        m_naechsterTitel = static_cast<std::uint16_t>(i + 1);
        koepfe(i);
        const std::string nummer = ZahlInString(lied.GetPosition(), 2, 0);
        const std::string marke = m_seiten.Marke(i);
        if (gemischt) {
            b.Text(x, Y, nummer + ".) " + lied.GetLiedTitel());
            b.Text(x, Y + 1.25 * l, "     " + lied.GetLiedInterpret() + " - " + DauerText(lied.GetDauer()) + marke);
            Y += 2.5 * l;
        } else {
            b.Text(x, Y, nummer + ". " + lied.GetLiedTitel() + " - " + DauerText(lied.GetDauer()) + marke);
            Y += 1.25 * l;
        }
        if (m_mitTitelKommentar && !lied.GetLiedKommentar().empty()) {
            b.Text(x, Y, "Kommentar: ");
            Y += 1.25 * l;
            m_kommentarZeile = 0;
            weiter = Kommentarzeilen(S, b, lied.GetLiedKommentar(), Y);
            if (weiter)
                Y += 0.25 * l;
        }
    }
    // The heading of a side without titles follows the last title.
    if (weiter && !m_weitereSeiten && m_naechsterTitel == liste.Count()) {
        const int faellig = m_seiten.Faellig(liste.Count());
        if (faellig > 0 && m_raum.Passt(Y + (1.25 * faellig + 6) * l < S.Hoehe() - 0.5 * S.ZollY(), m_weitereSeiten)) {
            m_raum.Belegt();
            koepfe(liste.Count());
        }
    }
    S.Trennlinie(Y);
}

bool TTitellisteDruck::Kommentarzeilen(const TSeite &S, const TSchriftBlock &B, const std::string &Kommentar, double &Y)
{
    const double grenze = S.Hoehe() - 0.5 * S.ZollY();
    const double zeile = 1.25 * B.Zeilenhoehe();
    return DruckeKommentarzeilen(S, B, Kommentar, 0.5 * S.ZollX(), Y, m_kommentarZeile, m_raum, m_weitereSeiten,
        [grenze, zeile](double Y, bool) { return Y + zeile < grenze; });
}
