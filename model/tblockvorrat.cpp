#include "tblockvorrat.h"

#include <algorithm>
#include <new>

namespace {
// A piece holds this many blocks; the first piece is cut block by block, so a
// small collection touches little of it.
constexpr std::size_t BloeckeJeStueck = 4096;
} // namespace

// Records are made on the program's one thread, but a lock costs next to
// nothing uncontended and keeps the store sound if that ever changes.
class TBlockVorrat::TSperre final
{
public:
    explicit TSperre(std::atomic_flag &Flag) : m_flag(Flag)
    {
        while (m_flag.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~TSperre() { m_flag.clear(std::memory_order_release); }

private:
    std::atomic_flag &m_flag;
};

TBlockVorrat::TBlockVorrat(std::size_t Groesse)
    : m_groesse((std::max(Groesse, sizeof(TFrei)) + alignof(std::max_align_t) - 1)
                / alignof(std::max_align_t) * alignof(std::max_align_t))
{
}

void *TBlockVorrat::Hole()
{
    const TSperre sperre(m_belegt);
    if (m_frei) {
        TFrei *block = m_frei;
        m_frei = block->Naechster;
        return block;
    }
    if (m_restBloecke == 0) {
        // new[] of char gives memory aligned for any object of the block's size.
        m_stuecke.emplace_back(new char[m_groesse * BloeckeJeStueck]);
        m_rest = m_stuecke.back().get();
        m_restBloecke = BloeckeJeStueck;
    }
    void *block = m_rest;
    m_rest += m_groesse;
    --m_restBloecke;
    return block;
}

void TBlockVorrat::Gib(void *Block) noexcept
{
    if (!Block)
        return;
    const TSperre sperre(m_belegt);
    auto *frei = static_cast<TFrei *>(Block);
    frei->Naechster = m_frei;
    m_frei = frei;
}
