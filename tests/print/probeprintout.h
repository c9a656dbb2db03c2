#pragma once
// A printout of a given number of pages, one numbered line and a rule each,
// that counts what the job calls and lets a test act on a page.

#include <functional>
#include <string>

#include "print/tprintout.h"
#include "print/tschriftblock.h"
#include "print/tseite.h"

class TProbe final : public TPrintout
{
public:
    explicit TProbe(int Seiten, const std::string &Titel = "Probe") : TPrintout(Titel), m_seiten(Seiten) {}
    void BeginDocument(std::int16_t, std::int16_t, std::uint16_t) override
    {
        ++Dokumente;
        m_seite = 0;
    }
    bool HasNextPage(std::uint16_t Seite) override { return Seite <= m_seiten; }
    void PrintPage(std::uint16_t Seite, TDruckRechteck &, std::uint16_t) override
    {
        if (int(Seite) == VerwerfenAuf) {
            Verwerfen();
            return;
        }
        ++m_seite;
        const TSeite seite(*DC());
        const TSchriftBlock block(seite, seite.Seitenschrift(40, 0));
        block.Text(seite.ZollX(), seite.ZollY(), std::to_string(m_seite) + " " + Datum());
        seite.Trennlinie(2 * seite.ZollY());
        if (BeiSeite)
            BeiSeite(Seite);
    }
    int Dokumente = 0;
    int VerwerfenAuf = 0;
    std::function<void(int Seite)> BeiSeite;

private:
    int m_seiten;
    int m_seite = 0;
};
