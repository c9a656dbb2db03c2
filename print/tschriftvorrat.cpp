#include "print/tschriftvorrat.h"

#include "platform/geraet.h"
#include "print/tseite.h"

KV_HFONT TSchriftVorrat::Seitenschrift(const TSeite &S, std::int32_t Faktor, std::uint8_t Italic)
{
    const auto schluessel = std::make_tuple(&S.DC(), S.Breite(), Faktor, Italic);
    KV_LOGFONT form = SeitenschriftForm(Italic);
    if (const auto it = m_hoehen.find(schluessel); it != m_hoehen.end()) {
        form.Height = it->second;
        return S.DC().CreateFont(form);
    }
    std::int16_t hoehe = 0;
    const KV_HFONT schrift
        = S.PassendeSchrift(form, " ", "", static_cast<long>(S.Breite() - S.ZollX()), 65534, Faktor, &hoehe);
    m_hoehen[schluessel] = hoehe;
    return schrift;
}
