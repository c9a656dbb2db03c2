#include "print/textstuecke.h"

#include "kelvorin/zahltext/zahltext.h"

std::string ZeitText(const TMinSek &Zeit, std::uint8_t MinutenBreite)
{
    return ZahlInString(Zeit.Minuten, MinutenBreite, 0) + ":" + PrependZeros(ZahlInString(Zeit.Sekunden, 0, 0), 2);
}

std::string OhneLetzte(std::string_view Text, std::size_t Anzahl)
{
    if (Text.size() <= Anzahl)
        return {};
    return std::string(Text.substr(0, Text.size() - Anzahl));
}

TStueckliste &TStueckliste::Dazu(std::string_view Stueck)
{
    m_text.append(Stueck);
    m_text.append(" - ");
    return *this;
}

std::string KopfFussZeile(bool MitSeite, bool MitDatei, bool MitDatum, std::uint16_t Seite, std::string_view Dateiname,
    std::string_view Datum)
{
    TStueckliste Zeile;
    Zeile.DazuWenn(MitSeite, "Seite: " + ZahlInString(Seite, 3, 0));
    Zeile.DazuWenn(MitDatei, "Dateiname: " + std::string(Dateiname.substr(0, 40)));
    Zeile.DazuWenn(MitDatum, "Datum: " + std::string(Datum));
    return Zeile.Text();
}
