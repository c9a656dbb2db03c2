#include "model/toutstream.h"

#include <algorithm>

#include "model/tsicheredatei.h"

namespace {
// Large enough that the file gets few writes, small enough to stay in the
// caches while it is filled.
constexpr std::size_t DateiPuffer = 256 * 1024;

// One buffer per thread for the saves into a file: the next save finds its
// pages already there.
struct TDateiPuffer
{
    std::unique_ptr<char[]> Daten;
    std::size_t Groesse = 0;
    bool Belegt = false;
};
thread_local TDateiPuffer dateiPuffer;
} // namespace

TOutStream::TOutStream(TSichereDatei &Ziel) : m_ziel(&Ziel)
{
    if (!dateiPuffer.Belegt) {
        dateiPuffer.Belegt = true;
        m_haeltPuffer = true;
    }
}

TOutStream::~TOutStream()
{
    if (m_haeltPuffer)
        dateiPuffer.Belegt = false;
}

void TOutStream::Wachse(std::size_t Anzahl)
{
    if (m_ziel) {
        Leeren();
        if (m_raum >= Anzahl)
            return;
        // Only a piece larger than the whole buffer makes it grow.
        const std::size_t groesse = std::max(Anzahl, DateiPuffer);
        if (m_haeltPuffer) {
            if (dateiPuffer.Groesse < groesse) {
                dateiPuffer.Daten.reset(new char[groesse]);
                dateiPuffer.Groesse = groesse;
            }
            m_anfang = dateiPuffer.Daten.get();
            m_raum = dateiPuffer.Groesse;
        } else {
            m_eigenerPuffer.reset(new char[groesse]);
            m_anfang = m_eigenerPuffer.get();
            m_raum = groesse;
        }
        return;
    }
    constexpr std::size_t Erster = 64 * 1024;
    m_daten.resize(std::max({2 * m_daten.size(), m_laenge + Anzahl, Erster}));
    m_anfang = m_daten.data();
    m_raum = m_daten.size();
}

void TOutStream::Leeren()
{
    if (m_ziel && m_laenge > 0)
        m_ziel->Schreibe(m_anfang, m_laenge);
    m_laenge = 0;
}
