#pragma once
// The CD list printout: the whole collection as a plain list, a table with one
// row per medium, or the detailed form with comments and titles.

#include <cstdint>
#include <string>

#include "print/tlistendruck.h"

class TCD;
class TCDSammlung;
class TSchriftBlock;
class TSeite;

// Bits of the page layout value.
enum : std::int32_t
{
    sl_Typ = 0x00001,
    sl_Anzahl = 0x00002,
    sl_Zeiten = 0x00004,
    sl_Quelle = 0x00008,
    sl_Rauschunterdrueckung = 0x00010,
    sl_Gemischt = 0x00020,
    sl_Titelliste = 0x00040,
    sl_Kommentar = 0x00080,
    sl_LiedDauer = 0x00100,
    sl_LiedPosition = 0x00200,
    sl_LiedKommentar = 0x00400,
    sl_InterpretEinzeln = 0x00800,
    sl_InterpretGemischt = 0x01000,
    sl_KopfSeite = 0x02000,
    sl_KopfDatei = 0x04000,
    sl_KopfDatum = 0x08000,
    sl_FussSeite = 0x10000,
    sl_FussDatei = 0x20000,
    sl_FussDatum = 0x40000,
};

class TCDListeDruck final : public TListenDruck
{
public:
    // Sammlung must outlive the printout; the name is copied.
    TCDListeDruck(
        const std::string &Titel, const TCDSammlung &Sammlung, std::int32_t Layout, const std::string &Dateiname);

    void BeginDocument(std::int16_t StartPage, std::int16_t EndPage, std::uint16_t Flags) override;
    void PrintPage(std::uint16_t Page, TDruckRechteck &Rect, std::uint16_t Flags) override;

    // Media on the wish list (details, model/tcdangaben.h) are left out
    // unless asked for.
    void MitWunschliste(bool Mit) { m_mitWunschliste = Mit; }

    // Progress, for the tests.
    std::uint16_t Gedruckt() const { return m_gedruckt; }
    std::int16_t TitelNr() const { return m_titelNr; }
    std::int16_t KommentarZeile() const { return m_kommentarZeile; }

private:
    bool Bit(std::int32_t Maske) const { return (m_layout & Maske) != 0; }
    double Titelblock(const TSeite &S) const;
    double Kopfzeile(const TSeite &S, std::uint16_t Page) const;
    double Tabelle(const TSeite &S, double Y);
    void Endemarke(const TSeite &S, double Y) const;
    // Unten: where the body ended.
    void Fusszeile(const TSeite &S, std::uint16_t Page, double Unten) const;
    // The detailed form (tcddetaildruck.cpp).
    double Detailform(const TSeite &S, double Y);
    double Medienblock(const TSeite &S, const TSchriftBlock &B, const TCD &CD, std::uint16_t Zaehler, double Y);
    double Titelblock(const TSeite &S, const TSchriftBlock &B, const TCD &CD, double Y);
    // Comment lines at X from KommentarZeile on; true when the comment is finished.
    bool Kommentarzeilen(const TSeite &S, const TSchriftBlock &B, const std::string &Kommentar, double X, double &Y);

    bool Ausgelassen(const TCD &CD) const;

    const TCDSammlung &m_sammlung;
    bool m_mitWunschliste = false;
    std::string m_dateiname;
    std::int32_t m_layout;
    std::uint16_t m_gedruckt = 0;
    std::int16_t m_titelNr = -1;
    std::int16_t m_kommentarZeile = -1;
};
