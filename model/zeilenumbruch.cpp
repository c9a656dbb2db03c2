#include "model/zeilenumbruch.h"

std::string MitCRLF(std::string_view Text)
{
    std::string r;
    r.reserve(Text.size() + 16);
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == '\n' && (i == 0 || Text[i - 1] != '\r'))
            r += '\r';
        r += Text[i];
    }
    return r;
}

std::string MitLF(std::string_view Text)
{
    std::string r;
    r.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (Text[i] != '\r' || i + 1 == Text.size() || Text[i + 1] != '\n')
            r += Text[i];
    return r;
}
