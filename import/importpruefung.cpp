#include "import/importpruefung.h"

#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "import/importfelder.h"
#include "model/feldtext.h"
#include "model/medienart.h"
#include "model/tangabendaten.h"
#include "model/tcddaten.h"
#include "model/tlieddaten.h"
#include "model/zeichensatz.h"
#include "model/zeilenumbruch.h"
#include "model/zeit.h"

namespace {

// A time of the file: an empty or missing field is not known (0:00).
std::string ZeitText(const TRohWert &Wert)
{
    if (!Wert || OhneRaender(*Wert).empty())
        return "0:00";
    return ZeitFeld(*Wert);
}

bool Gegeben(const TRohWert &Wert)
{
    return Wert && !OhneRaender(*Wert).empty();
}

std::string Zitat(std::string_view Ansi)
{
    return "\xE2\x80\x9E" + AnsiInUtf8(Ansi) + "\xE2\x80\x9C";
}

// Controls and length of a text field; the message in UTF-8, or empty.
std::string TextFehler(std::string_view Text, const char *Feld, std::size_t Laenge, bool Zeilen = false)
{
    if (auto f = SteuerzeichenFehler(Text, Feld, Zeilen))
        return AnsiInUtf8(*f);
    if (auto f = LaengenFehler(Text, Feld, Laenge))
        return AnsiInUtf8(*f);
    return {};
}

std::string Mehrzeilig(const std::string &Text, bool WieGespeichert)
{
    return WieGespeichert ? Text : MitCRLF(Text);
}

// Any time of the stored range (65535 seconds): the form of a time that the
// titles decide, where the dialog's bounds do not apply.
const TZeitValidator &JedeZeit()
{
    static const TZeitValidator v{"0:00", "1092:15"};
    return v;
}
// The import's bounds of a playing time and a duration: 0:00 is "not known".
const TZeitValidator &Zeitgrenzen()
{
    static const TZeitValidator v{"0:00", "255:59"};
    return v;
}

long Sekunden(std::string_view Text)
{
    const TZeitWert z = StringInZeit(Text);
    return z.Minuten * 60 + z.Sekunden;
}

std::string ArtFehler(std::string_view Text)
{
    return "Die Art des Mediums " + Zitat(Text)
        + " ist unbekannt: erlaubt sind 1 bis 10 oder ihre Namen (Single CD, Maxi CD, CD, Compact Cassette, Mini "
          "Disc, DAT, DCC, Single, Maxi, LP).";
}

// The title's own checks, in the order of the title form's fields; the
// message (UTF-8) or empty.
std::string PruefeTitel(const TLiedDaten &D)
{
    const TLiedPruefungen regeln;
    std::string f = TextFehler(D.LiedTitel, "Titel", TLiedDaten::LaengeTitel);
    if (f.empty())
        f = TextFehler(D.LiedInterpret, "Interpret", TLiedDaten::LaengeInterpret);
    if (f.empty() && !regeln.Nummer.IsValid(D.Nummer))
        f = AnsiInUtf8(regeln.Nummer.FehlerText());
    if (f.empty() && !Zeitgrenzen().IsValid(D.Dauer))
        f = AnsiInUtf8(regeln.Dauer.FehlerText());
    if (f.empty())
        f = TextFehler(D.LiedKommentar, "Kommentar", TLiedDaten::LaengeKommentar, true);
    return f;
}

// The details into the form of "Weitere Angaben" and through its checks;
// the message (UTF-8) or empty.
std::string PruefeAngaben(const TRohCD &Roh, TAngabenDaten &D)
{
    struct TFeld
    {
        TAngabe Angabe;
        std::string TAngabenDaten::*Text;
        std::size_t Laenge;
    };
    static const TFeld felder[] = {
        {ag_Jahr, &TAngabenDaten::Jahr, TAngabenDaten::LaengeJahr},
        {ag_Label, &TAngabenDaten::Label, TAngabenDaten::LaengeLabel},
        {ag_Katalognummer, &TAngabenDaten::Katalognummer, TAngabenDaten::LaengeKatalognummer},
        {ag_Barcode, &TAngabenDaten::Barcode, TAngabenDaten::LaengeBarcode},
        {ag_Genre, &TAngabenDaten::Genre, TAngabenDaten::LaengeGenre},
        {ag_ZustandMedium, &TAngabenDaten::ZustandMedium, TAngabenDaten::LaengeZustand},
        {ag_ZustandHuelle, &TAngabenDaten::ZustandHuelle, TAngabenDaten::LaengeZustand},
        {ag_Standort, &TAngabenDaten::Standort, TAngabenDaten::LaengeStandort},
    };
    const TAngabenPruefungen regeln;
    for (const TFeld &f : felder) {
        const TRohWert &w = Roh.Angabe[f.Angabe];
        if (!w)
            continue;
        // Codes and numbers as the form's fields take them; texts as they are.
        const bool code = f.Angabe == ag_Jahr || f.Angabe == ag_Barcode || f.Angabe == ag_ZustandMedium
            || f.Angabe == ag_ZustandHuelle;
        std::string text = code ? std::string(OhneRaender(*w)) : *w;
        if (auto fehler = TextFehler(text, AngabeName(f.Angabe), code ? 1000 : f.Laenge); !fehler.empty())
            return fehler;
        D.*f.Text = std::move(text);
    }
    if (Gegeben(Roh.Angabe[ag_Bewertung])) {
        const std::string_view b = OhneRaender(*Roh.Angabe[ag_Bewertung]);
        if (b.size() != 1 || b[0] < '0' || b[0] > '5')
            return "Die Bewertung " + Zitat(b) + " ist unbekannt: erlaubt sind 0 (keine) bis 5.";
        D.Bewertung = static_cast<std::uint8_t>(b[0] - '0');
    }
    if (const auto fehler = regeln.Pruefe(D))
        return AnsiInUtf8(*fehler);
    return {};
}

} // namespace

TGeprueft PruefeCD(const TRohCD &Roh)
{
    TGeprueft g;
    g.Titel = Roh.Feld[cf_CDTitel].value_or("");
    g.Interpret = Roh.Feld[cf_CDInterpret].value_or("");
    g.AnzahlTitel = static_cast<int>(Roh.Titel.size());
    if (Roh.Feld[cf_Typ])
        g.Typ = LeseArt(*Roh.Feld[cf_Typ]).value_or(0);
    else
        g.Typ = 3;
    auto ablehnen = [&g](std::string Grund) {
        g.Grund = std::move(Grund);
        return std::move(g);
    };
    if (!Roh.Fehler.empty())
        return ablehnen(Roh.Fehler);

    const TCDPruefungen regeln;
    TCDDaten d;
    // In the order of the form's fields.
    if (Roh.Bilddatei) {
        d.Bilddatei = *Roh.Bilddatei;
        if (auto f = TextFehler(d.Bilddatei, "Bilddateiname", TCDDaten::LaengeBilddatei); !f.empty())
            return ablehnen(f);
    }
    if (Gegeben(Roh.Feld[cf_Typ])) {
        const auto art = LeseArt(*Roh.Feld[cf_Typ]);
        if (!art)
            return ablehnen(ArtFehler(*Roh.Feld[cf_Typ]));
        d.Art = *art;
    }
    d.CDTitel = g.Titel;
    if (auto f = TextFehler(d.CDTitel, "Titel", TCDDaten::LaengeTitel); !f.empty())
        return ablehnen(f);
    d.CDInterpret = g.Interpret;
    if (auto f = TextFehler(d.CDInterpret, "Interpret", TCDDaten::LaengeInterpret); !f.empty())
        return ablehnen(f);
    if (Gegeben(Roh.Feld[cf_Gemischt])) {
        const auto gemischt = LeseGemischt(*Roh.Feld[cf_Gemischt]);
        if (!gemischt)
            return ablehnen("Der Wert " + Zitat(*Roh.Feld[cf_Gemischt])
                + " f\xC3\xBCr \xE2\x80\x9EMehrere Interpreten\xE2\x80\x9C ist unbekannt: erlaubt sind gemischt oder "
                  "nicht gemischt, ja oder nein.");
        d.Gemischt = *gemischt;
    }
    if (Gegeben(Roh.Feld[cf_CDZahl])) {
        d.CDZahl = std::string(OhneRaender(*Roh.Feld[cf_CDZahl]));
        if (!regeln.CDZahl.IsValid(d.CDZahl))
            return ablehnen(AnsiInUtf8(regeln.CDZahl.FehlerText()));
    }

    // The titles first: whether there are any decides which times count.
    std::vector<std::unique_ptr<TLied>> lieder;
    lieder.reserve(Roh.Titel.size());
    std::array<bool, 1000> belegt{};
    std::uint16_t summe = 0; // as the medium sums it, in 16 bits
    for (std::size_t k = 0; k < Roh.Titel.size(); ++k) {
        const TRohTitel &t = Roh.Titel[k];
        TLiedDaten ld;
        ld.LiedTitel = t.Feld[tf_LiedTitel].value_or("");
        ld.LiedInterpret = t.Feld[tf_LiedInterpret] ? *t.Feld[tf_LiedInterpret] : d.Gemischt ? "" : d.CDInterpret;
        ld.Nummer = Gegeben(t.Feld[tf_Position]) ? std::string(OhneRaender(*t.Feld[tf_Position]))
                                                 : std::to_string(lieder.size() + 1);
        ld.Dauer = ZeitText(t.Feld[tf_Dauer]);
        ld.LiedKommentar = Mehrzeilig(t.Feld[tf_LiedKommentar].value_or(""), Roh.ZeilenWieGespeichert);
        const std::string vorne = "Titel " + std::to_string(k + 1) + ": ";
        if (std::string f = PruefeTitel(ld); !f.empty())
            return ablehnen(vorne + f);
        auto lied = ld.BaueLied();
        const std::uint16_t nummer = lied->GetPosition();
        if (nummer < belegt.size() && belegt[nummer])
            return ablehnen(vorne + AnsiInUtf8(NummerVergebenText(nummer)));
        if (nummer < belegt.size())
            belegt[nummer] = true;
        summe = static_cast<std::uint16_t>(summe + lied->GetDauer().InSekunden());
        lieder.push_back(std::move(lied));
    }
    const bool mitTitel = !lieder.empty();

    if (!mitTitel) {
        d.Spieldauer = ZeitText(Roh.Feld[cf_Spieldauer]);
        if (!Zeitgrenzen().IsValid(d.Spieldauer))
            return ablehnen(AnsiInUtf8(regeln.Spieldauer.FehlerText()));
    } else if (Gegeben(Roh.Feld[cf_Spieldauer]) && !JedeZeit().IsValid(ZeitFeld(*Roh.Feld[cf_Spieldauer]))) {
        return ablehnen(AnsiInUtf8(regeln.Spieldauer.FehlerText()));
    }
    const std::string band = ZeitText(Roh.Feld[cf_Bandlaenge]);
    if (!JedeZeit().IsValid(band))
        return ablehnen(AnsiInUtf8(regeln.Bandlaenge.FehlerText()));
    const bool bandZaehlt = !mitTitel || (IstBespielbar(d.Art) && Sekunden(band) > summe);
    if (bandZaehlt) {
        if (!regeln.Bandlaenge.IsValid(band))
            return ablehnen(AnsiInUtf8(regeln.Bandlaenge.FehlerText()));
        d.Bandlaenge = band;
    }

    if (Gegeben(Roh.Feld[cf_NoiseRed])) {
        const auto rausch = LeseRauschen(*Roh.Feld[cf_NoiseRed]);
        if (!rausch)
            return ablehnen("Das Rausch-Unterdr\xC3\xBC"
                            "ckungs-System "
                + Zitat(*Roh.Feld[cf_NoiseRed]) + " ist unbekannt: erlaubt sind Keine, DOLBY, DOLBY B, DOLBY C.");
        d.Rausch = *rausch;
    }

    d.Kommentar = Mehrzeilig(Roh.Feld[cf_Kommentar].value_or(""), Roh.ZeilenWieGespeichert);
    for (const std::string &anmerkung : Roh.Anmerkungen) {
        if (!d.Kommentar.empty())
            d.Kommentar += "\r\n";
        d.Kommentar += anmerkung;
    }
    if (auto f = TextFehler(d.Kommentar, "Kommentar", TCDDaten::LaengeKommentar, true); !f.empty())
        return ablehnen(f);

    d.Quelle = Roh.Feld[cf_Quelle].value_or("");
    if (auto f = TextFehler(d.Quelle, "Quelle", TCDDaten::LaengeQuelle); !f.empty())
        return ablehnen(f);

    // The details, with the checks of "Weitere Angaben".
    TAngabenDaten angaben;
    if (std::string f = PruefeAngaben(Roh, angaben); !f.empty())
        return ablehnen(f);
    if (Roh.GenaueAngaben) {
        const TCDAngaben &a = *Roh.GenaueAngaben;
        const TAngabenDaten form = TAngabenDaten::AusAngaben(&a);
        for (const auto &[text, feld, laenge] : {std::tuple{&a.Label, "Label", TAngabenDaten::LaengeLabel},
                 {&a.Katalognummer, "Katalognummer", TAngabenDaten::LaengeKatalognummer},
                 {&a.Genre, "Genre", TAngabenDaten::LaengeGenre},
                 {&a.Standort, "Standort", TAngabenDaten::LaengeStandort},
                 {&a.VerliehenAn, "Verliehen an", TAngabenDaten::LaengeVerliehenAn}})
            if (auto f = TextFehler(*text, feld, laenge); !f.empty())
                return ablehnen(f);
        if (const auto f = TAngabenPruefungen().Pruefe(form))
            return ablehnen(AnsiInUtf8(*f));
        if (a.Bewertung > 5)
            return ablehnen("Die Bewertung \xE2\x80\x9E" + std::to_string(a.Bewertung)
                + "\xE2\x80\x9C ist unbekannt: erlaubt sind 0 (keine) bis 5.");
    }

    g.CD = d.BaueCD();
    for (auto &lied : lieder)
        g.CD->AddLied(lied);
    if (Roh.GenaueAngaben)
        g.CD->SetzeAngaben(*Roh.GenaueAngaben);
    else if (const TCDAngaben a = angaben.Baue({}); !a.Leer())
        g.CD->SetzeAngaben(a);
    g.Typ = g.CD->GetTyp();
    g.Platten = g.CD->GetCDZahl();
    g.Spieldauer = g.CD->GetSpieldauer().InSekunden();
    return g;
}

void AngabeOderAnmerkung(TRohCD &CD, TAngabe A, std::string Wert)
{
    if (OhneRaender(Wert).empty())
        return;
    TRohCD probe;
    probe.Angabe[A] = Wert;
    TAngabenDaten d;
    if (PruefeAngaben(probe, d).empty())
        CD.Angabe[A] = std::move(Wert);
    else
        CD.Anmerkungen.push_back(std::string(AngabeName(A)) + ": " + Wert);
}
