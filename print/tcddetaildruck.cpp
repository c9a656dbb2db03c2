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
    const TSchriftBlock B(S, m_schriften.Seitenschrift(S, 80, 0), TA_LEFT | TA_TOP);
    const auto Anzahl = static_cast<std::uint16_t>(m_sammlung.Count());
    // Media before Gedruckt are finished; so is Gedruckt itself when no part
    // of it is under way.
    for (std::uint16_t Zaehler = std::max<std::uint16_t>(m_gedruckt, 1); Zaehler <= Anzahl; ++Zaehler) {
        if ((Zaehler == m_gedruckt && m_kommentarZeile == -1 && m_titelNr == -1)
            || Ausgelassen(*m_sammlung.At(Zaehler - 1)))
            continue;
        Y = Medienblock(S, B, *m_sammlung.At(Zaehler - 1), Zaehler, Y);
        if (m_weitereSeiten)
            break;
    }
    return Y;
}

double TCDListeDruck::Medienblock(
    const TSeite &S, const TSchriftBlock &B, const TCD &CD, std::uint16_t Zaehler, double Y)
{
    const double L = B.Zeilenhoehe();
    if (!m_raum.Passt(Y + 9 * L <= S.Hoehe() - 3.5 * S.ZollY(), m_weitereSeiten))
        return Y;
    m_gedruckt = Zaehler;
    const double X = 0.5 * S.ZollX();

    if (m_kommentarZeile == -1 && m_titelNr == -1) {
        m_raum.Belegt();
        if (Zaehler > 1) {
            S.DC().MoveTo(static_cast<int>(X), static_cast<int>(Y + 0.25 * S.ZollY()));
            S.DC().LineTo(static_cast<int>(S.Breite() - X), static_cast<int>(Y + 0.25 * S.ZollY()));
            Y += 0.5 * S.ZollY();
        }
        B.Text(X, Y, "Titel:     " + CD.GetCDTitel());
        B.Text(X, Y + 1.5 * L, "Interpret: " + CD.GetCDInterpret());
        Y += 3 * L;
        TStueckliste A;
        A.DazuWenn(Bit(sl_Typ), "Typ: " + MedienartKurztext(CD.GetTyp()));
        A.DazuWenn(Bit(sl_Anzahl), "Anzahl der Platten: " + ZahlInString(CD.GetCDZahl(), 2, 0));
        A.DazuWenn(Bit(sl_Rauschunterdrueckung),
            "Rauschunterdr\xFC"
            "ckung: "
                + RauschKurztext(CD.GetNoiseRed()));
        TStueckliste Zeiten;
        if (Bit(sl_Zeiten)) {
            Zeiten.Dazu("Gesamtzeit: " + ZeitText(CD.GetBandlaenge(), 3));
            Zeiten.Dazu("Spielzeit: " + ZeitText(CD.GetSpieldauer(), 3));
            Zeiten.Dazu("Restzeit: " + ZeitText(CD.GetRestzeit(), 3));
        }
        Zeiten.DazuWenn(Bit(sl_Gemischt), CD.GetGemischt() ? "mehrere Interpreten" : "nur ein Interpret");
        for (const TStueckliste *Zeile : {&A, &Zeiten}) {
            if (!Zeile->Leer()) {
                B.Text(X, Y, Zeile->Text());
                Y += 1.5 * L;
            }
        }
        if (Bit(sl_Quelle)) {
            B.Text(X, Y, "Quelle: " + CD.GetQuelle());
            Y += 1.5 * L;
        }
    }

    if (m_titelNr == -1 && Bit(sl_Kommentar) && !CD.KommentarView().empty()) {
        if (m_kommentarZeile == -1) {
            B.Text(X, Y, "Kommentar:");
            Y += 1.5 * L;
            m_kommentarZeile = 0;
        }
        if (!Kommentarzeilen(S, B, CD.GetKommentar(), S.ZollX(), Y))
            return Y;
    }

    if (Bit(sl_Titelliste) && CD.GetTitelliste().Count() > 0) {
        if (m_titelNr == -1) {
            B.Text(X, Y, "Titel auf der Platte:");
            Y += 1.5 * L;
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
    const double L = B.Zeilenhoehe();
    const double X = 0.5 * S.ZollX();
    const bool Gemischt = CD.GetGemischt();
    const bool MitInterpret = Gemischt ? Bit(sl_InterpretGemischt) : Bit(sl_InterpretEinzeln);
    const TLiedListe &Titel = CD.GetTitelliste();
    // Titles before TitelNr are finished; so is TitelNr itself unless its
    // comment is under way.
    const int Erster = std::max<int>(m_titelNr, 1);
    for (int TitelZaehler = Erster; TitelZaehler <= Titel.Count(); ++TitelZaehler) {
        if (TitelZaehler == m_titelNr && m_kommentarZeile == -1)
            continue;
        const TLied &Lied = *Titel.At(TitelZaehler - 1);
        if (!m_raum.Passt(Y + 4.5 * L <= S.Hoehe() - 3 * S.ZollY(), m_weitereSeiten))
            break;
        m_titelNr = static_cast<std::int16_t>(TitelZaehler);
        if (m_kommentarZeile == -1) {
            m_raum.Belegt();
            std::string Zeile1 = "     ";
            if (Bit(sl_LiedPosition))
                Zeile1 += ZahlInString(Lied.GetPosition(), 2, 0) + ".) ";
            Zeile1 += Lied.GetLiedTitel();
            std::string Zeile2;
            if (MitInterpret) {
                Zeile2 = "     " + Lied.GetLiedInterpret();
                if (Bit(sl_LiedDauer))
                    Zeile2 += " - " + ZeitText(Lied.GetDauer(), 2);
            } else if (Bit(sl_LiedDauer)) {
                Zeile1 = Zeile1.substr(5) + " " + DauerText(Lied.GetDauer());
            }
            B.Text(X, Y, Zeile1);
            Y += 1.5 * L;
            if (!Zeile2.empty()) {
                B.Text(X, Y, Zeile2);
                Y += 1.5 * L;
            }
        }
        if (Bit(sl_LiedKommentar) && !Lied.GetLiedKommentar().empty()) {
            if (m_kommentarZeile == -1) {
                B.Text(X, Y, "     Kommentar:");
                Y += 1.5 * L;
                m_kommentarZeile = 0;
            }
            if (!Kommentarzeilen(S, B, Lied.GetLiedKommentar(), 1.25 * S.ZollX(), Y))
                break;
        }
    }
    return Y;
}

bool TCDListeDruck::Kommentarzeilen(
    const TSeite &S, const TSchriftBlock &B, const std::string &Kommentar, double X, double &Y)
{
    const double Grenze = S.Hoehe() - 3 * S.ZollY();
    const double Zeile = 1.25 * B.Zeilenhoehe();
    // The piece after the last CR LF needs a little more room.
    return DruckeKommentarzeilen(S, B, Kommentar, X, Y, m_kommentarZeile, m_raum, m_weitereSeiten,
        [Grenze, Zeile](double Y, bool Letztes) { return Letztes ? Y + Zeile < Grenze : Y + Zeile <= Grenze; });
}
