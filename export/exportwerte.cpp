#include "export/exportwerte.h"

#include "export/exportfelder.h"
#include "kelvorin/zahltext/zahltext.h"
#include "model/medienart.h"
#include "model/tcd.h"
#include "model/tlied.h"
#include "model/zeit.h"

namespace {

TDBaseWert Zahl(std::int32_t Wert)
{
    TDBaseWert w;
    w.Zahl = Wert;
    return w;
}

TDBaseWert Logisch(bool Wert)
{
    TDBaseWert w;
    w.Logisch = Wert ? 1 : 0;
    return w;
}

TDBaseWert Text(const char *Wert)
{
    TDBaseWert w;
    w.Text = Wert;
    return w;
}

// A record's short text as its getter gives it (cut). The record's texts are
// followed by a NUL, so one within that length is used where it lies.
const char *Kurz(std::string_view Text, TWertPuffer &P)
{
    return Text.size() <= KurzTextLaenge ? Text.data() : P.Text(Text.substr(0, KurzTextLaenge));
}

} // namespace

const char *TWertPuffer::Zeit(const TMinSek &Wert)
{
    static_assert(sizeof m_zahl > ZeitTextPlatz);
    *ZeitInText(Wert, m_zahl) = '\0';
    return m_zahl;
}

TDBaseWert DBaseWert(int i, const TCD &CD, TWertPuffer &P)
{
    switch (i) {
    case 1: return Zahl(CD.GetTyp());
    case 2: return Zahl(CD.GetCDZahl());
    case 3: return Text(Kurz(CD.CDTitelView(), P));
    case 4: return Text(Kurz(CD.CDInterpretView(), P));
    case 5: return Text(P.Zeit(CD.GetBandlaenge()));
    case 6: return Text(P.Zeit(CD.GetSpieldauer()));
    case 7: return Text(Kurz(CD.QuelleView(), P));
    case 8: return Text(P.Text(RauschKurztext(CD.GetNoiseRed())));
    case 9: return Logisch(CD.GetGemischt());
    case 10: return Text(CD.KommentarView().data());
    default: return {}; // title fields and 0 in the position
    }
}

TDBaseWert DBaseWert(int i, const TLied &Lied, TWertPuffer &P)
{
    switch (i) {
    case 11: return Text(Kurz(Lied.LiedTitelView(), P));
    case 12: return Text(Kurz(Lied.LiedInterpretView(), P));
    case 13: return Text(P.Zeit(Lied.GetDauer()));
    case 14: return Zahl(Lied.GetPosition());
    case 15: return Text(Lied.LiedKommentarView().data());
    default: return {}; // medium fields: 0, empty, false
    }
}

bool VomSatzAbhaengig(int i, bool IstTitel)
{
    return IstTitel ? i >= ErstesTitelFeld : i < ErstesTitelFeld;
}

const char *AsciiText(int i, const TCD &CD, TWertPuffer &P)
{
    switch (i) {
    case 1: return P.Ganzzahl(CD.GetTyp());
    case 2: return P.Ganzzahl(CD.GetCDZahl());
    case 9: return CD.GetGemischt() ? "gemischt" : "nicht gemischt";
    case 14: return "0";
    default: return i < ErstesTitelFeld ? DBaseWert(i, CD, P).Text : "";
    }
}

const char *AsciiText(int i, const TLied &Lied, TWertPuffer &P)
{
    switch (i) {
    case 1:
    case 2: return "0";
    case 14: return P.Ganzzahl(Lied.GetPosition());
    default: return DBaseWert(i, Lied, P).Text;
    }
}
