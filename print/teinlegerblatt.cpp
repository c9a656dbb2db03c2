/*
 * Draws sheets laid out in millimetres on an output device and fits text into their panels.
 * TPapier turns millimetres into device units, applies the calibration and draws lines and
 * circles. TEinlegerSchreiber takes a panel whose mapping already leads to the device, searches
 * the largest font height that fits, shortens what still is too wide and writes it at the mapped
 * point. Measuring works on the font selected in the shared device, so the order of selecting,
 * measuring and writing matters.
 */
#include "print/teinlegerblatt.h"

#include <algorithm>
#include <cmath>

#include "print/einlegertexte.h"
#include "print/tschriftblock.h"
#include "print/tseite.h"

TAffin TAffin::Nach(const TAffin &I) const
{
    TAffin r;
    r.A = A * I.A + C * I.B;
    r.B = B * I.A + D * I.B;
    r.C = A * I.C + C * I.D;
    r.D = B * I.C + D * I.D;
    r.E = A * I.E + C * I.F + E;
    r.F = B * I.E + D * I.F + F;
    return r;
}

TPapier::TPapier(TGeraet &DC, const TKalibrierung &Korrektur) : m_dc(DC), m_korrektur(Korrektur)
{
    // The exact resolution: HORZSIZE holds whole millimetres only.
    const auto jeMm = [&](int Dpi, int Einheiten, int Mm) {
        // At 300 dpi this gives 11.81 units per millimetre. The quotient of size and millimetres
        // is only the fallback for a device that reports no dpi, and 0 means that no scale is
        // known.
        if (Dpi > 0)
            return Dpi / 25.4;
        return Mm > 0 ? double(Einheiten) / Mm : 0.0;
    };
    m_jeMmX = jeMm(DC.GetDeviceCaps(LOGPIXELSX), DC.GetDeviceCaps(HORZRES), DC.GetDeviceCaps(HORZSIZE));
    m_jeMmY = jeMm(DC.GetDeviceCaps(LOGPIXELSY), DC.GetDeviceCaps(VERTRES), DC.GetDeviceCaps(VERTSIZE));
    // The divisions below need a scale other than zero, so a device without one keeps its margins
    // and mapping as they were initialised.
    if (!HatMasse())
        return;
    m_randX = DC.GetDeviceCaps(PHYSICALOFFSETX) / m_jeMmX;
    m_randY = DC.GetDeviceCaps(PHYSICALOFFSETY) / m_jeMmY;
    m_breiteMm = DC.GetDeviceCaps(HORZRES) / m_jeMmX;
    m_hoeheMm = DC.GetDeviceCaps(VERTRES) / m_jeMmY;
    m_abbildung.A = m_korrektur.SX * m_jeMmX;
    // Device coordinates begin at the corner of the printable area, not of the paper, so the
    // unprintable margin is taken off. With a 5 mm margin and no correction, a point 20 mm from
    // the paper's edge lands 15 mm into the device area.
    m_abbildung.E = (m_korrektur.X - m_randX) * m_jeMmX;
    m_abbildung.D = m_korrektur.SY * m_jeMmY;
    m_abbildung.F = (m_korrektur.Y - m_randY) * m_jeMmY;
}

TRechteck TPapier::Flaeche() const
{
    // Where the output prints both as laid out and once corrected, so that a
    // correction moves and scales the pieces and nothing else.
    const TKalibrierung &k = m_korrektur;
    // A position x is printed at SX * x + X, so solving for x gives the limits of the corrected
    // output; the tighter limit wins on each side. With a margin of 5, a width of 200, X = 2 and
    // SX = 1, the left is max(5, 3) = 5 and the right min(205, 203) = 203. This needs positive
    // scales.
    const double x0 = std::max(m_randX, (m_randX - k.X) / k.SX);
    const double x1 = std::min(m_randX + m_breiteMm, (m_randX + m_breiteMm - k.X) / k.SX);
    const double y0 = std::max(m_randY, (m_randY - k.Y) / k.SY);
    const double y1 = std::min(m_randY + m_hoeheMm, (m_randY + m_hoeheMm - k.Y) / k.SY);
    // When the two areas do not overlap, the size becomes 0 instead of negative.
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

void TPapier::Stift(double BreiteMm, bool Gestrichelt) const
{
    TStift s;
    // A thin line would round to width 0 on a coarse device, so at least one unit is kept. Pen and
    // dashes both use the horizontal scale.
    s.Breite = std::max(1, int(std::lround(BreiteMm * m_jeMmX)));
    s.Gestrichelt = Gestrichelt;
    if (Gestrichelt) {
        s.Strich = int(std::lround(2 * m_jeMmX));
        s.Luecke = int(std::lround(1.5 * m_jeMmX));
    }
    m_dc.SetzeStift(s);
}

void TPapier::Linie(double X1, double Y1, double X2, double Y2) const
{
    Linie(TAffin{}, X1, Y1, X2, Y2);
}

void TPapier::Linie(const TAffin &Lokal, double X1, double Y1, double X2, double Y2) const
{
    // The local mapping is applied first, then the one to the device; rounding happens only at the
    // end, so no error adds up.
    const TAffin m = m_abbildung.Nach(Lokal);
    const auto a = m(X1, Y1), b = m(X2, Y2);
    m_dc.MoveTo(int(std::lround(a.first)), int(std::lround(a.second)));
    m_dc.LineTo(int(std::lround(b.first)), int(std::lround(b.second)));
}

void TPapier::Kreis(const TAffin &Lokal, double X, double Y, double R) const
{
    // 256 corners: the polygon stays within 0.005 mm of a circle of 60 mm radius.
    constexpr int ecken = 256;
    const TAffin m = m_abbildung.Nach(Lokal);
    const double pi = std::acos(-1.0);
    const auto punkt
        = [&](int i) { return m(X + R * std::cos(2 * pi * i / ecken), Y + R * std::sin(2 * pi * i / ecken)); };
    const auto p0 = punkt(0);
    m_dc.MoveTo(int(std::lround(p0.first)), int(std::lround(p0.second)));
    // Runs up to and including the last index, which is the starting corner again and closes the
    // outline.
    for (int i = 1; i <= ecken; ++i) {
        const auto p = punkt(i);
        m_dc.LineTo(int(std::lround(p.first)), int(std::lround(p.second)));
    }
}

// --- TEinlegerSchreiber -----------------------------------------------------

TEinlegerSchreiber::TMass TEinlegerSchreiber::Mass(const TTafel &T)
{
    // Maps the origin and one step along each axis; the distances are the device units per
    // millimetre along and across the text. Taking the origin off removes the shift, and the
    // hypotenuse keeps the result right for turned panels.
    const auto o = T.Abbildung(0, 0), s = T.Abbildung(1, 0), t = T.Abbildung(0, 1);
    return {std::hypot(s.first - o.first, s.second - o.second), std::hypot(t.first - o.first, t.second - o.second)};
}

KV_LOGFONT TEinlegerSchreiber::Form(
    std::int16_t Hoehe, std::int16_t Gewicht, std::uint8_t Familie, int Escapement) const
{
    KV_LOGFONT f{};
    f.Height = Hoehe;
    // Both angles are set alike, so the letters turn together with their base line.
    f.Escapement = static_cast<std::int16_t>(Escapement);
    f.Orientation = static_cast<std::int16_t>(Escapement);
    f.Weight = Gewicht;
    // OUT_TT_PRECIS, CLIP_CHARACTER_PRECIS, DRAFT_QUALITY, as the other printouts ask.
    f.OutputPrecision = 4;
    f.ClipPrecision = 1;
    f.Quality = 1;
    f.PitchAndFamily = Familie;
    return f;
}

std::int16_t TEinlegerSchreiber::Passend(const KV_LOGFONT &Start, const std::string &Text, long HR, long VR)
{
    if (HR <= 0 || VR <= 0)
        return 0;
    // The height field of the font has 16 bits, so a larger value would not survive the cast.
    const long hoechste = std::min<long>(VR, 32767);
    // Kelvorin shrinks by one unit a pass once the text is less than twice too
    // wide; starting near the result keeps that to a few passes.
    KV_LOGFONT probe = Start;
    probe.Height = static_cast<std::int16_t>(hoechste);
    const KV_HFONT f = m_dc.CreateFont(probe);
    const KV_HFONT alt = m_dc.SelectObject(f);
    const long breite = m_dc.GetTextExtent(Text).Breite;
    m_dc.SelectObject(alt);
    m_dc.DeleteObject(f);
    long start = hoechste;
    // Width grows about in proportion to height: text 1500 wide at height 100 with 600 available
    // starts at 100 * 600 / 1500 + 2 = 42. The 2 extra units keep the estimate from starting below
    // the best height.
    if (breite > HR)
        start = std::min(hoechste, long(double(hoechste) * HR / breite) + 2);
    KV_LOGFONT form = Start;
    form.Height = static_cast<std::int16_t>(std::max(1L, start));
    std::int16_t neu = 0;
    const KV_HFONT passend = TSeite(m_dc).PassendeSchrift(form, Text, std::string(), HR, VR, 1, &neu);
    // Only the height found is wanted here; callers create their own font from it.
    m_dc.DeleteObject(passend);
    return neu;
}

std::string TEinlegerSchreiber::Gekuerzt(const std::string &Text, double HR) const
{
    // Widths come from the font now selected in the device, so the line's font has to be selected
    // before the call. The mark is appended even to text that would fit, which is why callers
    // compare the width first.
    std::string t = Text;
    while (!t.empty() && m_dc.GetTextExtent(t + EinlegerAuslassung).Breite > HR)
        t.pop_back();
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    // If not even the mark alone fits, nothing is written.
    if (t.empty() && m_dc.GetTextExtent(EinlegerAuslassung).Breite > HR)
        return std::string();
    return t + EinlegerAuslassung;
}

void TEinlegerSchreiber::Schreibe(const TTafel &T, double S, double Y, const std::string &Text) const
{
    // With drawing switched off the callers still measure, so heights and counts come out without
    // any output.
    if (!m_zeichnen || Text.empty())
        return;
    const auto p = T.Abbildung(S, Y);
    m_dc.TextOut(int(std::lround(p.first)), int(std::lround(p.second)), Text);
}

// Writes one line into the strip from Y on and returns the height it took in millimetres, so the
// caller can place what follows; 0 means that there was no text or no room.
double TEinlegerSchreiber::Zeile(const TTafel &T, double Y, double HMax, const std::string &Text, std::int16_t Gewicht,
    std::uint8_t Familie, TLage Lage, bool &Gekuerzt)
{
    const TMass mass = Mass(T);
    const double hm = std::min(HMax, T.H - Y);
    if (hm <= 0 || Text.empty())
        return 0;
    const auto spanne = T.Breite(Y, Y + hm);
    const double breite = spanne.second - spanne.first;
    if (breite <= 0)
        return 0;
    const long hr = long(breite * mass.Laengs), vr = long(hm * mass.Quer);
    std::int16_t h = Passend(Form(1, Gewicht, Familie, T.Escapement), Text, hr, vr);
    // A strip lower than KleinsteHoehe lowers the minimum too, so the minimum itself does not
    // exceed the strip.
    const auto kleinste = static_cast<std::int16_t>(std::max(1.0, std::floor(std::min(KleinsteHoehe, hm) * mass.Quer)));
    bool schneiden = false;
    if (h < kleinste) {
        h = kleinste;
        schneiden = true;
    }
    // A cell rounded up on the device must still fit the line.
    for (;;) {
        const TSchriftBlock probe(m_dc, m_dc.CreateFont(Form(h, Gewicht, Familie, T.Escapement)));
        if (h <= 1 || probe.Zeilenhoehe() <= vr)
            break;
        // Ends at the latest at height 1.
        --h;
    }
    const TSchriftBlock block(m_dc, m_dc.CreateFont(Form(h, Gewicht, Familie, T.Escapement)));
    std::string text = Text;
    int w = block.Breite(text);
    if (w > hr || schneiden) {
        if (w > hr) {
            // The parameter hides the method of the same name, hence this->. The flag is only set,
            // not cleared, so one flag can collect the outcome of several calls.
            text = this->Gekuerzt(Text, double(hr));
            Gekuerzt = true;
        }
        w = block.Breite(text);
    }
    // A span from 10 to 110 mm and text 600 units wide at 12 units per millimetre, so 50 mm, give
    // a start of 10 + (100 - 50) / 2 = 35 mm.
    const double s = Lage == TLage::Mitte ? spanne.first + (breite - w / mass.Laengs) / 2 : spanne.first;
    Schreibe(T, s, Y, text);
    return block.Zeilenhoehe() / mass.Quer;
}

void TEinlegerSchreiber::Liste(const TTafel &T, double T0, double HMax,
    const std::vector<std::vector<std::string>> &Eintraege, int &Gedruckt, bool &Gekuerzt)
{
    // A plain list is one part with an empty heading, which takes no line.
    Liste(T, T0, HMax, std::vector<TAbschnitt>{{std::string(), Eintraege}}, Gedruckt, Gekuerzt);
}

namespace {

// The lines each part may take of Raum: all it needs when everything fits;
// else a part that needs no more than an even share keeps what it needs and
// the others share the rest alike (the first ones a line more where it does
// not divide).
std::vector<std::size_t> Anteile(const std::vector<std::size_t> &Bedarf, std::size_t Raum)
{
    std::vector<std::size_t> anteil(Bedarf.size(), 0);
    std::size_t alle = 0;
    for (const std::size_t b : Bedarf)
        alle += b;
    if (alle <= Raum)
        return Bedarf;
    std::vector<std::size_t> offen;
    for (std::size_t i = 0; i < Bedarf.size(); ++i)
        if (Bedarf[i] > 0)
            offen.push_back(i);
    std::size_t rest = Raum;
    // Each pass settles the parts that need no more than the even share and divides what is left
    // anew. Needs of 2, 10 and 9 with 15 lines: the share is 5, so the first part keeps 2; 13
    // lines remain for two parts, which get 7 and 6.
    while (!offen.empty()) {
        const std::size_t gleich = rest / offen.size();
        std::vector<std::size_t> groesser;
        for (const std::size_t i : offen)
            if (Bedarf[i] <= gleich) {
                anteil[i] = Bedarf[i];
                rest -= Bedarf[i];
            } else {
                groesser.push_back(i);
            }
        if (groesser.size() == offen.size()) {
            for (std::size_t k = 0; k < groesser.size(); ++k)
                anteil[groesser[k]] = gleich + (k < rest % groesser.size() ? 1 : 0);
            break;
        }
        offen = std::move(groesser);
    }
    return anteil;
}

} // namespace

void TEinlegerSchreiber::Liste(
    const TTafel &T, double T0, double HMax, const std::vector<TAbschnitt> &Abschnitte, int &Gedruckt, bool &Gekuerzt)
{
    // Counts entries, not lines or headings, and starts at zero for each call, unlike Gekuerzt.
    Gedruckt = 0;
    std::vector<std::size_t> bedarf;
    std::size_t n = 0;
    for (const TAbschnitt &a : Abschnitte) {
        std::size_t zeilen = a.Kopf.empty() ? 0 : 1;
        for (const auto &e : a.Eintraege)
            zeilen += e.size();
        bedarf.push_back(zeilen);
        n += zeilen;
    }
    const double frei = T.H - T0;
    if (n == 0 || frei <= 0)
        return;
    const TMass mass = Mass(T);
    constexpr std::uint8_t fest = FIXED_PITCH | FF_MODERN;
    // Slots of lines of height H mm from T0 on, while the panel has room
    // (a circle's narrow bottom takes none).
    const auto platz = [&](double Hmm, std::size_t Bis) {
        std::vector<std::pair<double, double>> r;
        for (std::size_t i = 0; i < Bis; ++i) {
            const double t = T0 + i * Zeilenabstand * Hmm;
            // The tiny tolerance keeps a last line that fills the panel exactly from being lost to
            // rounding.
            if (t + Hmm > T.H + 1e-9)
                break;
            const auto sp = T.Breite(t, t + Hmm);
            // Stops instead of skipping, so slot i is also the i-th line below T0.
            if (sp.second - sp.first < 5)
                break;
            r.push_back(sp);
        }
        return r;
    };
    // The height at which all lines fit one above the other, at most HMax.
    const double hAlle = std::min(HMax, frei / (Zeilenabstand * (n - 1) + 1));
    long vr = long(hAlle * mass.Quer);
    std::int16_t h = 0;
    if (vr >= 1) {
        // The widest line decides the width.
        std::string breiteste;
        {
            // One probe height is enough to find the widest line, because the font has a fixed
            // pitch. The inner block ends the probe before Passend selects fonts of its own.
            const TSchriftBlock probe(
                m_dc, m_dc.CreateFont(Form(static_cast<std::int16_t>(vr), 400, fest, T.Escapement)));
            int max = -1;
            const auto miss = [&](const std::string &Z) {
                if (const int b = probe.Breite(Z); b > max) {
                    max = b;
                    breiteste = Z;
                }
            };
            for (const TAbschnitt &a : Abschnitte) {
                miss(a.Kopf);
                for (const auto &e : a.Eintraege)
                    for (const std::string &z : e)
                        miss(z);
            }
        }
        const auto plaetze = platz(hAlle, n);
        double schmalste = T.B;
        // All lines share one height, so the narrowest slot limits it.
        for (const auto &p : plaetze)
            schmalste = std::min(schmalste, p.second - p.first);
        h = Passend(Form(1, 400, fest, T.Escapement), breiteste, long(schmalste * mass.Laengs), vr);
    }
    const auto kleinste = static_cast<std::int16_t>(std::max(1.0, std::floor(KleinsteHoehe * mass.Quer)));
    // Below this height the text is not shrunk further; from here on lines are shortened or left
    // out instead.
    if (h < kleinste)
        h = kleinste;
    const TSchriftBlock block(m_dc, m_dc.CreateFont(Form(h, 400, fest, T.Escapement)));
    const double hmm = std::max<double>(h, block.Zeilenhoehe()) / mass.Quer;
    // The slots are computed again with the real cell height, which can differ from the height
    // aimed at, so there may now be fewer than n.
    const auto plaetze = platz(hmm, n);
    std::size_t zeile = 0;
    const auto schreibe = [&](const std::string &Z) {
        // Callers must keep zeile below the number of slots; the shares below add up to no more
        // than that.
        const auto &sp = plaetze[zeile];
        const double hr = (sp.second - sp.first) * mass.Laengs;
        std::string text = Z;
        if (block.Breite(text) > hr) {
            text = this->Gekuerzt(Z, hr);
            Gekuerzt = true;
        }
        // On a label's circle the lines stand centred, each in its own chord.
        const double s = T.Spanne ? sp.first + (sp.second - sp.first - block.Breite(text) / mass.Laengs) / 2 : sp.first;
        Schreibe(T, s, T0 + zeile * Zeilenabstand * hmm, text);
        ++zeile;
    };
    const std::vector<std::size_t> anteile = Anteile(bedarf, plaetze.size());
    for (std::size_t i = 0; i < Abschnitte.size(); ++i) {
        const TAbschnitt &a = Abschnitte[i];
        // A part needing 6 lines, a heading and five single-line entries, with a share of 4 has
        // its limit at 3: the heading and two entries are printed, and the fourth slot takes the
        // mark. Lines a part leaves unused are open to the next one, which starts right after.
        const std::size_t ende = zeile + anteile[i];
        // Entries while they fit whole; when not all do, the part's last slot says "…".
        const std::size_t grenze = bedarf[i] <= anteile[i] ? ende : (anteile[i] > 0 ? ende - 1 : ende);
        if (!a.Kopf.empty() && zeile < grenze)
            schreibe(a.Kopf);
        std::size_t gedruckt = 0;
        for (const auto &e : a.Eintraege) {
            // An entry of several lines is printed whole or not at all, and the first that does
            // not fit ends the part, so the order has no gaps.
            if (zeile + e.size() > grenze)
                break;
            for (const std::string &z : e)
                schreibe(z);
            ++gedruckt;
        }
        Gedruckt += int(gedruckt);
        // With a share of 0 there is no slot, so not even the mark appears.
        if (gedruckt < a.Eintraege.size() && zeile < ende) {
            Schreibe(T, plaetze[zeile].first, T0 + zeile * Zeilenabstand * hmm, EinlegerAuslassung);
            ++zeile;
        }
    }
}
