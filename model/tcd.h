#pragma once
// One medium of the collection with its titles.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/tcdangaben.h"
#include "model/tliedliste.h"
#include "model/tminsek.h"
#include "model/tstreamable.h"
#include "model/ttext.h"

constexpr std::uint16_t TCDObjType = 1004;

class TCD final
{
public:
    // Builds a medium without titles; applies the time rules (tape length at
    // least the playing time, both equal for kinds that are not recordable).
    TCD(std::uint8_t Typ, std::uint8_t CDZahl, std::string CDTitel, std::string CDInterpret, std::uint8_t BandMin,
        std::uint8_t BandSek, std::uint8_t SpielMin, std::uint8_t SpielSek, std::string Quelle, std::uint8_t NoiseRed,
        bool Gemischt, std::string Kommentar);
    // Takes every value from the stream unchanged.
    explicit TCD(TInStream &S);

    // From a block store, as titles (see TLied).
    static void *operator new(std::size_t Groesse);
    static void operator delete(void *Block, std::size_t Groesse) noexcept;

    std::uint16_t ObjType() const { return TCDObjType; }
    void Store(TOutStream &S) const;

    std::uint8_t GetTyp() const { return m_typ; }
    std::uint8_t GetCDZahl() const { return m_cdZahl; }
    std::uint8_t GetNoiseRed() const { return m_noiseRed; }
    bool GetGemischt() const { return m_gemischt != 0; }
    std::string GetCDTitel() const;     // at most 255 characters
    std::string GetCDInterpret() const; // at most 255 characters
    // The same texts without a copy (not cut, and followed by a NUL), valid
    // while the medium is unchanged.
    std::string_view CDTitelView() const { return m_cdTitel.View(); }
    std::string_view CDInterpretView() const { return m_cdInterpret.View(); }
    std::string_view QuelleView() const { return m_quelle.View(); }
    std::string GetQuelle() const; // at most 255 characters
    std::string GetKommentar() const { return m_kommentar.Str(); }
    std::string GetBilddatei() const { return m_bilddatei.Str(); }
    std::string_view KommentarView() const { return m_kommentar.View(); }
    const TLiedListe &GetTitelliste() const { return m_titelliste; }

    // Sort forms of performer, title and source (see SortForm), made on first
    // use: the texts never change, and a re-sort compares each many times.
    std::string_view SortInterpret() const;
    std::string_view SortTitel() const;
    std::string_view SortQuelle() const;

    // The two times and the mixed byte as stored; the readers above apply the
    // time rules (a kind that is not recordable plays its tape length).
    std::uint16_t GespeicherteBandlaenge() const { return m_bandlaenge; }
    std::uint16_t GespeicherteSpieldauer() const { return m_spieldauer; }
    std::uint8_t GespeichertesGemischt() const { return m_gemischt; }

    TMinSek GetBandlaenge() const;
    TMinSek GetSpieldauer() const;
    TMinSek GetRestzeit() const;

    void SetBilddatei(std::string_view Bilddatei) { m_bilddatei = TText(Bilddatei); }

    // Inserts T by its Position and recomputes the playing time. A taken
    // Position refuses it: T then stays set and the caller's.
    TEinfuegen AddLied(std::unique_ptr<TLied> &T);
    // Removes and destroys that very title, clears T, recomputes the playing time.
    void DeleteLied(TLied *&T);
    // First title, in Position order, that matches the pattern.
    bool FindLied(const TLied &Muster, TLied *&Gefunden) const;
    // Replaces the title matching Muster by Neu (as ErsetzeLied). Muster may be
    // a title of this medium: once replaced it is destroyed and must not be
    // used afterwards. When nothing matches or another title holds Neu's
    // Position, nothing changes and Neu stays set and the caller's.
    TEinfuegen ReplaceLied(const TLied &Muster, std::unique_ptr<TLied> &Neu);
    // Moves every title of Alt to this medium, in order, and leaves Alt without titles.
    void UebernimmTitel(TCD &Alt);
    // True when a title other than Ausser holds Position.
    bool NummerVergeben(std::uint16_t Position, const TLied *Ausser = nullptr) const;
    // Replaces that very title Alt by Neu. When another title holds Neu's
    // Position nothing changes: Alt stays, Neu stays set and the caller's.
    TEinfuegen ErsetzeLied(TLied *Alt, std::unique_ptr<TLied> &Neu);
    // A copy to edit: every field, the details and a copy of every title, the comments
    // cut to KommentarLaenge characters; the playing time follows the titles.
    std::unique_ptr<TCD> Arbeitskopie(std::size_t KommentarLaenge = 5000) const;
    void CalcSpieldauer();

    // What a change of its titles alters besides the list, kept by the
    // history so that a change taken back leaves the very bytes: the stored
    // times (which a foreign file may hold apart from its titles) and the
    // list's capacity.
    struct TRohwerte
    {
        std::uint16_t Bandlaenge = 0;
        std::uint16_t Spieldauer = 0;
        std::int16_t TitelLimit = 0;
    };
    TRohwerte Rohwerte() const { return {m_bandlaenge, m_spieldauer, m_titelliste.Limit()}; }
    void SetzeRohwerte(const TRohwerte &Werte);
    // The title at Index leaves the list, or one enters at Index, as it
    // stands: nothing is compared or recomputed (the history's moves).
    std::unique_ptr<TLied> NimmLied(int Index);
    bool SetzeLied(int Index, std::unique_ptr<TLied> &Lied);
    // All titles leave the list as they are, and come back behind the others.
    std::vector<std::unique_ptr<TLied>> NimmAlleTitel() { return m_titelliste.TakeAll(); }
    void GibTitel(std::vector<std::unique_ptr<TLied>> Titel);
    // The bytes the medium takes with the titles in its list.
    std::size_t Speicher() const;

    // Every stored field but the picture file and the titles the same.
    bool GleicheFelder(const TCD &Andere) const;

    // Equal in every field of the collection's equality test.
    bool GleicheAngaben(const TCD &Andere) const;

    // The details beside the record (model/tcdangaben.h), or null. They take
    // no part in the file, the equality test or the order; they travel with
    // the medium through every change (AendereCD, Arbeitskopie).
    const TCDAngaben *Angaben() const { return m_angaben.get(); }
    // Takes A; details without any value leave the medium without details.
    void SetzeAngaben(const TCDAngaben &A);
    void SetzeAngaben(TCDAngaben &&A);
    // The same without a copy (a load's reader made them on its own thread).
    void SetzeAngaben(std::unique_ptr<TCDAngaben> A);
    void EntferneAngaben() { m_angaben.reset(); }
    // Moves the details of Alt to this medium (none stay with Alt).
    void UebernimmAngaben(TCD &Alt) { m_angaben = std::move(Alt.m_angaben); }
    // The title position that starts side B of a tape (0: none), a detail.
    std::uint16_t Seitenwechsel() const { return m_angaben ? m_angaben->Seitenwechsel : 0; }
    void SetzeSeitenwechsel(std::uint16_t Position);

private:
    // Made on first use; most media of a loaded collection never need them.
    struct TSortFormen
    {
        TText Interpret;
        TText Titel;
        TText Quelle;
        std::uint8_t Gemacht = 0; // one bit per form made
    };
    const TText &SortForm(TText TSortFormen::*Form, std::uint8_t Bit, std::string_view Text) const;

    std::uint8_t m_typ = 0;
    std::uint8_t m_cdZahl = 0;
    TText m_cdTitel;
    TText m_cdInterpret;
    TLiedListe m_titelliste; // in file order among the members: the reader builds them in turn
    std::uint16_t m_bandlaenge = 0;
    std::uint16_t m_spieldauer = 0;
    TText m_quelle;
    std::uint8_t m_noiseRed = 0;
    std::uint8_t m_gemischt = 0; // the file's byte, kept as it came
    TText m_kommentar;
    TText m_bilddatei;
    mutable std::unique_ptr<TSortFormen> m_sortFormen;
    std::unique_ptr<TCDAngaben> m_angaben;
};
