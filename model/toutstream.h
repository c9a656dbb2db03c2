#pragma once
// Writes an object stream into memory; the caller puts the bytes on disk.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/tstreamable.h"

class TOutStream
{
public:
    void WriteU8(std::uint8_t Wert) { *Platz(1) = static_cast<char>(Wert); }
    void WriteU16(std::uint16_t Wert)
    {
        char *p = Platz(2);
        p[0] = static_cast<char>(Wert & 0xFF);
        p[1] = static_cast<char>(Wert >> 8);
    }
    void WriteI16(std::int16_t Wert) { WriteU16(static_cast<std::uint16_t>(Wert)); }
    void WriteBytes(const std::string &Bytes) { WriteBytes(Bytes.data(), Bytes.size()); }
    void WriteBytes(const char *Bytes, std::size_t Anzahl)
    {
        if (Anzahl)
            std::memcpy(Platz(Anzahl), Bytes, Anzahl);
    }
    // Type number, then the object.
    void Put(const TStreamable &Obj)
    {
        WriteU16(Obj.ObjType());
        Obj.Store(*this);
    }

    const std::string &Daten() const
    {
        m_daten.resize(m_laenge);
        return m_daten;
    }
    std::string TakeDaten()
    {
        m_daten.resize(m_laenge);
        m_laenge = 0;
        return std::move(m_daten);
    }

private:
    // A save writes millions of small pieces: each takes room behind the
    // last one, and the text grows in large steps, not per byte.
    char *Platz(std::size_t Anzahl)
    {
        if (m_daten.size() - m_laenge < Anzahl)
            Wachse(Anzahl);
        char *p = m_daten.data() + m_laenge;
        m_laenge += Anzahl;
        return p;
    }
    void Wachse(std::size_t Anzahl);

    mutable std::string m_daten; // its size is the room; m_laenge bytes are written
    std::size_t m_laenge = 0;
};
