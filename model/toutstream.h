#pragma once
// Writes an object stream into memory; the caller puts the bytes on disk.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/tstreamable.h"

class TOutStream
{
public:
    void WriteU8(std::uint8_t Wert) { m_daten.push_back(static_cast<char>(Wert)); }
    void WriteU16(std::uint16_t Wert)
    {
        m_daten.push_back(static_cast<char>(Wert & 0xFF));
        m_daten.push_back(static_cast<char>(Wert >> 8));
    }
    void WriteI16(std::int16_t Wert) { WriteU16(static_cast<std::uint16_t>(Wert)); }
    void WriteBytes(const std::string &Bytes) { m_daten += Bytes; }
    void WriteBytes(const char *Bytes, std::size_t Anzahl) { m_daten.append(Bytes, Anzahl); }
    // Type number, then the object.
    void Put(const TStreamable &Obj)
    {
        WriteU16(Obj.ObjType());
        Obj.Store(*this);
    }

    const std::string &Daten() const { return m_daten; }
    std::string TakeDaten() { return std::move(m_daten); }

private:
    std::string m_daten;
};
