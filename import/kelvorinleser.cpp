// dbf and ascii: the files of the export, read through Kelvorin's readers,
// which turn them into a value file of tagged items; the items are then read
// back in order, a record at a time.

#include "import/timportleser.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "import/importfelder.h"
#include "import/tquelldatei.h"
#include "import/zeichensaetze.h"
#include "kelvorin/kelvorin.h"

namespace {

// The value file Kelvorin left, read in blocks and removed at the end.
class TWertdatei final
{
public:
    // Wert points into m_puffer and holds only until the next call of Naechster, which may move
    // the buffer's contents.
    struct TEintrag
    {
        std::uint8_t Feld = 0;
        std::uint8_t Art = 0;
        std::string_view Wert; // the item's bytes (a text with its NUL)
    };

    TWertdatei() = default;
    ~TWertdatei()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // Removed even if it could not be opened: the name alone decides.
        if (!m_name.empty())
            std::remove(m_name.c_str());
    }
    // A copy would close the same descriptor and remove the same file a second time.
    TWertdatei(const TWertdatei &) = delete;
    TWertdatei &operator=(const TWertdatei &) = delete;

    // Takes the file Kelvorin named (also after a failure, to remove it).
    void Nimm(const TDatei &Datei)
    {
        // An empty name means that there is no file to read or to remove.
        if (!Datei.Name[0])
            return;
        m_name = Datei.Name;
        m_fd = ::open(m_name.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_fd >= 0) {
            // The size is found by going to the end, so the position must be set back to the start
            // before the first read. A failed seek counts as size 0.
            const off_t ende = ::lseek(m_fd, 0, SEEK_END);
            m_groesse = ende > 0 ? static_cast<std::uint64_t>(ende) : 0;
            ::lseek(m_fd, 0, SEEK_SET);
        }
    }

    bool Offen() const { return m_fd >= 0; }
    std::uint64_t Gelesen() const { return m_gelesen; }
    std::uint64_t Groesse() const { return m_groesse; }
    bool Beschaedigt() const { return m_beschaedigt; }

    // The next item; false at the end (or at a damaged item: Beschaedigt()).
    bool Naechster(TEintrag &E)
    {
        // An item starts with five bytes: its whole length (two bytes, low one first), the field
        // number, the kind and the length of the value. The value follows.
        if (!Fuelle(5))
            return false;
        const auto *p = reinterpret_cast<const unsigned char *>(m_puffer.data() + m_pos);
        const unsigned laenge = p[0] | p[1] << 8;
        // The two lengths must agree: a value of 4 bytes needs a whole length of 9. This also
        // bounds an item to 5 + 255 = 260 bytes, so it fits into the buffer.
        if (laenge != 5u + p[4] || !Fuelle(laenge)) {
            m_beschaedigt = true;
            return false;
        }
        // Fuelle may have moved the bytes to the front of the buffer, so the pointer is taken
        // anew.
        p = reinterpret_cast<const unsigned char *>(m_puffer.data() + m_pos);
        E.Feld = p[2];
        E.Art = p[3];
        E.Wert = std::string_view(m_puffer.data() + m_pos + 5, p[4]);
        m_pos += laenge;
        m_gelesen += laenge;
        return true;
    }

private:
    // At least Anzahl bytes waiting from m_pos on; false at the end.
    bool Fuelle(std::size_t Anzahl)
    {
        // m_pos never passes m_ende, so the unsigned difference cannot wrap.
        if (m_ende - m_pos >= Anzahl)
            return true;
        if (m_fd < 0)
            return false;
        // The unread rest moves to the front to make room behind it. The ranges may overlap, hence
        // memmove.
        std::memmove(m_puffer.data(), m_puffer.data() + m_pos, m_ende - m_pos);
        m_ende -= m_pos;
        m_pos = 0;
        while (m_ende < Anzahl) {
            const ssize_t n = ::read(m_fd, m_puffer.data() + m_ende, m_puffer.size() - m_ende);
            if (n < 0 && errno == EINTR)
                continue;
            // Bytes left over here are the start of an item whose rest is missing, so the file
            // counts as damaged; with none left over it is the plain end.
            if (n <= 0) {
                if (m_ende > 0)
                    m_beschaedigt = true;
                return false;
            }
            m_ende += static_cast<std::size_t>(n);
        }
        return true;
    }

    std::string m_name;
    int m_fd = -1;
    std::vector<char> m_puffer = std::vector<char>(std::size_t{1} << 16);
    std::size_t m_pos = 0;
    std::size_t m_ende = 0;
    // Counts whole items handed out, not bytes read ahead into the buffer, so that the progress
    // follows the records.
    std::uint64_t m_gelesen = 0;
    std::uint64_t m_groesse = 0;
    bool m_beschaedigt = false;
};

// Kelvorin's text of a file that could not be read.
std::string KelvorinGrund(std::int16_t Code, const char *Art)
{
    // Only this code gets a text naming the expected kind of file; Art must fit grammatically
    // after "keine". Other codes go to LeseGrund.
    if (Code == kv_Dateiformat)
        return std::string("Die Datei ist keine ") + Art
            + " oder sie ist besch\xC3\xA4"
              "digt.";
    return "Die Datei kann nicht gelesen werden: " + LeseGrund(Code);
}

// The values of one record: the export's sixteen fields (see ExportFeld).
using TSatz = std::array<TRohWert, 16>;

// A value that fills Kelvorin's item may have lost its end.
constexpr std::size_t VolleLaenge = 254;

// Both readers: records of the export's fields into media. A record whose
// medium fields are filled starts a medium (with IST_TITEL: a record marked
// false), the title records after it are its titles.
class TKelvorinLeser : public TImportLeser
{
public:
    // Progress is measured on Kelvorin's value file, not on the file the user chose. Both numbers
    // are 0 until Bereit has run.
    std::uint64_t Gelesen() const override { return m_werte.Gelesen(); }
    std::uint64_t Gesamt() const override { return m_werte.Groesse(); }

    // A medium is complete only when the next one starts or the items end, so it is gathered in
    // m_cd and handed out one record late. With the records CD A, title, title, CD B, the fourth
    // hands out A with two titles and leaves B in m_cd.
    bool Naechste(TRohCD &CD) override
    {
        // Fehler() is asked first: Bereit does its work only once and returns true on later calls,
        // even after it has failed.
        if (!Fehler().empty() || !Bereit())
            return false;
        for (;;) {
            TSatz satz;
            std::string fehler;
            const bool da = NaechsterSatz(satz, fehler);
            if (!da) {
                // NaechsterSatz returns false both for a failure and for the end. After a failure
                // the medium gathered so far is not handed out.
                if (!Fehler().empty())
                    return false;
                if (!m_hatCD)
                    return false;
                // The last medium has no successor to push it out. With m_hatCD cleared, the next
                // call finds nothing left and returns false.
                CD = std::move(m_cd);
                m_cd.Leeren();
                m_hatCD = false;
                return true;
            }
            // Counted before the kind is known, so that empty records count in "Satz n" as well.
            ++m_satz;
            const int art = SatzArt(satz, fehler);
            if (art == 0)
                continue; // an empty record
            if (art == 1) {
                // The finished medium must move to CD before m_cd is emptied for the new one.
                const bool abgeben = m_hatCD;
                if (abgeben)
                    CD = std::move(m_cd);
                m_cd.Leeren();
                m_hatCD = true;
                for (int f = 0; f < AnzahlCDFelder; ++f)
                    m_cd.Feld[static_cast<std::size_t>(f)] = std::move(satz[static_cast<std::size_t>(f)]);
                // A failure in a value marks this medium only; it is still handed out, and the
                // reading goes on.
                m_cd.Fehler = std::move(fehler);
                m_cd.Stelle = "Satz " + std::to_string(m_satz);
                if (abgeben)
                    return true;
                continue;
            }
            // A title record.
            if (!m_hatCD) {
                // Titles before the first medium belong to none: a row of their own.
                m_cd.Leeren();
                // Since this text is set, failures in the values of the titles that follow are not
                // added to it.
                m_cd.Fehler = "Titel ohne CD: Vor diesem Titel steht keine CD.";
                m_cd.Stelle = "Satz " + std::to_string(m_satz);
                m_hatCD = true;
            }
            TRohTitel t;
            // In a record the title fields lie directly behind the medium fields, in the same
            // order as in TRohTitel.
            for (int f = 0; f < AnzahlTitelFelder; ++f)
                t.Feld[static_cast<std::size_t>(f)] = std::move(satz[static_cast<std::size_t>(AnzahlCDFelder + f)]);
            // Only the first failure of a medium is kept. The title is not yet in the list, hence
            // + 1: with two titles stored, this is "Titel 3".
            if (m_cd.Fehler.empty() && !fehler.empty())
                m_cd.Fehler = "Titel " + std::to_string(m_cd.Titel.size() + 1) + ": " + fehler;
            m_cd.Titel.push_back(std::move(t));
        }
    }

protected:
    TKelvorinLeser(TZeichensatz Zeichensatz) : m_dekodierer(Zeichensatz) {}

    // Runs Kelvorin's reader once, before the first record.
    virtual bool Bereit() = 0;

    // Field of the record for each item field number (-1: not taken), and
    // the field's length in the file (0 where the reader cuts every text).
    std::vector<int> m_feldVon = std::vector<int>(256, -1);
    std::vector<int> m_laengeVon = std::vector<int>(256, 0);
    // Set by Bereit: with the first, SatzArt goes by the record's mark; without it, by which
    // fields are filled, and without title fields either, every record is a medium.
    bool m_mitIstTitel = false;
    bool m_mitTitelFeldern = false;
    TWertdatei m_werte;
    TDekodierer m_dekodierer;
    // Delimited text names the record's kind in a text; dBase in a logical.
    bool m_istTitelAlsText = false;

private:
    // The next record's values; false at the end of the items.
    bool NaechsterSatz(TSatz &Satz, std::string &Fehler)
    {
        // Tells the last record from the end: the items may run out after some were taken, and
        // that record still counts. The parameter Fehler hides the method of the same name; a text
        // in it spoils one record, while Scheitere stops the reading.
        bool irgendeins = false;
        for (;;) {
            if (!m_wartet) {
                if (!m_werte.Naechster(m_eintrag)) {
                    if (m_werte.Beschaedigt())
                        return Scheitere("Der Zwischenspeicher des Lesers ist besch\xC3\xA4"
                                         "digt.");
                    return irgendeins;
                }
                m_wartet = true;
            }
            // An item with a number not above the last one starts the next record.
            if (irgendeins && m_eintrag.Feld <= m_letztesFeld)
                return true;
            // The item is taken from here on. One that starts the next record stays waiting
            // instead: with the field numbers 1, 2, 4, 1 the second 1 is not above 4, so the
            // record ends and the next call begins with that item.
            m_wartet = false;
            irgendeins = true;
            m_letztesFeld = m_eintrag.Feld;
            // Feld is one byte and the table has 256 entries, so the index always fits.
            const int feld = m_feldVon[m_eintrag.Feld];
            if (feld < 0)
                continue;
            std::string wert;
            // An item of an unknown kind leaves its field without a value.
            if (!Wert(m_eintrag, feld, wert, Fehler))
                continue;
            Satz[static_cast<std::size_t>(feld)] = std::move(wert);
        }
    }

    // An item as the text the checks read.
    bool Wert(const TWertdatei::TEintrag &E, int Feld, std::string &Text, std::string &Fehler)
    {
        // Puts up to n bytes together, the low one first: 2C 01 gives 300. A shorter item gives a
        // smaller number and is not read beyond its end.
        auto zahl = [&E](std::size_t n) {
            std::uint64_t v = 0;
            for (std::size_t i = 0; i < n && i < E.Wert.size(); ++i)
                v |= static_cast<std::uint64_t>(static_cast<unsigned char>(E.Wert[i])) << (8 * i);
            return v;
        };
        switch (E.Art) {
        case db_Char:
        case db_Date: {
            // Leaves out the closing NUL; an empty item stays empty instead of wrapping below
            // zero.
            std::string_view bytes = E.Wert.substr(0, E.Wert.empty() ? 0 : E.Wert.size() - 1);
            // A text of 254 bytes is suspicious only if the field could hold more or its length is
            // unknown. In a dBase field exactly 254 wide it is complete.
            const int laenge = m_laengeVon[E.Feld];
            if (bytes.size() >= VolleLaenge && (laenge == 0 || laenge > static_cast<int>(VolleLaenge))
                && Fehler.empty())
                Fehler = std::string("Das Feld \xE2\x80\x9E") + ExportFeldName(Feld)
                    + "\xE2\x80\x9C ist 254 Zeichen lang oder l\xC3\xA4nger; der Leser nimmt nicht mehr auf, der Rest "
                      "ginge verloren.";
            std::string f;
            if (!m_dekodierer.Dekodiere(bytes, Text, f) && Fehler.empty())
                Fehler = std::move(f);
            return true;
        }
        case db_Byte: Text = std::to_string(zahl(1)); return true;
        case db_Word: Text = std::to_string(zahl(2)); return true;
        // The cast brings back the sign: FF FF FF FF becomes -1. Byte and word have none.
        case db_LongInt: Text = std::to_string(static_cast<std::int32_t>(zahl(4))); return true;
        case db_Real: {
            // The 6-byte real: exponent + 129, then the mantissa with its sign bit.
            const std::uint64_t r = zahl(6);
            // An exponent of 0 stands for the number 0, whatever the other bits hold.
            const unsigned exponent = r & 0xFF;
            double wert = 0;
            if (exponent != 0) {
                // 39 bits of fraction behind an implied 1; 549755813888 is 2 to the 39th. The
                // bytes 82 00 00 00 00 20 give exponent 130 and fraction 0.25, so 1.25 * 2 = 2.5.
                // With A0 as the last byte, bit 47 is set and the result is -2.5.
                const std::uint64_t bruch = (r >> 8) & ((std::uint64_t{1} << 39) - 1);
                wert = std::ldexp(1.0 + static_cast<double>(bruch) / 549755813888.0, static_cast<int>(exponent) - 129);
                if (r >> 47 & 1)
                    wert = -wert;
            }
            // %.15g leaves out needless zeros: 3.0 becomes "3", and zero becomes "0", which
            // SatzArt takes for not filled.
            char puffer[32];
            std::snprintf(puffer, sizeof puffer, "%.15g", wert);
            Text = puffer;
            return true;
        }
        // SatzArt compares with exactly these letters.
        case db_Logical: Text = zahl(1) ? "T" : "F"; return true;
        default: return false;
        }
    }

    // 1 a medium, 2 a title, 0 an empty record.
    int SatzArt(const TSatz &Satz, std::string &Fehler) const
    {
        // If there is a mark, it alone decides, whatever else is filled. A missing one counts as
        // an empty text and so as an unknown kind.
        if (m_mitIstTitel) {
            const std::string art(OhneRaender(Satz[IstTitelFeld].value_or("")));
            if (art == "T" || art == "Titel")
                return 2;
            if (art == "F" || art == "CD")
                return 1;
            // An unknown kind becomes a medium with a failure, so that the record shows up in the
            // result instead of vanishing. An earlier failure keeps its place.
            if (Fehler.empty())
                Fehler = std::string("Die Satzart \xE2\x80\x9E") + art
                    + "\xE2\x80\x9C ist weder \xE2\x80\x9E"
                      "CD\xE2\x80\x9C noch \xE2\x80\x9ETitel\xE2\x80\x9C: passen die "
                      "Felder zur Datei?";
            return 1;
        }
        // The fields from von up to but not including bis. Numbers and logicals always arrive with
        // a value, so "0", "F" and "0:00" count as not filled; otherwise a record with blank
        // medium fields would never pass for a title.
        auto gefuellt = [&Satz](int von, int bis) {
            for (int f = von; f < bis; ++f) {
                const TRohWert &w = Satz[static_cast<std::size_t>(f)];
                if (w && !OhneRaender(*w).empty() && *w != "0" && *w != "F" && *w != "0:00")
                    return true;
            }
            return false;
        };
        if (!m_mitTitelFeldern)
            return 1; // every record is a medium
        // The medium fields are asked first: a record with both kinds filled is a medium.
        if (gefuellt(0, AnzahlCDFelder))
            return 1;
        // A title needs a medium being gathered; without one the record is taken as a medium
        // itself.
        if (gefuellt(AnzahlCDFelder, AnzahlCDFelder + AnzahlTitelFelder))
            return m_hatCD ? 2 : 1;
        return 0;
    }

    // Stays valid while it waits, because Naechster is not called again before it is taken.
    TWertdatei::TEintrag m_eintrag;
    bool m_wartet = false;
    std::uint8_t m_letztesFeld = 0;
    TRohCD m_cd;
    bool m_hatCD = false;
    long m_satz = 0;
};

// --- dBase -------------------------------------------------------------------

struct TFeldListe
{
    // Kelvorin's list of fields. Held in a type of its own so that it is released on every way
    // out, also when Bereit fails halfway.
    PFeldNamen Kopf = nullptr;
    ~TFeldListe() { DB_RELEASEFELDNAMEN(&Kopf); }
};

class TDBaseLeser final : public TKelvorinLeser
{
public:
    // The base is built before m_pfad, so ZeichensatzVon still sees the path before it is moved
    // away. It is static because the object does not exist yet.
    TDBaseLeser(const TImportOptionen &Optionen, std::string Pfad)
        : TKelvorinLeser(ZeichensatzVon(Optionen.Zeichensatz, Pfad)), m_pfad(std::move(Pfad))
    {
    }

private:
    static TZeichensatz ZeichensatzVon(TZeichensatz Gewaehlt, const std::string &Pfad)
    {
        if (Gewaehlt != TZeichensatz::Auto)
            return Gewaehlt;
        // Byte 29, the language driver: Windows' code page only when it says so.
        TQuellDatei datei(Pfad);
        const std::string kopf = datei.Anfang(32);
        // A header too short for byte 29 counts as 0 and so as Cp850; whether the file can be read
        // at all is settled later, in Bereit.
        const auto treiber = kopf.size() > 29 ? static_cast<unsigned char>(kopf[29]) : 0;
        return treiber == 0x03 || treiber == 0x57 ? TZeichensatz::Windows1252 : TZeichensatz::Cp850;
    }

    bool Bereit() override
    {
        if (m_bereit)
            return true;
        // Set before the work, so that a failed attempt is not repeated; Naechste then stops at
        // Fehler().
        m_bereit = true;
        {
            // The block ends the probe's life before Kelvorin is given the path.
            TQuellDatei probe(m_pfad);
            if (!Geoeffnet(probe))
                return false;
        }
        std::uint16_t anzahl = 0;
        std::int16_t code = DB_READFELDNAMEN(m_pfad.c_str(), &m_felder.Kopf, &anzahl);
        if (code != kv_Ok)
            return Scheitere(KelvorinGrund(code, "dBase-III-Plus-Datei"));
        std::string genommen;
        std::string uebrig;
        for (const TFeldNamen *f = m_felder.Kopf; f; f = f->Next) {
            // Negative for a name the export does not know. Such fields are only listed for the
            // user, and their items are skipped later.
            const int feld = ExportFeld(f->FeldName);
            std::string &liste = feld >= 0 ? genommen : uebrig;
            liste += (liste.empty() ? "" : ", ") + std::string(f->FeldName);
            // The tables reach up to 255, as far as the one-byte field number of an item; higher
            // numbers are not entered.
            if (feld >= 0 && f->FeldNummer < m_feldVon.size()) {
                m_feldVon[f->FeldNummer] = feld;
                m_laengeVon[f->FeldNummer] = f->FeldLaenge;
            }
            m_mitIstTitel = m_mitIstTitel || feld == IstTitelFeld;
            // IST_TITEL lies behind the title fields and does not count as one of them.
            m_mitTitelFeldern = m_mitTitelFeldern || (feld >= AnzahlCDFelder && feld < IstTitelFeld);
        }
        if (genommen.empty())
            return Scheitere("Die dBase-Datei hat keines der Felder des Exports (Typ, CDZahl, CDTitel, CDInterpre, "
                             "Bandlaenge, Spieldauer, Quelle, Noise_Red, Gemischt, Kommentar, LiedTitel, LiedInterp, "
                             "Dauer, Position, Lied_Komme, IST_TITEL).");
        m_erkannt = "Felder: " + genommen
            + (uebrig.empty() ? ""
                              : "; nicht \xC3\xBC"
                                "bernommen: "
                        + uebrig)
            + "; Zeichensatz " + ZeichensatzAnzeige(m_dekodierer.Zeichensatz());
        // Starts zeroed: if Kelvorin names no file, Nimm sees an empty name and does nothing.
        TDatei werte{};
        code = DB_READDATEIINHALT(&werte, m_pfad.c_str(), m_felder.Kopf);
        // Before the code is looked at: only a file taken over here is removed at the end, also
        // after a failure.
        m_werte.Nimm(werte);
        if (code != kv_Ok)
            return Scheitere(KelvorinGrund(code, "dBase-III-Plus-Datei"));
        // Without this, a value file that cannot be opened would look like a dBase file without
        // records.
        if (!m_werte.Offen())
            return Scheitere("Der Zwischenspeicher des Lesers kann nicht gelesen werden.");
        return true;
    }

    std::string m_pfad;
    TFeldListe m_felder;
    bool m_bereit = false;
};

// --- delimited text ----------------------------------------------------------

class TAsciiLeser final : public TKelvorinLeser
{
public:
    // Auto means Cp850 here; the text is not examined for its character set. m_laengeVon stays 0,
    // so any text of 254 bytes or more is reported as possibly cut.
    TAsciiLeser(const TImportOptionen &Optionen, std::string Pfad)
        : TKelvorinLeser(Optionen.Zeichensatz == TZeichensatz::Auto ? TZeichensatz::Cp850 : Optionen.Zeichensatz)
        , m_optionen(Optionen)
        , m_pfad(std::move(Pfad))
    {
    }

private:
    bool Bereit() override
    {
        if (m_bereit)
            return true;
        m_bereit = true;
        {
            TQuellDatei probe(m_pfad);
            if (!Geoeffnet(probe))
                return false;
            // Only the first block is searched; a NUL there is enough to refuse the file.
            const std::string anfang = probe.Anfang(TQuellDatei::BlockGroesse);
            if (anfang.find('\0') != std::string::npos)
                return Scheitere("Die Datei enth\xC3\xA4lt Bin\xC3\xA4rdaten; sie ist keine Textdatei.");
        }
        // The columns as the export writes them: the chosen fields in their
        // order, then the kind of line when titles were exported.
        std::uint16_t spalten = 0;
        bool titel = false;
        std::string namen;
        // The fields before the kind of line. Columns are numbered without gaps: with the fields
        // 0, 2 and 14 chosen, columns 0, 1 and 2 lead to them, and, 14 being a title field, column
        // 3 holds the kind.
        for (int i = 0; i < 15; ++i) {
            if (!m_optionen.Felder[static_cast<std::size_t>(i)])
                continue;
            titel = titel || i >= AnzahlCDFelder;
            namen += (namen.empty() ? "" : ", ") + std::string(ExportFeldName(i));
            m_feldVon[spalten++] = i;
        }
        if (spalten == 0)
            return Scheitere("Ohne Felder gibt es nichts zu lesen: w\xC3\xA4hlen Sie die Felder, mit denen exportiert "
                             "wurde.");
        if (titel) {
            // Appended after the loop because the kind is the last column. It also raises the
            // number of columns Kelvorin is told to read.
            m_feldVon[spalten++] = IstTitelFeld;
            m_mitIstTitel = true;
            m_mitTitelFeldern = true;
        }
        m_erkannt = "Felder: " + namen + (titel ? ", Satzart" : "") + "; Zeichensatz "
            + ZeichensatzAnzeige(m_dekodierer.Zeichensatz());
        // Both settings are handed over apart from the file, so they must come before the reading.
        ASC_SETTRENNZEICHEN(m_optionen.Trenner.c_str());
        ASC_SETDATENZEICHEN(m_optionen.Umrandung.c_str());
        TDatei werte{};
        const std::int16_t code = ASC_READDATEIINHALT(&werte, m_pfad.c_str(), spalten);
        m_werte.Nimm(werte);
        if (code != kv_Ok)
            return Scheitere(KelvorinGrund(code, "Textdatei"));
        if (!m_werte.Offen())
            return Scheitere("Der Zwischenspeicher des Lesers kann nicht gelesen werden.");
        return true;
    }

    // A copy, because Bereit needs the options only at the first call of Naechste.
    TImportOptionen m_optionen;
    std::string m_pfad;
    bool m_bereit = false;
};

} // namespace

// With Auto the header is read at once for the character set; Kelvorin runs only at the first
// Naechste, so its failures show there.
std::unique_ptr<TImportLeser> DBaseLeser(const TImportOptionen &Optionen, const std::string &Pfad)
{
    return std::make_unique<TDBaseLeser>(Optionen, Pfad);
}

// Does not touch the file yet; opening and checking wait for the first Naechste.
std::unique_ptr<TImportLeser> AsciiLeser(const TImportOptionen &Optionen, const std::string &Pfad)
{
    return std::make_unique<TAsciiLeser>(Optionen, Pfad);
}
