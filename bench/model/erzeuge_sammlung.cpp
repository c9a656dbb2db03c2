// Writes a collection of the kind users keep, for measuring whole commands and
// for comparing two builds' outputs byte for byte:
//
//   erzeuge_sammlung AUS.CDs [--medien N] [--titel N] [--saat S]
//
// Texts of the lengths real media have (titles of one to six words, names of
// people and bands, a source, now and then a comment of lines, a picture, a
// sampler with a performer per title), every kind and noise reduction,
// umlauts and "ß", leading "_Die " words. The same arguments give the same
// bytes. With the defaults (16380 media of 20 titles, seed 1) the file has
// 17.2 MiB.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "model/medienart.h"
#include "model/sammlungsdatei.h"

namespace {

const char *const Woerter[] = {"Liebe", "Nacht", "Sommer", "Regen", "Herz", "Stra\337e", "Himmel", "Feuer", "Tanz",
    "Wind", "Stadt", "Blues", "Morgen", "Zeit", "Welt", "Traum", "Sterne", "Meer", "Wege", "Lichter", "M\344dchen",
    "Br\374cke", "K\366nig", "Gr\374n", "Love", "Night", "Summer", "Rain", "Heart", "Street", "Sky", "Fire", "Dance",
    "River", "City", "Blue", "Morning", "Time", "World", "Dream", "Stars", "Ocean", "Road", "Lights", "Girl", "Bridge",
    "King", "Green", "of", "the", "in", "und", "der", "die", "im", "am", "to", "my", "your", "Little", "Big", "Old",
    "New", "Last", "First", "Golden", "Silver", "Lonely", "Electric", "Midnight", "Yesterday", "Tomorrow", "Forever",
    "Again", "Symphonie", "Konzert", "Sonate", "Nr.", "Live", "Remix", "(Radio Edit)", "Part II", "Intro", "Reprise"};

const char *const Vornamen[] = {"Hans", "Peter", "Ulla", "J\374rgen", "Miles", "John", "Ella", "Billie", "Herbert",
    "Marius", "Nina", "Udo", "Reinhard", "Katja", "Bob", "Joni", "Frank", "Aretha", "Wolfgang Amadeus",
    "Johann Sebastian", "Ludwig van", "Anne-Sophie", "Ren\351", "Bj\366rk"};
const char *const Nachnamen[] = {"M\374ller", "Schmidt", "Davis", "Coltrane", "Fitzgerald", "Holiday", "Gr\366nemeyer",
    "M\374ller-Westernhagen", "Hagen", "Lindenberg", "Mey", "Ebstein", "Dylan", "Mitchell", "Zappa", "Franklin",
    "Mozart", "Bach", "Beethoven", "Mutter", "Kollo", "Wei\337"};
const char *const Bands[] = {"Die \304rzte", "Die Toten Hosen", "Pink Floyd", "The Beatles", "Kraftwerk", "Tocotronic",
    "Einst\374rzende Neubauten", "Berliner Philharmoniker", "Wiener S\344ngerknaben", "Diverse", "The Rolling Stones",
    "Fleetwood Mac", "Element of Crime", "Silbermond", "Wir sind Helden", "Sigur R\363s"};
const char *const Quellen[] = {"Saturn", "Media Markt", "Geschenk", "Flohmarkt", "Versand", "Radio", "Konzert",
    "Plattenladen", "Tausch", "Kaufhaus", "Internet", "Erbst\374ck", ""};
const char *const Saetze[] = {"Zum Geburtstag bekommen.", "H\374lle hat einen Sprung.", "Remaster, mit Bonustrack.",
    "Erstpressung", "Signiert!", "Leihweise bei Thomas.", "Klang etwas dumpf, Band ist alt.",
    "Aufgenommen vom Radio, Anfang fehlt.", "Doppel-CD, Sampler.", "Limitierte Auflage, Nummer 0815."};

struct TErzeuger
{
    std::mt19937 Zufall;

    int Zahl(int Bis) { return static_cast<int>(Zufall() % static_cast<unsigned>(Bis)); }
    bool Selten(int Prozent) { return Zahl(100) < Prozent; }
    template<class Liste>
    const char *Eines(const Liste &L)
    {
        return L[Zahl(static_cast<int>(std::size(L)))];
    }

    // One to six words, most often two or three.
    std::string Titel()
    {
        static const int laengen[] = {1, 2, 3, 3, 4, 4, 4, 5, 6};
        std::string t = Selten(4) ? "_Die " : "";
        for (int n = laengen[Zahl(static_cast<int>(std::size(laengen)))]; n > 0; --n) {
            if (t.size() && t.back() != ' ')
                t += ' ';
            t += Eines(Woerter);
        }
        return t;
    }
    std::string Person() { return std::string(Eines(Vornamen)) + " " + Eines(Nachnamen); }
    std::string Interpret() { return Selten(40) ? Eines(Bands) : Person(); }
    std::string Kommentar(int Prozent)
    {
        std::string k;
        if (!Selten(Prozent))
            return k;
        for (int n = 1 + Zahl(3); n > 0; --n)
            k += (k.empty() ? "" : "\r\n") + std::string(Eines(Saetze));
        return k;
    }
};

int Aufruf()
{
    std::fprintf(stderr, "Aufruf: erzeuge_sammlung AUS.CDs [--medien N] [--titel N] [--saat S]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc % 2)
        return Aufruf();
    int medien = MaxCollectionSize;
    int titelJeMedium = 20;
    unsigned saat = 1;
    for (int i = 2; i + 1 < argc; i += 2) {
        const int wert = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--medien") && wert >= 0 && wert <= MaxCollectionSize)
            medien = wert;
        else if (!std::strcmp(argv[i], "--titel") && wert >= 0 && wert <= 999)
            titelJeMedium = wert;
        else if (!std::strcmp(argv[i], "--saat"))
            saat = static_cast<unsigned>(wert);
        else
            return Aufruf();
    }

    RegisterTypes();
    TErzeuger e{std::mt19937(saat)};
    TCDSammlung sammlung;
    for (int versuch = 0; sammlung.Count() < medien && versuch < 4 * MaxCollectionSize; ++versuch) {
        const auto typ = static_cast<std::uint8_t>(MinMedienart + e.Zahl(MaxMedienart));
        const bool bespielbar = IstBespielbar(typ);
        const bool sampler = e.Selten(15);
        const std::string interpret = sampler ? "Diverse" : e.Interpret();
        auto cd = std::make_unique<TCD>(typ, static_cast<std::uint8_t>(e.Selten(10) ? 2 + e.Zahl(3) : 1), e.Titel(),
            interpret, static_cast<std::uint8_t>(bespielbar ? 60 + 30 * e.Zahl(3) : 0), 0, 0, 0, e.Eines(Quellen),
            static_cast<std::uint8_t>(bespielbar ? e.Zahl(MaxRauschCode + 1) : 0), sampler, e.Kommentar(15));
        if (e.Selten(20))
            cd->SetBilddatei("C:\\BILDER\\CD" + std::to_string(10000 + versuch) + ".BMP");
        for (int t = 1; t <= titelJeMedium; ++t) {
            auto lied = std::make_unique<TLied>(e.Titel(), sampler ? e.Interpret() : interpret,
                static_cast<std::uint8_t>(1 + e.Zahl(8)), static_cast<std::uint8_t>(e.Zahl(60)),
                static_cast<std::uint16_t>(t), e.Kommentar(10));
            cd->AddLied(lied);
        }
        sammlung.Insert(cd);
    }
    if (SpeichereSammlung(argv[1], sammlung) != TSpeicherErgebnis::Ok) {
        std::fprintf(stderr, "%s: %s\n", argv[1], Meldung(TSpeicherErgebnis::Schreibfehler));
        return 1;
    }
    return 0;
}
