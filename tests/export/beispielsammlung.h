#pragma once
// The collection most export tests write: two media, the first with three
// titles, the second (kind 3, read as a foreign file holds it) with none.

#include <memory>
#include <string>

#include "model/tcdsammlung.h"
#include "model/tinstream.h"
#include "model/toutstream.h"

namespace beispiel {

// 300 characters with a line break in the middle.
inline std::string LangerKommentar()
{
    return std::string(150, 'k') + "\r\n" + std::string(148, 'm');
}

// A kind-3 medium whose stored playing time (10:00) differs from its tape
// length (45:00), as only a file can hold it.
inline std::unique_ptr<TCD> FremdeKassette()
{
    TCD vorlage(4, 1, "Beta", "Zweiter", 45, 0, 10, 0, "Radio", 2, true, "");
    TOutStream aus;
    vorlage.Store(aus);
    std::string daten = aus.TakeDaten();
    daten[0] = 3;
    TInStream ein(daten.data(), daten.size());
    return std::make_unique<TCD>(ein);
}

inline std::unique_ptr<TCDSammlung> Sammlung()
{
    auto sammlung = std::make_unique<TCDSammlung>(1, 1);
    auto alpha = std::make_unique<TCD>(4, 2, "Alpha", "Erster \xE4", 90, 0, 0, 0, "Laden", 3, false, LangerKommentar());
    const struct
    {
        const char *Titel;
        std::uint8_t Min, Sek;
        std::uint16_t Position;
    } lieder[] = {{"Eins", 1, 5, 1}, {"Zwei", 3, 0, 2}, {"Drei", 0, 59, 7}};
    // Inserted out of order: the export follows Position.
    for (int i : {2, 0, 1}) {
        auto lied = std::make_unique<TLied>(
            lieder[i].Titel, "S\xE4nger", lieder[i].Min, lieder[i].Sek, lieder[i].Position, i == 0 ? "erstes" : "");
        alpha->AddLied(lied);
    }
    std::unique_ptr<TCD> beta = FremdeKassette();
    sammlung->Insert(alpha);
    sammlung->Insert(beta);
    return sammlung;
}

} // namespace beispiel
