#include "install/tinstallation.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "install/bibliotheksversion.h"
#include "install/zielpfad.h"

namespace {

bool Existiert(const std::string &Pfad)
{
    struct stat st;
    return lstat(Pfad.c_str(), &st) == 0;
}

// A folder in a file's place cannot be renamed over; found now, before
// anything is in place, the run still leaves everything as it was.
bool IstOrdner(const std::string &Pfad)
{
    struct stat st;
    return lstat(Pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A rename is only durable once its folder is synced.
void OrdnerSyncen(const std::string &Ordner)
{
    const int fd = open(Ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

std::string Ordner(const std::string &Pfad)
{
    const std::size_t pos = Pfad.rfind('/');
    return pos == 0 ? std::string("/") : Pfad.substr(0, pos);
}

// A free name in Ordner, reserved by creating it empty; it is replaced by
// the real content at once.
std::string FreierName(const std::string &Ordner, const std::string &Vorsilbe)
{
    std::string muster = Ordner + "/" + Vorsilbe + "XXXXXX";
    const int fd = mkstemp(muster.data());
    if (fd < 0)
        return {};
    close(fd);
    unlink(muster.c_str());
    return muster;
}

} // namespace

std::string SystemVerzeichnisVon(const std::string &Home)
{
    return Home + "/.local/lib";
}

TInstallation::TInstallation(TInstallOrte Orte) : m_orte(std::move(Orte)) {}

TInstallation::~TInstallation()
{
    if (!m_uebernommen)
        Verwerfen();
}

bool TInstallation::OrteAnlegen()
{
    if (!VerzeichnisAnlegen(m_orte.Ziel, m_angelegt) || !VerzeichnisAnlegen(m_orte.SystemVerzeichnis, m_angelegt))
        return false;
    std::string muster = m_orte.Ziel + "/.varelto-install-XXXXXX";
    if (!mkdtemp(muster.data()))
        return false;
    m_staging = muster;
    return true;
}

std::string TInstallation::ZielpfadVon(const TDateiEintrag &Eintrag) const
{
    return (Eintrag.SystemVerzeichnis ? m_orte.SystemVerzeichnis : m_orte.Ziel) + "/" + Eintrag.Name;
}

std::string TInstallation::QuellpfadVon(const TDateiEintrag &Eintrag) const
{
    return m_orte.Quelle + "/" + Eintrag.Name;
}

bool TInstallation::Kopiere(const TDateiEintrag &Eintrag)
{
    if (m_staging.empty() || Eintrag.Name.empty() || Eintrag.Name.find('/') != std::string::npos)
        return false;
    if (access(QuellpfadVon(Eintrag).c_str(), R_OK) != 0 || IstOrdner(ZielpfadVon(Eintrag)))
        return false;
    if (Eintrag.SystemVerzeichnis)
        return KopiereBibliothek(Eintrag);
    if (Eintrag.Behalten && Existiert(ZielpfadVon(Eintrag)))
        return true;
    const std::string vorlaeufig = m_staging + "/" + Eintrag.Name;
    if (!m_kopierer.Kopiere(QuellpfadVon(Eintrag), vorlaeufig, Eintrag.Programm ? 0755 : 0644))
        return false;
    m_bereit.push_back({vorlaeufig, ZielpfadVon(Eintrag)});
    return true;
}

bool TInstallation::KopiereBibliothek(const TDateiEintrag &Eintrag)
{
    const std::string ziel = ZielpfadVon(Eintrag);
    const std::string vorlaeufig = FreierName(m_orte.SystemVerzeichnis, "." + Eintrag.Name + ".");
    if (vorlaeufig.empty() || !m_kopierer.Kopiere(QuellpfadVon(Eintrag), vorlaeufig, Eintrag.Programm ? 0755 : 0644))
        return false;
    // The copy there stays if it is as new as ours; an older or unmarked one
    // would make the programs fail after a "successful" installation.
    const auto neu = BibliotheksVersion(vorlaeufig);
    const auto alt = Existiert(ziel) ? BibliotheksVersion(ziel) : std::nullopt;
    if (alt && (!neu || *alt >= *neu))
        unlink(vorlaeufig.c_str());
    else
        m_bereit.insert(m_bereit.begin(), {vorlaeufig, ziel});

    // The programs find the library through $ORIGIN: a link beside them.
    if (m_orte.Ziel != m_orte.SystemVerzeichnis) {
        if (IstOrdner(m_orte.Ziel + "/" + Eintrag.Name))
            return false;
        const std::string verweis = m_staging + "/" + Eintrag.Name;
        if (symlink(ziel.c_str(), verweis.c_str()) != 0)
            return false;
        m_bereit.push_back({verweis, m_orte.Ziel + "/" + Eintrag.Name});
    }
    return true;
}

bool TInstallation::Uebernehmen()
{
    while (!m_bereit.empty()) {
        const TBereit &b = m_bereit.front();
        if (std::rename(b.Vorlaeufig.c_str(), b.Endgueltig.c_str()) != 0)
            return false;
        OrdnerSyncen(Ordner(b.Endgueltig));
        m_bereit.erase(m_bereit.begin());
    }
    if (!m_staging.empty())
        rmdir(m_staging.c_str());
    m_staging.clear();
    m_angelegt.clear();
    m_uebernommen = true;
    return true;
}

void TInstallation::Verwerfen()
{
    for (const TBereit &b : m_bereit)
        unlink(b.Vorlaeufig.c_str());
    m_bereit.clear();
    if (!m_staging.empty())
        rmdir(m_staging.c_str());
    m_staging.clear();
    VerzeichnisseEntfernen(m_angelegt);
    m_angelegt.clear();
}
