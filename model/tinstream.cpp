#include "tinstream.h"

#include <map>

namespace {
std::map<std::uint16_t, TStreamLoader> &Tabelle()
{
    static std::map<std::uint16_t, TStreamLoader> tabelle;
    return tabelle;
}
} // namespace

void TStreamRegistry::RegisterType(std::uint16_t ObjType, TStreamLoader Loader)
{
    Tabelle()[ObjType] = std::move(Loader);
}

const TStreamLoader *TStreamRegistry::Find(std::uint16_t ObjType)
{
    const auto it = Tabelle().find(ObjType);
    return it == Tabelle().end() ? nullptr : &it->second;
}

std::string TInStream::ReadBytes(std::size_t Anzahl)
{
    if (m_fehler || Anzahl > m_size - m_pos) {
        m_fehler = true;
        return {};
    }
    std::string r(m_data + m_pos, Anzahl);
    m_pos += Anzahl;
    return r;
}

std::unique_ptr<TStreamable> TInStream::LoadRegistered(std::uint16_t Typ)
{
    const TStreamLoader *loader = TStreamRegistry::Find(Typ);
    if (!loader) {
        m_fehler = true;
        return nullptr;
    }
    auto obj = (*loader)(*this);
    if (m_fehler)
        return nullptr;
    return obj;
}
