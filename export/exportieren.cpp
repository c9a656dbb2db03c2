#include "export/exportieren.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <type_traits>
#include <vector>

#include "export/exportwerte.h"
#include "export/weitereformate.h"
#include "kelvorin/kelvorin.h"
#include "model/tcdsammlung.h"
#include "model/tsicheredatei.h"

namespace {

// The channel is free whenever an export starts, so a busy answer can only
// mean a file that someone else never closed: retrying cannot free it.
constexpr int CreateVersuche = 3;

template<class Create>
std::int16_t Erstelle(Create Aufruf)
{
    std::int16_t ergebnis = kv_Kanalzustand;
    for (int i = 0; i < CreateVersuche && ergebnis == kv_Kanalzustand; ++i)
        ergebnis = Aufruf();
    return ergebnis;
}

// The chosen fields, in their order: looked at once per export, not per record.
std::vector<int> Gewaehlte(const TExportAuswahl &Auswahl)
{
    std::vector<int> felder;
    for (int i = 1; i <= AnzahlExportFelder; ++i)
        if (Auswahl.Gewaehlt(i))
            felder.push_back(i);
    return felder;
}

// Now and then while Kelvorin writes, the disk is asked to start on the file
// (see TSichereDatei::Anstossen): a large export then waits far less for its
// sync at the end.
void Anstossen(TSichereDatei &Ziel, int Medium)
{
    if (Medium % 64 == 63)
        Ziel.Anstossen();
}

// Keeps the first non-zero code; every later call is skipped.
class TErgebnis
{
public:
    explicit TErgebnis(std::int16_t Start) : m_code(Start) {}
    bool Ok() const { return m_code == kv_Ok; }
    std::int16_t Code() const { return m_code; }
    template<class Aufruf>
    void operator()(Aufruf &&A)
    {
        if (Ok())
            m_code = A();
    }
    void Schliessen(std::int16_t Code)
    {
        if (Ok())
            m_code = Code;
    }

private:
    std::int16_t m_code;
};

class TDBaseSchreiber
{
public:
    explicit TDBaseSchreiber(const TExportAuswahl &Auswahl) : m_auswahl(Auswahl), m_gewaehlt(Gewaehlte(Auswahl))
    {
        for (const int i : m_gewaehlt)
            Feld(ExportFeld(i));
        if (m_auswahl.TitelExportiert())
            Feld(IstTitelFeld);
        // Each value names its field by the list's own copy of the name: the
        // library then knows it without comparing (the column is looked up once).
        for (const TFeldNamen *f = m_felder; f; f = f->Next)
            m_namen.push_back(f->FeldName);
    }
    ~TDBaseSchreiber() { DB_RELEASEFELDNAMEN(&m_felder); }
    TDBaseSchreiber(const TDBaseSchreiber &) = delete;
    TDBaseSchreiber &operator=(const TDBaseSchreiber &) = delete;

    std::int16_t Schreibe(const TCDSammlung &Sammlung, TSichereDatei &Ziel)
    {
        TErgebnis e(Erstelle([&] { return DB_CREATEFILE(&m_datei, Ziel.TempPfad().c_str()); }));
        if (e.Code() == kv_Kanalzustand)
            return e.Code(); // not our file to close
        const bool titel = m_auswahl.TitelExportiert();
        e([&] {
            return DB_CREATEHEADER(
                &m_datei, static_cast<std::uint8_t>(m_zaehler), AnzahlDatensaetze(Sammlung, titel), &m_felder);
        });
        for (int m = 0; m < Sammlung.Count() && e.Ok(); ++m) {
            const TCD &cd = *Sammlung.At(m);
            Datensatz(e, cd, false);
            const TLiedListe &lieder = cd.GetTitelliste();
            for (int t = 0; titel && t < lieder.Count() && e.Ok(); ++t)
                Datensatz(e, *lieder.At(t), true);
            Anstossen(Ziel, m);
        }
        e.Schliessen(DB_CLOSEFILE(&m_datei));
        return e.Code();
    }

private:
    void Feld(const TExportFeld &F) { DB_ADDFELDNAME(F.FeldName, F.FeldLaenge, F.FeldArt, 0, &m_felder, &m_zaehler); }

    // The value of the k-th field of the list.
    void Wert(TErgebnis &E, std::size_t k, const TExportFeld &F, const TDBaseWert &W)
    {
        const void *inhalt = &W.Zahl;
        if (F.FeldArt == db_Logical)
            inhalt = &W.Logisch;
        else if (F.FeldArt == db_Char)
            inhalt = W.Text;
        E([&] { return DB_WRITEDATA(&m_datei, m_namen[k], m_felder, inhalt); });
    }

    template<class Satz>
    void Datensatz(TErgebnis &E, const Satz &S, bool IstTitel)
    {
        E([&] { return DB_SATZANFANG(&m_datei); });
        std::size_t k = 0;
        for (const int i : m_gewaehlt)
            Wert(E, k++, ExportFeld(i), DBaseWert(i, S, m_puffer));
        if (m_auswahl.TitelExportiert()) {
            TDBaseWert w;
            w.Logisch = IstTitel ? 1 : 0;
            Wert(E, k, IstTitelFeld, w);
        }
    }

    const TExportAuswahl &m_auswahl;
    const std::vector<int> m_gewaehlt;
    TWertPuffer m_puffer;
    PFeldNamen m_felder = nullptr;
    std::vector<const char *> m_namen; // of m_felder, in its order
    std::uint16_t m_zaehler = 0;
    TDatei m_datei{};
};

class TAsciiSchreiber
{
public:
    explicit TAsciiSchreiber(const TExportAuswahl &Auswahl) : m_auswahl(Auswahl), m_gewaehlt(Gewaehlte(Auswahl)) {}

    std::int16_t Schreibe(const TCDSammlung &Sammlung, TSichereDatei &Ziel)
    {
        TErgebnis e(Erstelle([&] { return ASC_CREATEFILE(&m_datei, Ziel.TempPfad().c_str()); }));
        if (e.Code() == kv_Kanalzustand)
            return e.Code(); // not our file to close
        ASC_SETTRENNZEICHEN(m_auswahl.Trenner.c_str());
        ASC_SETDATENZEICHEN(m_auswahl.Umrandung.c_str());
        const bool titel = m_auswahl.TitelExportiert();
        for (int m = 0; m < Sammlung.Count() && e.Ok(); ++m) {
            const TCD &cd = *Sammlung.At(m);
            Zeile(e, cd, "CD");
            const TLiedListe &lieder = cd.GetTitelliste();
            for (int t = 0; titel && t < lieder.Count() && e.Ok(); ++t)
                Zeile(e, *lieder.At(t), "Titel");
            Anstossen(Ziel, m);
        }
        e.Schliessen(ASC_CLOSEFILE(&m_datei));
        return e.Code();
    }

private:
    // One value of a line: a field of the record, or a text that is the same
    // in every line of this kind (the other kind's fields, the kind's name).
    struct TSchritt
    {
        int Feld;
        const char *Fest; // null: from the record
    };
    struct TPlan
    {
        std::vector<TSchritt> Schritte;
        std::array<std::string, AnzahlExportFelder + 1> Fest;
        bool Fertig = false;
    };

    // Made at the first line of its kind, from that record.
    template<class Satz>
    void Plane(TPlan &Plan, const Satz &S, const char *Art)
    {
        const bool istTitel = std::is_same_v<Satz, TLied>;
        for (const int i : m_gewaehlt) {
            if (VomSatzAbhaengig(i, istTitel)) {
                Plan.Schritte.push_back({i, nullptr});
                continue;
            }
            Plan.Fest[static_cast<std::size_t>(i)] = AsciiText(i, S, m_puffer);
            Plan.Schritte.push_back({i, Plan.Fest[static_cast<std::size_t>(i)].c_str()});
        }
        if (m_auswahl.TitelExportiert())
            Plan.Schritte.push_back({0, Art});
        Plan.Fertig = true;
    }

    template<class Satz>
    void Zeile(TErgebnis &E, const Satz &S, const char *Art)
    {
        TPlan &plan = m_plan[std::is_same_v<Satz, TLied>];
        if (!plan.Fertig)
            Plane(plan, S, Art);
        for (const TSchritt &s : plan.Schritte) {
            const char *text = s.Fest ? s.Fest : AsciiText(s.Feld, S, m_puffer);
            E([&] { return ASC_WRITEDATA(&m_datei, text); });
        }
        E([&] { return ASC_SATZENDE(&m_datei); });
    }

    const TExportAuswahl &m_auswahl;
    const std::vector<int> m_gewaehlt;
    TWertPuffer m_puffer;
    TDatei m_datei{};
    TPlan m_plan[2]; // medium lines, title lines
};

} // namespace

std::int32_t AnzahlDatensaetze(const TCDSammlung &Sammlung, bool TitelExportiert)
{
    std::int32_t anzahl = Sammlung.Count();
    for (int m = 0; TitelExportiert && m < Sammlung.Count(); ++m)
        anzahl += Sammlung.At(m)->GetTitelliste().Count();
    return anzahl;
}

std::int16_t Exportiere(const TCDSammlung &Sammlung, const TExportAuswahl &Auswahl, const std::string &Pfad,
    const std::vector<std::string> &Eingaben, std::string *Grund)
{
    TSichereDatei datei(Pfad, Eingaben);
    const auto scheitern = [&]() -> std::int16_t {
        if (Grund)
            *Grund = ErsetzungsGrund(datei.Fehler(), datei.Fehlernummer());
        const int nummer = datei.Fehlernummer();
        return static_cast<std::int16_t>(nummer > 0 && nummer <= INT16_MAX ? nummer : EIO);
    };
    if (!datei.Offen())
        return scheitern();
    if (IstWeiteresFormat(Auswahl.Format)) {
        const char *grenze = nullptr;
        if (!SchreibeWeiteresFormat(Sammlung, Auswahl, datei, grenze)) {
            if (!grenze)
                return scheitern();
            // Nothing of the file is kept: the format cannot hold the collection.
            datei.Verwerfen();
            if (Grund)
                *Grund = grenze;
            return EOVERFLOW;
        }
        if (datei.Uebernehmen() != TErsetzungsFehler::Keiner)
            return scheitern();
        return kv_Ok;
    }
    // Kelvorin opens the temporary file by name and checks its own writes
    // and close.
    const std::int16_t code = Auswahl.Format == TExportFormat::DBase
        ? TDBaseSchreiber(Auswahl).Schreibe(Sammlung, datei)
        : TAsciiSchreiber(Auswahl).Schreibe(Sammlung, datei);
    if (code != kv_Ok) {
        datei.Verwerfen();
        if (Grund)
            *Grund = code > 0 && code != kv_Schreibfehler ? ErsetzungsGrund(TErsetzungsFehler::Schreibfehler, code)
                                                          : ErsetzungsGrund(TErsetzungsFehler::Schreibfehler, 0);
        return code;
    }
    if (datei.Uebernehmen() != TErsetzungsFehler::Keiner)
        return scheitern();
    return kv_Ok;
}

bool ExportZielVorhanden(const std::string &Pfad)
{
    std::error_code fehler;
    return std::filesystem::exists(std::filesystem::symlink_status(Pfad, fehler));
}
