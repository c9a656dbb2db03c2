#include "model/tzahlvalidator.h"

#include <cstdio>

bool TZahlValidator::IsValidInput(std::string_view Text) const
{
    for (char c : Text) {
        const bool erlaubt = (c >= '0' && c <= '9') || c == '+' || (c == '-' && m_min < 0);
        if (!erlaubt)
            return false;
    }
    return true;
}

bool TZahlValidator::IsValid(std::string_view Text) const
{
    if (!IsValidInput(Text))
        return false;
    std::size_t i = 0;
    bool negativ = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
        negativ = Text[i] == '-';
        ++i;
    }
    if (i == Text.size())
        return false;
    long long wert = 0;
    for (; i < Text.size(); ++i) {
        if (Text[i] < '0' || Text[i] > '9')
            return false;
        if (wert < 10000000000LL) // beyond any 32-bit bound; stop growing
            wert = wert * 10 + (Text[i] - '0');
    }
    if (negativ)
        wert = -wert;
    return wert >= m_min && wert <= m_max;
}

std::string TZahlValidator::FehlerText() const
{
    char puffer[96];
    std::snprintf(puffer, sizeof puffer, "Der Wert mu\xDF zwischen %ld und %ld liegen.", static_cast<long>(m_min),
        static_cast<long>(m_max));
    return puffer;
}
