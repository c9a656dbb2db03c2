#pragma once
// A text of a record in 16 bytes: up to 15 characters in place, a longer one
// in a block of the text store (model/ttextvorrat.h). A large collection holds a million title texts,
// most of them short, and a std::string takes twice the room. A NUL follows
// the text in both forms, so that View().data() goes to a C interface as it is.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "model/ttextvorrat.h"

class TText final
{
public:
    TText() noexcept { LeerMachen(); }
    explicit TText(std::string_view Text) { Setze(Text); }
    TText(const TText &Andere) { Setze(Andere.View()); }
    TText(TText &&Andere) noexcept
    {
        std::memcpy(m_platz, Andere.m_platz, sizeof m_platz);
        Andere.LeerMachen();
    }
    TText &operator=(const TText &Andere)
    {
        if (this != &Andere) {
            TText kopie(Andere);
            *this = std::move(kopie);
        }
        return *this;
    }
    TText &operator=(TText &&Andere) noexcept
    {
        if (this != &Andere) {
            Freigeben();
            std::memcpy(m_platz, Andere.m_platz, sizeof m_platz);
            Andere.LeerMachen();
        }
        return *this;
    }
    ~TText() { Freigeben(); }

    std::string_view View() const
    {
        if (m_platz[Marke] != AufDemHeap)
            return {m_platz, static_cast<std::size_t>(Leer - m_platz[Marke])};
        return {HeapDaten(), HeapLaenge()};
    }
    std::size_t size() const { return View().size(); }
    bool empty() const { return View().empty(); }
    std::string Str() const { return std::string(View()); }
    // The heap block of a long text (its characters and the NUL), 0 in place.
    std::size_t Zusatzspeicher() const { return m_platz[Marke] == AufDemHeap ? HeapLaenge() + 1 : 0; }

private:
    // The last byte holds 15 minus the length of a text in place, so that
    // one of 15 characters fills the first fifteen; AufDemHeap otherwise.
    static constexpr std::size_t Marke = 15;
    static constexpr char Leer = 15;
    static constexpr char AufDemHeap = static_cast<char>(0x7F);

    void Setze(std::string_view Text);
    void Freigeben() noexcept
    {
        if (m_platz[Marke] == AufDemHeap)
            GibText(HeapDaten(), HeapLaenge() + 1);
        LeerMachen();
    }
    // A text of 15 characters in place ends in the mark, which is then 0.
    void LeerMachen() noexcept
    {
        m_platz[0] = '\0';
        m_platz[Marke] = Leer;
    }
    char *HeapDaten() const
    {
        char *p;
        std::memcpy(&p, m_platz, sizeof p);
        return p;
    }
    std::uint32_t HeapLaenge() const
    {
        std::uint32_t n;
        std::memcpy(&n, m_platz + sizeof(char *), sizeof n);
        return n;
    }

    char m_platz[16];
};

inline bool operator==(const TText &A, const TText &B)
{
    return A.View() == B.View();
}
inline bool operator==(const TText &A, std::string_view B)
{
    return A.View() == B;
}
