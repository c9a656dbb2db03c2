#include "install/tinstallation.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "install/bibliotheksversion.h"
#include "install/installregister.h"
#include "install/pruefsumme.h"
#include "install/signalwache.h"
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

const TFehler Unterbrochen{"", "Die Installation wurde unterbrochen."};

} // namespace

std::string SystemVerzeichnisVon(const std::string &Home)
{
    return Home + "/.local/lib";
}

TInstallation::TInstallation(TInstallOrte Orte, TManifest Manifest)
    : m_orte(std::move(Orte)), m_manifest(std::move(Manifest))
{
}

TInstallation::~TInstallation()
{
    if (!m_uebernommen)
        Verwerfen();
}

bool TInstallation::OrteAnlegen()
{
    // Folders that a killed run made count as this run's: they were made for
    // this installation.
    const auto Uebernimm = [](std::vector<std::string> &Angelegt, const std::vector<std::string> &Fruehere) {
        for (const std::string &o : Fruehere)
            if (std::find(Angelegt.begin(), Angelegt.end(), o) == Angelegt.end())
                Angelegt.insert(Angelegt.begin(), o);
    };
    if (!VerzeichnisAnlegen(m_orte.Ziel, m_angelegt, &m_fehler))
        return false;
    Uebernimm(m_angelegt, TStagingOrdner::VerwaisteEntfernen(m_orte.Ziel));
    if (!m_staging.Anlegen(m_orte.Ziel, m_angelegt, m_fehler))
        return false;
    if (!BibliothekImZiel()) {
        // A file system without symbolic links (a FAT stick) cannot hold the
        // link to the library: the library then lies beside the programs.
        const std::string probe = m_staging.Pfad() + "/.verweis";
        if (symlink(BibliotheksName, probe.c_str()) == 0) {
            unlink(probe.c_str());
        } else if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL) {
            m_ohneVerweise = true;
            m_orte.SystemVerzeichnis = m_orte.Ziel;
        } else {
            m_fehler = SystemFehler(probe, errno);
            return false;
        }
    }
    if (!BibliothekImZiel()) {
        if (!VerzeichnisAnlegen(m_orte.SystemVerzeichnis, m_gemeinsam, &m_fehler))
            return false;
        Uebernimm(m_gemeinsam, TStagingOrdner::VerwaisteEntfernen(m_orte.SystemVerzeichnis));
        if (!m_bibStaging.Anlegen(m_orte.SystemVerzeichnis, m_gemeinsam, m_fehler))
            return false;
    }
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

bool TInstallation::Bereitstellen(
    const TDateiEintrag &Eintrag, const TManifestDatei &Soll, const std::string &Vorlaeufig)
{
    const std::string quelle = QuellpfadVon(Eintrag);
    if (!m_kopierer.Kopiere(
            quelle, Vorlaeufig, Eintrag.Programm ? 0755 : 0644, Soll.Szdd ? TKopierForm::Szdd : TKopierForm::Roh)) {
        m_fehler = AbbruchVerlangt() ? Unterbrochen : m_kopierer.Fehler();
        return false;
    }
    // The compressed form has no checksum: flipped bits expand to the right
    // size and wrong bytes.
    std::string summe;
    off_t groesse = 0;
    if (!Sha256VonDatei(Vorlaeufig, summe, groesse, m_fehler))
        return false;
    if (summe != Soll.Sha256 || groesse != Soll.Groesse) {
        unlink(Vorlaeufig.c_str());
        m_fehler = {quelle,
            "Die Datei ist beschädigt: ihr Inhalt stimmt nicht mit " + std::string(TManifest::Dateiname) + " überein."};
        return false;
    }
    return true;
}

bool TInstallation::Kopiere(const TDateiEintrag &Eintrag)
{
    if (AbbruchVerlangt()) {
        m_fehler = Unterbrochen;
        return false;
    }
    if (!m_staging.Angelegt() || Eintrag.Name.empty() || Eintrag.Name.find('/') != std::string::npos) {
        if (!m_fehler.Gesetzt())
            m_fehler = {Eintrag.Name, "Ungültiger Eintrag der Dateiliste."};
        return false;
    }
    const TManifestDatei *soll = m_manifest.Datei(Eintrag.Name);
    if (!soll) {
        m_fehler = {QuellpfadVon(Eintrag), "Die Datei fehlt in " + std::string(TManifest::Dateiname) + "."};
        return false;
    }
    const std::string ziel = ZielpfadVon(Eintrag);
    if (IstOrdner(ziel)) {
        m_fehler = SystemFehler(ziel, EISDIR);
        return false;
    }
    if (Eintrag.SystemVerzeichnis && !BibliothekImZiel())
        return KopiereBibliothek(Eintrag, *soll);
    if (Eintrag.Behalten && Existiert(ziel)) {
        m_behaltenPfade.push_back(ziel);
        return true;
    }
    const std::string vorlaeufig = m_staging.Pfad() + "/" + Eintrag.Name;
    if (!Bereitstellen(Eintrag, *soll, vorlaeufig))
        return false;
    m_bereit.push_back({vorlaeufig, ziel, {TListenArt::Datei, ziel, soll->Sha256}});
    return true;
}

bool TInstallation::KopiereBibliothek(const TDateiEintrag &Eintrag, const TManifestDatei &Soll)
{
    const std::string ziel = ZielpfadVon(Eintrag);
    const std::string vorlaeufig = m_bibStaging.Pfad() + "/" + Eintrag.Name;
    if (!Bereitstellen(Eintrag, Soll, vorlaeufig))
        return false;
    // The copy there stays if it is as new as ours; an older or unmarked one
    // would make the programs fail after a "successful" installation. Either
    // way it is one this installation uses, so it goes with the last one.
    const auto neu = BibliotheksVersion(vorlaeufig);
    const auto alt = Existiert(ziel) ? BibliotheksVersion(ziel) : std::nullopt;
    if (alt && (!neu || *alt >= *neu)) {
        unlink(vorlaeufig.c_str());
        const std::string summe = Sha256VonDatei(ziel);
        if (!summe.empty())
            m_behalten.push_back({TListenArt::Gemeinsam, ziel, summe});
    } else {
        m_bereit.insert(m_bereit.begin(), {vorlaeufig, ziel, {TListenArt::Gemeinsam, ziel, Soll.Sha256}});
    }

    // The programs find the library through $ORIGIN: a link beside them.
    const std::string verweisZiel = m_orte.Ziel + "/" + Eintrag.Name;
    if (IstOrdner(verweisZiel)) {
        m_fehler = SystemFehler(verweisZiel, EISDIR);
        return false;
    }
    const std::string verweis = m_staging.Pfad() + "/" + Eintrag.Name;
    if (symlink(ziel.c_str(), verweis.c_str()) != 0) {
        m_fehler = SystemFehler(verweisZiel, errno);
        return false;
    }
    m_bereit.push_back({verweis, verweisZiel, {TListenArt::Verweis, verweisZiel, ziel}});
    return true;
}

bool TInstallation::Uebernehmen(TInstallListe &Liste)
{
    if (AbbruchVerlangt()) {
        m_fehler = Unterbrochen;
        return false;
    }
    // From the list on, every step must happen or none: interrupts wait.
    TSignalSperre sperre;
    for (const TBereit &b : m_bereit)
        Liste.Setze(b.Eintrag);
    for (const TListenEintrag &e : m_behalten)
        Liste.Setze(e);
    // A kept file stays the installation's only while it is unchanged.
    for (const std::string &pfad : m_behaltenPfade) {
        const TListenEintrag *alt = Liste.Finde(pfad);
        if (alt && (alt->Art != TListenArt::Datei || Sha256VonDatei(pfad) != alt->Wert))
            Liste.Entferne(pfad);
    }
    for (const std::string &ordner : m_angelegt)
        Liste.Setze({TListenArt::Ordner, ordner, {}});

    // The list first: a run that ends in the middle of the renames leaves an
    // installation the next run recognises and the removal understands.
    const bool hatteListe = Existiert(TInstallListe::PfadIn(m_orte.Ziel));
    if (!Liste.Schreibe(m_orte.Ziel, m_fehler))
        return false;
    std::vector<std::string> neuPlatziert;
    for (const TBereit &b : m_bereit) {
        const bool neu = !Existiert(b.Endgueltig);
        if (std::rename(b.Vorlaeufig.c_str(), b.Endgueltig.c_str()) != 0) {
            m_fehler = SystemFehler(b.Endgueltig, errno);
            for (const std::string &pfad : neuPlatziert)
                unlink(pfad.c_str());
            if (!hatteListe)
                unlink(TInstallListe::PfadIn(m_orte.Ziel).c_str());
            return false;
        }
        if (neu)
            neuPlatziert.push_back(b.Endgueltig);
        OrdnerSyncen(Ordner(b.Endgueltig));
    }
    m_bereit.clear();
    m_staging.Entfernen();
    m_bibStaging.Entfernen();
    m_uebernommen = true;
    return true;
}

void TInstallation::Verwerfen()
{
    if (m_uebernommen)
        return;
    m_bereit.clear();
    m_staging.Entfernen();
    m_bibStaging.Entfernen();
    OrdnerEntfernen(m_gemeinsam);
    OrdnerEntfernen(m_angelegt);
    m_gemeinsam.clear();
    m_angelegt.clear();
}
