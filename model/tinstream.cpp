#include "model/tinstream.h"

#include "model/tleihpuffer.h"
#include "model/tpruefsumme.h"
#include "model/ttextvorrat.h"

#include <bitset>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
// Asked once per record while reading: a bit per number, not a map lookup.
std::bitset<65536> &Bekannt()
{
    static std::bitset<65536> bekannt;
    return bekannt;
}

// The length up to the first NUL. Texts are short and hardly ever hold a NUL:
// eight bytes are tested at a time, the last part of a text too when Lesbar
// (the bytes that may be read from Text on) allows it, with the bytes past
// the text masked off.
std::size_t OhneNul(const char *Text, std::size_t Anzahl, std::size_t Lesbar)
{
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first NUL is the lowest marked byte");
    constexpr std::uint64_t Einsen = 0x0101010101010101u;
    constexpr std::uint64_t Hoch = 0x8080808080808080u;
    // The lowest set bit marks the first NUL of the word (little-endian).
    const auto erstesNul = [](std::uint64_t w) { return (w - Einsen) & ~w & Hoch; };
    std::size_t i = 0;
    for (; i + 8 <= Anzahl; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, Text + i, 8);
        if (const std::uint64_t nul = erstesNul(w))
            return i + static_cast<std::size_t>(__builtin_ctzll(nul)) / 8;
    }
    if (i == Anzahl)
        return i;
    if (Lesbar - i >= 8) {
        std::uint64_t w;
        std::memcpy(&w, Text + i, 8);
        w |= ~std::uint64_t{0} << (8 * (Anzahl - i)); // no NUL past the text
        const std::uint64_t nul = erstesNul(w);
        return nul ? i + static_cast<std::size_t>(__builtin_ctzll(nul)) / 8 : Anzahl;
    }
    while (i < Anzahl && Text[i] != '\0')
        ++i;
    return i;
}
} // namespace

void TStreamRegistry::RegisterType(std::uint16_t ObjType)
{
    Bekannt().set(ObjType);
}

bool TStreamRegistry::Registriert(std::uint16_t ObjType)
{
    return Bekannt().test(ObjType);
}

namespace {
// Room for the longest title (three of the longest texts, which Vorhalten
// brings in whole) and for many records at once.
constexpr std::size_t FensterGroesse = 1 << 17;
} // namespace

TInStream::TInStream(int Fd, std::size_t Groesse)
    : m_data(nullptr)
    , m_size(0)
    , m_fd(Fd)
    , m_fenster(std::make_unique<TLeihPuffer>(FensterGroesse))
    , m_dateiRest(Groesse)
{
    m_data = m_fenster->Daten();
}

TInStream::~TInStream() = default;

bool TInStream::Nachladen(std::size_t Anzahl)
{
    if (m_fd < 0)
        return false;
    const std::size_t behalten = m_size - m_pos;
    std::memmove(m_fenster->Daten(), m_data + m_pos, behalten);
    m_data = m_fenster->Daten();
    m_pos = 0;
    m_size = behalten;
    // The whole window, even past the size the file had when it was opened:
    // a file that grows meanwhile is read as far as it goes.
    while (m_size < FensterGroesse) {
        const ssize_t n = ::read(m_fd, m_fenster->Daten() + m_size, FensterGroesse - m_size);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_leseFehler = true;
            return false;
        }
        if (m_summe)
            m_summe->Dazu(m_fenster->Daten() + m_size, static_cast<std::size_t>(n));
        m_size += static_cast<std::size_t>(n);
        const auto gelesen = static_cast<std::size_t>(n);
        m_dateiRest = gelesen > m_dateiRest ? 0 : m_dateiRest - gelesen;
    }
    // Texts take about what the file holds: the store plans its pieces by it.
    ErwarteTexte(m_dateiRest + m_size);
    return m_size >= Anzahl;
}

std::string_view TInStream::ReadText(std::size_t Anzahl)
{
    if (m_fehler || (Anzahl > m_size - m_pos && !Nachladen(Anzahl))) {
        m_fehler = true;
        return {};
    }
    const char *anfang = m_data + m_pos;
    m_pos += Anzahl;
    return std::string_view(anfang, OhneNul(anfang, Anzahl, m_size - m_pos + Anzahl));
}
