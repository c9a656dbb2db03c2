#pragma once
// What the title change form works on: a copy of one medium with all its
// titles, the title under edit, and how the form's texts go back into it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tcd.h"
#include "tlieddaten.h"

class TTitelAenderung final
{
public:
    // The medium itself stays untouched.
    explicit TTitelAenderung(const TCD &CD);

    const TCD &Kopie() const { return *m_kopie; }
    // Hands the copy over; the object is done with afterwards.
    std::unique_ptr<TCD> NimmKopie();

    // One line per title of the copy, in its order: "Titel // Interpret".
    std::vector<std::string> Zeilen() const;

    // The line of the title under edit, -1 for none.
    int Zeile() const;
    // Puts the title of a line under edit (-1 or a line outside: none).
    void Bearbeite(int Zeile);
    const TLied *InBearbeitung() const { return m_inBearbeitung; }

    // The texts of the title under edit, or those of the form without one.
    TLiedDaten Felder() const;
    static TLiedDaten LeereFelder();

    // Puts the texts in place of the title under edit; the new title is
    // then under edit. Refused, with the reason and the title left as it was, when a
    // text fails its check or another title holds the new number. Without
    // a title under edit there is nothing to do.
    std::optional<std::string> Uebernimm(const TLiedDaten &Daten);

    // The index of the title Lied in the copy's order, -1 if it is not there.
    int ZeileVon(const TLied *Lied) const;
    // The first line that begins with Anfang, capitals not distinguished; -1 for none.
    static int ZeileMitAnfang(const std::vector<std::string> &Zeilen, const std::string &Anfang);

private:
    std::unique_ptr<TCD> m_kopie;
    TLied *m_inBearbeitung = nullptr;
};
