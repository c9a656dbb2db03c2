#include "ttitelaenderung.h"

#include "zahltext.h"

TTitelAenderung::TTitelAenderung(const TCD &CD) : m_kopie(CD.Arbeitskopie(TLiedDaten::LaengeKommentar)) {}

std::unique_ptr<TCD> TTitelAenderung::NimmKopie()
{
    m_inBearbeitung = nullptr;
    return std::move(m_kopie);
}

std::vector<std::string> TTitelAenderung::Zeilen() const
{
    std::vector<std::string> zeilen;
    const TLiedListe &lieder = m_kopie->GetTitelliste();
    for (int i = 0; i < lieder.Count(); ++i)
        zeilen.push_back(lieder.At(i)->GetLiedTitel() + " // " + lieder.At(i)->GetLiedInterpret());
    return zeilen;
}

int TTitelAenderung::ZeileVon(const TLied *Lied) const
{
    return Lied ? m_kopie->GetTitelliste().IndexOf(Lied) : -1;
}

int TTitelAenderung::Zeile() const
{
    return ZeileVon(m_inBearbeitung);
}

void TTitelAenderung::Bearbeite(int Zeile)
{
    const TLiedListe &lieder = m_kopie->GetTitelliste();
    m_inBearbeitung = Zeile >= 0 && Zeile < lieder.Count() ? lieder.At(Zeile) : nullptr;
}

TLiedDaten TTitelAenderung::LeereFelder()
{
    TLiedDaten d;
    d.Nummer = "1";
    d.Dauer = "0:01";
    return d;
}

TLiedDaten TTitelAenderung::Felder() const
{
    return m_inBearbeitung ? TLiedDaten::AusLied(*m_inBearbeitung) : LeereFelder();
}

std::optional<std::string> TTitelAenderung::Uebernimm(const TLiedDaten &Daten)
{
    if (!m_inBearbeitung)
        return std::nullopt;
    // A duration's minutes are held in 8 bits: unchecked texts never get in.
    if (auto fehler = TLiedPruefungen().Pruefe(Daten))
        return fehler;
    std::unique_ptr<TLied> neu = Daten.BaueLied();
    if (m_kopie->NummerVergeben(neu->GetPosition(), m_inBearbeitung))
        return NummerVergebenText(neu->GetPosition());
    // The title under edit is its own pattern; it is destroyed in there.
    const TLied *muster = m_inBearbeitung;
    m_inBearbeitung = neu.get();
    m_kopie->ReplaceLied(*muster, neu); // the number is free, checked above
    return std::nullopt;
}

int TTitelAenderung::ZeileMitAnfang(const std::vector<std::string> &Zeilen, const std::string &Anfang)
{
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        const std::string &zeile = Zeilen[i];
        if (zeile.size() < Anfang.size())
            continue;
        std::size_t k = 0;
        while (k < Anfang.size() && UpCase(zeile[k]) == UpCase(Anfang[k]))
            ++k;
        if (k == Anfang.size())
            return static_cast<int>(i);
    }
    return -1;
}
