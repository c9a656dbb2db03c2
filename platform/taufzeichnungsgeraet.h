#pragma once
// A device context that records what a printout draws, for the tests and the
// benchmarks; the programs never link it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geraet.h"

// Keeps what is drawn, for the tests. A font of height h (its absolute value;
// 0 counts as 12) has the cell height h; a fixed-pitch character advances
// 3h/5, the others by a small table.
class TAufzeichnungsGeraet final : public TGeraet
{
public:
    enum class TArt
    {
        Text,
        Linie,
        SchriftNeu,
        SchriftWeg,
        Dokument,
        Seite,
        SeitenEnde,
        Ende,
        Abbruch
    };
    struct TEreignis
    {
        explicit TEreignis(TArt A, int X1 = 0, int Y1 = 0, int X_2 = 0, int Y_2 = 0)
            : Art(A), X(X1), Y(Y1), X2(X_2), Y2(Y_2)
        {
        }
        TArt Art;
        int X = 0, Y = 0, X2 = 0, Y2 = 0;
        std::string Text;     // Text; Dokument: the title
        KV_HFONT Schrift = 0; // Text, SchriftNeu, SchriftWeg
        KV_LOGFONT Form{};    // Text, SchriftNeu: the font's description
        std::uint16_t Ausrichtung = 0;
        TStift Stift; // Linie
    };

    // Units and millimetres of the printable area.
    TAufzeichnungsGeraet(int Breite = 2400, int Hoehe = 3200, int BreiteMM = 203, int HoeheMM = 271);
    void SetzeMasse(int Breite, int Hoehe, int BreiteMM, int HoeheMM);
    // EndPage fails from that page on; StartDoc fails while Offen is false.
    void ScheitertAbSeite(int Seite) { m_scheitertAb = Seite; }
    void SetzeOeffnenGelingt(bool Offen) { m_oeffnenGelingt = Offen; }

    int GetDeviceCaps(int Index) const override;
    // Each step of the document is recorded as an event of its kind.
    bool StartDoc(const std::string &Titel) override; // Dokument, with the title
    bool StartPage() override;                        // Seite
    bool EndPage() override;                          // SeitenEnde
    bool EndDoc() override;                           // Ende
    void AbortDoc() override;                         // Abbruch

    const std::vector<TEreignis> &Ereignisse() const { return m_ereignisse; }
    std::vector<TEreignis> Texte() const { return Nur(TArt::Text); }
    std::vector<TEreignis> Linien() const { return Nur(TArt::Linie); }
    std::vector<TEreignis> Nur(TArt Art) const;
    int Seiten() const { return m_seiten; }
    int ErzeugteSchriften() const { return m_erzeugt; }
    int GeloeschteSchriften() const { return m_geloescht; }
    void Vergessen();

    // Advance of one character in a font of cell height h.
    static int Vorschub(unsigned char Zeichen, int Hoehe, bool Fest);

protected:
    TTextGroesse Miss(const KV_LOGFONT &Schrift, std::string_view Text) override;
    void Zeichne(int X, int Y, std::string_view Text) override;
    void Linie(int X1, int Y1, int X2, int Y2) override;
    void SchriftEntsteht(KV_HFONT Handle, const KV_LOGFONT &Schrift) override;
    void SchriftVergeht(KV_HFONT Handle) override;

private:
    int m_caps[4];
    std::vector<TEreignis> m_ereignisse;
    int m_seiten = 0;
    int m_erzeugt = 0;
    int m_geloescht = 0;
    int m_scheitertAb = 0;
    bool m_oeffnenGelingt = true;
};
