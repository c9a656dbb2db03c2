#pragma once
// Reading and writing a collection file (".CDs"). The callers turn the result
// codes into their messages (Meldung gives the program's text).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/tcdsammlung.h"

enum class TLadeErgebnis
{
    Ok,
    NichtLesbar, // the file cannot be opened
    Lesefehler,  // its content is not a collection
};

enum class TSpeicherErgebnis
{
    Ok,
    NichtErstellbar, // no file can be created there
    Schreibfehler,   // writing failed; a file that was there stays as it was
};

// What a load keeps. A command that shows only the media (their list, a
// search, the CD list without titles) has every title read and checked, so
// that a damaged file fails alike, but keeps none: a large collection then
// takes a small part of the memory and of the time.
enum class TLadeUmfang
{
    Ganz,
    OhneTitel,
};

// The collection that Daten holds; null on a read error. RegisterTypes() first.
std::unique_ptr<TCDSammlung> LeseSammlung(std::string_view Daten, TLadeUmfang Umfang = TLadeUmfang::Ganz);
std::string SchreibeSammlung(const TCDSammlung &Sammlung);
// The same bytes into the open Datei as they are made, so that the file is
// never held whole beside the collection; taking it over is the caller's.
class TSichereDatei;
void SchreibeSammlung(TSichereDatei &Datei, const TCDSammlung &Sammlung);
// The check sum (model/tpruefsumme.h) of those bytes, made without them.
std::uint64_t PruefsummeDerSammlung(const TCDSammlung &Sammlung);

// Sammlung is replaced only on success. Pruefsumme, when given, receives the
// check sum (model/tpruefsumme.h) of the bytes read.
TLadeErgebnis LadeSammlung(const std::string &Dateiname, std::unique_ptr<TCDSammlung> &Sammlung,
    std::uint64_t *Pruefsumme = nullptr, TLadeUmfang Umfang = TLadeUmfang::Ganz);
// Writes into a temporary file beside the target and renames it over the
// target once it is complete and synced. A collection read without its
// titles is refused (Schreibfehler) and the target stays.
TSpeicherErgebnis SpeichereSammlung(const std::string &Dateiname, const TCDSammlung &Sammlung);

// The messages, in Windows-1252; the caption of each is DateiFehlerTitel.
const char *Meldung(TLadeErgebnis Ergebnis);
const char *Meldung(TSpeicherErgebnis Ergebnis);
constexpr const char *DateiFehlerTitel = "Fehler";
