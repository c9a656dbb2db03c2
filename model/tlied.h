#pragma once
// One title (song) of a medium.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/tminsek.h"
#include "model/tstreamable.h"

class TInStream;
class TOutStream;
class TTextRueckgabe;

constexpr std::uint16_t TLiedObjType = 1005;

class TLied final
{
public:
    // Texts longer than 255 characters are cut, the comment at 65535 (the
    // most a file holds); Dauer = DauerMin * 60 + DauerSek.
    TLied(std::string LiedTitel, std::string LiedInterpret, std::uint8_t DauerMin, std::uint8_t DauerSek,
        std::uint16_t Position, std::string LiedKommentar);
    explicit TLied(TInStream &S);
    // Reads a title as the constructor does and keeps nothing.
    static void Ueberspringen(TInStream &S);
    TLied(const TLied &Andere);
    TLied(TLied &&Andere) noexcept;
    TLied &operator=(const TLied &Andere);
    TLied &operator=(TLied &&Andere) noexcept;
    ~TLied();
    // Hands the block of texts to R (a list that goes gives them back
    // together) and keeps none.
    void TexteAbgeben(TTextRueckgabe &R) noexcept;

    // A large collection holds hundreds of thousands of titles: their memory
    // comes from a store of blocks rather than one heap call each.
    // Defined out of line, so that the library alone decides whether the
    // store is used (a test built with the address checker must agree).
    static void *operator new(std::size_t Groesse);
    static void operator delete(void *Block, std::size_t Groesse) noexcept;

    std::uint16_t ObjType() const { return TLiedObjType; }
    void Store(TOutStream &S) const;

    std::string GetLiedTitel() const;     // at most 255 characters
    std::string GetLiedInterpret() const; // at most 255 characters
    TMinSek GetDauer() const { return TMinSek::AusSekunden(m_dauer); }
    std::uint16_t GetPosition() const { return m_position; }
    std::string GetLiedKommentar() const { return std::string(LiedKommentarView()); }
    // The texts in place, each followed by a NUL, for loops over every title
    // (the export).
    std::string_view LiedTitelView() const { return {m_texte + KopfGroesse, m_titelLaenge}; }
    std::string_view LiedInterpretView() const
    {
        return {m_texte + KopfGroesse + m_titelLaenge + 1, m_interpretLaenge};
    }
    std::string_view LiedKommentarView() const
    {
        return {m_texte + KopfGroesse + m_titelLaenge + 1 + m_interpretLaenge + 1, KommentarLaenge()};
    }

    // Pattern match: "*" in a text and 0 in a number mean any; the all-any
    // pattern matches only titles of duration 0.
    bool PasstZu(const TLied &Muster) const;
    // Every stored field the same, byte for byte.
    bool GleicheDaten(const TLied &Andere) const;
    // The bytes the title holds besides its object (its block of texts).
    std::size_t Zusatzspeicher() const;
    // The same title, its comment cut to KommentarLaenge characters.
    std::unique_ptr<TLied> Kopie(std::size_t KommentarLaenge) const;

private:
    // The three texts share one block of the text store: the comment's
    // length (16 bits), then title, performer and comment, each followed by
    // a NUL. A title thus takes 16 bytes and its texts with five more.
    static constexpr std::size_t KopfGroesse = 2;

    // Without texts yet: Setze follows.
    TLied(std::uint16_t Dauer, std::uint16_t Position);
    // Gives the title its block (it holds none yet).
    void Setze(std::string_view Titel, std::string_view Interpret, std::string_view Kommentar);
    std::size_t KommentarLaenge() const
    {
        return static_cast<unsigned char>(m_texte[0])
            | static_cast<std::size_t>(static_cast<unsigned char>(m_texte[1])) << 8;
    }
    std::size_t BlockGroesse() const;

    char *m_texte = nullptr;
    std::uint16_t m_titelLaenge = 0;
    std::uint16_t m_interpretLaenge = 0;
    std::uint16_t m_dauer = 0;
    std::uint16_t m_position = 0;
};
