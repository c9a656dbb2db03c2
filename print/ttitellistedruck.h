#pragma once
// The title list printout of one medium: its details on the first page, then
// its titles, continued under a short heading on the following pages.

#include <cstdint>
#include <string>

#include "print/tlistendruck.h"
#include "print/tseitenkoepfe.h"

class TCD;
class TSchriftBlock;
class TSeite;

class TTitellisteDruck final : public TListenDruck
{
public:
    // CD must outlive the printout.
    TTitellisteDruck(const std::string &Titel, const TCD &CD, bool MitTitelKommentar, bool MitCDKommentar);

    // Prints the side headings and times of Plan (a cassette or DCC) and
    // marks the titles that do not fit; without it the list is as always.
    void SetzeSeiten(const TSeitenplan &Plan) { m_seiten.Setze(Plan); }

    void BeginDocument(std::int16_t StartPage, std::int16_t EndPage, std::uint16_t Flags) override;
    void PrintPage(std::uint16_t Page, TDruckRechteck &Rect, std::uint16_t Flags) override;

    // The lines printed of the comment under way (-1 for none): the medium's
    // while no title has begun, else that of the title before.
    std::int16_t KommentarZeile() const { return m_kommentarZeile; }

private:
    double Ersteseite(const TSeite &S, const std::string &T, const std::string &I);
    double Folgeseite(const TSeite &S, std::uint16_t Page, const std::string &T, const std::string &I);
    // The medium's comment from KommentarZeile on in the details' font, and
    // once it is finished the space and rule after it.
    void CDKommentar(const TSeite &S, const TSchriftBlock &B, double &Y);
    void Titel(const TSeite &S, double Y);
    bool Kommentarzeilen(const TSeite &S, const TSchriftBlock &B, const std::string &Kommentar, double &Y);

    const TCD &m_cd;
    bool m_mitTitelKommentar;
    bool m_mitCDKommentar;
    std::uint16_t m_naechsterTitel = 0;
    std::int16_t m_kommentarZeile = -1;
    TSeitenKoepfe m_seiten;
};
