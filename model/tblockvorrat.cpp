#include "model/tblockvorrat.h"

#include <memory>
#include <mutex>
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
