#include "print/tcdlistedruck.h"

#include <algorithm>
#include <vector>

#include "kelvorin/zahltext/zahltext.h"
#include "model/medienart.h"
#include "model/tcdsammlung.h"
#include "print/textstuecke.h"
#include "print/tschriftblock.h"
#include "print/tseite.h"

namespace {

// One column of the table form, chosen by its bit; the times are three cells.
struct TSpalte
{
    std::int32_t Bit;
    const char *Kopf1;
    const char *Kopf2;
    int Breite;     // of one cell, in Zeichenbreite
    double Trenner; // the vertical line after a cell, from the cell's start
    int Zellen;
    std::string (*Zelle)(const TCD &CD, int Nr);
};

std::string Zeiten(const TCD &CD, int Nr)
{
    const TMinSek zeit = Nr == 0 ? CD.GetBandlaenge() : Nr == 1 ? CD.GetSpieldauer() : CD.GetRestzeit();
    return ZeitText(zeit, 4);
}

const TSpalte Spalten[] = {
    {sl_Typ, "Typ              ", "                 ", 17, 16.5, 1,
        [](const TCD &CD, int) { return MedienartKurztext(CD.GetTyp()); }},
    {sl_Anzahl, "Anzahl  ", "Platten ", 8, 7.5, 1,
        [](const TCD &CD, int) { return ZahlInString(CD.GetCDZahl(), 2, 0); }},
    {sl_Zeiten, "Gesamt  Spiel   Rest    ", "zeit    zeit    zeit    ", 8, 7.5, 3, Zeiten},
    {sl_Quelle, "Quelle                                             ",
        "                                                   ", 51, 50.5, 1,
        [](const TCD &CD, int) { return CD.GetQuelle(); }},
    {sl_Rauschunterdrueckung, "Rauschunter- ",
        "dr\xFC"
        "ckung     ",
        13, 12.5, 1, [](const TCD &CD, int) { return RauschKurztext(CD.GetNoiseRed()); }},
    {sl_Gemischt, "mehrere     ", "Interpreten ", 12, 11.5, 1,
        [](const TCD &CD, int) { return std::string(CD.GetGemischt() ? "Ja" : "Nein"); }},
};

// One cell of a row: its column and, for the times, which of the three.
struct TZelle
{
    const TSpalte *Spalte;
    int Nr;
};

void Linie(const TSeite &S, double X1, double Y1, double X2, double Y2)
{
    S.DC().MoveTo(static_cast<int>(X1), static_cast<int>(Y1));
    S.DC().LineTo(static_cast<int>(X2), static_cast<int>(Y2));
}

} // namespace

TCDListeDruck::TCDListeDruck(
    const std::string &Titel, const TCDSammlung &Sammlung, std::int32_t Layout, const std::string &Dateiname)
    : TListenDruck(Titel), m_sammlung(Sammlung), m_dateiname(Dateiname), m_layout(Layout)
{
}

void TCDListeDruck::BeginDocument(std::int16_t, std::int16_t, std::uint16_t)
{
    NeuesDokument();
    m_gedruckt = 0;
    m_titelNr = -1;
    m_kommentarZeile = -1;
}

void TCDListeDruck::PrintPage(std::uint16_t Page, TDruckRechteck &, std::uint16_t)
{
    if (!DC())
        return;
    const TSeite s(*DC());
    m_raum.NeueSeite(Page);
    double y = Page == 1 ? Titelblock(s) : Kopfzeile(s, Page);
    if (Bit(sl_Titelliste | sl_Kommentar))
        y = Detailform(s, y);
    else
        y = Tabelle(s, y);
    if (!m_weitereSeiten)
        Endemarke(s, y);
    Fusszeile(s, Page, y);
}

double TCDListeDruck::Titelblock(const TSeite &S) const
{
    const TSchriftBlock b(S, m_schriften.Seitenschrift(S, 40, 1), TA_CENTER | TA_TOP);
    const double mitte = S.Breite() / 2.0;
    const double oben = 1.5 * S.ZollY();
    const double l = b.Zeilenhoehe();
    b.Text(mitte, oben, "Varelto");
    // The whole line in 40 characters, the file's own name at its end.
    const std::string sammlung = "CD-Sammlung: ";
    b.Text(mitte, oben + 1.5 * l, sammlung + NamensEnde(m_dateiname, 40 - sammlung.size()));
    b.Text(mitte, oben + 3 * l, "Stand: " + Datum());
    const double y = oben + 4.5 * l;
    S.Trennlinie(y);
    return y + 0.5 * S.ZollY();
}

double TCDListeDruck::Kopfzeile(const TSeite &S, std::uint16_t Page) const
{
    const std::string zeile
        = KopfFussZeile(Bit(sl_KopfSeite), Bit(sl_KopfDatei), Bit(sl_KopfDatum), Page, m_dateiname, Datum());
    if (zeile.empty())
        return S.ZollY();
    const TSchriftBlock b(S, m_schriften.Seitenschrift(S, 70, 1), TA_CENTER | TA_TOP);
    b.Text(S.Breite() / 2.0, S.ZollY(), zeile);
    const double y = S.ZollY() + 1.5 * b.Zeilenhoehe();
    S.Trennlinie(y);
    return y + 0.5 * S.ZollY();
}

double TCDListeDruck::Tabelle(const TSeite &S, double Y)
{
    std::string kopf1;
    std::string kopf2;
    std::vector<TZelle> zellen;
    for (const TSpalte &sp : Spalten) {
        if (Bit(sp.Bit)) {
            kopf1 += sp.Kopf1;
            kopf2 += sp.Kopf2;
            for (int nr = 0; nr < sp.Zellen; ++nr)
                zellen.push_back({&sp, nr});
        }
    }
    const auto faktor = static_cast<std::int32_t>(std::max<std::size_t>(kopf1.size(), 123));
    const TSchriftBlock b(S, m_schriften.Seitenschrift(S, faktor, 0), TA_LEFT | TA_TOP);
    const double l = b.Zeilenhoehe();
    const double z = b.Zeichenbreite();
    const double links = 0.5 * S.ZollX();
    const double rechts = S.Breite() - 0.5 * S.ZollX();
    const double grenze = S.Hoehe() - 3 * S.ZollY();
    const bool schlicht = kopf1.empty();

    if (schlicht) {
        b.Text(links, Y, "Die Ausgabe sieht wie folgt aus: Titel - Interpret");
        Y += 3 * l;
    } else {
        kopf1.pop_back();
        kopf2.pop_back();
        const double oben = Y;
        double x = links + 0.5 * z;
        b.Text(x, Y, kopf1);
        if (!RemoveSpaces(kopf2).empty()) {
            b.Text(x, Y + 1.1 * l, kopf2);
            Y += 1.1 * l;
        }
        Y += 1.5 * l;
        Linie(S, rechts, Y, links, Y);
        Y += 0.5 * l;
        x = links;
        Linie(S, x, Y, x, oben);
        x += 0.5 * z;
        for (const TZelle &zelle : zellen) {
            const double trenner = x + zelle.Spalte->Trenner * z;
            Linie(S, trenner, oben, trenner, Y);
            x += zelle.Spalte->Breite * z;
        }
    }

    // Media before Gedruckt were printed on earlier pages; once one does not
    // fit, no later one of this page does.
    const auto anzahl = static_cast<std::size_t>(m_sammlung.Count());
    for (std::size_t i = m_gedruckt; i < anzahl; ++i) {
        const TCD &cd = *m_sammlung.At(static_cast<int>(i));
        if (Ausgelassen(cd))
            continue;
        const double hoehe = schlicht ? 1.5 * l : 4 * l;
        if (!m_raum.Passt(Y + hoehe <= grenze, m_weitereSeiten))
            break;
        m_raum.Belegt();
        m_gedruckt = static_cast<std::uint16_t>(i + 1);
        if (schlicht) {
            b.Text(links, Y, cd.GetCDTitel());
            b.Text(links + 60 * z, Y, " - " + cd.GetCDInterpret());
            Y += 1.5 * l;
            continue;
        }
        const int oberkante = static_cast<int>(Y);
        const int unterkante = static_cast<int>(Y + 4 * l);
        Y += 1.5 * l;
        double x = links;
        Linie(S, x, oberkante, x, unterkante);
        x += 0.5 * z;
        for (const TZelle &zelle : zellen) {
            b.Text(x, Y, zelle.Spalte->Zelle(cd, zelle.Nr));
            x += (zelle.Spalte->Breite - 0.5) * z;
            Linie(S, x, oberkante, x, unterkante);
            x += 0.5 * z;
        }
        x = links + 0.5 * z;
        b.Text(x, oberkante, cd.GetCDTitel());
        b.Text(x + 60 * z, oberkante, " - " + cd.GetCDInterpret());
        Linie(S, links, unterkante - 0.5 * l, rechts, unterkante - 0.5 * l);
        Y = unterkante;
    }
    return Y;
}

void TCDListeDruck::Endemarke(const TSeite &S, double Y) const
{
    Y += 0.5 * S.ZollY();
    const TSchriftBlock b(S, m_schriften.Seitenschrift(S, 70, 1), TA_CENTER | TA_TOP);
    const double l = S.DC().GetTextExtent("ENDE").Hoehe;
    if (Y + l + 0.5 * S.ZollY() < S.Hoehe() - 3 * S.ZollY()) {
        S.Trennlinie(Y);
        b.Text(S.Breite() / 2.0, Y + 0.25 * S.ZollY(), "E N D E");
    }
}

void TCDListeDruck::Fusszeile(const TSeite &S, std::uint16_t Page, double Unten) const
{
    const std::string zeile
        = KopfFussZeile(Bit(sl_FussSeite), Bit(sl_FussDatei), Bit(sl_FussDatum), Page, m_dateiname, Datum());
    if (zeile.empty())
        return;
    const TSchriftBlock b(S, m_schriften.Seitenschrift(S, 70, 1), TA_CENTER | TA_TOP);
    // A page that holds nothing yet takes its unit even when paper is too
    // short for it (so the job ends): the footer then goes below that unit,
    // as long as it stays on the paper, rather than run through it.
    const double regel = S.Hoehe() - 3 * S.ZollY();
    if (Unten > regel && Unten + 0.5 * S.ZollY() + b.Zeilenhoehe() <= S.Hoehe()) {
        b.Text(S.Breite() / 2.0, Unten + 0.5 * S.ZollY(), zeile);
        S.Trennlinie(Unten);
        return;
    }
    b.Text(S.Breite() / 2.0, S.Hoehe() - 2.5 * S.ZollY(), zeile);
    S.Trennlinie(regel);
}

bool TCDListeDruck::Ausgelassen(const TCD &CD) const
{
    return !m_mitWunschliste && CD.Angaben() && CD.Angaben()->Wunschliste;
}
