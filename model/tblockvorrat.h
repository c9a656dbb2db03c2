#pragma once
// Memory for records of one size that a large collection makes and frees by
// the hundred thousand: blocks cut from large pieces and kept on a free list
// for reuse, without a heap call or heap header each.

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

class TBlockVorrat final
{
public:
    explicit TBlockVorrat(std::size_t Groesse);
    TBlockVorrat(const TBlockVorrat &) = delete;
    TBlockVorrat &operator=(const TBlockVorrat &) = delete;

    void *Hole();
    void Gib(void *Block) noexcept;

private:
    struct TFrei
    {
        TFrei *Naechster;
    };
    class TSperre;

    std::size_t m_groesse;
    TFrei *m_frei = nullptr;
    char *m_rest = nullptr; // the uncut part of the newest piece
    std::size_t m_restBloecke = 0;
    std::vector<std::unique_ptr<char[]>> m_stuecke;
    std::atomic_flag m_belegt = ATOMIC_FLAG_INIT;
};

// Under the address checker every record has a heap block of its own, so
// that a use after free is still found.
#if defined(__SANITIZE_ADDRESS__)
#define VARELTO_BLOCKVORRAT 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARELTO_BLOCKVORRAT 0
#endif
#endif
#ifndef VARELTO_BLOCKVORRAT
#define VARELTO_BLOCKVORRAT 1
#endif

// The store for objects of class T; it lives until the process ends, so that
// records in static objects can still be freed at exit.
template<class T>
TBlockVorrat &VorratFuer()
{
    static TBlockVorrat *vorrat = new TBlockVorrat(sizeof(T));
    return *vorrat;
}

// Class T's operator new and delete, through its store.
template<class T>
void *HoleBlock(std::size_t Groesse)
{
    if (!VARELTO_BLOCKVORRAT || Groesse != sizeof(T))
        return ::operator new(Groesse);
    return VorratFuer<T>().Hole();
}

template<class T>
void GibBlock(void *Block, std::size_t Groesse) noexcept
{
    if (!VARELTO_BLOCKVORRAT || Groesse != sizeof(T))
        ::operator delete(Block);
    else
        VorratFuer<T>().Gib(Block);
}
