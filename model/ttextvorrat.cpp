#include "model/ttextvorrat.h"

#include <atomic>
#include <cstdint>
#include <new>

#include "model/tblockvorrat.h"

namespace {
constexpr std::size_t StueckGroesse = GrossesStueck;
// Longer texts are rare (comments); they go to the heap.
constexpr std::size_t Groesste = 64 * 1024;
// Added to a piece's count while it is being cut, so that it cannot reach 0
// before its owner knows how many texts it cut.
constexpr std::uint32_t Vorschuss = std::uint32_t{1} << 31;

// At the start of every piece, which is aligned to its size: a text finds
// its piece by its address.
struct TKopf
{
    std::atomic<std::uint32_t> Offen;
};
constexpr std::size_t KopfPlatz = 16;

TKopf *KopfVon(const char *Text)
{
    return reinterpret_cast<TKopf *>(reinterpret_cast<std::uintptr_t>(Text) & ~(StueckGroesse - 1));
}

void Freigeben(TKopf *Kopf) noexcept
{
    Kopf->~TKopf();
    GibGrossesStueck(Kopf);
}

// The piece a thread cuts from.
class TSchneider final
{
public:
    ~TSchneider() { Abgeben(); }

    char *Hole(std::size_t Groesse)
    {
        if (!m_kopf || m_belegt + Groesse > StueckGroesse)
            Neu();
        char *text = reinterpret_cast<char *>(m_kopf) + m_belegt;
        m_belegt += Groesse;
        ++m_geschnitten;
        return text;
    }

    void Erwarte(std::size_t Bytes) { m_erwartet = Bytes; }

    // Called with a text of this thread's piece after its count fell: when
    // nothing cut from it lives any more, it is cut again from the start.
    void Zurueck(TKopf *Kopf, std::uint32_t Offen) noexcept
    {
        if (Kopf == m_kopf && Offen == Vorschuss - m_geschnitten) {
            m_kopf->Offen.store(Vorschuss, std::memory_order_relaxed);
            m_belegt = KopfPlatz;
            m_geschnitten = 0;
        }
    }

private:
    void Neu()
    {
        Abgeben();
        // The first piece stays in small pages: most collections fit in it.
        void *stueck = HoleGrossesStueck(m_stuecke++ > 0 && m_erwartet >= StueckGroesse);
        m_kopf = new (stueck) TKopf{{Vorschuss}};
        m_belegt = KopfPlatz;
        m_geschnitten = 0;
    }

    // The piece is no longer cut: its count becomes the number of its texts
    // that live, and it goes when that is 0.
    void Abgeben() noexcept
    {
        if (!m_kopf)
            return;
        const std::uint32_t abzug = Vorschuss - m_geschnitten;
        if (m_kopf->Offen.fetch_sub(abzug, std::memory_order_acq_rel) == abzug)
            Freigeben(m_kopf);
        m_kopf = nullptr;
    }

    TKopf *m_kopf = nullptr;
    std::size_t m_belegt = 0;
    std::uint32_t m_geschnitten = 0;
    unsigned m_stuecke = 0;     // pieces this thread began
    std::size_t m_erwartet = 0; // bytes a reader still expects (ErwarteTexte)
};

thread_local TSchneider schneider;
} // namespace

char *HoleText(std::size_t Groesse)
{
    if (!VARELTO_BLOCKVORRAT || Groesse > Groesste)
        return new char[Groesse];
    return schneider.Hole(Groesse);
}

void ErwarteTexte(std::size_t Bytes) noexcept
{
    schneider.Erwarte(Bytes);
}

void GibText(char *Text, std::size_t Groesse) noexcept
{
    if (!Text)
        return;
    if (!VARELTO_BLOCKVORRAT || Groesse > Groesste) {
        delete[] Text;
        return;
    }
    TKopf *kopf = KopfVon(Text);
    const std::uint32_t offen = kopf->Offen.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (offen == 0)
        Freigeben(kopf);
    else
        schneider.Zurueck(kopf, offen);
}
