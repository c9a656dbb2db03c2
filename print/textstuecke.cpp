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

std::string NamensEnde(std::string_view Name, std::size_t Raum)
{
    if (Name.size() <= Raum)
        return std::string(Name);
    if (Raum == 0)
        return {};
    return "\x85" + std::string(Name.substr(Name.size() - (Raum - 1)));
}

std::string KopfFussZeile(bool MitSeite, bool MitDatei, bool MitDatum, std::uint16_t Seite, std::string_view Dateiname,
    std::string_view Datum)
{
    TStueckliste zeile;
    zeile.DazuWenn(MitSeite, "Seite: " + ZahlInString(Seite, 3, 0));
    zeile.DazuWenn(MitDatei, "Dateiname: " + NamensEnde(Dateiname, 40));
    zeile.DazuWenn(MitDatum, "Datum: " + std::string(Datum));
    return zeile.Text();
}
