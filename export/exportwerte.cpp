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

TDBaseWert Text(std::string Wert)
{
    TDBaseWert w;
    w.Text = std::move(Wert);
    return w;
}

std::string Ganzzahl(long Wert)
{
    return GanzzahlInString(Wert, 0);
}

} // namespace

TDBaseWert DBaseWert(int i, const TCD &CD)
{
    switch (i) {
    case 1: return Zahl(CD.GetTyp());
    case 2: return Zahl(CD.GetCDZahl());
    case 3: return Text(CD.GetCDTitel());
    case 4: return Text(CD.GetCDInterpret());
    case 5: return Text(ZeitInString(CD.GetBandlaenge()));
    case 6: return Text(ZeitInString(CD.GetSpieldauer()));
    case 7: return Text(CD.GetQuelle());
    case 8: return Text(RauschKurztext(CD.GetNoiseRed()));
    case 9: return Logisch(CD.GetGemischt());
    case 10: return Text(CD.GetKommentar());
    default: return {}; // title fields and 0 in the position
    }
}

TDBaseWert DBaseWert(int i, const TLied &Lied)
{
    switch (i) {
    case 11: return Text(Lied.GetLiedTitel());
    case 12: return Text(Lied.GetLiedInterpret());
    case 13: return Text(ZeitInString(Lied.GetDauer()));
    case 14: return Zahl(Lied.GetPosition());
    case 15: return Text(Lied.GetLiedKommentar());
    default: return {}; // medium fields: 0, empty, false
    }
}

bool VomSatzAbhaengig(int i, bool IstTitel)
{
    return IstTitel ? i >= ErstesTitelFeld : i < ErstesTitelFeld;
}

std::string AsciiText(int i, const TCD &CD)
{
    switch (i) {
    case 1: return Ganzzahl(CD.GetTyp());
    case 2: return Ganzzahl(CD.GetCDZahl());
    case 9: return CD.GetGemischt() ? "gemischt" : "nicht gemischt";
    case 14: return "0";
    default: return i < ErstesTitelFeld ? DBaseWert(i, CD).Text : std::string();
    }
}

std::string AsciiText(int i, const TLied &Lied)
{
    switch (i) {
    case 1:
    case 2: return "0";
    case 14: return Ganzzahl(Lied.GetPosition());
    default: return DBaseWert(i, Lied).Text;
    }
}
