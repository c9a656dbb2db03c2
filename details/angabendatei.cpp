#include "details/angabendatei.h"

#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_set>

#include "model/ersetzungsziel.h"
#include "model/sammlungsdatei.h"
#include "model/tpruefsumme.h"
#include "model/tsicheredatei.h"
#include "model/zeichensatz.h"

namespace {

constexpr int SchemaVersion = 1;
constexpr int WarteMs = 10000; // on a reader of the database, as the collection's lock waits

struct TDbSchliesser
{
    void operator()(sqlite3 *Db) const { sqlite3_close_v2(Db); }
};
using TDb = std::unique_ptr<sqlite3, TDbSchliesser>;

// One prepared statement; every value bound, never spliced into the text.
class TAnweisung
{
public:
    TAnweisung(sqlite3 *Db, const char *Sql)
    {
        if (sqlite3_prepare_v2(Db, Sql, -1, &m_s, nullptr) != SQLITE_OK)
            m_fehler = true;
    }
    ~TAnweisung() { sqlite3_finalize(m_s); }
    TAnweisung(const TAnweisung &) = delete;
    TAnweisung &operator=(const TAnweisung &) = delete;

    bool Fehler() const { return m_fehler; }
    void Zahl(int I, std::int64_t Wert) { Pruefe(m_s ? sqlite3_bind_int64(m_s, I, Wert) : SQLITE_MISUSE); }
    void Null(int I) { Pruefe(m_s ? sqlite3_bind_null(m_s, I) : SQLITE_MISUSE); }
    void ZahlOderNull(int I, std::int64_t Wert, std::int64_t Keiner)
    {
        if (Wert == Keiner)
            Null(I);
        else
            Zahl(I, Wert);
    }
    // A Windows-1252 text as UTF-8; the empty text as NULL.
    void Text(int I, const std::string &Ansi)
    {
        if (Ansi.empty()) {
            Null(I);
            return;
        }
        const std::string utf8 = AnsiInUtf8(Ansi);
        Pruefe(m_s ? sqlite3_bind_text(m_s, I, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT)
                   : SQLITE_MISUSE);
    }
    void Blob(int I, std::string_view Daten)
    {
        Pruefe(m_s ? sqlite3_bind_blob(m_s, I, Daten.data(), static_cast<int>(Daten.size()), SQLITE_TRANSIENT)
                   : SQLITE_MISUSE);
    }
    // True while rows come; a failure sets Fehler.
    bool Schritt()
    {
        if (m_fehler)
            return false;
        const int e = sqlite3_step(m_s);
        if (e == SQLITE_ROW)
            return true;
        if (e != SQLITE_DONE)
            m_fehler = true;
        return false;
    }
    bool Ausfuehren()
    {
        Schritt();
        sqlite3_reset(m_s);
        sqlite3_clear_bindings(m_s);
        return !m_fehler;
    }
    std::int64_t Spalte(int I) const { return sqlite3_column_int64(m_s, I); }
    bool IstNull(int I) const { return sqlite3_column_type(m_s, I) == SQLITE_NULL; }
    // The bytes of a column in place, without a copy: valid until the next step.
    std::string_view Roh(int I) const
    {
        const void *p = sqlite3_column_blob(m_s, I);
        return p
            ? std::string_view(static_cast<const char *>(p), static_cast<std::size_t>(sqlite3_column_bytes(m_s, I)))
            : std::string_view();
    }
    // A text column in Windows-1252; false for a character it cannot hold.
    bool TextSpalte(int I, std::string &Ziel) const
    {
        const std::string_view utf8 = Roh(I);
        // Plain ASCII is the same bytes in both.
        bool ascii = true;
        for (char c : utf8)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (ascii) {
            Ziel.assign(utf8);
            return true;
        }
        auto ansi = Utf8InAnsi(utf8);
        if (!ansi)
            return false;
        Ziel = std::move(*ansi);
        return true;
    }

private:
    void Pruefe(int E)
    {
        if (E != SQLITE_OK)
            m_fehler = true;
    }

    sqlite3_stmt *m_s = nullptr;
    bool m_fehler = false;
};

bool Fuehre(sqlite3 *Db, const char *Sql)
{
    return sqlite3_exec(Db, Sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool GibtEs(const std::string &Pfad)
{
    struct stat st;
    return ::stat(Pfad.c_str(), &st) == 0;
}

// The value columns in the order of the table in the form; the statements
// below list them in this order.
constexpr const char *WertSpalten = "jahr, label, katalognummer, barcode, genre, bewertung, zustand_medium, "
                                    "zustand_huelle, standort, verliehen_an, verliehen_seit, wunschliste, gekauft_am, "
                                    "preis_cent, seitenwechsel";
constexpr int AnzahlWerte = 15;

void BindeWerte(TAnweisung &A, int Erste, const TCDAngaben &W)
{
    int i = Erste;
    A.ZahlOderNull(i++, W.Jahr, 0);
    A.Text(i++, W.Label);
    A.Text(i++, W.Katalognummer);
    A.Text(i++, W.Barcode);
    A.Text(i++, W.Genre);
    A.ZahlOderNull(i++, W.Bewertung, 0);
    A.Text(i++, W.ZustandMedium);
    A.Text(i++, W.ZustandHuelle);
    A.Text(i++, W.Standort);
    A.Text(i++, W.VerliehenAn);
    A.Text(i++, W.VerliehenSeit);
    A.Zahl(i++, W.Wunschliste ? 1 : 0);
    A.Text(i++, W.GekauftAm);
    A.ZahlOderNull(i++, W.PreisCent, -1);
    A.ZahlOderNull(i++, W.Seitenwechsel, 0);
}

// The values as one blob (column werte), in Windows-1252 as held: what this
// program reads, since one blob is read many times faster than fifteen
// columns with their texts converted. The columns say the same for others.
std::string Werteblock(const TCDAngaben &W)
{
    std::string b;
    b.reserve(64 + W.Label.size() + W.Katalognummer.size() + W.Genre.size() + W.Standort.size() + W.VerliehenAn.size());
    const auto zahl = [&](std::uint64_t Z, int Bytes) {
        for (int i = 0; i < Bytes; ++i)
            b.push_back(static_cast<char>((Z >> (8 * i)) & 0xFF));
    };
    zahl(1, 1); // the block's version
    zahl(W.Jahr, 2);
    zahl(W.Bewertung, 1);
    zahl(W.Wunschliste ? 1 : 0, 1);
    zahl(static_cast<std::uint64_t>(W.PreisCent), 8);
    zahl(W.Seitenwechsel, 2);
    for (const std::string *t : {&W.Label, &W.Katalognummer, &W.Barcode, &W.Genre, &W.ZustandMedium, &W.ZustandHuelle,
             &W.Standort, &W.VerliehenAn, &W.VerliehenSeit, &W.GekauftAm}) {
        zahl(t->size(), 2);
        b += *t;
    }
    return b;
}

bool LiesWerteblock(std::string_view B, TCDAngaben &W)
{
    std::size_t pos = 0;
    const auto zahl = [&](int Bytes, std::uint64_t &Z) {
        if (B.size() - pos < static_cast<std::size_t>(Bytes))
            return false;
        Z = 0;
        for (int i = 0; i < Bytes; ++i)
            Z |= static_cast<std::uint64_t>(static_cast<unsigned char>(B[pos + i])) << (8 * i);
        pos += static_cast<std::size_t>(Bytes);
        return true;
    };
    std::uint64_t version = 0, jahr = 0, bewertung = 0, wunsch = 0, preis = 0, seite = 0;
    if (!zahl(1, version) || version != 1 || !zahl(2, jahr) || !zahl(1, bewertung) || !zahl(1, wunsch)
        || !zahl(8, preis) || !zahl(2, seite))
        return false;
    for (std::string *t : {&W.Label, &W.Katalognummer, &W.Barcode, &W.Genre, &W.ZustandMedium, &W.ZustandHuelle,
             &W.Standort, &W.VerliehenAn, &W.VerliehenSeit, &W.GekauftAm}) {
        std::uint64_t n = 0;
        if (!zahl(2, n) || B.size() - pos < n)
            return false;
        t->assign(B.substr(pos, n));
        pos += n;
    }
    W.Jahr = static_cast<std::uint16_t>(jahr);
    W.Bewertung = static_cast<std::uint8_t>(bewertung);
    W.Wunschliste = wunsch != 0;
    W.PreisCent = static_cast<std::int64_t>(preis);
    W.Seitenwechsel = static_cast<std::uint16_t>(seite);
    return pos == B.size();
}

// False for a text the collection cannot hold; the row then stays in the
// file untouched.
bool LiesWerte(const TAnweisung &A, int Erste, TCDAngaben &W)
{
    int i = Erste;
    const auto zahl = [&](std::int64_t Keiner) { return A.IstNull(i) ? (++i, Keiner) : A.Spalte(i++); };
    W.Jahr = static_cast<std::uint16_t>(zahl(0));
    bool gut = A.TextSpalte(i++, W.Label) && A.TextSpalte(i++, W.Katalognummer) && A.TextSpalte(i++, W.Barcode)
        && A.TextSpalte(i++, W.Genre);
    if (!gut)
        return false;
    W.Bewertung = static_cast<std::uint8_t>(zahl(0));
    gut = A.TextSpalte(i++, W.ZustandMedium) && A.TextSpalte(i++, W.ZustandHuelle) && A.TextSpalte(i++, W.Standort)
        && A.TextSpalte(i++, W.VerliehenAn) && A.TextSpalte(i++, W.VerliehenSeit);
    if (!gut)
        return false;
    W.Wunschliste = zahl(0) != 0;
    if (!A.TextSpalte(i++, W.GekauftAm))
        return false;
    W.PreisCent = zahl(-1);
    W.Seitenwechsel = static_cast<std::uint16_t>(zahl(0));
    return true;
}

// The sum by which a save knows a row it need not write again: of the
// identity and the values' block, in one pass.
std::uint64_t Summe(bool Verwaist, std::string_view Identitaet, const TCDAngaben &W)
{
    thread_local std::string puffer;
    puffer.assign(1, Verwaist ? '\1' : '\0');
    puffer.push_back(static_cast<char>(Identitaet.size() & 0xFF));
    puffer.push_back(static_cast<char>(Identitaet.size() >> 8));
    puffer += Identitaet;
    puffer += Werteblock(W);
    return TPruefsumme::Von(puffer);
}

// The key by which this program finds an identity in memory (never stored):
// never 0, which marks an orphan's row in TAngabenStand::Zeilen.
std::uint64_t IdentitaetsSchluessel(std::string_view Identitaet)
{
    return static_cast<std::uint64_t>(std::hash<std::string_view>{}(Identitaet)) | 1;
}

TDb Oeffne(const std::string &Pfad, int Art)
{
    sqlite3 *db = nullptr;
    // One connection per load or save, on one thread: no mutex on every call.
    const int e = sqlite3_open_v2(Pfad.c_str(), &db, Art | SQLITE_OPEN_NOMUTEX, nullptr);
    TDb halter(db);
    if (e != SQLITE_OK)
        return nullptr;
    sqlite3_busy_timeout(db, WarteMs);
    sqlite3_extended_result_codes(db, 1);
    return halter;
}

std::optional<std::int64_t> Version(sqlite3 *Db)
{
    TAnweisung a(Db, "PRAGMA user_version");
    if (!a.Schritt())
        return std::nullopt;
    return a.Spalte(0);
}

bool HatTabellen(sqlite3 *Db)
{
    TAnweisung a(Db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'stand'");
    return a.Schritt();
}

struct TDbStand
{
    std::int64_t Generation = 0;
    std::int64_t Pruefsumme = 0;
    std::optional<std::int64_t> NeueGeneration;
    std::int64_t NeuePruefsumme = 0;
};

bool LiesStand(sqlite3 *Db, TDbStand &S)
{
    TAnweisung a(Db, "SELECT name, wert FROM stand");
    while (a.Schritt()) {
        const std::string_view name = a.Roh(0);
        if (name == "generation")
            S.Generation = a.Spalte(1);
        else if (name == "pruefsumme")
            S.Pruefsumme = a.Spalte(1);
        else if (name == "neue_generation")
            S.NeueGeneration = a.Spalte(1);
        else if (name == "neue_pruefsumme")
            S.NeuePruefsumme = a.Spalte(1);
    }
    return !a.Fehler();
}

bool SetzeStand(sqlite3 *Db, const char *Name, std::int64_t Wert)
{
    TAnweisung a(Db, "INSERT OR REPLACE INTO stand (name, wert) VALUES (?1, ?2)");
    a.Text(1, Name);
    a.Zahl(2, Wert);
    return a.Ausfuehren();
}

bool LegeAn(sqlite3 *Db)
{
    return Fuehre(Db,
               "CREATE TABLE IF NOT EXISTS stand (name TEXT PRIMARY KEY, wert INTEGER NOT NULL);"
               "CREATE TABLE IF NOT EXISTS angaben ("
               " id INTEGER PRIMARY KEY,"
               " von INTEGER NOT NULL," // first generation the row is valid in
               " bis INTEGER,"          // first generation it is no longer valid in; NULL: still valid
               " verwaist INTEGER NOT NULL DEFAULT 0,"
               " identitaet BLOB NOT NULL," // model/cdidentitaet.h; the columns up to gemischt say the same
               " art INTEGER, platten INTEGER, titel TEXT, interpret TEXT, bandlaenge INTEGER,"
               " spieldauer INTEGER, restzeit INTEGER, quelle TEXT, rauschen INTEGER, gemischt INTEGER,"
               " jahr INTEGER, label TEXT, katalognummer TEXT, barcode TEXT, genre TEXT, bewertung INTEGER,"
               " zustand_medium TEXT, zustand_huelle TEXT, standort TEXT, verliehen_an TEXT, verliehen_seit TEXT,"
               " wunschliste INTEGER NOT NULL DEFAULT 0, gekauft_am TEXT, preis_cent INTEGER, seitenwechsel INTEGER,"
               " summe INTEGER NOT NULL DEFAULT 0," // of verwaist, identity and values: a save knows a row unchanged
               " werte BLOB);"
               "CREATE INDEX IF NOT EXISTS angaben_von ON angaben (von);"
               "CREATE INDEX IF NOT EXISTS angaben_bis ON angaben (bis);"
               "PRAGMA user_version = 1;")
        && Version(Db) == SchemaVersion;
}

// Drops what generation N no longer holds and makes it the current one.
bool Abschliessen(sqlite3 *Db, std::int64_t N, std::int64_t Pruefsumme)
{
    TAnweisung weg(Db, "DELETE FROM angaben WHERE bis IS NOT NULL AND bis <= ?1");
    weg.Zahl(1, N);
    TAnweisung neu(Db, "DELETE FROM stand WHERE name IN ('neue_generation', 'neue_pruefsumme')");
    return weg.Ausfuehren() && SetzeStand(Db, "generation", N) && SetzeStand(Db, "pruefsumme", Pruefsumme)
        && neu.Ausfuehren();
}

// Undoes generation N that was written but never became the ".CDs"'s.
bool Verwerfen(sqlite3 *Db, std::int64_t N)
{
    TAnweisung weg(Db, "DELETE FROM angaben WHERE von = ?1");
    weg.Zahl(1, N);
    TAnweisung zurueck(Db, "UPDATE angaben SET bis = NULL WHERE bis = ?1");
    zurueck.Zahl(1, N);
    TAnweisung neu(Db, "DELETE FROM stand WHERE name IN ('neue_generation', 'neue_pruefsumme')");
    return weg.Ausfuehren() && zurueck.Ausfuehren() && neu.Ausfuehren();
}

// Rows valid in generation G.
constexpr const char *Gueltig = " FROM angaben WHERE von <= ?1 AND (bis IS NULL OR bis > ?1)";

std::string Verbunden(std::initializer_list<const char *> Teile)
{
    std::string s;
    for (const char *t : Teile)
        s += t;
    return s;
}

// Writes one row of generation N; its id, or 0 on failure.
std::int64_t SchreibeZeile(TAnweisung &A, sqlite3 *Db, std::int64_t N, bool Verwaist, const std::string &Identitaet,
    const TCDAngaben &W, std::uint64_t Summe)
{
    TCDKennung k;
    ZerlegeIdentitaet(Identitaet, k);
    A.Zahl(1, N);
    A.Zahl(2, Verwaist ? 1 : 0);
    A.Blob(3, Identitaet);
    A.Zahl(4, k.Typ);
    A.Zahl(5, k.CDZahl);
    A.Text(6, k.Titel);
    A.Text(7, k.Interpret);
    A.Zahl(8, k.Bandlaenge);
    A.Zahl(9, k.Spieldauer);
    A.Zahl(10, k.Restzeit);
    A.Text(11, k.Quelle);
    A.Zahl(12, k.NoiseRed);
    A.Zahl(13, k.Gemischt ? 1 : 0);
    BindeWerte(A, 14, W);
    A.Zahl(29, static_cast<std::int64_t>(Summe));
    A.Blob(30, Werteblock(W));
    if (!A.Ausfuehren())
        return 0;
    return sqlite3_last_insert_rowid(Db);
}

constexpr const char *EinfuegenSql
    = "INSERT INTO angaben (von, verwaist, identitaet, art, platten, titel, interpret, "
      "bandlaenge, spieldauer, restzeit, quelle, rauschen, gemischt, jahr, label, "
      "katalognummer, barcode, genre, bewertung, zustand_medium, zustand_huelle, "
      "standort, verliehen_an, verliehen_seit, wunschliste, gekauft_am, preis_cent, "
      "seitenwechsel, summe, werte) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, "
      "?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, "
      "?28, ?29, ?30)";

} // namespace

bool TAngabenStand::HaengeAn(std::size_t Index, TCD &CD)
{
    if (Index >= Verwaiste.size() || CD.Angaben())
        return false;
    CD.SetzeAngaben(Verwaiste[Index].Angaben);
    // A detail without any value takes no row; the orphan goes all the same.
    Loesche(Index);
    return true;
}

std::string AngabenDateiname(const std::string &Sammlungsdatei)
{
    // Beside the file the save replaces, so that a link to a collection has
    // its details beside the collection, not beside the link.
    std::string ziel = ErsetzungsZiel(Sammlungsdatei);
    if (ziel.empty())
        ziel = Sammlungsdatei;
    return ziel + ".details";
}

namespace {
TAngabenErgebnis Unlesbar(TAngabenStand &Stand)
{
    const std::string datei = Stand.Datei;
    Stand = TAngabenStand();
    Stand.Datei = datei;
    Stand.Unlesbar = true;
    return TAngabenErgebnis::NichtLesbar;
}
} // namespace

bool GibtEsAngaben(const std::string &Sammlungsdatei)
{
    return GibtEs(AngabenDateiname(Sammlungsdatei));
}

namespace {

// The rows of one generation as the file holds them, before they meet the
// media: plain values and no model object (TCDAngaben is a plain struct on
// the common heap), so that a thread of its own can read them while the
// ".CDs" is read. The media take the values as they are, without a copy.
struct TGeleseneZeilen
{
    enum class TArt
    {
        Gelesen,      // Zeilen hold generation Generation
        Leer,         // the file holds no tables yet
        Fehler,       // the file cannot be read
        BrauchtSumme, // a save was stopped halfway: only the ".CDs"'s sum tells the generation
    };
    struct TZeile
    {
        std::int64_t Id;
        std::uint64_t Summe;
        std::uint64_t Schluessel; // of the identity
        std::size_t Anfang;       // of the identity in Identitaeten
        std::uint32_t Laenge;
        bool Verwaist;
    };

    TArt Art = TArt::Leer;
    std::int64_t Generation = 0;
    std::int64_t Pruefsumme = 0;                    // of the ".CDs" the generation was saved with
    std::vector<TZeile> Zeilen;                     // in the order of their ids
    std::vector<std::unique_ptr<TCDAngaben>> Werte; // one per row
    std::string Identitaeten;
    std::unordered_map<std::int64_t, TAngabenStand::TZeile> Bekannt; // for TAngabenStand::Zeilen

    // The rows of each identity (not orphaned) as chains in the order of
    // their ids, reached by the identity's sum through open addressing: the
    // media find their rows in one pass.
    static constexpr std::uint32_t Keine = 0xFFFFFFFF;
    std::vector<std::uint32_t> Kopf;
    std::vector<std::uint32_t> Naechste;

    void Ordne()
    {
        std::size_t n = 16;
        while (n < 2 * Zeilen.size())
            n *= 2;
        Kopf.assign(n, Keine);
        Naechste.assign(Zeilen.size(), Keine);
        Bekannt.reserve(Zeilen.size());
        // Backwards, so that each chain starts with its lowest id.
        for (std::size_t r = Zeilen.size(); r-- > 0;) {
            const TZeile &z = Zeilen[r];
            Bekannt.emplace(z.Id, TAngabenStand::TZeile{z.Summe, z.Verwaist ? 0 : z.Schluessel});
            if (z.Verwaist)
                continue;
            std::uint32_t &kopf = Kopf[Platz(z.Schluessel)];
            Naechste[r] = kopf;
            kopf = static_cast<std::uint32_t>(r);
        }
    }
    std::uint32_t Erste(std::uint64_t Schluessel) const { return Kopf[Platz(Schluessel)]; }

private:
    std::size_t Platz(std::uint64_t Schluessel) const
    {
        const std::size_t maske = Kopf.size() - 1;
        std::size_t i = static_cast<std::size_t>(Schluessel) & maske;
        while (Kopf[i] != Keine && Zeilen[Kopf[i]].Schluessel != Schluessel)
            i = (i + 1) & maske;
        return i;
    }
};

// Reads the rows of the generation that belongs to the ".CDs" with the check
// sum Pruefsumme; without a sum, only when that choice needs none.
void LiesZeilen(const std::string &Pfad, std::optional<std::uint64_t> Pruefsumme, TGeleseneZeilen &Aus)
{
    using TArt = TGeleseneZeilen::TArt;
    Aus = TGeleseneZeilen();
    Aus.Art = TArt::Fehler;
    // Writable where it may be, so that a transaction a crashed writer left
    // is rolled back (a read-only connection refuses such a file); nothing
    // else is written.
    TDb db = Oeffne(Pfad, SQLITE_OPEN_READWRITE);
    if (!db)
        db = Oeffne(Pfad, SQLITE_OPEN_READONLY);
    if (!db)
        return;
    const auto version = Version(db.get());
    if (!version || *version > SchemaVersion)
        return;
    // One read transaction, so that a writer cannot change the rows halfway.
    if (!Fuehre(db.get(), "BEGIN"))
        return;
    if (!HatTabellen(db.get())) {
        Aus.Art = TArt::Leer;
        return;
    }
    TDbStand s;
    if (!LiesStand(db.get(), s))
        return;
    if (s.NeueGeneration && !Pruefsumme) {
        Aus.Art = TArt::BrauchtSumme;
        return;
    }
    // A save that committed its generation and replaced the ".CDs" but was
    // stopped before it finished: that generation is the file's.
    const bool neue = s.NeueGeneration && Pruefsumme && s.NeuePruefsumme == static_cast<std::int64_t>(*Pruefsumme);
    Aus.Generation = neue ? *s.NeueGeneration : s.Generation;
    Aus.Pruefsumme = neue ? s.NeuePruefsumme : s.Pruefsumme;

    // All rows in the order of their ids, past the index: nearly every row is
    // of the current generation, and the table read straight is the faster way.
    TAnweisung a(db.get(),
        "SELECT id, verwaist, identitaet, summe, werte FROM angaben NOT INDEXED "
        "WHERE von <= ?1 AND (bis IS NULL OR bis > ?1) ORDER BY id");
    {
        // Room for every row at once (counted on the smallest index).
        TAnweisung anzahl(db.get(), "SELECT count(*) FROM angaben");
        if (anzahl.Schritt()) {
            const auto n = static_cast<std::size_t>(anzahl.Spalte(0));
            Aus.Zeilen.reserve(n);
            Aus.Werte.reserve(n);
        }
    }
    TAnweisung spalten(db.get(), Verbunden({"SELECT ", WertSpalten, " FROM angaben WHERE id = ?1"}).c_str());
    a.Zahl(1, Aus.Generation);
    while (a.Schritt()) {
        auto werte = std::make_unique<TCDAngaben>();
        TCDAngaben &w = *werte;
        // Only values of this program's own blob are known to be the row's
        // as its sum says.
        w.WieGespeichert = LiesWerteblock(a.Roh(4), w);
        if (!w.WieGespeichert) {
            // The columns, where another program wrote the row without the blob.
            spalten.Zahl(1, a.Spalte(0));
            const bool gelesen = spalten.Schritt() && LiesWerte(spalten, 0, w);
            spalten.Ausfuehren(); // resets it
            if (!gelesen)
                continue; // kept in the file as it is
        }
        w.Zeile = a.Spalte(0);
        const std::string_view identitaet = a.Roh(2);
        Aus.Zeilen.push_back({w.Zeile, static_cast<std::uint64_t>(a.Spalte(3)), IdentitaetsSchluessel(identitaet),
            Aus.Identitaeten.size(), static_cast<std::uint32_t>(identitaet.size()), a.Spalte(1) != 0});
        Aus.Identitaeten += identitaet;
        Aus.Werte.push_back(std::move(werte));
    }
    if (a.Fehler()) {
        Aus = TGeleseneZeilen();
        Aus.Art = TArt::Fehler;
        return;
    }
    Aus.Ordne();
    Aus.Art = TArt::Gelesen;
}

// Gives each medium of Sammlung the row of its identity, and the rows left
// over to Stand.Verwaiste, in the order of their ids.
void Verbinde(TGeleseneZeilen &G, TCDSammlung &Sammlung, TAngabenStand &Stand)
{
    Stand.Generation = G.Generation;
    Stand.Zeilen = std::move(G.Bekannt);
    std::vector<bool> vergeben(G.Zeilen.size());
    std::string puffer;
    // Media that are equal by the equality test (a file from elsewhere) take
    // the rows of their identity from the last medium on.
    for (int i = Sammlung.Count(); i-- > 0;) {
        TCD &cd = *Sammlung.At(i);
        CDIdentitaet(cd, puffer);
        const std::uint64_t schluessel = IdentitaetsSchluessel(puffer);
        for (std::uint32_t r = G.Erste(schluessel); r != TGeleseneZeilen::Keine; r = G.Naechste[r]) {
            const TGeleseneZeilen::TZeile &z = G.Zeilen[r];
            if (vergeben[r] || std::string_view(G.Identitaeten).substr(z.Anfang, z.Laenge) != puffer)
                continue;
            vergeben[r] = true;
            const bool wieGespeichert = G.Werte[r]->WieGespeichert;
            cd.SetzeAngaben(std::move(G.Werte[r]));
            if (const TCDAngaben *w = cd.Angaben())
                w->WieGespeichert = wieGespeichert;
            break;
        }
    }
    for (std::size_t r = 0; r < G.Zeilen.size(); ++r) {
        if (vergeben[r])
            continue;
        const TGeleseneZeilen::TZeile &z = G.Zeilen[r];
        TVerwaisteAngabe v;
        v.Identitaet = G.Identitaeten.substr(z.Anfang, z.Laenge);
        ZerlegeIdentitaet(v.Identitaet, v.Kennung);
        v.Angaben = std::move(*G.Werte[r]);
        Stand.Verwaiste.push_back(std::move(v));
    }
}

TAngabenErgebnis Uebernimm(TGeleseneZeilen &G, TCDSammlung &Sammlung, TAngabenStand &Stand)
{
    switch (G.Art) {
    case TGeleseneZeilen::TArt::Leer: return TAngabenErgebnis::Ok;
    case TGeleseneZeilen::TArt::Gelesen: Verbinde(G, Sammlung, Stand); return TAngabenErgebnis::Ok;
    case TGeleseneZeilen::TArt::Fehler:
    case TGeleseneZeilen::TArt::BrauchtSumme: break;
    }
    return Unlesbar(Stand);
}

} // namespace

TAngabenErgebnis LadeAngaben(
    const std::string &Sammlungsdatei, std::uint64_t Pruefsumme, TCDSammlung &Sammlung, TAngabenStand &Stand)
{
    Stand = TAngabenStand();
    Stand.Datei = AngabenDateiname(Sammlungsdatei);
    if (!GibtEs(Stand.Datei))
        return TAngabenErgebnis::Ok;
    TGeleseneZeilen g;
    LiesZeilen(Stand.Datei, Pruefsumme, g);
    return Uebernimm(g, Sammlung, Stand);
}

TLadeMitAngaben LadeMitAngaben(
    const std::string &Sammlungsdatei, std::unique_ptr<TCDSammlung> &Sammlung, TAngabenStand &Stand, TLadeUmfang Umfang)
{
    const std::string pfad = AngabenDateiname(Sammlungsdatei);
    if (!GibtEs(pfad)) {
        const TLadeErgebnis e = LadeSammlung(Sammlungsdatei, Sammlung, nullptr, Umfang);
        if (e == TLadeErgebnis::Ok) {
            Stand = TAngabenStand();
            Stand.Datei = pfad;
        }
        return {e, TAngabenErgebnis::Ok};
    }
    // The rows are read beside the ".CDs"; which generation is the file's
    // needs the ".CDs"'s sum only after a save stopped halfway.
    TGeleseneZeilen vorab;
    std::thread leser([&pfad, &vorab] {
        try {
            LiesZeilen(pfad, std::nullopt, vorab);
        } catch (...) {
            vorab = TGeleseneZeilen();
            vorab.Art = TGeleseneZeilen::TArt::Fehler;
        }
    });
    std::uint64_t summe = 0;
    TLadeErgebnis e = TLadeErgebnis::NichtLesbar;
    try {
        e = LadeSammlung(Sammlungsdatei, Sammlung, &summe, Umfang);
    } catch (...) {
        leser.join();
        throw;
    }
    leser.join();
    if (e != TLadeErgebnis::Ok)
        return {e, TAngabenErgebnis::Ok};
    Stand = TAngabenStand();
    Stand.Datei = pfad;
    // The rows read hold for the ".CDs" read only when they were saved with
    // it; else (another program changed either file in between, or anything
    // but rows came) they are read again after it, as LadeAngaben does.
    if (vorab.Art != TGeleseneZeilen::TArt::Gelesen || vorab.Pruefsumme != static_cast<std::int64_t>(summe))
        LiesZeilen(pfad, summe, vorab);
    return {e, Uebernimm(vorab, *Sammlung, Stand)};
}

namespace {

TGesamtErgebnis NurSammlung(const std::string &Datei, const TCDSammlung &Sammlung, const TSchrittHaken &Haken)
{
    TSichereDatei datei(Datei);
    if (!datei.Offen())
        return TGesamtErgebnis::NichtErstellbar;
    SchreibeSammlung(datei, Sammlung);
    if (datei.Uebernehmen() != TErsetzungsFehler::Keiner)
        return TGesamtErgebnis::Schreibfehler;
    if (Haken)
        Haken(TSpeicherSchritt::Abgeschlossen);
    return TGesamtErgebnis::Ok;
}

// The check sum of a whole file, as LadeSammlung gives it; none when it
// cannot be read.
std::optional<std::uint64_t> PruefsummeVon(const std::string &Pfad)
{
    const int fd = ::open(Pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    TPruefsumme summe;
    std::vector<char> puffer(1 << 16);
    ssize_t n = 0;
    while ((n = ::read(fd, puffer.data(), puffer.size())) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            summe.Dazu(puffer.data(), static_cast<std::size_t>(n));
    ::close(fd);
    if (n < 0)
        return std::nullopt;
    return summe.Wert();
}

struct TNeueZeile
{
    const TCDAngaben *Angaben; // of a medium, or null for orphan Verwaist
    std::size_t Verwaist;
    std::int64_t Id;
    TAngabenStand::TZeile Zeile;
};

// After a save: every medium's details are its row's.
void MerkeGespeichert(const TCDSammlung &Sammlung)
{
    for (int i = 0; i < Sammlung.Count(); ++i)
        if (const TCDAngaben *w = Sammlung.At(i)->Angaben())
            w->WieGespeichert = true;
}

} // namespace

TGesamtErgebnis SpeichereMitAngaben(
    const std::string &Sammlungsdatei, const TCDSammlung &Sammlung, TAngabenStand &Stand, const TSchrittHaken &Haken)
{
    if (Stand.Unlesbar && Stand.Datei == AngabenDateiname(Sammlungsdatei))
        return TGesamtErgebnis::AngabenFehler;
    if (Sammlung.OhneTitel())
        return TGesamtErgebnis::Schreibfehler; // read without its titles: never written back
    const std::string pfad = AngabenDateiname(Sammlungsdatei);
    bool hatAngaben = !Stand.Verwaiste.empty();
    for (int i = 0; i < Sammlung.Count() && !hatAngaben; ++i)
        hatAngaben = Sammlung.At(i)->Angaben() != nullptr;
    if (!hatAngaben && !GibtEs(pfad)) {
        const TGesamtErgebnis e = NurSammlung(Sammlungsdatei, Sammlung, Haken);
        if (e == TGesamtErgebnis::Ok) {
            Stand.Datei = pfad;
            Stand.Generation = 0;
            Stand.Zeilen.clear();
        }
        return e;
    }

    // The file's bytes are made twice, for the sum and into the file, and
    // never held whole.
    const auto summe = static_cast<std::int64_t>(PruefsummeDerSammlung(Sammlung));
    TDb db = Oeffne(pfad, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!db)
        return TGesamtErgebnis::AngabenFehler;
    sqlite3 *d = db.get();
    const auto version = Version(d);
    if (!version || *version > SchemaVersion || !Fuehre(d, "BEGIN IMMEDIATE"))
        return TGesamtErgebnis::AngabenFehler;
    // Until the commit every failure rolls the transaction back.
    struct TRueckgaengig
    {
        sqlite3 *Db;
        bool Offen = true;
        ~TRueckgaengig()
        {
            if (Offen)
                Fuehre(Db, "ROLLBACK");
        }
    } transaktion{d};
    TDbStand s;
    // A file that has its tables is not written to here: a save that finds
    // nothing to record leaves it untouched.
    if ((*version != SchemaVersion || !HatTabellen(d)) && !LegeAn(d))
        return TGesamtErgebnis::AngabenFehler;
    if (!LiesStand(d, s))
        return TGesamtErgebnis::AngabenFehler;

    const bool gleicheDatei = Stand.Datei == pfad;
    // A save stopped halfway, or one whose last step another writer has not
    // seen yet (the collection's lock ends with the rename): its generation
    // holds when the ".CDs" on disk is the one it was made for. Under the
    // lock that file stays as it is.
    if (s.NeueGeneration) {
        const auto aufDisk = PruefsummeVon(Sammlungsdatei);
        const bool gilt = aufDisk && static_cast<std::int64_t>(*aufDisk) == s.NeuePruefsumme;
        const bool ok = gilt ? Abschliessen(d, *s.NeueGeneration, s.NeuePruefsumme) : Verwerfen(d, *s.NeueGeneration);
        s = TDbStand();
        if (!ok || !LiesStand(d, s))
            return TGesamtErgebnis::AngabenFehler;
    }
    const std::int64_t g = s.Generation;
    const std::int64_t n = g + 1;

    // The rows valid now, each with its sum; those this program knows are
    // in Stand.Zeilen when no other program has saved since.
    const bool bekanntGenau = gleicheDatei && Stand.Generation == g;
    std::unordered_map<std::int64_t, TAngabenStand::TZeile> gelesen;
    const std::unordered_map<std::int64_t, TAngabenStand::TZeile> &aktuell = bekanntGenau ? Stand.Zeilen : gelesen;
    std::unordered_set<std::int64_t> verwaistInDb;
    if (bekanntGenau) {
        // aktuell is Stand.Zeilen
    } else {
        TAnweisung a(d, Verbunden({"SELECT id, verwaist, summe", Gueltig}).c_str());
        a.Zahl(1, g);
        while (a.Schritt()) {
            const std::int64_t id = a.Spalte(0);
            const bool verwaist = a.Spalte(1) != 0;
            gelesen[id] = {static_cast<std::uint64_t>(a.Spalte(2)), 0};
            if (verwaist)
                verwaistInDb.insert(id);
        }
        if (a.Fehler())
            return TGesamtErgebnis::AngabenFehler;
    }
    // Rows of another collection's file (a save onto it) are replaced; our own
    // ids mean nothing there.
    const auto unsere = [&](std::int64_t Id) { return gleicheDatei && Id != 0; };

    TAnweisung einfuegen(d, EinfuegenSql);
    if (einfuegen.Fehler())
        return TGesamtErgebnis::AngabenFehler;
    // The rows that stay as they are, each once.
    std::unordered_map<std::int64_t, TAngabenStand::TZeile> behalten;
    behalten.reserve(aktuell.size());
    std::vector<TNeueZeile> neu;
    std::string identitaet;
    for (int i = 0; i < Sammlung.Count(); ++i) {
        const TCD &cd = *Sammlung.At(i);
        const TCDAngaben *w = cd.Angaben();
        if (!w)
            continue;
        CDIdentitaet(cd, identitaet);
        const std::uint64_t schluessel = IdentitaetsSchluessel(identitaet);
        const auto it = unsere(w->Zeile) ? aktuell.find(w->Zeile) : aktuell.end();
        // The values are the row's and so is the identity: the row holds, and
        // the values need not be summed again.
        if (it != aktuell.end() && w->WieGespeichert && it->second.Schluessel == schluessel
            && behalten.emplace(w->Zeile, it->second).second)
            continue;
        const std::uint64_t sum = Summe(false, identitaet, *w);
        if (it != aktuell.end() && it->second.Summe == sum
            && behalten.emplace(w->Zeile, TAngabenStand::TZeile{sum, schluessel}).second)
            continue;
        const std::int64_t id = SchreibeZeile(einfuegen, d, n, false, identitaet, *w, sum);
        if (!id)
            return TGesamtErgebnis::AngabenFehler;
        neu.push_back({w, 0, id, {sum, schluessel}});
    }
    for (std::size_t i = 0; i < Stand.Verwaiste.size(); ++i) {
        const TVerwaisteAngabe &v = Stand.Verwaiste[i];
        const std::uint64_t sum = Summe(true, v.Identitaet, v.Angaben);
        const auto it = unsere(v.Angaben.Zeile) ? aktuell.find(v.Angaben.Zeile) : aktuell.end();
        if (it != aktuell.end() && it->second.Summe == sum
            && behalten.emplace(v.Angaben.Zeile, TAngabenStand::TZeile{sum, 0}).second)
            continue;
        const std::int64_t id = SchreibeZeile(einfuegen, d, n, true, v.Identitaet, v.Angaben, sum);
        if (!id)
            return TGesamtErgebnis::AngabenFehler;
        neu.push_back({nullptr, i, id, {sum, 0}});
    }
    // What no medium and no orphan holds any more leaves with the next
    // generation. A row another program saved since this one loaded is no
    // one's here: it stays, as an orphan.
    TAnweisung beenden(d, "UPDATE angaben SET bis = ?1 WHERE id = ?2");
    TAnweisung alsWaise(d,
        "INSERT INTO angaben (von, verwaist, identitaet, art, platten, titel, interpret, "
        "bandlaenge, spieldauer, restzeit, quelle, rauschen, gemischt, jahr, label, katalognummer, "
        "barcode, genre, bewertung, zustand_medium, zustand_huelle, standort, verliehen_an, "
        "verliehen_seit, wunschliste, gekauft_am, preis_cent, seitenwechsel, werte) SELECT ?1, 1, "
        "identitaet, art, platten, titel, interpret, bandlaenge, spieldauer, restzeit, quelle, "
        "rauschen, gemischt, jahr, label, katalognummer, barcode, genre, bewertung, "
        "zustand_medium, zustand_huelle, standort, verliehen_an, verliehen_seit, wunschliste, "
        "gekauft_am, preis_cent, seitenwechsel, werte FROM angaben WHERE id = ?2");
    std::size_t beendet = 0;
    for (const auto &[id, zeile] : aktuell) {
        if (behalten.count(id))
            continue;
        const bool fremd = gleicheDatei && !Stand.Zeilen.count(id);
        if (fremd && verwaistInDb.count(id)) {
            behalten.emplace(id, TAngabenStand::TZeile{zeile.Summe, 0});
            continue;
        }
        beenden.Zahl(1, n);
        beenden.Zahl(2, id);
        if (!beenden.Ausfuehren())
            return TGesamtErgebnis::AngabenFehler;
        ++beendet;
        if (fremd) {
            alsWaise.Zahl(1, n);
            alsWaise.Zahl(2, id);
            if (!alsWaise.Ausfuehren())
                return TGesamtErgebnis::AngabenFehler;
        }
    }
    // Nothing to record: the rows hold as they are, and the ".CDs" is the one
    // they belong to.
    if (neu.empty() && beendet == 0 && summe == s.Pruefsumme && !s.NeueGeneration && bekanntGenau) {
        Fuehre(d, "ROLLBACK");
        transaktion.Offen = false;
        const TGesamtErgebnis e = NurSammlung(Sammlungsdatei, Sammlung, Haken);
        if (e == TGesamtErgebnis::Ok)
            MerkeGespeichert(Sammlung);
        return e;
    }
    if (Haken)
        Haken(TSpeicherSchritt::AngabenBegonnen);
    if (!SetzeStand(d, "neue_generation", n) || !SetzeStand(d, "neue_pruefsumme", summe) || !Fuehre(d, "COMMIT"))
        return TGesamtErgebnis::AngabenFehler;
    transaktion.Offen = false;
    if (Haken)
        Haken(TSpeicherSchritt::AngabenVorgemerkt);

    TSichereDatei datei(Sammlungsdatei);
    TGesamtErgebnis ergebnis = TGesamtErgebnis::Ok;
    if (!datei.Offen()) {
        ergebnis = TGesamtErgebnis::NichtErstellbar;
    } else {
        SchreibeSammlung(datei, Sammlung);
        if (datei.Uebernehmen() != TErsetzungsFehler::Keiner)
            ergebnis = TGesamtErgebnis::Schreibfehler;
    }
    if (ergebnis != TGesamtErgebnis::Ok) {
        // The old ".CDs" stays: so does its generation. Should this fail too,
        // the next load still takes the old generation by its check sum.
        if (Fuehre(d, "BEGIN IMMEDIATE") && !(Verwerfen(d, n) && Fuehre(d, "COMMIT")))
            Fuehre(d, "ROLLBACK");
        return ergebnis;
    }
    if (Haken)
        Haken(TSpeicherSchritt::SammlungErsetzt);
    // Should this fail, the next load takes generation n by its check sum and
    // the next save finishes it. The collection's lock ends with the rename,
    // so the next writer may have finished n already and begun n+1: then
    // nothing is left to do here.
    if (Fuehre(d, "BEGIN IMMEDIATE")) {
        TDbStand jetzt;
        const bool offen = LiesStand(d, jetzt) && jetzt.NeueGeneration == n;
        if (!(offen ? Abschliessen(d, n, summe) && Fuehre(d, "COMMIT") : Fuehre(d, "COMMIT")))
            Fuehre(d, "ROLLBACK");
    }
    if (Haken)
        Haken(TSpeicherSchritt::Abgeschlossen);

    // The rows of generation n as this program now knows them.
    std::unordered_map<std::int64_t, TAngabenStand::TZeile> zeilen = std::move(behalten);
    for (const TNeueZeile &z : neu) {
        if (z.Angaben)
            z.Angaben->Zeile = z.Id;
        else
            Stand.Verwaiste[z.Verwaist].Angaben.Zeile = z.Id;
        zeilen[z.Id] = z.Zeile;
    }
    MerkeGespeichert(Sammlung);
    // Orphans copied from rows this program did not load stay unknown to it, so
    // that its next save leaves them alone; the next load shows them.
    Stand.Zeilen = std::move(zeilen);
    Stand.Datei = pfad;
    Stand.Generation = n;
    return TGesamtErgebnis::Ok;
}

const char *Meldung(TAngabenErgebnis Ergebnis)
{
    return Ergebnis == TAngabenErgebnis::NichtLesbar
        ? "Die weiteren Angaben zur Sammlung k\xF6nnen nicht gelesen werden. Die Sammlung wird ohne sie gezeigt; "
          "gespeichert werden kann sie erst, wenn die Datei der Angaben wieder lesbar ist oder entfernt wurde."
        : "";
}

const char *Meldung(TGesamtErgebnis Ergebnis)
{
    switch (Ergebnis) {
    case TGesamtErgebnis::NichtErstellbar: return Meldung(TSpeicherErgebnis::NichtErstellbar);
    case TGesamtErgebnis::Schreibfehler: return Meldung(TSpeicherErgebnis::Schreibfehler);
    case TGesamtErgebnis::AngabenFehler:
        return "Die weiteren Angaben k\xF6nnen nicht geschrieben werden. Die Sammlung wurde nicht gespeichert.";
    case TGesamtErgebnis::Ok: break;
    }
    return "";
}
