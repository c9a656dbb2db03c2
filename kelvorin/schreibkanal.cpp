/*
 * Collects the writers' small pieces in one process-wide block of 10000 bytes and hands it to the
 * file layer when the next piece would not fit. Opening claims the block and empties it; closing
 * drops whatever still waits, so a writer has to flush before it closes.
 */
#include "kelvorin/schreibkanal.h"

#include "kelvorin/datei.h"

#include <cerrno>
#include <cstring>

namespace kelvorin {

namespace kanal {

char Buffer[BufferSize];
std::uint16_t Buf_Pos = 0;
bool Buf_In_Use = false;

} // namespace kanal

using namespace kanal;

bool Buf_Flush(TDatei &F)
{
    if (Buf_Pos == 0)
        return true;
    const bool ok = SchreibeAlles(F, Buffer, Buf_Pos) == 0;
    Buf_Pos = 0;
    return ok;
}

bool kanal::WriteStringMitFlush(TDatei &F, std::string_view Text)
{
    bool ok = true;
    // Pieces are short texts; a longer one is taken in buffer-sized parts.
    while (Text.size() > BufferSize) {
        // With bytes already waiting, this part comes back here once, skips the loop, flushes and
        // fills the block.
        ok = Buf_WriteString(F, Text.substr(0, BufferSize)) && ok;
        Text.remove_prefix(BufferSize);
    }
    if (Buf_Pos + Text.size() > BufferSize)
        ok = Buf_Flush(F) && ok;
    if (!Text.empty())
        std::memcpy(Buffer + Buf_Pos, Text.data(), Text.size());
    Buf_Pos = static_cast<std::uint16_t>(Buf_Pos + Text.size());
    return ok;
}

bool Buf_WriteLine(TDatei &F, std::string_view Text)
{
    return Buf_WriteString(F, Text) && Buf_WriteString(F, "\r\n");
}

std::int16_t KanalOeffnen(TDatei *F, const char *Name)
{
    if (Buf_In_Use)
        return kv_Kanalzustand;
    // Claimed before the checks below, so even a failed create holds the channel until
    // KanalSchliessen runs.
    Buf_In_Use = true;
    Buf_Pos = 0;
    if (!F)
        return EFAULT;
    F->Handle = 0;
    if (!Binde(*F, Name)) {
        F->Name[0] = '\0';
        return static_cast<std::int16_t>(Name ? int{ENAMETOOLONG} : int{EFAULT});
    }
    return static_cast<std::int16_t>(Erzeuge(*F));
}

std::int16_t KanalSchliessen(TDatei *F, bool Schreibfehler)
{
    const int fehler = F ? Schliesse(*F) : EFAULT;
    Buf_In_Use = false;
    Buf_Pos = 0;
    return Schreibfehler ? std::int16_t{kv_Schreibfehler} : static_cast<std::int16_t>(fehler);
}

} // namespace kelvorin
