#include "print/tstatistikdruck.h"

#include <algorithm>

#include "kelvorin/zahltext/zahltext.h"
#include "print/tschriftblock.h"
#include "print/tseite.h"

const char *const DiagrammTitelArt = "Medien nach Art";
const char *const DiagrammTitelJahrzehnt = "Medien nach Jahrzehnt";
const char *const DiagrammTitelGenre = "Medien nach Genre";

namespace {
// The page heading's title and its longest measured text.
constexpr const char *Ueberschrift = "Statistik der Sammlung";
constexpr std::size_t NamensLaenge = 71;
} // namespace

TStatistikDruck::TStatistikDruck(
    const std::string &Titel, const TCDSammlung &Sammlung, const std::string &Name, const TAngabenQuelle *Angaben)
    : TListenDruck(Titel), m_name(Name.substr(0, NamensLaenge))
{
    const TStatistik statistik = ErmittleStatistik(Sammlung, Angaben);
    Balkendiagramm(DiagrammTitelArt, MedienNachArt(statistik));
    if (statistik.MitAngaben) {
        Balkendiagramm(DiagrammTitelJahrzehnt, statistik.NachJahrzehnt);
        std::vector<TAnzahl> genres = statistik.NachGenre;
        for (TAnzahl &g : genres)
            g.first = GenreName(g.first);
        Balkendiagramm(DiagrammTitelGenre, genres);
    }
    for (const TStatistikZeile &z : StatistikZeilen(Sammlung, statistik))
        m_einheiten.push_back({z.Text()});
}

void TStatistikDruck::Balkendiagramm(const std::string &Titel, const std::vector<TAnzahl> &Balken)
{
    long groesste = 0;
    for (const TAnzahl &b : Balken)
        groesste = std::max(groesste, b.second);
    m_einheiten.push_back({Titel});
    for (const TAnzahl &b : Balken)
        m_einheiten.push_back({b.first, b.second, groesste});
    m_einheiten.push_back({std::string()});
}

void TStatistikDruck::BeginDocument(std::int16_t, std::int16_t, std::uint16_t)
{
    NeuesDokument();
    m_naechste = 0;
    m_namensBreite = 0;
}

void TStatistikDruck::PrintPage(std::uint16_t Page, TDruckRechteck &, std::uint16_t)
{
    if (!DC())
        return;
    const TSeite s(*DC());
    m_raum.NeueSeite(Page);
    double y;
    if (Page == 1) {
        // As the title list's first page: the largest italic font in which
        // the heading and the name fit the width less one inch.
        const KV_LOGFONT a{1000, 0, 0, 0, 400, 1, 0, 0, 0, 4, 1, 1, VARIABLE_PITCH | FF_SWISS};
        const TSchriftBlock b(
            s, s.PassendeSchrift(a, Ueberschrift, m_name, static_cast<long>(s.Breite() - s.ZollX()), 65534, 1));
        b.Text(0.5 * s.ZollX(), s.ZollY(), Ueberschrift);
        b.Text(0.5 * s.ZollX(), 1.5 * s.ZollY() + b.Zeilenhoehe(), m_name);
        y = 2.5 * s.ZollY() + 2 * b.Zeilenhoehe();
    } else {
        const TSchriftBlock b(s, m_schriften.Seitenschrift(s, 80, 1), TA_CENTER | TA_TOP);
        const double l = b.Zeilenhoehe();
        b.Text(s.Breite() / 2.0, s.ZollY(), "Seite: " + ZahlInString(Page, 0, 0) + " der Statistik von:");
        b.Text(s.Breite() / 2.0, s.ZollY() + 1.25 * l, m_name);
        y = 1.25 * s.ZollY() + 2.5 * l;
    }
    s.Trennlinie(y);

    const TSchriftBlock b(s, m_schriften.Seitenschrift(s, 80, 0), TA_LEFT | TA_TOP);
    const double l = b.Zeilenhoehe();
    const double x = 0.5 * s.ZollX();
    if (m_namensBreite == 0)
        for (const TEinheit &e : m_einheiten)
            if (e.Anzahl >= 0)
                m_namensBreite = std::max(m_namensBreite, b.Breite(e.Text));
    // Bars begin right of the widest name and end before room for the count.
    const double x0 = x + m_namensBreite + b.Zeichenbreite();
    const double voll = std::max(0.0, s.Breite() - 0.5 * s.ZollX() - x0 - 7 * b.Zeichenbreite());
    TGeraet &dc = s.DC();
    y += 1.25 * l;
    for (; m_naechste < m_einheiten.size(); ++m_naechste) {
        if (!m_raum.Passt(y + 2.5 * l < s.Hoehe() - 0.5 * s.ZollY(), m_weitereSeiten))
            break;
        m_raum.Belegt();
        const TEinheit &e = m_einheiten[m_naechste];
        b.Text(x, y, e.Text);
        if (e.Anzahl >= 0) {
            const double breite = e.Groesste > 0 ? voll * double(e.Anzahl) / double(e.Groesste) : 0;
            double rechts = x0;
            if (e.Anzahl > 0) {
                rechts = x0 + std::max(1.0, breite);
                const int oben = static_cast<int>(y + 0.15 * l), unten = static_cast<int>(y + 0.95 * l);
                dc.MoveTo(static_cast<int>(x0), oben);
                dc.LineTo(static_cast<int>(rechts), oben);
                dc.LineTo(static_cast<int>(rechts), unten);
                dc.LineTo(static_cast<int>(x0), unten);
                dc.LineTo(static_cast<int>(x0), oben);
            }
            b.Text(rechts + b.Zeichenbreite(), y, std::to_string(e.Anzahl));
        }
        y += 1.25 * l;
    }
    s.Trennlinie(y);
}
