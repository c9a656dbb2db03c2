#pragma once
// Records that write themselves to an object stream, and the table of stream
// types through which a reader creates them.

#include <cstdint>
#include <functional>
#include <memory>

class TInStream;
class TOutStream;

class TStreamable
{
public:
    virtual ~TStreamable() = default;
    virtual std::uint16_t ObjType() const = 0;
    virtual void Store(TOutStream &S) const = 0;
};

using TStreamLoader = std::function<std::unique_ptr<TStreamable>(TInStream &)>;

namespace TStreamRegistry {
void RegisterType(std::uint16_t ObjType, TStreamLoader Loader);
// Null when the number was never registered.
const TStreamLoader *Find(std::uint16_t ObjType);
// True when a loader is registered for the number.
bool Registriert(std::uint16_t ObjType);
} // namespace TStreamRegistry

// Registers TCD (1004), TLied (1005), TLiedListe (1006) and TCDSammlung (1007).
// Safe to call more than once.
void RegisterTypes();
