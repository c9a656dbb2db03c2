#include "model/tlied.h"

#include <cstring>
#include <utility>

#include "kelvorin/zahltext/zahltext.h"
#include "model/pchar.h"
#include "model/tblockvorrat.h"
#include "model/tinstream.h"
#include "model/toutstream.h"
#include "model/ttextvorrat.h"

namespace {
// What one title takes in a file at the most: three texts of the longest
// length a reader accepts, with their lengths, duration and position.
constexpr std::size_t GroessterTitel = 3 * (2 + MaxTextLaenge) + 4;
constexpr std::size_t GroessterKommentar = 0xFFFF;

// The block of a title whose texts are all empty (one that was moved from):
// shared, never freed, never written.
char LeereTexte[] = {0, 0, 0, 0, 0};
} // namespace

TLied::TLied(std::string LiedTitel, std::string LiedInterpret, std::uint8_t DauerMin, std::uint8_t DauerSek,
    std::uint16_t Position, std::string LiedKommentar)
    : m_dauer(static_cast<std::uint16_t>(DauerMin * 60u + DauerSek)), m_position(Position)
{
    Setze(std::string_view(LiedTitel).substr(0, KurzTextLaenge),
        std::string_view(LiedInterpret).substr(0, KurzTextLaenge),
        std::string_view(LiedKommentar).substr(0, GroessterKommentar));
}

// The fields in file order. The three texts stay in the stream's window until
// the block is made: the whole title is brought into it first.
TLied::TLied(TInStream &S)
{
    S.Vorhalten(GroessterTitel);
    const std::string_view titel = ReadPCharView(S);
    const std::string_view interpret = ReadPCharView(S);
    m_dauer = S.ReadU16();
    m_position = S.ReadU16();
    const std::string_view kommentar = ReadPCharView(S);
    Setze(titel, interpret, kommentar);
}

void TLied::Ueberspringen(TInStream &S)
{
    ReadPCharView(S);
    ReadPCharView(S);
    S.ReadU16();
    S.ReadU16();
    ReadPCharView(S);
}

TLied::TLied(std::uint16_t Dauer, std::uint16_t Position) : m_dauer(Dauer), m_position(Position) {}

TLied::TLied(const TLied &Andere)
    : m_titelLaenge(Andere.m_titelLaenge)
    , m_interpretLaenge(Andere.m_interpretLaenge)
    , m_dauer(Andere.m_dauer)
    , m_position(Andere.m_position)
{
    if (Andere.m_texte == LeereTexte) {
        m_texte = LeereTexte;
        return;
    }
    const std::size_t groesse = Andere.BlockGroesse();
    m_texte = HoleText(groesse);
    std::memcpy(m_texte, Andere.m_texte, groesse);
}

TLied::TLied(TLied &&Andere) noexcept
    : m_texte(std::exchange(Andere.m_texte, LeereTexte))
    , m_titelLaenge(std::exchange(Andere.m_titelLaenge, 0))
    , m_interpretLaenge(std::exchange(Andere.m_interpretLaenge, 0))
    , m_dauer(Andere.m_dauer)
    , m_position(Andere.m_position)
{
}

TLied &TLied::operator=(const TLied &Andere)
{
    if (this != &Andere) {
        TLied kopie(Andere);
        *this = std::move(kopie);
    }
    return *this;
}

TLied &TLied::operator=(TLied &&Andere) noexcept
{
    if (this != &Andere) {
        std::swap(m_texte, Andere.m_texte);
        std::swap(m_titelLaenge, Andere.m_titelLaenge);
        std::swap(m_interpretLaenge, Andere.m_interpretLaenge);
        m_dauer = Andere.m_dauer;
        m_position = Andere.m_position;
    }
    return *this;
}

TLied::~TLied()
{
    if (m_texte != LeereTexte)
        GibText(m_texte, BlockGroesse());
}

void TLied::TexteAbgeben(TTextRueckgabe &R) noexcept
{
    if (m_texte == LeereTexte)
        return;
    R.Gib(m_texte, BlockGroesse());
    m_texte = LeereTexte;
    m_titelLaenge = 0;
    m_interpretLaenge = 0;
}

void TLied::Setze(std::string_view Titel, std::string_view Interpret, std::string_view Kommentar)
{
    // Texts from a file are at most MaxTextLaenge long; the comment is cut above.
    m_titelLaenge = static_cast<std::uint16_t>(Titel.size());
    m_interpretLaenge = static_cast<std::uint16_t>(Interpret.size());
    const std::size_t k = Kommentar.size();
    char *p = HoleText(KopfGroesse + Titel.size() + Interpret.size() + k + 3);
    m_texte = p;
    *p++ = static_cast<char>(k & 0xFF);
    *p++ = static_cast<char>(k >> 8);
    for (const std::string_view t : {Titel, Interpret, Kommentar}) {
        if (!t.empty())
            std::memcpy(p, t.data(), t.size());
        p += t.size();
        *p++ = '\0';
    }
}

std::size_t TLied::BlockGroesse() const
{
    return KopfGroesse + m_titelLaenge + m_interpretLaenge + KommentarLaenge() + 3;
}

void *TLied::operator new(std::size_t Groesse)
{
    return HoleBlock<TLied>(Groesse);
}

void TLied::operator delete(void *Block, std::size_t Groesse) noexcept
{
    GibBlock<TLied>(Block, Groesse);
}

void TLied::Store(TOutStream &S) const
{
    WritePChar(S, LiedTitelView());
    WritePChar(S, LiedInterpretView());
    S.WriteU16(m_dauer);
    S.WriteU16(m_position);
    WritePChar(S, LiedKommentarView());
}

std::string TLied::GetLiedTitel() const
{
    return std::string(LiedTitelView().substr(0, KurzTextLaenge));
}

std::string TLied::GetLiedInterpret() const
{
    return std::string(LiedInterpretView().substr(0, KurzTextLaenge));
}

bool TLied::PasstZu(const TLied &Muster) const
{
    const bool titelEgal = Muster.LiedTitelView() == "*";
    const bool interpretEgal = Muster.LiedInterpretView() == "*";
    if (titelEgal && interpretEgal && Muster.m_dauer == 0 && Muster.m_position == 0)
        return m_dauer == 0;
    return (titelEgal || Muster.LiedTitelView() == LiedTitelView())
        && (interpretEgal || Muster.LiedInterpretView() == LiedInterpretView())
        && (Muster.m_dauer == 0 || Muster.m_dauer == m_dauer)
        && (Muster.m_position == 0 || Muster.m_position == m_position);
}

std::unique_ptr<TLied> TLied::Kopie(std::size_t KommentarLaenge) const
{
    std::unique_ptr<TLied> kopie(new TLied(m_dauer, m_position));
    kopie->Setze(LiedTitelView(), LiedInterpretView(), LiedKommentarView().substr(0, KommentarLaenge));
    return kopie;
}

bool TLied::GleicheDaten(const TLied &Andere) const
{
    return m_dauer == Andere.m_dauer && m_position == Andere.m_position && LiedTitelView() == Andere.LiedTitelView()
        && LiedInterpretView() == Andere.LiedInterpretView() && LiedKommentarView() == Andere.LiedKommentarView();
}

std::size_t TLied::Zusatzspeicher() const
{
    return m_texte == LeereTexte ? 0 : BlockGroesse();
}
