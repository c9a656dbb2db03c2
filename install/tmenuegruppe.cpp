#include "install/tmenuegruppe.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "install/zielpfad.h"

namespace {

constexpr const char *GruppenName = "Kelvorin";
constexpr const char *Verzeichnisdatei = "varelto-kelvorin.directory";
constexpr const char *Mischdatei = "varelto-kelvorin.menu";

std::string XdgOrt(const char *Variable, const std::string &Ersatz)
{
    const char *wert = std::getenv(Variable);
    // Relative values are invalid and ignored.
    return wert && wert[0] == '/' ? std::string(wert) : Ersatz;
}

std::string Eintragsdatei(const TDateiEintrag &E)
{
    return "varelto-" + E.Menuedatei + ".desktop";
}

// GLib looks the program up before it turns "%%" back into "%", so a program
// path with "%" would hide the item; env takes it as an argument instead.
std::string ProgrammAufruf(const std::string &Pfad)
{
    return (Pfad.find('%') != std::string::npos ? "env " : "") + ExecArgument(Pfad);
}

} // namespace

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

TMenueGruppe::TMenueGruppe(std::string DatenHome, std::string KonfigHome)
    : m_datenHome(std::move(DatenHome)), m_konfigHome(std::move(KonfigHome))
{
}

TMenueGruppe TMenueGruppe::AusUmgebung(const std::string &Home)
{
    return TMenueGruppe(XdgOrt("XDG_DATA_HOME", Home + "/.local/share"), XdgOrt("XDG_CONFIG_HOME", Home + "/.config"));
}

bool TMenueGruppe::DdeVerbinden()
{
    std::vector<std::string> angelegt;
    m_verbunden = VerzeichnisAnlegen(Anwendungsordner(), angelegt) && VerzeichnisAnlegen(Verzeichnisordner(), angelegt)
        && VerzeichnisAnlegen(Mischordner(), angelegt);
    return m_verbunden;
}

bool TMenueGruppe::Schreibe(const std::string &Pfad, const std::string &Inhalt)
{
    std::string vorlaeufig = Pfad + ".XXXXXX";
    const int fd = mkostemp(vorlaeufig.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool gut = fchmod(fd, 0644) == 0;
    std::size_t pos = 0;
    while (gut && pos < Inhalt.size()) {
        const ssize_t n = write(fd, Inhalt.data() + pos, Inhalt.size() - pos);
        gut = n > 0;
        if (gut)
            pos += std::size_t(n);
    }
    gut = fsync(fd) == 0 && gut;
    gut = close(fd) == 0 && gut;
    if (gut && std::rename(vorlaeufig.c_str(), Pfad.c_str()) == 0) {
        m_geschrieben.push_back(Pfad);
        return true;
    }
    unlink(vorlaeufig.c_str());
    return false;
}

bool TMenueGruppe::GruppeAnlegen(const std::string &Ziel, const std::vector<TDateiEintrag> &Liste)
{
    if (!m_verbunden)
        return false;
    m_geschrieben.clear();

    // The program's path decides whether the items show: once the folder is
    // gone, so is the group (there is no uninstaller).
    std::string programm;
    for (const TDateiEintrag &e : Liste)
        if (e.ProgrammManager && e.Programm) {
            programm = Ziel + "/" + e.Name;
            break;
        }

    bool gut = Schreibe(Verzeichnisordner() + "/" + Verzeichnisdatei,
        std::string("[Desktop Entry]\nType=Directory\nName=") + GruppenName + "\n");
    std::string aufnahme;
    for (const TDateiEintrag &e : Liste) {
        if (!gut)
            break;
        if (!e.ProgrammManager)
            continue;
        const std::string pfad = Ziel + "/" + e.Name;
        std::string inhalt = "[Desktop Entry]\nType=Application\nName=" + DesktopText(e.Beschreibung) + "\n";
        inhalt += "Exec=" + (e.Programm ? ProgrammAufruf(pfad) : "xdg-open " + ExecArgument(pfad)) + "\n";
        if (!programm.empty())
            inhalt += "TryExec=" + DesktopText(programm) + "\n";
        inhalt += "Terminal=false\n";
        gut = Schreibe(Anwendungsordner() + "/" + Eintragsdatei(e), inhalt);
        aufnahme += "      <Filename>" + Eintragsdatei(e) + "</Filename>\n";
    }
    if (gut) {
        gut = Schreibe(Mischordner() + "/" + Mischdatei,
            std::string("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                        " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
                        "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>")
                + GruppenName + "</Name>\n    <Directory>" + Verzeichnisdatei + "</Directory>\n    <Include>\n"
                + aufnahme + "    </Include>\n  </Menu>\n</Menu>\n");
    }
    if (!gut) {
        for (const std::string &pfad : m_geschrieben)
            unlink(pfad.c_str());
        m_geschrieben.clear();
    }
    return gut;
}
