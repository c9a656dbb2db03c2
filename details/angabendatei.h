#pragma once
// The details file beside a collection ("Sammlung.CDs" -> "Sammlung.CDs.details"):
// an SQLite database that keeps each medium's details (model/tcdangaben.h)
// under the medium's identity (model/cdidentitaet.h), so that the ".CDs"
// file stays byte for byte what it always was. It is made only when the
// first detail is saved; a collection without it loads and saves as before.
//
// Saving both files is all-or-nothing. The rows carry the generations they
// are valid in; a save writes the next generation's rows beside the current
// ones with the check sum of the new ".CDs" (committed), replaces the
// ".CDs", then drops what the new generation no longer holds (committed).
// A load takes the generation whose check sum is that of the ".CDs" it read,
// so after a crash at any step every detail belongs to the medium it was
// saved with, or is listed as orphaned; never to another medium.
//
// Writers hold the collection's lock (model/tsammlungssperre.h) from load to
// save; the details are written under it, never on their own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/cdidentitaet.h"
#include "model/sammlungsdatei.h"
#include "model/tcdsammlung.h"

// Details whose medium is not in the collection: another program changed the
// ".CDs", or the details came from a row no medium matches. They stay until
// the user attaches or deletes them.
struct TVerwaisteAngabe
{
    std::string Identitaet; // of the medium they were saved with
    TCDKennung Kennung;     // what that identity says of it
    TCDAngaben Angaben;
};

// What a program holds about the details of its open collection from its
// load to its save.
class TAngabenStand
{
public:
    std::vector<TVerwaisteAngabe> Verwaiste;

    // Attaches orphan Index to CD, which takes its details; false (nothing
    // changes) when CD has details already.
    bool HaengeAn(std::size_t Index, TCD &CD);
    void Loesche(std::size_t Index) { Verwaiste.erase(Verwaiste.begin() + static_cast<std::ptrdiff_t>(Index)); }

    // The details file could not be read: the collection shows without its
    // details, and a save is refused so that none are lost.
    bool Unlesbar = false;

    // For the file: the collection and the generation these rows belong to,
    // and each known row's sum of its identity and values, and the sum of its
    // identity alone (by which a save knows an unchanged medium without
    // looking at its values, see TCDAngaben::WieGespeichert).
    struct TZeile
    {
        std::uint64_t Summe;
        std::uint64_t Schluessel;
    };
    std::string Datei;
    std::int64_t Generation = 0;
    std::unordered_map<std::int64_t, TZeile> Zeilen;
};

enum class TAngabenErgebnis
{
    Ok,
    NichtLesbar, // the details file is there but cannot be read
};

// Where the details of Sammlungsdatei live.
std::string AngabenDateiname(const std::string &Sammlungsdatei);
// Whether Sammlungsdatei has a details file: only then does a load need the
// collection's check sum (a collection without details loads as it always did).
bool GibtEsAngaben(const std::string &Sammlungsdatei);

// Gives the media of Sammlung, just read from Sammlungsdatei with the check
// sum Pruefsumme (LadeSammlung), their details; rows no medium matches become
// Stand.Verwaiste. Without a details file nothing changes. A reader: it
// writes nothing.
TAngabenErgebnis LadeAngaben(
    const std::string &Sammlungsdatei, std::uint64_t Pruefsumme, TCDSammlung &Sammlung, TAngabenStand &Stand);

// LadeSammlung and LadeAngaben in one: the details file is read on a thread
// of its own while the ".CDs" is read, then the rows meet their media. The
// result is what the two calls give, one after the other: Stand is touched
// only when the collection was read (Sammlung then replaced), and Angaben is
// Ok when it was not.
struct TLadeMitAngaben
{
    TLadeErgebnis Sammlung;
    TAngabenErgebnis Angaben;
};
TLadeMitAngaben LadeMitAngaben(const std::string &Sammlungsdatei, std::unique_ptr<TCDSammlung> &Sammlung,
    TAngabenStand &Stand, TLadeUmfang Umfang = TLadeUmfang::Ganz);

enum class TGesamtErgebnis
{
    Ok,
    NichtErstellbar, // as TSpeicherErgebnis: the ".CDs" cannot be made there
    Schreibfehler,   // writing the ".CDs" failed; both files stay as they were
    AngabenFehler,   // the details cannot be written; both files stay as they were
};

// The steps of a save, for tests that stop the program at each.
enum class TSpeicherSchritt
{
    AngabenBegonnen,   // inside the first transaction, rows written, not committed
    AngabenVorgemerkt, // the next generation committed, the ".CDs" not yet replaced
    SammlungErsetzt,   // the ".CDs" replaced, the old generation still there
    Abgeschlossen,
};
using TSchrittHaken = std::function<void(TSpeicherSchritt)>;

// Writes Sammlung to Sammlungsdatei and its details (with Stand.Verwaiste)
// beside it. Without details, orphans or a details file this is exactly
// SpeichereSammlung. On success Stand belongs to Sammlungsdatei. A save
// onto another collection's file replaces that file's details too.
TGesamtErgebnis SpeichereMitAngaben(const std::string &Sammlungsdatei, const TCDSammlung &Sammlung,
    TAngabenStand &Stand, const TSchrittHaken &Haken = {});

// Messages in Windows-1252; caption DateiFehlerTitel.
const char *Meldung(TAngabenErgebnis Ergebnis);
const char *Meldung(TGesamtErgebnis Ergebnis);
