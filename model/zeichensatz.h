#pragma once
// Windows-1252 <-> UTF-8 at the edges of the program.

#include <optional>
#include <string>
#include <string_view>

// Every byte has a form: the five bytes Windows-1252 leaves unassigned map to
// the C1 controls, as Windows itself maps them.
std::string AnsiInUtf8(std::string_view Ansi);
// The Unicode character of one Windows-1252 byte (always in the BMP).
char16_t AnsiInUnicode(unsigned char Zeichen);

// Null when the text holds a character Windows-1252 cannot hold or is not
// UTF-8; Zeichen then receives the offending character (as UTF-8).
std::optional<std::string> Utf8InAnsi(std::string_view Utf8, std::string *Zeichen = nullptr);

// Windows-1252 form of one Unicode code point; -1 when there is none.
int AnsiZeichen(char32_t CodePoint);

// The refusal of a character the collection cannot hold (UTF-8).
std::string ZeichenFehlerText(const std::string &ZeichenUtf8);
