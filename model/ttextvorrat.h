#pragma once
// Memory for the texts of records. A large collection holds a few hundred
// thousand of them, most a few dozen bytes long: a heap block each would add
// its header and its rounding to every one. They are cut instead one behind
// the other from pieces of 2 MiB, and a piece goes back to the system when
// the last text cut from it is given back (from any thread). A long text
// takes a heap block of its own. The caller gives the size back with the
// text.

#include <cstddef>
#include <cstdint>

char *HoleText(std::size_t Groesse);
void GibText(char *Text, std::size_t Groesse) noexcept;

// Gives back the texts of a whole list as GibText does. The texts of a list
// were cut one behind the other, so they come in runs of one piece: its count
// falls once per run instead of once per text (a large collection gives back
// hundreds of thousands when it goes).
class TTextRueckgabe final
{
public:
    TTextRueckgabe() = default;
    TTextRueckgabe(const TTextRueckgabe &) = delete;
    TTextRueckgabe &operator=(const TTextRueckgabe &) = delete;
    ~TTextRueckgabe() { Abschliessen(); }

    void Gib(char *Text, std::size_t Groesse) noexcept;

private:
    void Abschliessen() noexcept;

    void *m_stueck = nullptr; // the piece of the current run
    std::uint32_t m_anzahl = 0;
};

// A reader of a file tells the thread's store how many bytes are still to
// come: a new piece comes in huge pages (one fault instead of 512) only when
// they will fill it, so that a piece left half empty holds small pages only
// where it is used.
void ErwarteTexte(std::size_t Bytes) noexcept;
