#pragma once
// The one write channel that the dBase and the delimited text writer share.

#include "kelvorin/kelvorin.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace kelvorin {

constexpr std::uint16_t BufferSize = 10000;

// The channel's state; only the routines below touch it. The writers call
// them once or more per value, so the common case is inline.
// Hidden, so that the library reaches them without a look-up table.
namespace kanal __attribute__((visibility("hidden")))
{
    extern char Buffer[BufferSize];
    extern std::uint16_t Buf_Pos;
    extern bool Buf_In_Use;
    bool WriteStringMitFlush(TDatei & F, std::string_view Text);
} // namespace )

// Writes the waiting bytes to F; the block is dropped even when that fails.
bool Buf_Flush(TDatei &F);
// Both flush first only when the next piece would not fit.
inline bool Buf_WriteChar(TDatei &F, char Ch)
{
    bool ok = true;
    if (kanal::Buf_Pos + 1 > BufferSize)
        ok = Buf_Flush(F);
    kanal::Buffer[kanal::Buf_Pos++] = Ch;
    return ok;
}
inline bool Buf_WriteString(TDatei &F, std::string_view Text)
{
    if (Text.size() > static_cast<std::size_t>(BufferSize - kanal::Buf_Pos))
        return kanal::WriteStringMitFlush(F, Text);
    if (!Text.empty())
        std::memcpy(kanal::Buffer + kanal::Buf_Pos, Text.data(), Text.size());
    kanal::Buf_Pos = static_cast<std::uint16_t>(kanal::Buf_Pos + Text.size());
    return true;
}
// Room for Anzahl bytes at the end of the waiting block, null when they would
// not fit (then Buf_WriteString flushes first); Buf_Belegt takes them in.
inline char *Buf_Platz(std::size_t Anzahl)
{
    return Anzahl <= static_cast<std::size_t>(BufferSize - kanal::Buf_Pos) ? kanal::Buffer + kanal::Buf_Pos : nullptr;
}
inline void Buf_Belegt(std::size_t Anzahl)
{
    kanal::Buf_Pos = static_cast<std::uint16_t>(kanal::Buf_Pos + Anzahl);
}
// The text, then CR LF if that succeeded.
bool Buf_WriteLine(TDatei &F, std::string_view Text);

inline bool KanalInUse()
{
    return kanal::Buf_In_Use;
}
// Claims the channel and creates the file; -1 when it is busy, else 0 or errno.
std::int16_t KanalOeffnen(TDatei *F, const char *Name);
// Frees the channel and closes F; the close's errno, or 2 if Schreibfehler.
std::int16_t KanalSchliessen(TDatei *F, bool Schreibfehler);

// Several pieces in a chain: after the first failed piece the rest are skipped.
class Kette final
{
public:
    explicit Kette(TDatei &F) : m_f(F) {}
    Kette &Zeichen(char Ch)
    {
        if (m_ok)
            m_ok = Buf_WriteChar(m_f, Ch);
        return *this;
    }
    Kette &Text(std::string_view Text)
    {
        if (m_ok)
            m_ok = Buf_WriteString(m_f, Text);
        return *this;
    }
    bool Ok() const { return m_ok; }
    std::int16_t Ergebnis() const { return m_ok ? kv_Ok : kv_Schreibfehler; }

private:
    TDatei &m_f;
    bool m_ok = true;
};

} // namespace kelvorin
