// varelto-cli: the collection, its entry forms and its output without windows.

#include <csignal>
#include <cstdio>
#include <cstring>
#include <malloc.h>

#include "cli/cli.h"
#include "model/tstreamable.h"

int BefehlNeu(const std::vector<std::string> &);
int BefehlListe(const std::vector<std::string> &);
int BefehlZeige(const std::vector<std::string> &);
int BefehlSpeichern(const std::vector<std::string> &);
int BefehlCDHinzufuegen(const std::vector<std::string> &);
int BefehlCDAendern(const std::vector<std::string> &);
int BefehlCDLoeschen(const std::vector<std::string> &);
int BefehlTitelHinzufuegen(const std::vector<std::string> &);
int BefehlTitelAendern(const std::vector<std::string> &);
int BefehlTitelLoeschen(const std::vector<std::string> &);
int BefehlSuchen(const std::vector<std::string> &);
int BefehlTitelSuchen(const std::vector<std::string> &);
int BefehlExport(const std::vector<std::string> &);
int BefehlImport(const std::vector<std::string> &);
int BefehlDrucken(const std::vector<std::string> &);
int BefehlDetails(const std::vector<std::string> &);
int BefehlVerliehen(const std::vector<std::string> &);
int BefehlPlatz(const std::vector<std::string> &);
int BefehlSeiten(const std::vector<std::string> &);
int BefehlStatistik(const std::vector<std::string> &);
int BefehlVorschau(const std::vector<std::string> &);

const std::vector<TCliBefehl> &CliBefehle()
{
    static const std::vector<TCliBefehl> befehle = {
        {"neu", "neu AUS.CDs", BefehlNeu},
        {"liste", "liste DATEI.CDs [--sortierung S] [--filter TEXT]", BefehlListe},
        {"zeige", "zeige DATEI.CDs INDEX", BefehlZeige},
        {"speichern", "speichern EIN.CDs AUS.CDs [--sortierung S]", BefehlSpeichern},
        {"cd-hinzufuegen",
            "cd-hinzufuegen DATEI.CDs --titel T --interpret I --spieldauer M:S [--art N] [--platten N] "
            "[--bandlaenge M:S] [--quelle Q] [--rauschen N] [--gemischt] [--kommentar K] [--bild PFAD]",
            BefehlCDHinzufuegen},
        {"cd-aendern",
            "cd-aendern DATEI.CDs INDEX [--titel T] [--interpret I] [--art N] [--platten N] [--spieldauer M:S] "
            "[--bandlaenge M:S] [--quelle Q] [--rauschen N] [--gemischt|--nicht-gemischt] [--kommentar K] "
            "[--bild PFAD]",
            BefehlCDAendern},
        {"cd-loeschen", "cd-loeschen DATEI.CDs INDEX", BefehlCDLoeschen},
        {"titel-hinzufuegen",
            "titel-hinzufuegen DATEI.CDs INDEX --titel T --dauer M:S [--interpret I] [--nummer N] "
            "[--kommentar K]",
            BefehlTitelHinzufuegen},
        {"titel-aendern",
            "titel-aendern DATEI.CDs INDEX NUMMER [--titel T] [--interpret I] [--nummer N] [--dauer M:S] "
            "[--kommentar K]",
            BefehlTitelAendern},
        {"titel-loeschen", "titel-loeschen DATEI.CDs INDEX NUMMER", BefehlTitelLoeschen},
        {"suchen",
            "suchen DATEI.CDs [--titel P] [--interpret P] [--quelle P] [--platten N] [--art N] [--rauschen N] "
            "[--genre P] [--jahr VON-BIS] [--standort P] [--verliehen ja|nein] [--wunschliste ja|nein] "
            "[--bewertung-ab N]",
            BefehlSuchen},
        {"titel-suchen", "titel-suchen DATEI.CDs INDEX [--titel P] [--interpret P] [--nummer N] [--dauer M:S]",
            BefehlTitelSuchen},
        {"details",
            "details DATEI.CDs INDEX [--jahr N] [--label T] [--katalognummer T] [--barcode T] [--genre T] "
            "[--bewertung N] [--zustand-medium G] [--zustand-huelle G] [--standort T] [--verliehen-an T] "
            "[--verliehen-seit JJJJ-MM-TT] [--zurueckgegeben] [--wunschliste|--nicht-wunschliste] "
            "[--gekauft-am JJJJ-MM-TT] [--preis 12,99]",
            BefehlDetails},
        {"verliehen", "verliehen DATEI.CDs", BefehlVerliehen},
        {"export",
            "export dbf|ascii|csv|xlsx|json EIN.CDs AUS [--felder 1,2,...] [--umrandung S] [--trenner S] "
            "(csv: --trenner , oder ;, xlsx: --felder, json: keine Optionen)",
            BefehlExport},
        {"import",
            "import dbf|ascii|csv|discogs|cddb|json EIN DATEI.CDs [--vorschau] [--felder 1,2,...] [--umrandung S] "
            "[--trenner S] [--zeichensatz auto|utf-8|windows-1252|cp850] [--spalten Spalte=Feld,...]",
            BefehlImport},
        {"drucken",
            "drucken liste|titelliste|cover|statistik|testseite EIN.CDs AUS.pdf [--layout N] [--mit-wunschliste] [--cd "
            "INDEX] "
            "[--mit-cd-kommentar] [--ohne-titel-kommentar] [--seiten [--wechsel NUMMER]] [--papier A4|A3|Letter] "
            "[--trotzdem]\n"
            "  varelto-cli drucken einleger EIN.CDs AUS.pdf [--teile inlay,front,booklet,jcard,md,dat,dcc,label] "
            "[--cd INDEX[,INDEX...] | --alle [--mit-wunschliste]] [--ohne-marken] [--je-blatt N] [--korrektur "
            "X,Y,SX,SY] "
            "[--papier A4|A3|Letter]\n"
            "  varelto-cli drucken kalibrierung AUS.pdf [--korrektur X,Y,SX,SY] [--papier A4|A3|Letter]",
            BefehlDrucken},
        {"platz", "platz DATEI.CDs M:S [--art N] [--seite]", BefehlPlatz},
        {"seiten", "seiten DATEI.CDs INDEX [--wechsel NUMMER | --anheften NUMMER | --automatisch]", BefehlSeiten},
        {"statistik", "statistik DATEI.CDs [--pruefen]", BefehlStatistik},
        {"vorschau",
            "vorschau ART EIN.CDs AUS.png [--seite N] [--breite PIXEL] [die Optionen von drucken ART]\n"
            "  varelto-cli vorschau kalibrierung AUS.png [--seite N] [--breite PIXEL] [--korrektur X,Y,SX,SY]",
            BefehlVorschau},
    };
    return befehle;
}

namespace {
int Aufruf(const TCliBefehl *Nur)
{
    std::fprintf(stderr, "Aufruf:\n");
    for (const TCliBefehl &b : CliBefehle())
        if (!Nur || Nur == &b)
            std::fprintf(stderr, "  varelto-cli %s\n", b.Aufruf);
    if (!Nur)
        std::fprintf(stderr,
            "S: 14 Zahlen mit Kommas, je Schl\xC3\xBCssel und Richtung, sieben Mal "
            "(z. B. 1,1,2,1,4,2,5,2,7,1,3,2,6,2).\nINDEX z\xC3\xA4hlt ab 0.\n");
    return ExitAufruf;
}
} // namespace

int main(int argc, char **argv)
{
    // A file size limit then fails the write, which is reported, instead of
    // killing the program with a temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    // One command, then the end: large blocks that are freed (the printouts
    // make and drop one per page) stay for the next one instead of going back
    // to the system and coming again as fresh pages to be zeroed.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    if (argc < 2)
        return Aufruf(nullptr);
    RegisterTypes();
    for (const TCliBefehl &b : CliBefehle()) {
        if (std::strcmp(argv[1], b.Name) != 0)
            continue;
        const int ergebnis = b.Ausfuehren(std::vector<std::string>(argv + 2, argv + argc));
        std::fflush(stdout);
        return ergebnis == ExitAufruf ? Aufruf(&b) : ergebnis;
    }
    return Aufruf(nullptr);
}
