#include "model/tcd.h"

#include "kelvorin/zahltext/zahltext.h"
#include "model/medienart.h"
#include "model/pchar.h"
#include "model/stringvergleich.h"
#include "model/tblockvorrat.h"
#include "model/tinstream.h"
#include "model/toutstream.h"

TCD::TCD(std::uint8_t Typ, std::uint8_t CDZahl, std::string CDTitel, std::string CDInterpret, std::uint8_t BandMin,
    std::uint8_t BandSek, std::uint8_t SpielMin, std::uint8_t SpielSek, std::string Quelle, std::uint8_t NoiseRed,
    bool Gemischt, std::string Kommentar)
    : m_typ(Typ)
    , m_cdZahl(CDZahl)
    , m_cdTitel(std::string_view(CDTitel).substr(0, KurzTextLaenge))
    , m_cdInterpret(std::string_view(CDInterpret).substr(0, KurzTextLaenge))
    , m_bandlaenge(static_cast<std::uint16_t>(BandMin * 60u + BandSek))
    , m_spieldauer(static_cast<std::uint16_t>(SpielMin * 60u + SpielSek))
    , m_quelle(std::string_view(Quelle).substr(0, KurzTextLaenge))
    , m_noiseRed(NoiseRed)
    , m_gemischt(Gemischt ? 1 : 0)
    , m_kommentar(Kommentar)
{
    if (!IstBespielbar(m_typ)) {
        if (m_bandlaenge < m_spieldauer)
            m_bandlaenge = m_spieldauer;
        else
            m_spieldauer = m_bandlaenge;
    }
    if (m_bandlaenge < m_spieldauer)
        m_bandlaenge = m_spieldauer;
}

void *TCD::operator new(std::size_t Groesse)
{
    return HoleBlock<TCD>(Groesse);
}

void TCD::operator delete(void *Block, std::size_t Groesse) noexcept
{
    GibBlock<TCD>(Block, Groesse);
}

// The members in file order, each built in place.
TCD::TCD(TInStream &S)
    : m_typ(S.ReadU8())
    , m_cdZahl(S.ReadU8())
    , m_cdTitel(ReadPCharView(S))
    , m_cdInterpret(ReadPCharView(S))
    , m_titelliste(S)
    , m_bandlaenge(S.ReadU16())
    , m_spieldauer(S.ReadU16())
    , m_quelle(ReadPCharView(S))
    , m_noiseRed(S.ReadU8())
    , m_gemischt(S.ReadU8())
    , m_kommentar(ReadPCharView(S))
    , m_bilddatei(ReadPCharView(S))
{
}

void TCD::Store(TOutStream &S) const
{
    S.WriteU8(m_typ);
    S.WriteU8(m_cdZahl);
    WritePChar(S, m_cdTitel.View());
    WritePChar(S, m_cdInterpret.View());
    m_titelliste.Store(S);
    S.WriteU16(m_bandlaenge);
    S.WriteU16(m_spieldauer);
    WritePChar(S, m_quelle.View());
    S.WriteU8(m_noiseRed);
    S.WriteU8(m_gemischt);
    WritePChar(S, m_kommentar.View());
    WritePChar(S, m_bilddatei.View());
}

std::string TCD::GetCDTitel() const
{
    return std::string(m_cdTitel.View().substr(0, KurzTextLaenge));
}

std::string TCD::GetCDInterpret() const
{
    return std::string(m_cdInterpret.View().substr(0, KurzTextLaenge));
}

std::string TCD::GetQuelle() const
{
    return std::string(m_quelle.View().substr(0, KurzTextLaenge));
}

const TText &TCD::SortForm(TText TSortFormen::*Form, std::uint8_t Bit, std::string_view Text) const
{
    if (!m_sortFormen)
        m_sortFormen = std::make_unique<TSortFormen>();
    TText &form = (*m_sortFormen).*Form;
    if (!(m_sortFormen->Gemacht & Bit)) {
        // A re-sort makes one for every medium: no working text on the heap.
        char puffer[KurzTextLaenge];
        form = TText(::SortForm(Text, puffer));
        m_sortFormen->Gemacht = static_cast<std::uint8_t>(m_sortFormen->Gemacht | Bit);
    }
    return form;
}

std::string_view TCD::SortInterpret() const
{
    return SortForm(&TSortFormen::Interpret, 1, m_cdInterpret.View().substr(0, KurzTextLaenge)).View();
}

std::string_view TCD::SortTitel() const
{
    return SortForm(&TSortFormen::Titel, 2, m_cdTitel.View().substr(0, KurzTextLaenge)).View();
}

std::string_view TCD::SortQuelle() const
{
    return SortForm(&TSortFormen::Quelle, 4, m_quelle.View().substr(0, KurzTextLaenge)).View();
}

TMinSek TCD::GetBandlaenge() const
{
    return TMinSek::AusSekunden(m_bandlaenge);
}

TMinSek TCD::GetSpieldauer() const
{
    return TMinSek::AusSekunden(IstBespielbar(m_typ) ? m_spieldauer : m_bandlaenge);
}

TMinSek TCD::GetRestzeit() const
{
    // A foreign file may hold a tape shorter than its playing time: no time left.
    if (!IstBespielbar(m_typ) || m_bandlaenge < m_spieldauer)
        return {};
    return TMinSek::AusSekunden(static_cast<std::uint16_t>(m_bandlaenge - m_spieldauer));
}

TEinfuegen TCD::AddLied(std::unique_ptr<TLied> &T)
{
    if (!T)
        return TEinfuegen::Vorhanden;
    const TEinfuegen e = m_titelliste.Insert(T);
    CalcSpieldauer();
    return e;
}

void TCD::DeleteLied(TLied *&T)
{
    if (T) {
        m_titelliste.Remove(T); // the returned owner destroys it here
        T = nullptr;
    }
    CalcSpieldauer();
}

bool TCD::FindLied(const TLied &Muster, TLied *&Gefunden) const
{
    for (int i = 0; i < m_titelliste.Count(); ++i) {
        TLied *t = m_titelliste.At(i);
        if (t->PasstZu(Muster)) {
            Gefunden = t;
            return true;
        }
    }
    Gefunden = nullptr;
    return false;
}

TEinfuegen TCD::ReplaceLied(const TLied &Muster, std::unique_ptr<TLied> &Neu)
{
    TLied *alt = nullptr;
    if (!FindLied(Muster, alt))
        return TEinfuegen::Vorhanden;
    return ErsetzeLied(alt, Neu);
}

void TCD::UebernimmTitel(TCD &Alt)
{
    // In their order, without comparing: a foreign file may hold two titles
    // at one Position, and neither may be lost.
    // The times follow the titles only when there are titles to move; a
    // medium without any keeps the times it was given.
    bool bewegt = false;
    for (auto &lied : Alt.m_titelliste.TakeAll())
        bewegt = m_titelliste.Anhaengen(lied) || bewegt;
    if (bewegt)
        CalcSpieldauer();
}

bool TCD::NummerVergeben(std::uint16_t Position, const TLied *Ausser) const
{
    for (int i = 0; i < m_titelliste.Count(); ++i) {
        const TLied *t = m_titelliste.At(i);
        if (t != Ausser && t->GetPosition() == Position)
            return true;
    }
    return false;
}

TEinfuegen TCD::ErsetzeLied(TLied *Alt, std::unique_ptr<TLied> &Neu)
{
    if (!Alt || !Neu || m_titelliste.IndexOf(Alt) < 0 || NummerVergeben(Neu->GetPosition(), Alt))
        return TEinfuegen::Vorhanden;
    DeleteLied(Alt);
    return AddLied(Neu);
}

std::unique_ptr<TCD> TCD::Arbeitskopie(std::size_t KommentarLaenge) const
{
    auto kopie = std::make_unique<TCD>(m_typ, m_cdZahl, m_cdTitel.Str(), m_cdInterpret.Str(), 0, 0, 0, 0,
        m_quelle.Str(), m_noiseRed, false, std::string(m_kommentar.View().substr(0, KommentarLaenge)));
    // The raw values, as a file may hold them beyond what the constructor takes.
    kopie->m_bandlaenge = m_bandlaenge;
    kopie->m_spieldauer = m_spieldauer;
    kopie->m_gemischt = m_gemischt;
    kopie->m_bilddatei = m_bilddatei;
    if (m_angaben)
        kopie->m_angaben = std::make_unique<TCDAngaben>(*m_angaben);
    for (int i = 0; i < m_titelliste.Count(); ++i) {
        std::unique_ptr<TLied> lied = m_titelliste.At(i)->Kopie(KommentarLaenge);
        kopie->m_titelliste.Anhaengen(lied); // as UebernimmTitel: every title stays
    }
    if (kopie->m_titelliste.Count() > 0)
        kopie->CalcSpieldauer();
    return kopie;
}

void TCD::CalcSpieldauer()
{
    std::uint16_t summe = 0;
    for (int i = 0; i < m_titelliste.Count(); ++i)
        summe = static_cast<std::uint16_t>(summe + m_titelliste.At(i)->GetDauer().InSekunden());
    m_spieldauer = summe;
    if (!IstBespielbar(m_typ) || m_bandlaenge < m_spieldauer)
        m_bandlaenge = m_spieldauer;
}

bool TCD::GleicheAngaben(const TCD &Andere) const
{
    return m_typ == Andere.m_typ && m_cdZahl == Andere.m_cdZahl && m_cdTitel == Andere.m_cdTitel
        && m_cdInterpret == Andere.m_cdInterpret && GetBandlaenge() == Andere.GetBandlaenge()
        && GetSpieldauer() == Andere.GetSpieldauer() && GetRestzeit() == Andere.GetRestzeit()
        && m_quelle == Andere.m_quelle && m_noiseRed == Andere.m_noiseRed && GetGemischt() == Andere.GetGemischt();
}

void TCD::SetzeRohwerte(const TRohwerte &Werte)
{
    m_bandlaenge = Werte.Bandlaenge;
    m_spieldauer = Werte.Spieldauer;
    m_titelliste.SetzeLimit(Werte.TitelLimit);
}

std::unique_ptr<TLied> TCD::NimmLied(int Index)
{
    if (Index < 0 || Index >= m_titelliste.Count())
        return nullptr;
    return m_titelliste.Remove(m_titelliste.At(Index));
}

bool TCD::SetzeLied(int Index, std::unique_ptr<TLied> &Lied)
{
    return m_titelliste.SetzeAn(Index, Lied);
}

void TCD::GibTitel(std::vector<std::unique_ptr<TLied>> Titel)
{
    for (auto &lied : Titel)
        m_titelliste.Anhaengen(lied);
}

std::size_t TCD::Speicher() const
{
    std::size_t n = sizeof(TCD) + m_cdTitel.Zusatzspeicher() + m_cdInterpret.Zusatzspeicher()
        + m_quelle.Zusatzspeicher() + m_kommentar.Zusatzspeicher() + m_bilddatei.Zusatzspeicher();
    if (m_sortFormen)
        n += sizeof(TSortFormen) + m_sortFormen->Interpret.Zusatzspeicher() + m_sortFormen->Titel.Zusatzspeicher()
            + m_sortFormen->Quelle.Zusatzspeicher();
    for (int i = 0; i < m_titelliste.Count(); ++i)
        n += sizeof(void *) + sizeof(TLied) + m_titelliste.At(i)->Zusatzspeicher();
    return n;
}

bool TCD::GleicheFelder(const TCD &Andere) const
{
    return m_typ == Andere.m_typ && m_cdZahl == Andere.m_cdZahl && m_cdTitel == Andere.m_cdTitel
        && m_cdInterpret == Andere.m_cdInterpret && m_bandlaenge == Andere.m_bandlaenge
        && m_spieldauer == Andere.m_spieldauer && m_quelle == Andere.m_quelle && m_noiseRed == Andere.m_noiseRed
        && m_gemischt == Andere.m_gemischt && m_kommentar == Andere.m_kommentar;
}

void TCD::SetzeAngaben(const TCDAngaben &A)
{
    if (A.Leer())
        m_angaben.reset();
    else if (m_angaben)
        *m_angaben = A;
    else
        m_angaben = std::make_unique<TCDAngaben>(A);
    if (m_angaben)
        m_angaben->WieGespeichert = false;
}

void TCD::SetzeAngaben(TCDAngaben &&A)
{
    if (A.Leer())
        m_angaben.reset();
    else if (m_angaben)
        *m_angaben = std::move(A);
    else
        m_angaben = std::make_unique<TCDAngaben>(std::move(A));
    if (m_angaben)
        m_angaben->WieGespeichert = false;
}

void TCD::SetzeAngaben(std::unique_ptr<TCDAngaben> A)
{
    if (A && A->Leer())
        A.reset();
    m_angaben = std::move(A);
    if (m_angaben)
        m_angaben->WieGespeichert = false;
}

void TCD::SetzeSeitenwechsel(std::uint16_t Position)
{
    TCDAngaben a = m_angaben ? *m_angaben : TCDAngaben();
    a.Seitenwechsel = Position;
    SetzeAngaben(a);
}
