#include "kommentarumbruch.h"

#include <algorithm>

namespace {

// Longest prefix of Rest that fits, at least one character.
std::size_t PassendeLaenge(std::string_view Rest, std::size_t Schaetzung,
                           const std::function<bool(std::string_view)> &Passt)
{
    std::size_t n = std::clamp<std::size_t>(Schaetzung, 1, Rest.size());
    while (n > 1 && !Passt(Rest.substr(0, n)))
        --n;
    while (n < Rest.size() && Passt(Rest.substr(0, n + 1)))
        ++n;
    return n;
}

} // namespace

std::vector<std::string> UmbrocheneZeilen(const std::vector<std::string> &Zeilen, std::size_t Schaetzung,
                                          const std::function<bool(std::string_view)> &Passt)
{
    std::vector<std::string> Stuecke;
    for (const std::string &Zeile : Zeilen) {
        std::string_view Rest = Zeile;
        while (!Passt(Rest) && Rest.size() > 1) {
            const std::size_t n = PassendeLaenge(Rest, Schaetzung, Passt);
            // A blank right after the fitting part breaks there as well.
            const std::size_t Blank = Rest.rfind(' ', n);
            if (Blank != std::string_view::npos && Blank > 0) {
                Stuecke.emplace_back(Rest.substr(0, Blank));
                Rest.remove_prefix(Blank + 1);
            } else {
                Stuecke.emplace_back(Rest.substr(0, n));
                Rest.remove_prefix(n);
            }
        }
        if (!Rest.empty() || Zeile.empty())
            Stuecke.emplace_back(Rest);
    }
    return Stuecke;
}
