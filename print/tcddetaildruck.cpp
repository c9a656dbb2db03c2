// The detailed form of the CD list: one block per medium with its details,
// its comment and its titles, continued on the next page where it stops.

#include "kelvorin/zahltext/zahltext.h"
#include "model/medienart.h"
#include "model/tcdsammlung.h"
#include "print/kommentarumbruch.h"
#include "print/tcdlistedruck.h"
#include "print/textstuecke.h"
#include "print/tschriftblock.h"
#include "print/tseite.h"

double TCDListeDruck::Detailform(const TSeite &S, double Y)
{
    const TSchriftBlock b(S, m_schriften.Seitenschrift(S, 80, 0), TA_LEFT | TA_TOP);
    const auto anzahl = static_cast<std::uint16_t>(m_sammlung.Count());
    // Media before Gedruckt are finished; so is Gedruckt itself when no part
    // of it is under way.
    for (std::uint16_t zaehler = std::max<std::uint16_t>(m_gedruckt, 1); zaehler <= anzahl; ++zaehler) {
        if ((zaehler == m_gedruckt && m_kommentarZeile == -1 && m_titelNr == -1)
            || Ausgelassen(*m_sammlung.At(zaehler - 1)))
            continue;
        Y = Medienblock(S, b, *m_sammlung.At(zaehler - 1), zaehler, Y);
        if (m_weitereSeiten)
            break;
    }
    return Y;
}

double TCDListeDruck::Medienblock(
    const TSeite &S, const TSchriftBlock &B, const TCD &CD, std::uint16_t Zaehler, double Y)
{
    const double l = B.Zeilenhoehe();
    if (!m_raum.Passt(Y + 9 * l <= S.Hoehe() - 3.5 * S.ZollY(), m_weitereSeiten))
        return Y;
    m_gedruckt = Zaehler;
    const double x = 0.5 * S.ZollX();

    if (m_kommentarZeile == -1 && m_titelNr == -1) {
        m_raum.Belegt();
        if (Zaehler > 1) {
            S.DC().MoveTo(static_cast<int>(x), static_cast<int>(Y + 0.25 * S.ZollY()));
            S.DC().LineTo(static_cast<int>(S.Breite() - x), static_cast<int>(Y + 0.25 * S.ZollY()));
            Y += 0.5 * S.ZollY();
        }
        B.Text(x, Y, "Titel:     " + CD.GetCDTitel());
        B.Text(x, Y + 1.5 * l, "Interpret: " + CD.GetCDInterpret());
        Y += 3 * l;
        TStueckliste a;
        a.DazuWenn(Bit(sl_Typ), "Typ: " + MedienartKurztext(CD.GetTyp()));
        a.DazuWenn(Bit(sl_Anzahl), "Anzahl der Platten: " + ZahlInString(CD.GetCDZahl(), 2, 0));
        a.DazuWenn(Bit(sl_Rauschunterdrueckung),
            "Rauschunterdr\xFC"
            "ckung: "
                + RauschKurztext(CD.GetNoiseRed()));
        TStueckliste zeiten;
        if (Bit(sl_Zeiten)) {
            zeiten.Dazu("Gesamtzeit: " + ZeitText(CD.GetBandlaenge(), 3));
            zeiten.Dazu("Spielzeit: " + ZeitText(CD.GetSpieldauer(), 3));
            zeiten.Dazu("Restzeit: " + ZeitText(CD.GetRestzeit(), 3));
        }
        zeiten.DazuWenn(Bit(sl_Gemischt), CD.GetGemischt() ? "mehrere Interpreten" : "nur ein Interpret");
        for (const TStueckliste *zeile : {&a, &zeiten}) {
            if (!zeile->Leer()) {
                B.Text(x, Y, zeile->Text());
                Y += 1.5 * l;
            }
        }
        if (Bit(sl_Quelle)) {
            B.Text(x, Y, "Quelle: " + CD.GetQuelle());
            Y += 1.5 * l;
        }
    }

    if (m_titelNr == -1 && Bit(sl_Kommentar) && !CD.KommentarView().empty()) {
        if (m_kommentarZeile == -1) {
            B.Text(x, Y, "Kommentar:");
            Y += 1.5 * l;
            m_kommentarZeile = 0;
        }
        if (!Kommentarzeilen(S, B, CD.GetKommentar(), S.ZollX(), Y))
            return Y;
    }

    if (Bit(sl_Titelliste) && CD.GetTitelliste().Count() > 0) {
        if (m_titelNr == -1) {
            B.Text(x, Y, "Titel auf der Platte:");
            Y += 1.5 * l;
            m_titelNr = 0;
        }
        Y = Titelblock(S, B, CD, Y);
        if (!m_weitereSeiten)
            m_titelNr = -1;
    }
    return Y;
}

double TCDListeDruck::Titelblock(const TSeite &S, const TSchriftBlock &B, const TCD &CD, double Y)
{
    const double l = B.Zeilenhoehe();
    const double x = 0.5 * S.ZollX();
    const bool gemischt = CD.GetGemischt();
    const bool mitInterpret = gemischt ? Bit(sl_InterpretGemischt) : Bit(sl_InterpretEinzeln);
    const TLiedListe &titel = CD.GetTitelliste();
    // Titles before TitelNr are finished; so is TitelNr itself unless its
    // comment is under way.
    const int erster = std::max<int>(m_titelNr, 1);
    for (int titelZaehler = erster; titelZaehler <= titel.Count(); ++titelZaehler) {
        if (titelZaehler == m_titelNr && m_kommentarZeile == -1)
            continue;
        const TLied &lied = *titel.At(titelZaehler - 1);
        if (!m_raum.Passt(Y + 4.5 * l <= S.Hoehe() - 3 * S.ZollY(), m_weitereSeiten))
            break;
        m_titelNr = static_cast<std::int16_t>(titelZaehler);
        if (m_kommentarZeile == -1) {
            m_raum.Belegt();
            std::string zeile1 = "     ";
            if (Bit(sl_LiedPosition))
                zeile1 += ZahlInString(lied.GetPosition(), 2, 0) + ".) ";
            zeile1 += lied.GetLiedTitel();
            std::string zeile2;
            if (mitInterpret) {
                zeile2 = "     " + lied.GetLiedInterpret();
                if (Bit(sl_LiedDauer))
                    zeile2 += " - " + ZeitText(lied.GetDauer(), 2);
            } else if (Bit(sl_LiedDauer)) {
                zeile1 = zeile1.substr(5) + " " + DauerText(lied.GetDauer());
            }
            B.Text(x, Y, zeile1);
            Y += 1.5 * l;
            if (!zeile2.empty()) {
                B.Text(x, Y, zeile2);
                Y += 1.5 * l;
            }
        }
        if (Bit(sl_LiedKommentar) && !lied.GetLiedKommentar().empty()) {
            if (m_kommentarZeile == -1) {
                B.Text(x, Y, "     Kommentar:");
                Y += 1.5 * l;
                m_kommentarZeile = 0;
            }
            if (!Kommentarzeilen(S, B, lied.GetLiedKommentar(), 1.25 * S.ZollX(), Y))
                break;
        }
    }
    return Y;
}

bool TCDListeDruck::Kommentarzeilen(
    const TSeite &S, const TSchriftBlock &B, const std::string &Kommentar, double X, double &Y)
{
    const double grenze = S.Hoehe() - 3 * S.ZollY();
    const double zeile = 1.25 * B.Zeilenhoehe();
    // The piece after the last CR LF needs a little more room.
    return DruckeKommentarzeilen(S, B, Kommentar, X, Y, m_kommentarZeile, m_raum, m_weitereSeiten,
        [grenze, zeile](double Y, bool Letztes) { return Letztes ? Y + zeile < grenze : Y + zeile <= grenze; });
}
