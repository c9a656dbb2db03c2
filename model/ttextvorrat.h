#pragma once
// Memory for the texts of records. A large collection holds a few hundred
// thousand of them, most a few dozen bytes long: a heap block each would add
// its header and its rounding to every one. They are cut instead one behind
// the other from pieces of 2 MiB, and a piece goes back to the system when
// the last text cut from it is given back (from any thread). A long text
// takes a heap block of its own. The caller gives the size back with the
// text.

#include <cstddef>

char *HoleText(std::size_t Groesse);
void GibText(char *Text, std::size_t Groesse) noexcept;

// A reader of a file tells the thread's store how many bytes are still to
// come: a new piece comes in huge pages (one fault instead of 512) only when
// they will fill it, so that a piece left half empty holds small pages only
// where it is used.
void ErwarteTexte(std::size_t Bytes) noexcept;
