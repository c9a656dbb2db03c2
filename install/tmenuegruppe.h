#pragma once
// The desktop menu group "Kelvorin" (XDG menus): a directory entry, one
// desktop entry per item and a merge file that gathers them. Every file is
// written under a temporary name and renamed; the merge file comes last, so
// a menu never shows half a group.

#include <string>
#include <vector>

#include "install/tdateieintrag.h"

class TMenueGruppe
{
public:
    // DatenHome and KonfigHome: $XDG_DATA_HOME and $XDG_CONFIG_HOME, or
    // their defaults under Home.
    TMenueGruppe(std::string DatenHome, std::string KonfigHome);
    static TMenueGruppe AusUmgebung(const std::string &Home);

    // Makes the three folders the group's files go into.
    bool DdeVerbinden();
    // Writes the group for the rows with ProgrammManager set, the files in
    // Ziel; only after DdeVerbinden. A failure removes this run's files.
    bool GruppeAnlegen(const std::string &Ziel, const std::vector<TDateiEintrag> &Liste);

    std::string Anwendungsordner() const { return m_datenHome + "/applications"; }
    std::string Verzeichnisordner() const { return m_datenHome + "/desktop-directories"; }
    std::string Mischordner() const { return m_konfigHome + "/menus/applications-merged"; }

private:
    bool Schreibe(const std::string &Pfad, const std::string &Inhalt);

    std::string m_datenHome;
    std::string m_konfigHome;
    bool m_verbunden = false;
    std::vector<std::string> m_geschrieben;
};

// One argument of an Exec line: quoted when it holds a reserved character,
// "%" doubled, and then escaped as a desktop entry string.
std::string ExecArgument(const std::string &Argument);
// A desktop entry string value.
std::string DesktopText(const std::string &Text);
