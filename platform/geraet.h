#pragma once
// Device contexts for printing: the calls a printout draws with, on a Qt
// paint device (TMalGeraet); the tests' recording device is
// platform/taufzeichnungsgeraet.h. Texts are Windows-1252 bytes.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelvorin/kelvorin.h"

class QPagedPaintDevice;
class QPainter;
class TQtMaler;

// GetDeviceCaps indices.
constexpr int HORZSIZE = 4;          // width of the printable area in millimetres
constexpr int VERTSIZE = 6;          // height in millimetres
constexpr int HORZRES = 8;           // width in device units
constexpr int VERTRES = 10;          // height in device units
constexpr int LOGPIXELSX = 88;       // device units per inch across, exact
constexpr int LOGPIXELSY = 90;       // device units per inch down
constexpr int PHYSICALOFFSETX = 112; // left edge of the printable area on the paper, in device units
constexpr int PHYSICALOFFSETY = 113; // its top edge

// SetTextAlign flags; the y of a text is always its top.
constexpr std::uint16_t TA_LEFT = 0;
constexpr std::uint16_t TA_TOP = 0;
constexpr std::uint16_t TA_RIGHT = 2;
constexpr std::uint16_t TA_CENTER = 6;

// Pitch and family bits of KV_LOGFONT.PitchAndFamily.
constexpr std::uint8_t FIXED_PITCH = 0x01;
constexpr std::uint8_t VARIABLE_PITCH = 0x02;
constexpr std::uint8_t FF_ROMAN = 0x10;
constexpr std::uint8_t FF_SWISS = 0x20;
constexpr std::uint8_t FF_MODERN = 0x30;

// Width and height of a text in device units.
struct TTextGroesse
{
    std::int32_t Breite = 0;
    std::int32_t Hoehe = 0;
};

// The pen of the lines: width in device units (0: the thinnest the device
// draws) and whether the line is dashed.
struct TStift
{
    int Breite = 0;
    bool Gestrichelt = false;
    // Dash and gap of a dashed line in device units.
    int Strich = 0;
    int Luecke = 0;
};

// Whether a font is of fixed pitch: FIXED_PITCH, or FF_MODERN without
// VARIABLE_PITCH.
bool FesteBreite(const KV_LOGFONT &Schrift);

class TGeraet
{
public:
    TGeraet();
    virtual ~TGeraet();
    TGeraet(const TGeraet &) = delete;
    TGeraet &operator=(const TGeraet &) = delete;

    virtual int GetDeviceCaps(int Index) const = 0;

    // Fonts: handles of this device. The device starts with a font of its
    // own selected (StandardSchrift), which cannot be deleted.
    KV_HFONT CreateFont(const KV_LOGFONT &Schrift);
    // Gives the font selected before; an unknown handle selects nothing (0).
    KV_HFONT SelectObject(KV_HFONT Schrift);
    // False for an unknown, the standard or the selected font.
    bool DeleteObject(KV_HFONT Schrift);
    KV_HFONT StandardSchrift() const { return 1; }
    KV_HFONT AusgewaehlteSchrift() const { return m_ausgewaehlt; }
    // Fonts made and not yet deleted (the standard font not counted).
    std::size_t OffeneSchriften() const { return m_schriften.size() - 1; }
    // The description of a handle; null for an unknown one.
    const KV_LOGFONT *Schrift(KV_HFONT Handle) const;

    void SetTextAlign(std::uint16_t Ausrichtung) { m_ausrichtung = Ausrichtung; }
    std::uint16_t TextAlign() const { return m_ausrichtung; }
    // 0x00BBGGRR.
    void SetTextColor(std::uint32_t Farbe) { m_farbe = Farbe; }
    std::uint32_t TextColor() const { return m_farbe; }

    // In the selected font.
    TTextGroesse GetTextExtent(std::string_view Text);
    void TextOut(int X, int Y, std::string_view Text);
    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    // The pen of the following lines; a fresh device draws with the thinnest.
    void SetzeStift(const TStift &Stift) { m_stift = Stift; }
    const TStift &Stift() const { return m_stift; }

    // The document and its pages. StartPage before each page's output,
    // EndPage after it; EndDoc finishes the output, AbortDoc throws away what
    // was written. False when the device failed.
    virtual bool StartDoc(const std::string &Titel) = 0;
    virtual bool StartPage() = 0;
    virtual bool EndPage() = 0;
    virtual bool EndDoc() = 0;
    virtual void AbortDoc() = 0;

    // The C view for Kelvorin; valid as long as the device lives.
    KV_DC *KvDC() { return &m_kv; }

protected:
    virtual TTextGroesse Miss(const KV_LOGFONT &Schrift, std::string_view Text) = 0;
    virtual void Zeichne(int X, int Y, std::string_view Text) = 0;
    virtual void Linie(int X1, int Y1, int X2, int Y2) = 0;
    virtual void SchriftEntsteht(KV_HFONT, const KV_LOGFONT &) {}
    virtual void SchriftVergeht(KV_HFONT) {}
    const KV_LOGFONT &AktuelleSchrift() const;

private:
    std::map<KV_HFONT, KV_LOGFONT> m_schriften;
    KV_HFONT m_naechste = 2;
    KV_HFONT m_ausgewaehlt = 1;
    std::uint16_t m_ausrichtung = TA_LEFT;
    std::uint32_t m_farbe = 0;
    TStift m_stift;
    int m_x = 0;
    int m_y = 0;
    KV_DC m_kv;
};

// Draws on a QPrinter or QPdfWriter with QPainter. The painter begins with the
// first page's output, so a job that ends before it writes nothing.
class TMalGeraet final : public TGeraet
{
public:
    // Geraet must outlive this object. BeiAbbruch runs in AbortDoc while the
    // painter is still active (QPrinter::abort, for one).
    explicit TMalGeraet(QPagedPaintDevice &Geraet, std::function<void()> BeiAbbruch = {});
    ~TMalGeraet() override;

    int GetDeviceCaps(int Index) const override;
    bool StartDoc(const std::string &Titel) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;
    void AbortDoc() override;
    // Pages the painter has begun.
    int Seiten() const { return m_seiten; }

protected:
    TTextGroesse Miss(const KV_LOGFONT &Schrift, std::string_view Text) override;
    void Zeichne(int X, int Y, std::string_view Text) override;
    void Linie(int X1, int Y1, int X2, int Y2) override;

private:
    QPainter *Maler();

    QPagedPaintDevice &m_geraet;
    std::function<void()> m_beiAbbruch;
    std::unique_ptr<TQtMaler> m_qt;
    std::unique_ptr<QPainter> m_maler;
    bool m_seiteOffen = false;
    bool m_neueSeite = false;
    bool m_fehler = false;
    int m_seiten = 0;
};
