#pragma once
// Memory for records of one size that a large collection makes and frees by
// the hundred thousand: blocks cut from large pieces and kept on a free list
// for reuse, without a heap call or heap header each.

#include <cstddef>

// Under the address checker every record has a heap block of its own, so
// that a use after free is still found.
#if defined(__SANITIZE_ADDRESS__)
#  define VARELTO_BLOCKVORRAT 0
#elif defined(__has_feature)
#  if __has_feature(address_sanitizer)
#    define VARELTO_BLOCKVORRAT 0
#  endif
#endif
#ifndef VARELTO_BLOCKVORRAT
#  define VARELTO_BLOCKVORRAT 1
#endif

// A piece of memory of 2 MiB aligned to its size, straight from the system,
// and with Riesenseiten in huge pages where the system gives them: one fault
// for all of it instead of 512, at the price of the whole piece being
// resident once it is touched.
constexpr std::size_t GrossesStueck = std::size_t{1} << 21;
void *HoleGrossesStueck(bool Riesenseiten);
void GibGrossesStueck(void *Stueck) noexcept;

// The blocks of one size on one thread. A block freed on another thread joins
// that thread's list; the pieces are never returned, so every block stays valid.
class TBlockVorrat final
{
public:
    void *Hole(std::size_t Groesse)
    {
        if (m_frei) {
            TFrei *block = m_frei;
            m_frei = block->Naechster;
            return block;
        }
        if (m_restBloecke == 0)
            NeuesStueck(Groesse);
        void *block = m_rest;
        m_rest += Groesse;
        --m_restBloecke;
        return block;
    }
    void Gib(void *Block) noexcept
    {
        auto *frei = static_cast<TFrei *>(Block);
        frei->Naechster = m_frei;
        m_frei = frei;
    }

private:
    struct TFrei
    {
        TFrei *Naechster;
    };
    void NeuesStueck(std::size_t Groesse);

    TFrei *m_frei = nullptr;
    char *m_rest = nullptr; // the uncut part of the newest piece
    std::size_t m_restBloecke = 0;
};

// The block size for T: room for the free list's link, aligned for any object.
template<class T>
constexpr std::size_t BlockGroesse()
{
    constexpr std::size_t a = alignof(std::max_align_t);
    constexpr std::size_t g = sizeof(T) < sizeof(void *) ? sizeof(void *) : sizeof(T);
    return (g + a - 1) / a * a;
}

template<class T>
TBlockVorrat &VorratFuer()
{
    thread_local TBlockVorrat vorrat; // trivially destructible: the pieces outlive the thread
    return vorrat;
}

// Class T's operator new and delete, through its store.
template<class T>
void *HoleBlock(std::size_t Groesse)
{
    if (!VARELTO_BLOCKVORRAT || Groesse != sizeof(T))
        return ::operator new(Groesse);
    return VorratFuer<T>().Hole(BlockGroesse<T>());
}

template<class T>
void GibBlock(void *Block, std::size_t Groesse) noexcept
{
    if (!Block)
        return;
    if (!VARELTO_BLOCKVORRAT || Groesse != sizeof(T))
        ::operator delete(Block);
    else
        VorratFuer<T>().Gib(Block);
}
