#include "print/teinlegerdruck.h"

#include <cmath>

#include "model/tcd.h"
#include "model/tseitenplan.h"
#include "model/tseitenwechsel.h"
#include "platform/meldungsstile.h"
#include "print/covertexte.h"
#include "print/einlegertexte.h"
#include "print/teinlegerblatt.h"
#include "print/trueckfrage.h"

namespace {

// Texts keep this far from every cut and fold line.
constexpr double Rand = 2;
// Pens: cut lines and crop marks, fold lines.
constexpr double Schnitt = 0.15;
constexpr double Falz = 0.1;

constexpr std::uint8_t Proportional = VARIABLE_PITCH | FF_SWISS;

TRechteck Innen(double X0, double Y0, double X1, double Y1)
{
    return {X0 + Rand, Y0 + Rand, X1 - X0 - 2 * Rand, Y1 - Y0 - 2 * Rand};
}

// A panel over the rectangle R of the piece, its lines running at Richtung
// (0, 900 upward, 2700 downward) in the piece.
TTafel Tafel(const TPapier &Papier, const TAffin &Lokal, const TRechteck &R, int Richtung, bool Gedreht)
{
    TTafel t;
    TAffin rahmen;
    switch (Richtung) {
    case 900:
        rahmen = {0, -1, 1, 0, R.X, R.Unten()};
        t.B = R.H;
        t.H = R.B;
        break;
    case 2700:
        rahmen = {0, 1, -1, 0, R.Rechts(), R.Y};
        t.B = R.H;
        t.H = R.B;
        break;
    default:
        rahmen = {1, 0, 0, 1, R.X, R.Y};
        t.B = R.B;
        t.H = R.H;
        break;
    }
    t.Abbildung = Papier.Abbildung().Nach(Lokal).Nach(rahmen);
    t.Escapement = (Richtung + (Gedreht ? 900 : 0)) % 3600;
    return t;
}

std::string OhneEndblanks(std::string Text)
{
    while (!Text.empty() && Text.back() == ' ')
        Text.pop_back();
    return Text;
}

std::vector<std::vector<std::string>> Eintraege(const TCD &CD)
{
    std::vector<std::vector<std::string>> r;
    const TLiedListe &titel = CD.GetTitelliste();
    for (int i = 0; i < titel.Count(); ++i)
        r.push_back(CoverTitelZeilen(*titel.At(i), CD.GetGemischt()));
    return r;
}

// What one piece's texts came to.
struct TErgebnis
{
    bool Gekuerzt = false;
    int Gedruckt = -1; // titles printed, -1 without a list
    int Alle = 0;
};

// Title and performer, centred, from T on; the next free T.
double Kopf(
    TEinlegerSchreiber &S, const TTafel &T, double Y, double HTitel, double HInterpret, const TCD &CD, TErgebnis &E)
{
    const double h1 = S.Zeile(T, Y, HTitel, CD.GetCDTitel(), 700, Proportional, TLage::Mitte, E.Gekuerzt);
    if (h1 > 0)
        Y += h1 + 1;
    const double h2 = S.Zeile(T, Y, HInterpret, CD.GetCDInterpret(), 400, Proportional, TLage::Mitte, E.Gekuerzt);
    if (h2 > 0)
        Y += h2 + 1;
    return Y;
}

void Liste(TEinlegerSchreiber &S, const TTafel &T, double Y, double HMax, const TCD &CD, TErgebnis &E)
{
    const auto eintraege = Eintraege(CD);
    E.Alle = int(eintraege.size());
    S.Liste(T, Y, HMax, eintraege, E.Gedruckt, E.Gekuerzt);
}

// A tape's list by sides as the planner splits it (the break pinned in its
// details, if any): each side under its heading with its times, a title that
// does not fit marked as in the title list.
void SeitenListe(TEinlegerSchreiber &S, const TTafel &T, double Y, double HMax, const TCD &CD, TErgebnis &E)
{
    if (!HatSeiten(CD.GetTyp())) {
        Liste(S, T, Y, HMax, CD, E);
        return;
    }
    const TSeitenplan plan(CD, GespeicherterWechsel(CD));
    const TLiedListe &titel = CD.GetTitelliste();
    std::vector<TEinlegerSchreiber::TAbschnitt> seiten;
    for (const int s : {TSeitenplan::A, TSeitenplan::B}) {
        const TBandSeite &seite = plan.Seite(s);
        TEinlegerSchreiber::TAbschnitt a{SeitenZeile(plan, s), {}};
        for (int i = seite.Erster; i < seite.Erster + seite.Anzahl; ++i) {
            a.Eintraege.push_back(CoverTitelZeilen(*titel.At(i), CD.GetGemischt()));
            if (plan.PasstNicht(i))
                a.Eintraege.back().back() += PasstNichtText;
        }
        seiten.push_back(std::move(a));
    }
    E.Alle = titel.Count();
    S.Liste(T, Y, HMax, seiten, E.Gedruckt, E.Gekuerzt);
}

// The two info lines in slots of at most 3 mm from Y on.
void Info(TEinlegerSchreiber &S, const TTafel &T, double Y, const TCD &CD, TErgebnis &E, bool QuelleZuerst = false)
{
    const std::string zeiten = OhneEndblanks(CoverInfoZeile1(CD)), quelle = CoverInfoZeile2(CD);
    S.Zeile(T, Y, 3, QuelleZuerst ? quelle : zeiten, 400, Proportional, TLage::Links, E.Gekuerzt);
    S.Zeile(T, Y + 3.5, 3, QuelleZuerst ? zeiten : quelle, 400, Proportional, TLage::Links, E.Gekuerzt);
}

void Ruecken(TEinlegerSchreiber &S, const TTafel &T, double HMax, const TCD &CD, TErgebnis &E)
{
    const double h = std::min(HMax, T.H);
    S.Zeile(T, (T.H - h) / 2, h, EinlegerRuecken(CD), 400, Proportional, TLage::Mitte, E.Gekuerzt);
}

// The front of a CD: title block and info lines, as the cover's first frame.
void CDFront(TEinlegerSchreiber &S, const TTafel &T, const TCD &CD, TErgebnis &E)
{
    Kopf(S, T, 20, 10, 7, CD, E);
    Info(S, T, T.H - 7, CD, E);
}

} // namespace

TEinlegerDruck::TEinlegerDruck(
    const std::string &Titel, std::vector<const TCD *> CDs, const TEinlegerAuswahl &Auswahl, TRueckfrage &Rueckfrage)
    : TPrintout(Titel), m_auswahl(Auswahl), m_rueckfrage(Rueckfrage)
{
    for (const TCD *cd : CDs)
        for (const TEinlegerTeil t : EinlegerFuer(cd->GetTyp(), Auswahl.Teile))
            m_stuecke.push_back({cd, t});
}

TEinlegerDruck::~TEinlegerDruck() = default;

void TEinlegerDruck::Hinweis(const std::string &Text)
{
    if (m_gesehen.insert(Text).second)
        m_hinweise.push_back(Text);
}

bool TEinlegerDruck::Planen(TGeraet &DC, bool Probe)
{
    m_fehler.clear();
    m_blaetter = 0;
    m_blattAnfang.clear();
    const TPapier papier(DC, m_auswahl.Korrektur);
    if (!papier.HatMasse())
        return false;
    std::vector<TRechteck> groessen;
    for (const TStueck &s : m_stuecke) {
        const TEinlegerFormat &f = EinlegerFormat(s.Teil);
        groessen.push_back({0, 0, f.Breite, f.Hoehe});
    }
    std::size_t zuGross = 0;
    if (!SetzeEinleger(groessen, papier.Flaeche(), m_auswahl.ProBlatt, TSatzMasse{}, m_plaetze, zuGross)) {
        m_fehler = EinlegerZuGrossText(EinlegerFormat(m_stuecke[zuGross].Teil).Name);
        return false;
    }
    for (std::size_t i = 0; i < m_plaetze.size(); ++i)
        if (m_plaetze[i].Blatt >= m_blaetter) {
            m_blattAnfang.push_back(i);
            m_blaetter = m_plaetze[i].Blatt + 1;
        }
    m_blattAnfang.push_back(m_plaetze.size());
    if (Probe) {
        TEinlegerSchreiber schreiber(DC, false);
        for (std::size_t i = 0; i < m_stuecke.size(); ++i)
            Zeichne(papier, m_stuecke[i], m_plaetze[i], schreiber, false);
    }
    return true;
}

void TEinlegerDruck::BeginPrinting()
{
    if (!Planen(*DC(), false)) {
        if (!m_fehler.empty())
            m_rueckfrage.Hinweis(m_fehler, EinlegerCaption, MB_ICONEXCLAMATION);
        Verwerfen();
    }
}

void TEinlegerDruck::EndPrinting()
{
    if (Verworfen())
        return;
    for (const std::string &h : m_hinweise)
        m_rueckfrage.Hinweis(h, EinlegerCaption, MB_ICONINFORMATION);
}

bool TEinlegerDruck::HasNextPage(std::uint16_t Page)
{
    return Page <= m_blaetter;
}

void TEinlegerDruck::PrintPage(std::uint16_t Page, TDruckRechteck &, std::uint16_t)
{
    if (Page < 1 || Page > m_blaetter)
        return;
    TGeraet &dc = *DC();
    const TPapier papier(dc, m_auswahl.Korrektur);
    TEinlegerSchreiber schreiber(dc, true);
    dc.SetTextColor(0);
    std::vector<TRechteck> felder;
    for (std::size_t i = m_blattAnfang[Page - 1]; i < m_blattAnfang[Page]; ++i) {
        Zeichne(papier, m_stuecke[i], m_plaetze[i], schreiber, true);
        felder.push_back(m_plaetze[i].Feld);
    }
    if (m_auswahl.Marken) {
        papier.Stift(Schnitt);
        for (const TStrecke &m : Schnittmarken(felder, TSatzMasse{}))
            papier.Linie(m.X1, m.Y1, m.X2, m.Y2);
    }
    dc.SetzeStift(TStift{});
}

void TEinlegerDruck::Zeichne(
    const TPapier &P, const TStueck &Stueck, const TPlatz &Platz, TEinlegerSchreiber &S, bool Zeichnen)
{
    const TEinlegerFormat &f = EinlegerFormat(Stueck.Teil);
    const TCD &cd = *Stueck.CD;
    const double w = f.Breite, h = f.Hoehe;
    // The piece's own millimetres onto the paper; turned a quarter to the left.
    const TAffin lokal = Platz.Gedreht ? TAffin{0, -1, 1, 0, Platz.Feld.X, Platz.Feld.Y + w}
                                       : TAffin{1, 0, 0, 1, Platz.Feld.X, Platz.Feld.Y};
    if (Zeichnen) {
        P.Stift(Schnitt);
        if (f.Rund) {
            P.Kreis(lokal, w / 2, w / 2, w / 2);
            P.Kreis(lokal, w / 2, w / 2, f.Loch / 2);
        } else {
            P.Linie(lokal, 0, 0, w, 0);
            P.Linie(lokal, w, 0, w, h);
            P.Linie(lokal, w, h, 0, h);
            P.Linie(lokal, 0, h, 0, 0);
        }
        P.Stift(Falz, true);
        for (const TFalz &falz : f.Falze) {
            if (falz.Senkrecht)
                P.Linie(lokal, falz.Lage, 0, falz.Lage, h);
            else
                P.Linie(lokal, 0, falz.Lage, w, falz.Lage);
        }
    }
    const bool g = Platz.Gedreht;
    const auto tafel = [&](const TRechteck &R, int Richtung = 0) { return Tafel(P, lokal, R, Richtung, g); };
    TErgebnis e;
    switch (Stueck.Teil) {
    case TEinlegerTeil::Front: CDFront(S, tafel(Innen(0, 0, w, h)), cd, e); break;
    case TEinlegerTeil::Booklet: {
        const double mitte = f.Falze[0].Lage;
        CDFront(S, tafel(Innen(mitte, 0, w, h)), cd, e);
        const TTafel links = tafel(Innen(0, 0, mitte, h));
        const double h = S.Zeile(links, 0, 4, EinlegerRuecken(cd), 700, Proportional, TLage::Mitte, e.Gekuerzt);
        Liste(S, links, h + 2, 3.2, cd, e);
        break;
    }
    case TEinlegerTeil::Inlay: {
        const double l = f.Falze[0].Lage, r = f.Falze[1].Lage;
        Ruecken(S, tafel(Innen(0, 0, l, h), 900), 4, cd, e);
        Ruecken(S, tafel(Innen(r, 0, w, h), 2700), 4, cd, e);
        const TTafel rueck = tafel(Innen(l, 0, r, h));
        const double h = S.Zeile(rueck, 0, 5, EinlegerRuecken(cd), 700, Proportional, TLage::Mitte, e.Gekuerzt);
        Liste(S, rueck, h + 2, 3.2, cd, e);
        break;
    }
    case TEinlegerTeil::JCard: {
        const double vorn = f.Falze[0].Lage, ruecken = f.Falze[1].Lage;
        const TTafel front = tafel(Innen(0, 0, w, vorn));
        SeitenListe(S, front, Kopf(S, front, 0, 6, 4.5, cd, e), 3, cd, e);
        Ruecken(S, tafel(Innen(0, vorn, w, ruecken)), 5, cd, e);
        Info(S, tafel(Innen(0, ruecken, w, h)), 1, cd, e, true);
        break;
    }
    case TEinlegerTeil::MD: {
        const TTafel t = tafel(Innen(0, 0, w, h));
        Liste(S, t, Kopf(S, t, 0, 6, 4.5, cd, e), 2.8, cd, e);
        break;
    }
    case TEinlegerTeil::MDRuecken: Ruecken(S, tafel(Innen(0, 0, w, h)), 4, cd, e); break;
    case TEinlegerTeil::DAT: {
        const double falz = f.Falze[0].Lage;
        const TTafel front = tafel(Innen(0, 0, w, falz));
        Liste(S, front, Kopf(S, front, 0, 5, 4, cd, e), 2.8, cd, e);
        Ruecken(S, tafel(Innen(0, falz, w, h)), 4, cd, e);
        break;
    }
    case TEinlegerTeil::DCC: {
        const TRechteck innen = Innen(0, 0, w, h);
        const TTafel t = tafel(innen);
        const double y = Kopf(S, t, 0, 6, 4.5, cd, e);
        // The list ends above the info lines.
        SeitenListe(S, tafel({innen.X, innen.Y, innen.B, innen.H - 8}), y, 3, cd, e);
        Info(S, t, innen.H - 6.5, cd, e);
        break;
    }
    case TEinlegerTeil::LabelSingle:
    case TEinlegerTeil::LabelLP: {
        // Lines stay inside the circle less the margin and off the hole by the margin.
        TTafel t = tafel({0, 0, w, w});
        const double mitte = w / 2, aussen = w / 2 - Rand, loch = f.Loch / 2 + Rand;
        t.Spanne = [=](double T0, double T1) {
            const double y0 = T0 - mitte, y1 = T1 - mitte;
            if (y1 > -loch && y0 < loch)
                return std::pair<double, double>(0, 0);
            const double y = std::max(std::fabs(y0), std::fabs(y1));
            if (y >= aussen)
                return std::pair<double, double>(0, 0);
            const double halb = std::sqrt(aussen * aussen - y * y);
            return std::pair<double, double>(mitte - halb, mitte + halb);
        };
        const double interpret = mitte - loch - 1 - 4;
        S.Zeile(t, interpret, 4, cd.GetCDInterpret(), 400, Proportional, TLage::Mitte, e.Gekuerzt);
        S.Zeile(t, interpret - 1.5 - 6, 6, cd.GetCDTitel(), 700, Proportional, TLage::Mitte, e.Gekuerzt);
        Liste(S, t, mitte + loch + 1, 2.5, cd, e);
        break;
    }
    }
    if (e.Gedruckt >= 0 && e.Gedruckt < e.Alle)
        Hinweis(EinlegerListeGekuerztText(f.Name, cd, e.Gedruckt, e.Alle));
    if (e.Gekuerzt)
        Hinweis(EinlegerZeileGekuerztText(f.Name, cd));
}
