#include "platform/geraet.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include "platform/tqtmaler.h"

namespace {

// The standard font of a fresh device: a proportional one of 12 units.
const KV_LOGFONT Standard = {12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS};

KV_HFONT KvCreateFont(void *Kontext, const KV_LOGFONT *Schrift)
{
    return Schrift ? static_cast<TGeraet *>(Kontext)->CreateFont(*Schrift) : 0;
}
KV_HFONT KvSelectObject(void *Kontext, KV_HFONT Schrift)
{
    return static_cast<TGeraet *>(Kontext)->SelectObject(Schrift);
}
void KvDeleteObject(void *Kontext, KV_HFONT Schrift)
{
    static_cast<TGeraet *>(Kontext)->DeleteObject(Schrift);
}
void KvGetTextExtent(void *Kontext, const char *Text, int32_t Laenge, int32_t *Breite, int32_t *Hoehe)
{
    const TTextGroesse g = static_cast<TGeraet *>(Kontext)->GetTextExtent(
        std::string_view(Text ? Text : "", Text && Laenge > 0 ? static_cast<std::size_t>(Laenge) : 0));
    if (Breite)
        *Breite = g.Breite;
    if (Hoehe)
        *Hoehe = g.Hoehe;
}

} // namespace

bool FesteBreite(const KV_LOGFONT &Schrift)
{
    const int pitch = Schrift.PitchAndFamily & 0x03;
    return pitch == FIXED_PITCH || (pitch != VARIABLE_PITCH && (Schrift.PitchAndFamily & 0xF0) == FF_MODERN);
}

TGeraet::TGeraet() : m_kv{this, &KvCreateFont, &KvSelectObject, &KvDeleteObject, &KvGetTextExtent}
{
    m_schriften.emplace(StandardSchrift(), Standard);
}

TGeraet::~TGeraet() = default;

KV_HFONT TGeraet::CreateFont(const KV_LOGFONT &Schrift)
{
    const KV_HFONT h = m_naechste++;
    m_schriften.emplace(h, Schrift);
    SchriftEntsteht(h, Schrift);
    return h;
}

KV_HFONT TGeraet::SelectObject(KV_HFONT Schrift)
{
    if (m_schriften.count(Schrift) == 0)
        return 0;
    return std::exchange(m_ausgewaehlt, Schrift);
}

bool TGeraet::DeleteObject(KV_HFONT Schrift)
{
    if (Schrift == StandardSchrift() || Schrift == m_ausgewaehlt || m_schriften.erase(Schrift) == 0)
        return false;
    SchriftVergeht(Schrift);
    return true;
}

const KV_LOGFONT *TGeraet::Schrift(KV_HFONT Handle) const
{
    const auto it = m_schriften.find(Handle);
    return it == m_schriften.end() ? nullptr : &it->second;
}

const KV_LOGFONT &TGeraet::AktuelleSchrift() const
{
    return m_schriften.at(m_ausgewaehlt);
}

TTextGroesse TGeraet::GetTextExtent(std::string_view Text)
{
    return Miss(AktuelleSchrift(), Text);
}

void TGeraet::TextOut(int X, int Y, std::string_view Text)
{
    Zeichne(X, Y, Text);
}

void TGeraet::MoveTo(int X, int Y)
{
    m_x = X;
    m_y = Y;
}

void TGeraet::LineTo(int X, int Y)
{
    Linie(m_x, m_y, X, Y);
    MoveTo(X, Y);
}

// --- TMalGeraet -------------------------------------------------------------

TMalGeraet::TMalGeraet(QPagedPaintDevice &Geraet, std::function<void()> BeiAbbruch)
    : m_geraet(Geraet), m_beiAbbruch(std::move(BeiAbbruch)), m_qt(std::make_unique<TQtMaler>(Geraet))
{
}

TMalGeraet::~TMalGeraet()
{
    if (m_maler && m_maler->isActive())
        m_maler->end();
}

int TMalGeraet::GetDeviceCaps(int Index) const
{
    return QtGeraetMass(m_geraet, Index);
}

TTextGroesse TMalGeraet::Miss(const KV_LOGFONT &Schrift, std::string_view Text)
{
    return m_qt->Miss(m_qt->Schrift(Schrift), Text);
}

QPainter *TMalGeraet::Maler()
{
    if (m_fehler)
        return nullptr;
    if (!m_maler)
        m_maler = std::make_unique<QPainter>();
    if (!m_maler->isActive()) {
        if (!m_maler->begin(&m_geraet)) {
            m_fehler = true;
            return nullptr;
        }
        m_qt->NeuerMaler();
        ++m_seiten;
    } else if (m_neueSeite) {
        if (!m_geraet.newPage()) {
            m_fehler = true;
            return nullptr;
        }
        ++m_seiten;
    }
    m_neueSeite = false;
    return m_maler.get();
}

void TMalGeraet::Zeichne(int X, int Y, std::string_view Text)
{
    if (QPainter *p = Maler())
        m_qt->Text(*p, AktuelleSchrift(), X, Y, Text, TextAlign(), TextColor());
}

void TMalGeraet::Linie(int X1, int Y1, int X2, int Y2)
{
    if (QPainter *p = Maler())
        m_qt->Linie(*p, X1, Y1, X2, Y2, Stift());
}

bool TMalGeraet::StartDoc(const std::string &)
{
    return !m_fehler;
}

bool TMalGeraet::StartPage()
{
    m_seiteOffen = true;
    return !m_fehler;
}

bool TMalGeraet::EndPage()
{
    // An empty page is a page too.
    const bool gut = Maler() != nullptr;
    m_seiteOffen = false;
    m_neueSeite = true;
    return gut;
}

bool TMalGeraet::EndDoc()
{
    if (m_maler && m_maler->isActive())
        return m_maler->end() && !m_fehler;
    return !m_fehler;
}

void TMalGeraet::AbortDoc()
{
    // The owner of the paint device throws its output away; the painter
    // only lets go of it.
    if (m_maler && m_maler->isActive()) {
        if (m_beiAbbruch)
            m_beiAbbruch();
        m_maler->end();
    }
}
