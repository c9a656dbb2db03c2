#pragma once
// Texts of the records as they travel through a stream: a 16-bit length, then
// the Windows-1252 characters without terminator.

#include <string>
#include <string_view>

class TInStream;
class TOutStream;

// The longest text a reader accepts; the program itself writes at most 5000.
constexpr std::size_t MaxTextLaenge = 10001;

// Owned copy of Wert; a missing text becomes the empty one.
std::string AssignPChar(const char *Wert);
// An over-long text puts the stream into its error state and gives "".
// The text ends at the first NUL among its characters.
std::string ReadPChar(TInStream &S);
// The same as a view into the stream's bytes.
std::string_view ReadPCharView(TInStream &S);
void WritePChar(TOutStream &S, std::string_view Text);
