#pragma once
// Reads an object stream from memory, or from a file through a window that is
// refilled as the reading goes on, so that a large file is never held whole.
// The first failure (reading past the end, a bad type number, a bad count or
// length, a failed read) sets the error state; from then on every read yields
// zeros, and the caller tests the state once at the end.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/tleihpuffer.h"
#include "model/tstreamable.h"

class TPruefsumme;

class TInStream
{
public:
    TInStream(const char *Data, std::size_t Size) : m_data(Data), m_size(Size) {}
    // Reads the open file Fd, which holds Groesse bytes; the caller closes it.
    TInStream(int Fd, std::size_t Groesse);
    ~TInStream();
    TInStream(const TInStream &) = delete;
    TInStream &operator=(const TInStream &) = delete;

    bool Fehler() const { return m_fehler; }
    // Titles are read and checked, but not kept (see TLadeUmfang).
    void SetOhneTitel() { m_ohneTitel = true; }
    bool OhneTitel() const { return m_ohneTitel; }
    void SetFehler() { m_fehler = true; }
    // Every byte read from the file from now on goes into Summe as well.
    void SetzePruefsumme(TPruefsumme *Summe) { m_summe = Summe; }
    // True when reading the file itself failed (not its content).
    bool LeseFehler() const { return m_leseFehler; }
    // Bytes not read yet; 0 after an error so that callers stop early.
    std::size_t Rest() const { return m_fehler ? 0 : m_size - m_pos + m_dateiRest; }

    std::uint8_t ReadU8()
    {
        if (m_fehler || (m_pos >= m_size && !Nachladen(1)))
            return Fehlt();
        return static_cast<std::uint8_t>(m_data[m_pos++]);
    }
    std::uint16_t ReadU16()
    {
        if (m_fehler || (m_size - m_pos < 2 && !Nachladen(2)))
            return Fehlt();
        const auto *p = reinterpret_cast<const unsigned char *>(m_data + m_pos);
        m_pos += 2;
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }
    std::int16_t ReadI16() { return static_cast<std::int16_t>(ReadU16()); }
    // Reads a type number and creates the object registered for it, which must
    // be ObjType. Null (and the error state) for any other number, an empty slot
    // or an unregistered one. The record is built directly: the reader knows
    // its class, so no loader is called and no cast is needed.
    template<class T>
    std::unique_ptr<T> GetAs(std::uint16_t ObjType)
    {
        if (!Typ(ObjType))
            return nullptr;
        auto obj = std::make_unique<T>(*this);
        if (m_fehler)
            return nullptr;
        return obj;
    }
    // Reads a type number: true when it is ObjType and registered, else the
    // error state.
    bool Typ(std::uint16_t ObjType)
    {
        const std::uint16_t typ = ReadU16();
        if (Fehler() || typ != ObjType || !TStreamRegistry::Registriert(typ)) {
            SetFehler();
            return false;
        }
        return true;
    }
    // The text of Anzahl bytes at the read position, cut at its first NUL;
    // an error if fewer remain. The view is into the stream's bytes and holds
    // until the next read, or after Vorhalten until those bytes are read.
    std::string_view ReadText(std::size_t Anzahl);
    // Brings the next Anzahl bytes (at most the window's size, and what the
    // file has) into the window, so that reading them moves nothing and the
    // views of their texts all stay valid until they are read.
    void Vorhalten(std::size_t Anzahl)
    {
        if (m_size - m_pos < Anzahl && m_dateiRest > 0 && !m_fehler)
            Nachladen(0);
    }

private:
    // Moves the unread bytes to the front of the window and fills it from the
    // file; true when at least Anzahl bytes are then at hand.
    bool Nachladen(std::size_t Anzahl);
    std::uint8_t Fehlt()
    {
        m_fehler = true;
        return 0;
    }

    const char *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    bool m_fehler = false;
    int m_fd = -1; // -1 for a stream from memory
    std::unique_ptr<TLeihPuffer> m_fenster;
    std::size_t m_dateiRest = 0; // bytes of the file not in the window yet
    bool m_leseFehler = false;
    TPruefsumme *m_summe = nullptr;
    bool m_ohneTitel = false;
};
