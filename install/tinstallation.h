#pragma once
// One run of the copying: every row goes into a staging folder in the target
// (the library into a temporary file in the system directory) and only when
// all rows succeeded is renamed into place. A run that is not taken over
// removes everything it made.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "install/szddkopie.h"
#include "install/tdateieintrag.h"

struct TInstallOrte
{
    std::string Quelle; // the installer's own folder
    std::string Ziel;   // the mapped target
    std::string SystemVerzeichnis;
};

class TInstallation
{
public:
    explicit TInstallation(TInstallOrte Orte);
    ~TInstallation();
    TInstallation(const TInstallation &) = delete;
    TInstallation &operator=(const TInstallation &) = delete;

    // LZStart's part: false when the expansion cannot run.
    bool Bereit() const { return m_kopierer.Bereit(); }
    // The target and the system directory with their missing parents, and the
    // staging folder.
    bool OrteAnlegen();
    // Where the row ends up.
    std::string ZielpfadVon(const TDateiEintrag &Eintrag) const;
    // Stages one row.
    bool Kopiere(const TDateiEintrag &Eintrag);
    // Renames the staged rows into place, the system directory first.
    bool Uebernehmen();
    // Removes what this run staged and the folders it made.
    void Verwerfen();

    const TInstallOrte &Orte() const { return m_orte; }

private:
    struct TBereit
    {
        std::string Vorlaeufig;
        std::string Endgueltig;
    };

    bool KopiereBibliothek(const TDateiEintrag &Eintrag);
    std::string QuellpfadVon(const TDateiEintrag &Eintrag) const;

    TInstallOrte m_orte;
    TSzddKopierer m_kopierer;
    std::string m_staging;
    std::vector<std::string> m_angelegt;
    std::vector<TBereit> m_bereit; // in rename order
    bool m_uebernommen = false;
};

// $HOME/.local/lib
std::string SystemVerzeichnisVon(const std::string &Home);
