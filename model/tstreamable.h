#pragma once
// The table of stream types. Each record writes itself to an object stream
// (ObjType, Store) and reads itself from one (a constructor from TInStream);
// the reader builds the record of the type it expects directly and asks the
// table only whether the type is registered. The records carry no table of
// virtual functions: a title is one of hundreds of thousands in a large
// collection.

#include <cstdint>

namespace TStreamRegistry {
void RegisterType(std::uint16_t ObjType);
// True when the number was registered.
bool Registriert(std::uint16_t ObjType);
} // namespace TStreamRegistry

// Registers TCD (1004), TLied (1005), TLiedListe (1006) and TCDSammlung (1007).
// Safe to call more than once.
void RegisterTypes();
