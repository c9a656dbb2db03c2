#pragma once
// Check of a whole-number entry field between two bounds.

#include <cstdint>
#include <string>
#include <string_view>

class TZahlValidator
{
public:
    TZahlValidator(std::int32_t Min, std::int32_t Max) : m_min(Min), m_max(Max) {}

    // Digits and "+"; "-" only where the lower bound is negative.
    bool IsValidInput(std::string_view Text) const;
    // The whole text is one whole number within the bounds.
    bool IsValid(std::string_view Text) const;
    std::string FehlerText() const;

    std::int32_t Min() const { return m_min; }
    std::int32_t Max() const { return m_max; }

private:
    std::int32_t m_min;
    std::int32_t m_max;
};

constexpr const char *ZahlFehlerTitel = "Eingabefeld";
