#include "install/bibliotheksversion.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace {
const std::string Marke = "KELVORIN_VERSION=";
}

std::optional<TVersion> VersionAusText(const std::string &Text)
{
    TVersion v;
    std::size_t pos = 0;
    while (pos < Text.size()) {
        std::size_t ende = pos;
        while (ende < Text.size() && std::isdigit(static_cast<unsigned char>(Text[ende])))
            ++ende;
        if (ende == pos || ende - pos > 9)
            return std::nullopt;
        v.push_back(std::stoul(Text.substr(pos, ende - pos)));
        if (ende == Text.size())
            return v;
        if (Text[ende] != '.')
            return std::nullopt;
        pos = ende + 1;
    }
    return std::nullopt;
}

std::optional<TVersion> BibliotheksVersion(const std::string &Pfad)
{
    std::ifstream datei(Pfad, std::ios::binary);
    if (!datei)
        return std::nullopt;
    const std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    const std::size_t pos = inhalt.find(Marke);
    if (pos == std::string::npos)
        return std::nullopt;
    const std::size_t anfang = pos + Marke.size();
    const std::size_t ende = inhalt.find('\0', anfang);
    if (ende == std::string::npos)
        return std::nullopt;
    return VersionAusText(inhalt.substr(anfang, ende - anfang));
}
