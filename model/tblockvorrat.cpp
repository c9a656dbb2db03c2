#include "model/tblockvorrat.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <vector>

namespace {
// A piece holds this many blocks; it is cut block by block, so a small
// collection touches little of it.
constexpr std::size_t BloeckeJeStueck = 4096;

// Every piece of every thread, kept until the process ends.
struct TStuecke
{
    std::mutex Sperre;
    std::vector<std::unique_ptr<char[]>> Alle;
};

TStuecke &Stuecke()
{
    static TStuecke *stuecke = new TStuecke; // never destroyed: records in static objects die after it
    return *stuecke;
}
} // namespace

void TBlockVorrat::NeuesStueck(std::size_t Groesse)
{
    TStuecke &s = Stuecke();
    const std::lock_guard<std::mutex> sperre(s.Sperre);
    // new[] of char gives memory aligned for any object of the block's size.
    s.Alle.emplace_back(new char[Groesse * BloeckeJeStueck]);
    m_rest = s.Alle.back().get();
    m_restBloecke = BloeckeJeStueck;
}

void *HoleGrossesStueck(bool Riesenseiten)
{
    // Twice the size, so that an aligned piece lies inside; the rest goes back.
    void *p = ::mmap(nullptr, 2 * GrossesStueck, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const auto anfang = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t stueck = (anfang + GrossesStueck - 1) & ~(GrossesStueck - 1);
    if (stueck > anfang)
        ::munmap(p, stueck - anfang);
    if (stueck + GrossesStueck < anfang + 2 * GrossesStueck)
        ::munmap(reinterpret_cast<void *>(stueck + GrossesStueck), anfang + GrossesStueck - stueck);
    if (Riesenseiten)
        (void)::madvise(reinterpret_cast<void *>(stueck), GrossesStueck, MADV_HUGEPAGE);
    return reinterpret_cast<void *>(stueck);
}

void GibGrossesStueck(void *Stueck) noexcept
{
    ::munmap(Stueck, GrossesStueck);
}
