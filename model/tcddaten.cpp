#include "model/tcddaten.h"

#include "kelvorin/zahltext/zahltext.h"
#include "model/zeit.h"

TCDDaten TCDDaten::AusCD(const TCD &CD)
{
    TCDDaten d;
    d.Art = CD.GetTyp();
    d.CDTitel = CD.GetCDTitel().substr(0, LaengeTitel);
    d.CDInterpret = CD.GetCDInterpret().substr(0, LaengeInterpret);
    d.Quelle = CD.GetQuelle().substr(0, LaengeQuelle);
    d.Gemischt = CD.GetGemischt();
    d.CDZahl = ZahlInString(CD.GetCDZahl(), 0, 0);
    d.Spieldauer = ZeitInString(CD.GetSpieldauer());
    d.Bandlaenge = ZeitInString(CD.GetBandlaenge());
    d.Rausch = CD.GetNoiseRed();
    d.Kommentar = CD.GetKommentar().substr(0, LaengeKommentar);
    d.Bilddatei = CD.GetBilddatei().substr(0, LaengeBilddatei);
    return d;
}

std::unique_ptr<TCD> TCDDaten::BaueCD() const
{
    const TZeitWert band = StringInZeit(Bandlaenge);
    const TZeitWert spiel = StringInZeit(Spieldauer);
    const auto zahl = static_cast<std::uint8_t>(GanzerTeil(StringInZahl(CDZahl)) & 0xFF);
    const std::uint8_t typ = Art >= 1 && Art <= 10 ? Art : 1;
    const std::uint8_t rausch = Rausch <= 3 ? Rausch : 0;
    auto cd = std::make_unique<TCD>(typ, zahl, CDTitel, CDInterpret, band.Min8(), band.Sek8(), spiel.Min8(),
        spiel.Sek8(), Quelle, rausch, Gemischt, Kommentar);
    cd->SetBilddatei(Bilddatei);
    return cd;
}

std::optional<std::string> TCDPruefungen::Pruefe(const TCDDaten &Daten) const
{
    if (!CDZahl.IsValid(Daten.CDZahl))
        return CDZahl.FehlerText();
    if (!Spieldauer.IsValid(Daten.Spieldauer))
        return Spieldauer.FehlerText();
    if (!Bandlaenge.IsValid(Daten.Bandlaenge))
        return Bandlaenge.FehlerText();
    return std::nullopt;
}
