#pragma once
// The hidden folder a run stages its files in, ".varelto-install-XXXXXX"
// with the marker file ".varelto-install", which the run keeps locked while
// it lives. A folder of that name and marker that nobody holds is what an
// interrupted (or killed) run left behind: the next run removes it.

#include <string>
#include <vector>

#include "install/installfehler.h"

class TStagingOrdner
{
public:
    TStagingOrdner() = default;
    ~TStagingOrdner() { Entfernen(); }
    TStagingOrdner(const TStagingOrdner &) = delete;
    TStagingOrdner &operator=(const TStagingOrdner &) = delete;

    // Makes the folder in Ordner with its marker, locked. The marker names
    // the folders the run made (Angelegt), so that the run after a kill can
    // count them as its own.
    bool Anlegen(const std::string &Ordner, const std::vector<std::string> &Angelegt, TFehler &Fehler);
    const std::string &Pfad() const { return m_pfad; }
    bool Angelegt() const { return !m_pfad.empty(); }
    // Removes the files in it, the marker and the folder.
    void Entfernen();

    enum class TZustand
    {
        Fremd,      // not a staging folder of ours
        Verwaist,   // left by a run that is gone
        InGebrauch, // a run is staging into it now
    };
    static TZustand Pruefe(const std::string &Pfad);
    // Removes every orphaned staging folder in Ordner; gives the folders
    // their runs had made that are still there.
    static std::vector<std::string> VerwaisteEntfernen(const std::string &Ordner);

private:
    std::string m_pfad;
    int m_marke = -1;
};
