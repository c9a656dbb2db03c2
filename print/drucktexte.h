#pragma once
// The texts of printing (Windows-1252).

#include <cstdint>
#include <string>

// Spooler results of a job; SP_NOTREPORTED marks one the user has not seen.
constexpr std::int16_t SP_ERROR = -1;
constexpr std::int16_t SP_APPABORT = -2;
constexpr std::int16_t SP_USERABORT = -3;
constexpr std::int16_t SP_OUTOFDISK = -4;
constexpr std::int16_t SP_OUTOFMEMORY = -5;
constexpr std::int16_t SP_NOTREPORTED = 0x4000;
// A printout that would run past the last page a job can number.
constexpr std::int16_t SP_SEITENGRENZE = -10;

// The string table 32512 to 32519.
inline constexpr const char *DruckAnText = " an ";
inline constexpr const char *DruckFehlerFormat = "'%s' wurde nicht gedruckt. %s";
inline constexpr const char *DruckSpeicherText = "Zu wenig Speicher frei.";
inline constexpr const char *DruckPlatteText = "Zu wenig Plattenspeicher frei.";
inline constexpr const char *DruckAbgebrochenText = "Drucken abgebrochen.";
inline constexpr const char *DruckManagerText = "Drucken im Druckmanager abgebrochen.";
inline constexpr const char *DruckFehlerGrundText = "Fehler beim Drucken aufgetreten.";
inline constexpr const char *DruckFehlerTitel = "Druck-Fehler";
inline constexpr const char *DruckSeitenGrenzeText = "Der Ausdruck h\xE4tte mehr als 32767 Seiten.";

// The reason of a spooler result; null for a code that shows nothing.
const char *DruckFehlerGrund(std::int16_t Fehler);
// "'<Titel>' wurde nicht gedruckt. <reason>"; empty for a code that shows
// nothing. The reason's own full stop ends the sentence.
std::string DruckFehlerText(const std::string &Titel, std::int16_t Fehler);

// The print dialog's range check: "... (1-999)."
inline constexpr const char *BereichFehlerTitel = "Unerlaubter Bereich";
std::string BereichFehlerText(long Von, long Bis);

// The commands on one medium, the window's and the printouts', refuse to
// start without a current one.
inline constexpr const char *KeineAktuelleCDText
    = "Es mu\xDF zuerst eine CD mit dem Men\xFCpunkt CD / Ausw\xE4hlen gew\xE4hlt werden!";

// The printer that writes a PDF file, and the ports of the printer list.
inline constexpr const char *PdfDruckerName = "PDF-Datei";
inline constexpr const char *DateiPort = "FILE:";
inline constexpr const char *CupsPort = "CUPS:";

// The abort dialog's lines.
inline constexpr const char *AbbruchDruckeText = "Drucke";
inline constexpr const char *AbbruchAufFormat = "auf %s";
inline constexpr const char *AbbruchAnFormat = "an %s";
inline constexpr const char *DruckenTitel = "Drucken";
