/*
 * Doubles the stream's buffer, or more when one piece needs it.
 */
#include "model/toutstream.h"

#include <algorithm>

void TOutStream::Wachse(std::size_t Anzahl)
{
    constexpr std::size_t Erster = 64 * 1024;
    m_daten.resize(std::max({2 * m_daten.size(), m_laenge + Anzahl, Erster}));
}
