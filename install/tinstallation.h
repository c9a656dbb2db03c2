#pragma once
// One run of the copying: every row goes into a staging folder in the target
// (the library into one in its own folder), each file through the
// safe-replace writer and checked against the distribution's manifest; only
// when all rows succeeded are they renamed into place, after the list of
// installed files has been written. A run that is not taken over removes
// everything it made.

#include <string>
#include <vector>

#include "install/installfehler.h"
#include "install/szddkopie.h"
#include "install/tdateieintrag.h"
#include "install/tinstallliste.h"
#include "install/tmanifest.h"
#include "install/tstagingordner.h"

struct TInstallOrte
{
    std::string Quelle; // the installer's own folder
    std::string Ziel;   // the mapped target
    // The library's folder: $HOME/.local/lib, or the target itself (beside
    // the programs, which find it there through $ORIGIN).
    std::string SystemVerzeichnis;
};

class TInstallation
{
public:
    TInstallation(TInstallOrte Orte, TManifest Manifest);
    ~TInstallation();
    TInstallation(const TInstallation &) = delete;
    TInstallation &operator=(const TInstallation &) = delete;

    // LZStart's part: false when the expansion cannot run.
    bool Bereit() const { return m_kopierer.Bereit(); }
    // The target and the library's folder with their missing parents, and
    // the staging folders; what interrupted runs left there goes first.
    bool OrteAnlegen();
    // Where the row ends up.
    std::string ZielpfadVon(const TDateiEintrag &Eintrag) const;
    // Stages one row.
    bool Kopiere(const TDateiEintrag &Eintrag);
    // Enters this run's files and the target's folders in Liste (the earlier
    // installation's, if any), writes it into the target, then renames the
    // staged rows into place, the library's folder first.
    bool Uebernehmen(TInstallListe &Liste);
    // Removes what this run staged and the folders it made.
    void Verwerfen();

    const TInstallOrte &Orte() const { return m_orte; }
    // Why the last step failed.
    const TFehler &Fehler() const { return m_fehler; }
    // The target's file system takes no symbolic links (FAT): the library
    // was copied beside the programs instead of linked.
    bool OhneVerweise() const { return m_ohneVerweise; }
    bool BibliothekImZiel() const { return m_orte.SystemVerzeichnis == m_orte.Ziel; }
    // The folders made for the library, which other installations share:
    // the register keeps them, not the list.
    const std::vector<std::string> &GemeinsameOrdner() const { return m_gemeinsam; }

private:
    struct TBereit
    {
        std::string Vorlaeufig;
        std::string Endgueltig;
        TListenEintrag Eintrag;
    };

    bool KopiereBibliothek(const TDateiEintrag &Eintrag, const TManifestDatei &Soll);
    bool Bereitstellen(const TDateiEintrag &Eintrag, const TManifestDatei &Soll, const std::string &Vorlaeufig);
    std::string QuellpfadVon(const TDateiEintrag &Eintrag) const;

    TInstallOrte m_orte;
    TManifest m_manifest;
    TSzddKopierer m_kopierer;
    TStagingOrdner m_staging;
    TStagingOrdner m_bibStaging;
    std::vector<std::string> m_angelegt; // the target and its parents
    std::vector<std::string> m_gemeinsam;
    std::vector<TBereit> m_bereit;            // in rename order
    std::vector<TListenEintrag> m_behalten;   // files that stay as they are and count as this installation's
    std::vector<std::string> m_behaltenPfade; // the user's kept files (DEMO.CDs)
    TFehler m_fehler;
    bool m_uebernommen = false;
    bool m_ohneVerweise = false;
};

// $HOME/.local/lib
std::string SystemVerzeichnisVon(const std::string &Home);
