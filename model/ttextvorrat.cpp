#include "model/ttextvorrat.h"

#include <atomic>
#include <cstdint>
#include <new>

#include "model/tblockvorrat.h"

namespace {
constexpr std::size_t StueckGroesse = GrossesStueck;
// Longer texts are rare (comments); they go to the heap.
constexpr std::size_t Groesste = 64 * 1024;

bool AusDemStore(std::size_t Groesse)
{
    return VARELTO_BLOCKVORRAT && Groesse <= Groesste;
}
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
    if (!AusDemStore(Groesse))
        return new char[Groesse];
    return schneider.Hole(Groesse);
}

void ErwarteTexte(std::size_t Bytes) noexcept
{
    schneider.Erwarte(Bytes);
}

namespace {
// Anzahl texts of the piece are given back.
void Zaehle(TKopf *Kopf, std::uint32_t Anzahl) noexcept
{
    const std::uint32_t offen = Kopf->Offen.fetch_sub(Anzahl, std::memory_order_acq_rel) - Anzahl;
    if (offen == 0)
        Freigeben(Kopf);
    else
        schneider.Zurueck(Kopf, offen);
}
} // namespace

void GibText(char *Text, std::size_t Groesse) noexcept
{
    if (!Text)
        return;
    if (!AusDemStore(Groesse)) {
        delete[] Text;
        return;
    }
    Zaehle(KopfVon(Text), 1);
}

void TTextRueckgabe::Gib(char *Text, std::size_t Groesse) noexcept
{
    if (!Text)
        return;
    if (!AusDemStore(Groesse)) {
        delete[] Text;
        return;
    }
    TKopf *kopf = KopfVon(Text);
    if (kopf != m_stueck) {
        Abschliessen();
        m_stueck = kopf;
    }
    ++m_anzahl;
}

void TTextRueckgabe::Abschliessen() noexcept
{
    if (m_anzahl)
        Zaehle(static_cast<TKopf *>(m_stueck), m_anzahl);
    m_stueck = nullptr;
    m_anzahl = 0;
}
