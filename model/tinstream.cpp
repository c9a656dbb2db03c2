#include "tinstream.h"

#include <bitset>
#include <cstring>
#include <map>

namespace {
std::map<std::uint16_t, TStreamLoader> &Tabelle()
{
    static std::map<std::uint16_t, TStreamLoader> tabelle;
    return tabelle;
}

// Asked once per record while reading: a bit per number, not a map lookup.
std::bitset<65536> &Bekannt()
{
    static std::bitset<65536> bekannt;
    return bekannt;
}

// The length up to the first NUL. Texts are short and hardly ever hold a NUL:
// eight bytes are tested at a time, and only a word with a NUL is searched.
std::size_t OhneNul(const char *Text, std::size_t Anzahl)
{
    constexpr std::uint64_t Einsen = 0x0101010101010101u;
    constexpr std::uint64_t Hoch = 0x8080808080808080u;
    std::size_t i = 0;
    for (; i + 8 <= Anzahl; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, Text + i, 8);
        if ((w - Einsen) & ~w & Hoch)
            break;
    }
    while (i < Anzahl && Text[i] != '\0')
        ++i;
    return i;
}
} // namespace

void TStreamRegistry::RegisterType(std::uint16_t ObjType, TStreamLoader Loader)
{
    Tabelle()[ObjType] = std::move(Loader);
    Bekannt().set(ObjType, static_cast<bool>(Tabelle()[ObjType]));
}

bool TStreamRegistry::Registriert(std::uint16_t ObjType)
{
    return Bekannt().test(ObjType);
}

const TStreamLoader *TStreamRegistry::Find(std::uint16_t ObjType)
{
    const auto it = Tabelle().find(ObjType);
    return it == Tabelle().end() ? nullptr : &it->second;
}

std::string_view TInStream::ReadText(std::size_t Anzahl)
{
    if (m_fehler || Anzahl > m_size - m_pos) {
        m_fehler = true;
        return {};
    }
    const char *anfang = m_data + m_pos;
    m_pos += Anzahl;
    return std::string_view(anfang, OhneNul(anfang, Anzahl));
}
