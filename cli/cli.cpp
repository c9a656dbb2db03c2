#include "cli/cli.h"

#include <cstdio>
#include <unistd.h>

#include "cli/targumente.h"
#include "details/angabendatei.h"
#include "model/feldtext.h"
#include "model/sammlungsdatei.h"
#include "model/tsammlungssperre.h"
#include "model/tsicheredatei.h"
#include "model/zeichensatz.h"

namespace {
// A text from a file as a terminal may show it: controls as "?". Into a
// pipe or a file the bytes go as they are.
std::string FuerAusgabe(const std::string &AnsiText, FILE *Strom)
{
    if (!::isatty(::fileno(Strom)))
        return AnsiInUtf8(AnsiText);
    std::string text = AnsiText;
    for (char &c : text)
        if (IstSteuerzeichen(static_cast<unsigned char>(c)))
            c = '?';
    return AnsiInUtf8(text);
}
} // namespace

int Fehler(const std::string &AnsiText)
{
    std::fprintf(stderr, "%s\n", FuerAusgabe(AnsiText, stderr).c_str());
    return ExitFehler;
}

int DateiFehler(const std::string &AnsiText, const std::string &Pfad, TErsetzungsFehler Art, int Nummer)
{
    Fehler(AnsiText);
    // The name as the file system spells it, which is what the user typed.
    std::fprintf(stderr, "%s: %s\n", Pfad.c_str(), AnsiInUtf8(ErsetzungsGrund(Art, Nummer)).c_str());
    return ExitFehler;
}

void Utf8Zeile(const std::string &Utf8Text, FILE *Strom)
{
    std::string text = Utf8Text;
    if (::isatty(::fileno(Strom))) {
        // C0 controls and DEL, and the C1 controls U+0080..U+009F (C2 80..C2 9F).
        std::string sicher;
        sicher.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < 0x20 || c == 0x7F) {
                sicher += '?';
            } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80
                && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
                sicher += '?';
                ++i;
            } else {
                sicher += static_cast<char>(c);
            }
        }
        text = std::move(sicher);
    }
    std::fwrite(text.data(), 1, text.size(), Strom);
    std::fputc('\n', Strom);
}

void Zeile(const std::string &AnsiText)
{
    const std::string utf8 = FuerAusgabe(AnsiText, stdout);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
}

bool Ansi(const std::string &Utf8, std::string &Ziel)
{
    std::string zeichen;
    auto ansi = Utf8InAnsi(Utf8, &zeichen);
    if (!ansi) {
        std::fprintf(stderr, "%s\n", ZeichenFehlerText(zeichen).c_str());
        return false;
    }
    Ziel = std::move(*ansi);
    return true;
}

namespace {
bool LeseZahl(const std::string &Text, unsigned long Max, unsigned long &Wert)
{
    if (Text.empty() || Text.size() > 9)
        return false;
    Wert = 0;
    for (char c : Text) {
        if (c < '0' || c > '9')
            return false;
        Wert = Wert * 10 + static_cast<unsigned long>(c - '0');
    }
    return Wert <= Max;
}
} // namespace

std::optional<TSortKriterien> LeseSortierung(const std::string &Text)
{
    TSortKriterien k;
    std::size_t anfang = 0;
    for (int i = 0; i < 14; ++i) {
        const std::size_t komma = Text.find(',', anfang);
        const bool letzte = i == 13;
        if (letzte != (komma == std::string::npos))
            return std::nullopt;
        unsigned long wert = 0;
        if (!LeseZahl(Text.substr(anfang, letzte ? std::string::npos : komma - anfang), 255, wert))
            return std::nullopt;
        // Keys 1 to 7, directions 1 and 2: the sort dialog gives no others.
        if (wert < 1 || wert > (i % 2 ? 2u : 7u))
            return std::nullopt;
        TSortPaar &p = k.Paare[static_cast<std::size_t>(i / 2)];
        (i % 2 ? p.Richtung : p.Schluessel) = static_cast<std::uint8_t>(wert);
        anfang = komma + 1;
    }
    return k;
}

std::optional<int> LeseIndex(const std::string &Text)
{
    unsigned long wert = 0;
    if (!LeseZahl(Text, 100000, wert))
        return std::nullopt;
    return static_cast<int>(wert);
}

// One text option: taken from the command line into Ziel (Windows-1252),
// held to the field's length. False after reporting a refusal.
bool TextOption(const TArgumente &Args, const char *Option, const char *Feld, std::size_t Laenge, std::string &Ziel,
    int &Code, bool Zeilen)
{
    const auto wert = Args.Wert(Option);
    if (!wert)
        return true;
    std::string ansi;
    if (!Ansi(*wert, ansi)) {
        Code = ExitFehler;
        return false;
    }
    // Controls are refused as the form's fields refuse them; a field of
    // lines takes TAB, CR and LF.
    if (const auto fehler = SteuerzeichenFehler(ansi, Feld, Zeilen)) {
        Code = Fehler(*fehler);
        return false;
    }
    ansi = MitCRLF(ansi);
    if (const auto fehler = LaengenFehler(ansi, Feld, Laenge)) {
        Code = Fehler(*fehler);
        return false;
    }
    Ziel = std::move(ansi);
    return true;
}

// A code option such as --art: a whole number Min..Max.
bool Code(
    const TArgumente &Args, const char *Option, const char *Feld, int Min, int Max, std::uint8_t &Ziel, int &Ergebnis)
{
    const auto wert = Args.Wert(Option);
    if (!wert)
        return true;
    const auto zahl = LeseIndex(*wert);
    if (!zahl || *zahl < Min || *zahl > Max) {
        Ergebnis = Fehler(
            std::string(Feld) + " mu\xDF zwischen " + std::to_string(Min) + " und " + std::to_string(Max) + " liegen.");
        return false;
    }
    Ziel = static_cast<std::uint8_t>(*zahl);
    return true;
}

bool LeseFelder(const std::string &Text, std::array<bool, 15> &Felder)
{
    Felder.fill(false);
    if (Text.empty())
        return true;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t komma = Text.find(',', anfang);
        const auto zahl = LeseIndex(Text.substr(anfang, komma == std::string::npos ? komma : komma - anfang));
        if (!zahl || *zahl < 1 || *zahl > 15)
            return false;
        Felder[static_cast<std::size_t>(*zahl - 1)] = true;
        if (komma == std::string::npos)
            return true;
        anfang = komma + 1;
    }
}

namespace {

void KeineCDMitIndex(const std::string &AnsiIndex)
{
    Fehler("Die Sammlung hat keine CD mit dem Index " + AnsiIndex + ".");
}

} // namespace

TCD *CDAmIndex(const TCDSammlung &Sammlung, int Index)
{
    if (Index >= 0 && Index < Sammlung.Count())
        return Sammlung.At(Index);
    KeineCDMitIndex(std::to_string(Index));
    return nullptr;
}

TCD *CDAmIndex(const TCDSammlung &Sammlung, const std::string &Text)
{
    const auto index = LeseIndex(Text);
    if (index && *index >= 0 && *index < Sammlung.Count())
        return Sammlung.At(*index);
    // The index as typed, in the message's own character set.
    KeineCDMitIndex(Utf8InAnsi(Text).value_or("?"));
    return nullptr;
}

TAngabenStand &CliAngaben()
{
    static TAngabenStand stand;
    return stand;
}

std::unique_ptr<TCDSammlung> Lade(const std::string &Datei)
{
    return Lade(Datei, TLadeUmfang::Ganz);
}

std::unique_ptr<TCDSammlung> Lade(const std::string &Datei, TLadeUmfang Umfang)
{
    std::unique_ptr<TCDSammlung> sammlung;
    const auto [e, a] = LadeMitAngaben(Datei, sammlung, CliAngaben(), Umfang);
    if (e != TLadeErgebnis::Ok) {
        Fehler(Meldung(e));
        return nullptr;
    }
    // Without its details the collection is still read; a save is refused.
    if (a != TAngabenErgebnis::Ok)
        Fehler(Meldung(a));
    return sammlung;
}

int Speichere(const std::string &Datei, const TCDSammlung &Sammlung)
{
    const TGesamtErgebnis e = SpeichereMitAngaben(Datei, Sammlung, CliAngaben());
    return e == TGesamtErgebnis::Ok ? ExitOk : Fehler(Meldung(e));
}

std::unique_ptr<TSammlungsSperre> Sperre(const std::string &Datei)
{
    auto sperre = std::make_unique<TSammlungsSperre>(Datei);
    if (sperre->Belegt()) {
        Fehler(SperreMeldung);
        return nullptr;
    }
    return sperre;
}

std::unique_ptr<TCDSammlung> LadeZumAendern(const std::string &Datei, std::unique_ptr<TSammlungsSperre> &Gesperrt)
{
    Gesperrt = Sperre(Datei);
    return Gesperrt ? Lade(Datei) : nullptr;
}
