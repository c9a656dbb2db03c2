#pragma once
// The seven (key, direction) pairs that order a collection.

#include <array>
#include <cstdint>

enum TSortSchluessel : std::uint8_t
{
    sk_Interpret = 1,
    sk_Titel = 2,
    sk_CDZahl = 3,
    sk_Spielzeit = 4,
    sk_Restzeit = 5,
    sk_Bandlaenge = 6,
    sk_Quelle = 7,
};

constexpr std::uint8_t Aufsteigend = 1;
constexpr std::uint8_t Absteigend = 2;

struct TSortPaar
{
    std::uint8_t Schluessel = 0;
    std::uint8_t Richtung = 0;
    bool operator==(const TSortPaar &o) const { return Schluessel == o.Schluessel && Richtung == o.Richtung; }
};

struct TSortKriterien
{
    std::array<TSortPaar, 7> Paare{};

    bool operator==(const TSortKriterien &o) const { return Paare == o.Paare; }
    bool operator!=(const TSortKriterien &o) const { return !(*this == o); }

    // Performer, title ascending; playing time, remaining time descending;
    // source ascending; discs, tape length descending.
    static TSortKriterien Standard();
};

// The 27 radio buttons 101..127 of the sort dialog, one word each (1 = set).
using TSortDialogPuffer = std::array<std::uint16_t, 27>;

// State of the sort dialog at program start: Interpret, Titel, Zahl der Platten, ascending.
TSortDialogPuffer SortDialogStart();
// The criteria the sort dialog's choice stands for: three distinct keys from
// its groups, the other four in code order.
TSortKriterien KriterienAusSortDialog(const TSortDialogPuffer &Puffer);
