#include "import/tquellstrom.h"

bool TQuellStrom::Lade()
{
    while (m_pos >= m_block.size()) {
        if (m_ende)
            return false;
        m_block = m_datei.Lies();
        m_pos = 0;
        if (m_block.empty()) {
            m_ende = true;
            if (!m_datei.Fehler().empty() && m_fehler.empty())
                m_fehler = "Die Datei kann nicht gelesen werden: " + m_datei.Fehler();
            return false;
        }
        if (m_anfang) {
            m_anfang = false;
            if (m_block.substr(0, 3) == "\xEF\xBB\xBF")
                m_pos = 3;
        }
    }
    return true;
}
