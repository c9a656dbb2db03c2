#include "model/ttext.h"

void TText::Setze(std::string_view Text)
{
    if (Text.size() <= Marke) {
        if (!Text.empty())
            std::memcpy(m_platz, Text.data(), Text.size());
        m_platz[Text.size()] = '\0'; // the mark itself for 15 characters, set next
        m_platz[Marke] = static_cast<char>(Leer - static_cast<char>(Text.size()));
        return;
    }
    char *daten = HoleText(Text.size() + 1);
    std::memcpy(daten, Text.data(), Text.size());
    daten[Text.size()] = '\0';
    const auto laenge = static_cast<std::uint32_t>(Text.size());
    std::memcpy(m_platz, &daten, sizeof daten);
    std::memcpy(m_platz + sizeof daten, &laenge, sizeof laenge);
    m_platz[Marke] = AufDemHeap;
}
