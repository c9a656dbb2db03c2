#pragma once
// The desktop side of an installation: the menu group "Kelvorin" (XDG menus:
// a directory entry, one desktop entry per item and "Varelto entfernen", a
// merge file that gathers them), the file type of collections
// (shared-mime-info) and the program's icon in the hicolor theme. The list
// of installed files names every file before it is written; each goes
// through the safe-replace writer; the merge file comes last, so a menu
// never shows half a group.

#include <string>
#include <vector>

#include "install/installfehler.h"
#include "install/tdateieintrag.h"
#include "install/tinstallliste.h"

// Where the desktop files go: the user's XDG folders, or the system's for an
// installation that root makes for every user.
struct TDesktopOrte
{
    std::string Daten;     // applications, desktop-directories, mime, icons
    std::string Konfig;    // menus/applications-merged
    std::string Programme; // the folder in PATH the programs are linked into
    bool System = false;

    // $XDG_DATA_HOME, $XDG_CONFIG_HOME (or their defaults under Home), ~/.local/bin
    static TDesktopOrte FuerBenutzer(const std::string &Home);
    // /usr/local/share, /etc/xdg, /usr/local/bin
    static TDesktopOrte FuerAlle();
};

// The files that come with the setup program itself.
struct TDesktopInhalte
{
    std::string Dateityp;  // the shared-mime-info package
    std::string SymbolSvg; // the icon, scalable
    std::string Symbol48;  // the icon, 48 px PNG
};

class TMenueGruppe
{
public:
    explicit TMenueGruppe(TDesktopOrte Orte, TDesktopInhalte Inhalte = {});
    // The user's folders under Home.
    static TMenueGruppe AusUmgebung(const std::string &Home);

    // Makes the folders the files go into.
    bool DdeVerbinden();
    // Writes the group for the rows with ProgrammManager set, the files in
    // Ziel, and the file type and icons; only after DdeVerbinden. Liste (the
    // installation's, kept in Ziel) is written first with them, the folders
    // made go into the register (or, without one, into Liste). A failure
    // removes this run's files.
    bool GruppeAnlegen(const std::string &Ziel, const std::vector<TDateiEintrag> &Eintraege, TInstallListe &Liste,
        const std::string &Register);
    // Brings the desktop's caches up to date (file types, the types each
    // entry opens); their tools missing is no failure.
    void CachesErneuern() const;

    const TFehler &Fehler() const { return m_fehler; }
    const TDesktopOrte &Orte() const { return m_orte; }

    std::string Anwendungsordner() const { return m_orte.Daten + "/applications"; }
    std::string Verzeichnisordner() const { return m_orte.Daten + "/desktop-directories"; }
    std::string Mischordner() const { return m_orte.Konfig + "/menus/applications-merged"; }
    std::string Typordner() const { return m_orte.Daten + "/mime"; }
    std::string Symbolordner() const { return m_orte.Daten + "/icons/hicolor"; }

private:
    struct TDatei
    {
        std::string Pfad;
        std::string Inhalt;
        bool Gemeinsam = false;
    };
    std::vector<TDatei> Dateien(const std::string &Ziel, const std::vector<TDateiEintrag> &Eintraege) const;
    bool Schreibe(const TDatei &Datei);

    TDesktopOrte m_orte;
    TDesktopInhalte m_inhalte;
    bool m_verbunden = false;
    std::vector<std::string> m_angelegt;
    std::vector<std::string> m_geschrieben;
    TFehler m_fehler;
};

// The file type of collections.
extern const char *const SammlungsTyp;
// The name of the program's icon in the theme.
extern const char *const SymbolName;

// One argument of an Exec line: quoted when it holds a reserved character,
// "%" doubled, and then escaped as a desktop entry string.
std::string ExecArgument(const std::string &Argument);
// A desktop entry string value.
std::string DesktopText(const std::string &Text);

// Runs Programm with Argumente, no shell, its output discarded; false when it
// cannot be started or fails.
bool FuehreAus(const std::string &Programm, const std::vector<std::string> &Argumente);
