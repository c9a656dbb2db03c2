#include "print/tschriftvorrat.h"

#include "platform/geraet.h"
#include "print/tseite.h"

KV_HFONT TSchriftVorrat::Seitenschrift(const TSeite &S, std::int32_t Faktor, std::uint8_t Italic)
{
    const auto Schluessel = std::make_tuple(&S.DC(), S.Breite(), Faktor, Italic);
    KV_LOGFONT Form = SeitenschriftForm(Italic);
    if (const auto it = m_hoehen.find(Schluessel); it != m_hoehen.end()) {
        Form.Height = it->second;
        return S.DC().CreateFont(Form);
    }
    std::int16_t Hoehe = 0;
    const KV_HFONT Schrift
        = S.PassendeSchrift(Form, " ", "", static_cast<long>(S.Breite() - S.ZollX()), 65534, Faktor, &Hoehe);
    m_hoehen[Schluessel] = Hoehe;
    return Schrift;
}
