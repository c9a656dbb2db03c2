#include "print/covertexte.h"

#include "kelvorin/zahltext/zahltext.h"
#include "model/tcd.h"
#include "print/textstuecke.h"

const char *const CoverCaption = "CD-Cover drucken";
const char *const CoverKeinCoverText
    = "F\xFCr die gew\xE4hlte Medienart kann kein Cover gedruckt werden. Bitte benutzen Sie den "
      "Men\xFCpunkt CDs / Titelliste drucken.";
const char *const CoverZuSchmalText = "Das eingelegte Papier ist zu schmal, um ein vollst\xE4ndiges Cover "
                                      "zu drucken. Soll trotzdem gedruckt werden?";
const char *const CoverZuKurzText = "Das eingelegte Papier ist zu kurz, um ein vollst\xE4ndiges Cover "
                                    "zu drucken. Soll trotzdem gedruckt werden?";

std::string CoverInfoZeile1(const TCD &CD)
{
    static const char *const dolby[] = {"DOLBY ein", "DOLBY B ein", "DOLBY C ein"};
    const auto minuten
        = [](const char *Name, const TMinSek &Zeit) { return std::string(Name) + ZeitText(Zeit, 3) + " Min"; };
    TStueckliste zeile;
    const std::uint8_t rauschen = CD.GetNoiseRed();
    zeile.DazuWenn(rauschen >= 1 && rauschen <= 3, rauschen >= 1 && rauschen <= 3 ? dolby[rauschen - 1] : "");
    zeile.Dazu(minuten("Gesamtzeit: ", CD.GetBandlaenge()));
    zeile.Dazu(minuten("Spielzeit: ", CD.GetSpieldauer()));
    zeile.DazuWenn(CD.GetRestzeit().InSekunden() > 60, minuten("Rest: ", CD.GetRestzeit()));
    return zeile.Text(2);
}

std::string CoverInfoZeile2(const TCD &CD)
{
    return "Quelle: " + CD.GetQuelle();
}

std::vector<std::string> CoverTitelZeilen(const TLied &Lied, bool Gemischt)
{
    const std::string nummer = ZahlInString(Lied.GetPosition(), 2, 0);
    const std::string dauer = DauerText(Lied.GetDauer());
    if (Gemischt)
        return {nummer + ".) " + Lied.GetLiedTitel(), "     " + Lied.GetLiedInterpret() + " - " + dauer};
    return {nummer + ". " + Lied.GetLiedTitel() + " - " + dauer};
}
