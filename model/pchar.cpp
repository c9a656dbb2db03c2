#include "model/pchar.h"

#include "model/tinstream.h"
#include "model/toutstream.h"

std::string AssignPChar(const char *Wert)
{
    return Wert ? std::string(Wert) : std::string();
}

std::string ReadPChar(TInStream &S)
{
    return std::string(ReadPCharView(S));
}

std::string_view ReadPCharView(TInStream &S)
{
    const std::uint16_t n = S.ReadU16();
    if (n == 0)
        return {};
    if (n > MaxTextLaenge) {
        S.SetFehler();
        return {};
    }
    return S.ReadText(n);
}

void WritePChar(TOutStream &S, std::string_view Text)
{
    // Longer texts cannot come from the program; the length field caps them.
    const std::size_t n = Text.size() > 0xFFFF ? 0xFFFF : Text.size();
    S.WriteU16(static_cast<std::uint16_t>(n));
    S.WriteBytes(Text.data(), n);
}
