#include "install/tmenuegruppe.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "install/installregister.h"
#include "install/pruefsumme.h"
#include "install/zielpfad.h"
#include "model/tsicheredatei.h"

extern char **environ;

const char *const SammlungsTyp = "application/x-varelto-sammlung";
const char *const SymbolName = "varelto";

namespace {

constexpr const char *GruppenName = "Kelvorin";
constexpr const char *Verzeichnisdatei = "varelto-kelvorin.directory";
constexpr const char *Mischdatei = "varelto-kelvorin.menu";
constexpr const char *Entfernendatei = "varelto-entfernen.desktop";
constexpr const char *Typdatei = "varelto-sammlung.xml";

std::string XdgOrt(const char *Variable, const std::string &Ersatz)
{
    const char *wert = std::getenv(Variable);
    // Relative values are invalid and ignored.
    return wert && wert[0] == '/' ? std::string(wert) : Ersatz;
}

// GLib looks the program up before it turns "%%" back into "%", so a program
// path with "%" would hide the item; env takes it as an argument instead.
std::string ProgrammAufruf(const std::string &Pfad)
{
    return (Pfad.find('%') != std::string::npos ? "env " : "") + ExecArgument(Pfad);
}

} // namespace

TDesktopOrte TDesktopOrte::FuerBenutzer(const std::string &Home)
{
    return {XdgOrt("XDG_DATA_HOME", Home + "/.local/share"), XdgOrt("XDG_CONFIG_HOME", Home + "/.config"),
        Home + "/.local/bin", false};
}

TDesktopOrte TDesktopOrte::FuerAlle()
{
    return {"/usr/local/share", "/etc/xdg", "/usr/local/bin", true};
}

std::string DesktopText(const std::string &Text)
{
    std::string aus;
    for (char c : Text) {
        if (c == '\\')
            aus += "\\\\";
        else if (c == '\n')
            aus += "\\n";
        else if (c == '\t')
            aus += "\\t";
        else if (c == '\r')
            aus += "\\r";
        else
            aus += c;
    }
    return aus;
}

std::string ExecArgument(const std::string &Argument)
{
    static const std::string reserviert = " \t\n\"'\\><~|&;$*?#()`";
    const bool quoten = Argument.empty() || Argument.find_first_of(reserviert) != std::string::npos;
    std::string aus;
    if (quoten)
        aus += '"';
    for (char c : Argument) {
        if (quoten && (c == '"' || c == '`' || c == '$' || c == '\\'))
            aus += '\\';
        if (c == '%')
            aus += '%';
        aus += c;
    }
    if (quoten)
        aus += '"';
    return DesktopText(aus);
}

bool FuehreAus(const std::string &Programm, const std::vector<std::string> &Argumente)
{
    std::vector<std::string> teile{Programm};
    teile.insert(teile.end(), Argumente.begin(), Argumente.end());
    std::vector<char *> argv;
    for (std::string &t : teile)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&aktionen, 1, 2);
    pid_t pid = -1;
    const int fehler = posix_spawnp(&pid, Programm.c_str(), &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0)
        return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TMenueGruppe::TMenueGruppe(TDesktopOrte Orte, TDesktopInhalte Inhalte)
    : m_orte(std::move(Orte)), m_inhalte(std::move(Inhalte))
{
}

TMenueGruppe TMenueGruppe::AusUmgebung(const std::string &Home)
{
    return TMenueGruppe(TDesktopOrte::FuerBenutzer(Home));
}

bool TMenueGruppe::DdeVerbinden()
{
    m_verbunden = false;
    std::vector<std::string> ordner{Anwendungsordner(), Verzeichnisordner(), Mischordner()};
    if (!m_inhalte.Dateityp.empty())
        ordner.push_back(Typordner() + "/packages");
    if (!m_inhalte.SymbolSvg.empty())
        ordner.push_back(Symbolordner() + "/scalable/apps");
    if (!m_inhalte.Symbol48.empty())
        ordner.push_back(Symbolordner() + "/48x48/apps");
    for (const std::string &o : ordner)
        if (!VerzeichnisAnlegen(o, m_angelegt, &m_fehler)) {
            OrdnerEntfernen(m_angelegt);
            m_angelegt.clear();
            return false;
        }
    m_verbunden = true;
    return true;
}

std::vector<TMenueGruppe::TDatei> TMenueGruppe::Dateien(
    const std::string &Ziel, const std::vector<TDateiEintrag> &Eintraege) const
{
    // The program's path decides whether the items show: once the folder is
    // gone, so is the group.
    std::string programm;
    for (const TDateiEintrag &e : Eintraege)
        if (e.ProgrammManager && e.Programm) {
            programm = Ziel + "/" + e.Name;
            break;
        }
    const std::string symbol = std::string("Icon=") + SymbolName + "\n";
    const std::string pruefung = programm.empty() ? std::string() : "TryExec=" + DesktopText(programm) + "\n";

    std::vector<TDatei> dateien;
    std::string aufnahme;
    dateien.push_back({Verzeichnisordner() + "/" + Verzeichnisdatei,
        std::string("[Desktop Entry]\nType=Directory\nName=") + GruppenName + "\n" + symbol});
    for (const TDateiEintrag &e : Eintraege) {
        if (!e.ProgrammManager)
            continue;
        const std::string pfad = Ziel + "/" + e.Name;
        std::string inhalt = "[Desktop Entry]\nType=Application\nName=" + DesktopText(e.Beschreibung) + "\n";
        if (e.Programm)
            inhalt += "Exec=" + ProgrammAufruf(pfad) + " %f\n" + pruefung + symbol + "MimeType=" + SammlungsTyp + ";\n";
        else
            inhalt += "Exec=xdg-open " + ExecArgument(pfad) + "\n" + pruefung + symbol;
        inhalt += "Terminal=false\n";
        dateien.push_back({Anwendungsordner() + "/" + e.Menuedatei + ".desktop", inhalt});
        aufnahme += "      <Filename>" + e.Menuedatei + ".desktop</Filename>\n";
    }
    const std::string installer = Ziel + "/varelto-install";
    dateien.push_back({Anwendungsordner() + "/" + Entfernendatei,
        "[Desktop Entry]\nType=Application\nName=Varelto entfernen\nExec=" + ProgrammAufruf(installer)
            + " --fenster --entfernen " + ExecArgument(Ziel) + "\nTryExec=" + DesktopText(installer) + "\n" + symbol
            + "Terminal=false\n"});
    aufnahme += std::string("      <Filename>") + Entfernendatei + "</Filename>\n";
    if (!m_inhalte.Dateityp.empty())
        dateien.push_back({Typordner() + "/packages/" + Typdatei, m_inhalte.Dateityp, true});
    if (!m_inhalte.SymbolSvg.empty())
        dateien.push_back({Symbolordner() + "/scalable/apps/" + SymbolName + ".svg", m_inhalte.SymbolSvg, true});
    if (!m_inhalte.Symbol48.empty())
        dateien.push_back({Symbolordner() + "/48x48/apps/" + SymbolName + ".png", m_inhalte.Symbol48, true});
    dateien.push_back({Mischordner() + "/" + Mischdatei,
        std::string("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                    " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
                    "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>")
            + GruppenName + "</Name>\n    <Directory>" + Verzeichnisdatei + "</Directory>\n    <Include>\n" + aufnahme
            + "    </Include>\n  </Menu>\n</Menu>\n"});
    return dateien;
}

bool TMenueGruppe::Schreibe(const TDatei &Datei)
{
    TSichereDatei datei(Datei.Pfad);
    if (datei.Offen() && datei.Schreibe(Datei.Inhalt) && datei.Uebernehmen() == TErsetzungsFehler::Keiner) {
        m_geschrieben.push_back(Datei.Pfad);
        return true;
    }
    m_fehler = SystemFehler(Datei.Pfad, datei.Fehlernummer() ? datei.Fehlernummer() : EIO);
    return false;
}

bool TMenueGruppe::GruppeAnlegen(const std::string &Ziel, const std::vector<TDateiEintrag> &Eintraege,
    TInstallListe &Liste, const std::string &Register)
{
    if (!m_verbunden)
        return false;
    m_geschrieben.clear();
    const std::vector<TDatei> dateien = Dateien(Ziel, Eintraege);

    // The list names every file before it is there, so an end in between
    // leaves nothing the removal would not find.
    TFehler egal;
    if (Register.empty() || !Eintragen(Register, Ziel, m_angelegt, egal))
        for (const std::string &ordner : m_angelegt)
            Liste.Setze({TListenArt::Ordner, ordner, {}});
    for (const TDatei &d : dateien)
        Liste.Setze({d.Gemeinsam ? TListenArt::Gemeinsam : TListenArt::Datei, d.Pfad, Sha256VonText(d.Inhalt)});
    bool gut = Liste.Schreibe(Ziel, m_fehler);
    for (const TDatei &d : dateien) {
        if (!gut)
            break;
        gut = Schreibe(d);
    }
    if (gut)
        return true;
    for (const std::string &pfad : m_geschrieben)
        unlink(pfad.c_str());
    m_geschrieben.clear();
    for (const TDatei &d : dateien)
        Liste.Entferne(d.Pfad);
    OrdnerEntfernen(m_angelegt);
    for (const std::string &ordner : m_angelegt)
        Liste.Entferne(ordner);
    m_angelegt.clear();
    Liste.Schreibe(Ziel, egal);
    return false;
}

void TMenueGruppe::CachesErneuern() const
{
    if (!m_inhalte.Dateityp.empty())
        FuehreAus("update-mime-database", {Typordner()});
    FuehreAus("update-desktop-database", {Anwendungsordner()});
}
