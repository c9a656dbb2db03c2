#include "tinstream.h"

#include <bitset>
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

std::string TInStream::ReadText(std::size_t Anzahl)
{
    if (m_fehler || Anzahl > m_size - m_pos) {
        m_fehler = true;
        return {};
    }
    const char *anfang = m_data + m_pos;
    m_pos += Anzahl;
    // Texts are short: a plain loop beats a library call per text.
    std::size_t n = 0;
    while (n < Anzahl && anfang[n] != '\0')
        ++n;
    return std::string(anfang, n);
}
