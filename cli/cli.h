#pragma once
// Shared pieces of the batch front end's commands.

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/listenzeile.h"
#include "model/tcdsammlung.h"
#include "model/tsortkriterien.h"
#include "model/zeilenumbruch.h" // MitCRLF for the entry commands

// Exit codes.
constexpr int ExitOk = 0;
constexpr int ExitFehler = 1;
constexpr int ExitAufruf = 2;

// One command: its name, its usage line and what it does.
struct TCliBefehl
{
    const char *Name;
    const char *Aufruf;
    int (*Ausfuehren)(const std::vector<std::string> &Woerter);
};
const std::vector<TCliBefehl> &CliBefehle();

// Writes a Windows-1252 message as UTF-8 to stderr (controls as "?" when it
// is a terminal); gives ExitFehler.
int Fehler(const std::string &AnsiText);
// Writes a Windows-1252 message, then "Pfad: reason" for a file that could
// not be written (TErsetzungsFehler and its errno, see ErsetzungsGrund), to
// stderr; gives ExitFehler.
enum class TErsetzungsFehler;
int DateiFehler(const std::string &AnsiText, const std::string &Pfad, TErsetzungsFehler Art, int Nummer);
// Writes a Windows-1252 line as UTF-8 to stdout, controls as "?" when it is
// a terminal.
void Zeile(const std::string &AnsiText);
// A UTF-8 line to Strom, controls as "?" when it is a terminal.
void Utf8Zeile(const std::string &Utf8Text, FILE *Strom = stdout);

// A command-line text in Windows-1252; a character it cannot hold is
// reported (false).
bool Ansi(const std::string &Utf8, std::string &Ziel);
// "14 numbers, comma-separated"; none when the text is malformed.
std::optional<TSortKriterien> LeseSortierung(const std::string &Text);
// A 0-based index of a medium; none when it is not a plain number.
std::optional<int> LeseIndex(const std::string &Text);

class TArgumente;
// A text option: taken from the command line into Ziel (Windows-1252, line
// breaks CR LF), held to the field's length Laenge. False after reporting a
// refusal (Code then holds the exit code); Ziel stays when it is not given.
// Control characters are refused; Zeilen (a field of lines) lets TAB, CR and
// LF through.
bool TextOption(const TArgumente &Args, const char *Option, const char *Feld, std::size_t Laenge, std::string &Ziel,
    int &Code, bool Zeilen = false);
// A code option such as --art: a whole number Min..Max into Ziel. False after
// reporting a refusal (Ergebnis then holds the exit code).
bool Code(
    const TArgumente &Args, const char *Option, const char *Feld, int Min, int Max, std::uint8_t &Ziel, int &Ergebnis);

// "1,2,15" -> those of the 15 export fields (the import's ASCII fields are
// the same); the empty text chooses none. False for anything but numbers 1..15.
bool LeseFelder(const std::string &Text, std::array<bool, 15> &Felder);

// The medium at Index; null after reporting that there is none.
TCD *CDAmIndex(const TCDSammlung &Sammlung, int Index);
// The medium at the index Text gives as typed (UTF-8); null after reporting
// that there is none, with the text as typed.
TCD *CDAmIndex(const TCDSammlung &Sammlung, const std::string &Text);

// Loads Datei with its details; null after reporting the failure.
enum class TLadeUmfang;
std::unique_ptr<TCDSammlung> Lade(const std::string &Datei);
std::unique_ptr<TCDSammlung> Lade(const std::string &Datei, TLadeUmfang Umfang);

class TSammlungsSperre;
// The writers' lock of Datei, for a command that writes it: taken before the
// load and held until the save's rename. Null after reporting that another
// program held it for all of the waiting time.
std::unique_ptr<TSammlungsSperre> Sperre(const std::string &Datei);
// Sperre, then Lade: null after reporting either failure.
std::unique_ptr<TCDSammlung> LadeZumAendern(const std::string &Datei, std::unique_ptr<TSammlungsSperre> &Gesperrt);
// Saves the collection and its details (with the orphans Lade found).
int Speichere(const std::string &Datei, const TCDSammlung &Sammlung);
class TAngabenStand;
// The details file's state of the collection this command loaded.
TAngabenStand &CliAngaben();
