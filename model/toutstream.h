#pragma once
// Writes an object stream into memory, or into a file as it is made: then the
// bytes go out through a buffer of a fixed size, so that a large collection is
// never held whole a second time beside itself.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "model/tleihpuffer.h"
#include "model/tstreamable.h"

class TPruefsumme;
class TSichereDatei;

class TOutStream
{
public:
    // Into memory (Daten, TakeDaten).
    TOutStream() = default;
    // Into Ziel, which must outlive the stream; Leeren hands over what is
    // still buffered. A failed write sticks in Ziel. With Summe, every byte
    // goes into that check sum as well.
    explicit TOutStream(TSichereDatei &Ziel, TPruefsumme *Summe = nullptr);
    // Into the check sum alone: the bytes are summed and dropped.
    explicit TOutStream(TPruefsumme &Summe);
    ~TOutStream();
    TOutStream(const TOutStream &) = delete;
    TOutStream &operator=(const TOutStream &) = delete;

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
    template<class T>
    void Put(const T &Obj)
    {
        WriteU16(Obj.ObjType());
        Obj.Store(*this);
    }

    // Into a file or a check sum: gives it the buffered bytes.
    void Leeren();

    // Into memory: the bytes written.
    const std::string &Daten() const
    {
        m_daten.resize(m_laenge);
        m_raum = m_laenge; // the next write grows the text again
        return m_daten;
    }
    std::string TakeDaten()
    {
        m_daten.resize(m_laenge);
        m_anfang = nullptr;
        m_raum = m_laenge = 0;
        return std::move(m_daten);
    }

private:
    // A save writes millions of small pieces: each takes room behind the
    // last one; in memory the text grows in large steps, not per byte, and
    // into a file the full buffer goes out and is used again.
    char *Platz(std::size_t Anzahl)
    {
        if (m_raum - m_laenge < Anzahl)
            Wachse(Anzahl);
        char *p = m_anfang + m_laenge;
        m_laenge += Anzahl;
        return p;
    }
    void Wachse(std::size_t Anzahl);

    char *m_anfang = nullptr; // the room: m_daten's, or the file's buffer
    mutable std::size_t m_raum = 0;
    std::size_t m_laenge = 0; // bytes written into the room
    mutable std::string m_daten;
    TSichereDatei *m_ziel = nullptr;
    TPruefsumme *m_summe = nullptr;
    std::unique_ptr<TLeihPuffer> m_puffer; // into a file or a check sum
};
