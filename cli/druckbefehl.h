#pragma once
// drucken: the printouts as PDF files. Each kind of printout is one maker,
// defined in its own file cli/druckart_<kind>.cpp and named in the table of
// druckbefehl.cpp.

#include <QPageLayout>
#include <QPageSize>

#include <memory>
#include <optional>
#include <string>

#include "cli/cli.h"
#include "print/tprintout.h"
#include "print/trueckfrage.h"

class TCDSammlung;
class TSichereDatei;

// What the command line asks of a printout. The options are handed over as
// given; a kind checks those it uses.
struct TDruckAuftrag
{
    const TCDSammlung &Sammlung;
    // EIN.CDs in Windows-1252, as the window's file name would read.
    std::string Dateiname;
    std::optional<std::string> Layout;    // --layout N
    std::optional<std::string> CD;        // --cd INDEX
    bool MitCDKommentar = false;          // --mit-cd-kommentar
    bool OhneTitelKommentar = false;      // --ohne-titel-kommentar
    std::optional<std::string> Teile;     // --teile inlay,front,...
    bool Alle = false;                    // --alle
    bool OhneMarken = false;              // --ohne-marken
    std::optional<std::string> JeBlatt;   // --je-blatt N
    std::optional<std::string> Korrektur; // --korrektur X,Y,SX,SY
    // Questions: yes with --trotzdem (silently), else printed to stderr and no.
    TRueckfrage &Rueckfrage;
    bool Seiten = false;                               // --seiten
    std::optional<std::string> Wechsel = std::nullopt; // --wechsel NUMMER
    bool MitWunschliste = false;                       // --mit-wunschliste
};

// Makes the printout into Printout and gives ExitOk; ExitAufruf for an option
// it refuses; ExitFehler after reporting a refusal on stderr (Fehler()).
using TDruckArtMacher = int (*)(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout);
// What of the collection a kind prints, by its --layout: the rest is not kept.
enum class TLadeUmfang;
using TDruckArtUmfang = TLadeUmfang (*)(const std::optional<std::string> &Layout);

int DruckartListe(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout);
// The CD list needs titles only in its detailed form with the title list.
TLadeUmfang DruckartListeUmfang(const std::optional<std::string> &Layout);
int DruckartTitelliste(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout);
int DruckartCover(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout);
int DruckartStatistik(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout);
int DruckartTestseite(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout);
int DruckartEinleger(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout);
// Without a collection: drucken kalibrierung AUS.pdf.
int DruckartKalibrierung(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout);

// --korrektur into Ziel (neutral when not given); false after reporting a refusal.
bool LeseKorrektur(const TDruckAuftrag &Auftrag, struct TKalibrierung &Ziel);
// The medium of --cd for a printout of one medium; null after reporting that
// none was given or that the collection has none at that index (Ergebnis
// then holds the exit code).
const TCD *AuftragsCD(const TDruckAuftrag &Auftrag, int &Ergebnis);

// The page layout of the printer "PDF-Datei": upright, margins of 10 pt.
QPageLayout PdfDateiLayout(QPageSize::PageSizeId Papier);

// vorschau: which page of the preview, as how wide a picture.
struct TVorschauWahl
{
    int Seite = 1;
    int Breite = 0; // pixels; 0: the paper at 96 dots per inch
};
// --seite and --breite as given; false for a usage error.
bool LeseVorschauWahl(
    const std::optional<std::string> &Seite, const std::optional<std::string> &Breite, TVorschauWahl &Wahl);
// Writes the page of the printout's preview as a PNG picture into Datei and
// prints "Seite N von M"; the exit code (cli/vorschaubefehl.cpp).
int SchreibeVorschau(TPrintout &Printout, const QPageLayout &Layout, const TVorschauWahl &Wahl, TSichereDatei &Datei,
    const std::string &Aus);
