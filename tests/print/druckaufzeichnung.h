#pragma once
// Runs a printout on the recording device and hands back its pages.

#include <QByteArray>
#include <QStringList>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/taufzeichnungsgeraet.h"
#include "print/druckedokument.h"
#include "print/tprintout.h"

namespace aufzeichnung {

using TEreignis = TAufzeichnungsGeraet::TEreignis;
using TArt = TAufzeichnungsGeraet::TArt;

struct TSeitenInhalt
{
    std::vector<TEreignis> Texte;
    std::vector<TEreignis> Linien;
};

// 5 March 1996 at noon, local time.
inline std::time_t Stichtag()
{
    std::tm t{};
    t.tm_mday = 5;
    t.tm_mon = 2;
    t.tm_year = 96;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// The pages of every document, in order; Ok tells whether the job went through.
inline std::vector<TSeitenInhalt> Drucke(TPrintout &P, TAufzeichnungsGeraet &G, int Kopien = 1, bool *Ok = nullptr)
{
    TDruckLauf Lauf;
    Lauf.Kopien = Kopien;
    Lauf.Uhr = [] { return Stichtag(); };
    const bool Gut = DruckeDokument(P, G, Lauf);
    if (Ok)
        *Ok = Gut;
    std::vector<TSeitenInhalt> Seiten;
    for (const TEreignis &E : G.Ereignisse()) {
        if (E.Art == TArt::Seite)
            Seiten.emplace_back();
        else if (E.Art == TArt::Text && !Seiten.empty())
            Seiten.back().Texte.push_back(E);
        else if (E.Art == TArt::Linie && !Seiten.empty())
            Seiten.back().Linien.push_back(E);
    }
    return Seiten;
}

// The recording's line height and character width of the font a text was drawn in.
inline int Zeilenhoehe(const TEreignis &Text)
{
    return Text.Form.Height == 0 ? 12 : std::abs(int(Text.Form.Height));
}
inline int Zeichenbreite(const TEreignis &Text)
{
    return TAufzeichnungsGeraet::Vorschub(' ', Zeilenhoehe(Text), FesteBreite(Text.Form));
}

inline const TEreignis *Finde(const std::vector<TEreignis> &Texte, const std::string &Text)
{
    for (const TEreignis &E : Texte)
        if (E.Text == Text)
            return &E;
    return nullptr;
}

inline const TEreignis *FindeAnfang(const std::vector<TEreignis> &Texte, const std::string &Anfang)
{
    for (const TEreignis &E : Texte)
        if (E.Text.compare(0, Anfang.size(), Anfang) == 0)
            return &E;
    return nullptr;
}

inline QStringList Woerter(const std::vector<TEreignis> &Texte)
{
    QStringList l;
    for (const TEreignis &E : Texte)
        l << QString::fromLatin1(E.Text.c_str());
    return l;
}

// What the body of the pages holds, as "x|text", in order: the left-aligned
// texts without what every page repeats (the table header, the plain list's
// intro line); title block, headings, header, footer and end marker are centred.
inline QStringList Rumpf(const std::vector<TSeitenInhalt> &Seiten)
{
    QStringList l;
    for (const TSeitenInhalt &S : Seiten) {
        for (const TEreignis &E : S.Texte) {
            if (E.Ausrichtung != TA_LEFT || E.Text.rfind("Typ ", 0) == 0 || E.Text.rfind(std::string(17, ' '), 0) == 0
                || E.Text.rfind("Die Ausgabe", 0) == 0)
                continue;
            l << QString::number(E.X) + "|" + QString::fromLatin1(E.Text.c_str());
        }
    }
    return l;
}

} // namespace aufzeichnung
