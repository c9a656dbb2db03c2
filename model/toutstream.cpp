#include "model/toutstream.h"

#include <algorithm>

#include "model/tleihpuffer.h"
#include "model/tpruefsumme.h"
#include "model/tsicheredatei.h"

namespace {
// Large enough that the file gets few writes, small enough to stay in the
// caches while it is filled.
constexpr std::size_t DateiPuffer = 256 * 1024;
} // namespace

TOutStream::TOutStream(TSichereDatei &Ziel, TPruefsumme *Summe) : m_ziel(&Ziel), m_summe(Summe) {}

TOutStream::TOutStream(TPruefsumme &Summe) : m_summe(&Summe) {}

TOutStream::~TOutStream() = default;

void TOutStream::Wachse(std::size_t Anzahl)
{
    if (m_ziel || m_summe) {
        Leeren();
        if (m_raum >= Anzahl)
            return;
        // A buffer of the thread's, larger only for a piece larger than it.
        const std::size_t groesse = std::max(Anzahl, DateiPuffer);
        m_puffer.reset();
        m_puffer = std::make_unique<TLeihPuffer>(groesse);
        m_anfang = m_puffer->Daten();
        m_raum = groesse;
        return;
    }
    constexpr std::size_t Erster = 64 * 1024;
    m_daten.resize(std::max({2 * m_daten.size(), m_laenge + Anzahl, Erster}));
    m_anfang = m_daten.data();
    m_raum = m_daten.size();
}

void TOutStream::Leeren()
{
    if (m_laenge > 0) {
        if (m_summe)
            m_summe->Dazu(m_anfang, m_laenge);
        if (m_ziel)
            m_ziel->Schreibe(m_anfang, m_laenge);
    }
    if (m_ziel || m_summe)
        m_laenge = 0;
}
