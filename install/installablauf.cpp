#include "install/installablauf.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "install/entfernung.h"
#include "install/installregister.h"
#include "install/installtexte.h"
#include "install/pfadverweise.h"
#include "install/signalwache.h"
#include "install/tinstallation.h"
#include "install/tmanifest.h"
#include "install/tmenuegruppe.h"
#include "install/voraussetzungen.h"
#include "install/zielpfad.h"
#include "kelvorin/zahltext/zahltext.h"
#include "platform/meldung.h"

QString InstallText::DisketteEinlegen(unsigned Nummer)
{
    return QStringLiteral("Legen Sie bitte Diskette Nr. ") + QString::fromStdString(ZahlInString(Nummer, 0, 0))
        + QStringLiteral(" ein.");
}

QString InstallText::PaketFehlt(const QString &Paket, const QString &Name)
{
    return QStringLiteral("Varelto braucht das Paket %1, das auf diesem Rechner fehlt (%2 lässt sich nicht laden). "
                          "Installieren Sie es zuerst, etwa mit: sudo apt install %1")
        .arg(Paket, Name);
}

QString InstallText::PfadFrage(const QString &Ordner)
{
    return QStringLiteral("Sollen varelto und varelto-cli in %1 verknüpft werden, damit sie sich ohne Pfad aufrufen "
                          "lassen?")
        .arg(Ordner);
}

QString InstallText::PfadVerknuepft(const QString &Ordner)
{
    return QStringLiteral("Die Programme lassen sich jetzt ohne Pfad aufrufen: Verweise in %1.").arg(Ordner);
}

QString InstallText::NichtImSuchpfad(const QString &Ordner)
{
    return QStringLiteral("%1 steht noch nicht im Suchpfad PATH. Debian nimmt es bei der nächsten Anmeldung auf; "
                          "sonst ergänzen Sie PATH in ~/.profile.")
        .arg(Ordner);
}

QString InstallText::PfadFremd(const QString &Datei)
{
    return QStringLiteral("%1 gibt es schon; es gehört nicht zu Varelto und bleibt, wie es ist.").arg(Datei);
}

QString InstallText::EntfernenFrage(const QString &Ziel)
{
    return QStringLiteral("Soll Varelto aus %1 entfernt werden? Ihre Sammlungen bleiben erhalten.").arg(Ziel);
}

QString InstallText::KeineInstallation(const QString &Ziel)
{
    return QStringLiteral("In %1 ist keine Varelto-Installation.").arg(Ziel);
}

namespace {

QString Q(const std::string &Text)
{
    return QString::fromStdString(Text);
}

// The message and, on a second line, the file and the cause.
QString MitGrund(const QString &Text, const TFehler &Fehler)
{
    return Fehler.Gesetzt() ? Text + QLatin1Char('\n') + Q(Fehler.Zeile()) : Text;
}

void Melde(QWidget *Besitzer, const QString &Text, const QString &Titel, unsigned Icon)
{
    MessageBeep(Icon);
    MessageBox(Besitzer, Text, Titel, MB_OK | Icon);
}

std::string Ressource(const char *Name)
{
    QFile datei(QString::fromLatin1(Name));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll().toStdString() : std::string();
}

TDesktopInhalte DesktopInhalte()
{
    return {Ressource(":/desktop/varelto-sammlung.xml"), Ressource(":/desktop/varelto.svg"),
        Ressource(":/desktop/varelto-48.png")};
}

std::string OrdnerVon(const std::string &Pfad)
{
    const std::size_t pos = Pfad.rfind('/');
    return pos == 0 ? std::string("/") : Pfad.substr(0, pos);
}

// Copies every row and takes them over; true once all are in place and the
// installation is entered in its register. Register is cleared when the
// register cannot be kept (its folder cannot be made): the installation is
// then uncounted, which only matters for the shared files, and its shared
// folders go into its own list.
bool KopiereAlles(TInstallation &Lauf, const std::vector<TDateiEintrag> &Liste, TInstallAnzeige &Anzeige,
    TInstallListe &Installiert, std::string &Register, TFehler &Fehler)
{
    bool gut = Lauf.OrteAnlegen();
    unsigned diskette = 1;
    for (const TDateiEintrag &e : Liste) {
        if (e.Diskette != diskette) {
            diskette = e.Diskette;
            Anzeige.Sperre(false);
            MessageBeep(MB_ICONEXCLAMATION);
            MessageBox(Anzeige.Hauptfenster(), InstallText::DisketteEinlegen(diskette), InstallText::Diskettenwechsel,
                MB_OK | MB_ICONINFORMATION);
            Anzeige.Sperre(true);
        }
        Anzeige.ZeigeDatei(Q(Lauf.ZielpfadVon(e)));
        // A target that could not be made fails at its first row.
        gut = gut && Lauf.Kopiere(e);
        if (!gut)
            break;
    }
    if (gut) {
        // The register first, then the list, then the renames, all or none:
        // a run killed in between leaves nothing the removal cannot find.
        TSignalSperre sperre;
        const TRegister vorher = LiesRegister(Register);
        std::vector<std::string> angelegt = Lauf.GemeinsameOrdner();
        TFehler egal;
        if (!VerzeichnisAnlegen(OrdnerVon(Register), angelegt, &egal)
            || !Eintragen(Register, Lauf.Orte().Ziel, angelegt, egal))
            Register.clear();
        if (Register.empty())
            for (const std::string &o : angelegt)
                Installiert.Setze({TListenArt::Ordner, o, {}});
        else
            Installiert.Setze({TListenArt::Register, Register, {}});
        if (Lauf.Uebernehmen(Installiert))
            return true;
        if (!Register.empty())
            SchreibeRegister(Register, vorher, egal);
        OrdnerEntfernen(angelegt);
    }
    Fehler = Lauf.Fehler();
    Lauf.Verwerfen();
    return false;
}

// An installation into a folder outside the home of whoever installs keeps
// everything beside the programs, so every user who may read it can start it;
// root makes the menu entries for all users then.
struct TPlatzierung
{
    TInstallOrte Orte;
    TDesktopOrte Desktop;
};

TPlatzierung Platzierung(const TInstallUmgebung &Umgebung, const std::string &Ziel)
{
    const bool imHome = LiegtUnter(Ziel, Umgebung.Home);
    const bool fuerAlle = !imHome && geteuid() == 0;
    return {{Umgebung.Quelle, Ziel, imHome ? SystemVerzeichnisVon(Umgebung.Home) : Ziel},
        fuerAlle ? TDesktopOrte::FuerAlle() : TDesktopOrte::FuerBenutzer(Umgebung.Home)};
}

// For every user: whatever umask root has, the files must be readable.
class TUmaskFuerAlle
{
public:
    explicit TUmaskFuerAlle(bool Aktiv) : m_aktiv(Aktiv)
    {
        if (m_aktiv)
            m_alt = umask(022);
    }
    ~TUmaskFuerAlle()
    {
        if (m_aktiv)
            umask(m_alt);
    }
    TUmaskFuerAlle(const TUmaskFuerAlle &) = delete;
    TUmaskFuerAlle &operator=(const TUmaskFuerAlle &) = delete;

private:
    bool m_aktiv;
    mode_t m_alt = 0;
};

} // namespace

std::string QtModulordner()
{
    return QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString();
}

TInstallErgebnis Installieren(const QString &Eingabe, const TInstallUmgebung &Umgebung, TInstallAnzeige &Anzeige)
{
    std::string ziel;
    TFehler fehler;
    switch (PruefeZiel(Eingabe.toStdString(), Umgebung.Home, Umgebung.Quelle, ziel, fehler)) {
    case TZielFehler::Ungueltig:
        Melde(Anzeige.Hauptfenster(), MitGrund(InstallText::Ungueltig, fehler), InstallText::Installation,
            MB_ICONEXCLAMATION);
        return TInstallErgebnis::Abgelehnt;
    case TZielFehler::AndereDateien:
        Melde(Anzeige.Hauptfenster(), MitGrund(InstallText::AndereDateien, fehler), InstallText::Installation,
            MB_ICONEXCLAMATION);
        return TInstallErgebnis::Abgelehnt;
    case TZielFehler::Quellverzeichnis:
        Melde(Anzeige.Hauptfenster(), MitGrund(InstallText::Quellverzeichnis, fehler), InstallText::Installation,
            MB_ICONEXCLAMATION);
        return TInstallErgebnis::Abgelehnt;
    case TZielFehler::Keiner: break;
    }

    // What the distribution must hold and what the programs need, before
    // anything is made.
    TManifest manifest;
    if (!manifest.Lies(Umgebung.Quelle, fehler)) {
        Melde(Anzeige.Hauptfenster(), MitGrund(InstallText::KopierFehler, fehler), InstallText::Fehler, MB_ICONHAND);
        return TInstallErgebnis::Abgebrochen;
    }
    if (const auto fehlt = FehlendeVoraussetzung(manifest, Umgebung.Modulordner)) {
        Melde(Anzeige.Hauptfenster(), InstallText::PaketFehlt(Q(fehlt->Paket), Q(fehlt->Name)), InstallText::Fehler,
            MB_ICONHAND);
        return TInstallErgebnis::Abgebrochen;
    }

    // An earlier installation's list goes on with what it holds.
    TInstallListe installiert;
    installiert.Lies(ziel);
    const TPlatzierung platz = Platzierung(Umgebung, ziel);
    TUmaskFuerAlle umaske(platz.Desktop.System);
    std::string registerPfad = RegisterPfad(platz.Desktop.Daten);

    Anzeige.Beginne(Q(ziel));
    Anzeige.Sperre(true);
    bool kopiert = false;
    bool ohneVerweise = false;
    {
        // Declared first, so that an interrupt ends the program only after
        // the run has removed what it staged.
        TSignalWache wache;
        TInstallation lauf(platz.Orte, std::move(manifest));
        if (!lauf.Bereit()) {
            Anzeige.Sperre(false);
            Melde(Anzeige.Hauptfenster(), InstallText::ZuWenigSpeicher, InstallText::Fehler, MB_ICONHAND);
            return TInstallErgebnis::Abgebrochen;
        }
        kopiert = KopiereAlles(lauf, Umgebung.Liste, Anzeige, installiert, registerPfad, fehler);
        ohneVerweise = lauf.OhneVerweise();
    }
    Anzeige.Sperre(false);
    if (!kopiert) {
        Melde(Anzeige.Hauptfenster(), MitGrund(InstallText::KopierFehler, fehler), InstallText::Fehler, MB_ICONHAND);
        return TInstallErgebnis::Abgebrochen;
    }

    bool gruppeGut = true;
    if (MessageBox(
            Anzeige.Hauptfenster(), InstallText::GruppeFrage, InstallText::GruppeTitel, MB_YESNO | MB_ICONQUESTION)
        == IDYES) {
        TMenueGruppe gruppe(platz.Desktop, DesktopInhalte());
        bool verbunden = false;
        TFehler verbindungsFehler;
        bool angelegt = false;
        {
            TSignalSperre sperre;
            verbunden = gruppe.DdeVerbinden();
            verbindungsFehler = gruppe.Fehler();
            angelegt = gruppe.GruppeAnlegen(ziel, Umgebung.Liste, installiert, registerPfad);
        }
        if (!verbunden)
            Melde(Anzeige.Fortschrittsfenster(), MitGrund(InstallText::KeineVerbindung, verbindungsFehler),
                InstallText::Fehler, MB_ICONHAND);
        if (!angelegt)
            Melde(Anzeige.Fortschrittsfenster(), MitGrund(InstallText::GruppeFehler, gruppe.Fehler()),
                InstallText::Fehler, MB_ICONHAND);
        else
            gruppe.CachesErneuern();
        gruppeGut = verbunden && angelegt;
        Anzeige.GruppeEingerichtet();
    }

    QStringList hinweise;
    if (ohneVerweise)
        hinweise << InstallText::OhneVerweise;
    const QString programme = Q(platz.Desktop.Programme);
    if (MessageBox(Anzeige.Hauptfenster(), InstallText::PfadFrage(programme), InstallText::PfadTitel,
            MB_YESNO | MB_ICONQUESTION)
        == IDYES) {
        TPfadVerweise verweise;
        bool verknuepft = false;
        {
            TSignalSperre sperre;
            verknuepft = ProgrammeVerknuepfen(
                ziel, platz.Desktop.Programme, {"varelto", "varelto-cli"}, installiert, registerPfad, verweise);
        }
        if (!verknuepft) {
            gruppeGut = false;
            Melde(Anzeige.Hauptfenster(), MitGrund(InstallText::PfadFehler, verweise.Fehler), InstallText::Fehler,
                MB_ICONHAND);
        }
        if (!verweise.Verknuepft.empty()) {
            hinweise << InstallText::PfadVerknuepft(programme);
            if (!verweise.ImSuchpfad)
                hinweise << InstallText::NichtImSuchpfad(programme);
        }
        for (const std::string &datei : verweise.Fremd)
            hinweise << InstallText::PfadFremd(Q(datei));
    }
    if (!hinweise.isEmpty())
        MessageBox(Anzeige.Hauptfenster(), hinweise.join(QLatin1Char('\n')), InstallText::Installation,
            MB_OK | MB_ICONINFORMATION);
    MessageBox(Anzeige.Hauptfenster(), InstallText::Erfolg, InstallText::Installation, MB_OK | MB_ICONINFORMATION);
    return gruppeGut ? TInstallErgebnis::Installiert : TInstallErgebnis::GruppeFehlgeschlagen;
}

TEntfernAusgang Entfernen(const QString &Eingabe, const std::string &Home, QWidget *Besitzer)
{
    std::string grund;
    const auto ziel = ZielAbbilden(Eingabe.toStdString(), Home, &grund);
    if (!ziel) {
        Melde(Besitzer, MitGrund(InstallText::Ungueltig, {"", grund}), InstallText::EntfernenTitel, MB_ICONEXCLAMATION);
        return TEntfernAusgang::NichtEntfernt;
    }
    if (!TInstallListe::IstInstallation(*ziel)) {
        Melde(Besitzer, InstallText::KeineInstallation(Q(*ziel)), InstallText::EntfernenTitel, MB_ICONEXCLAMATION);
        return TEntfernAusgang::NichtEntfernt;
    }
    if (MessageBox(
            Besitzer, InstallText::EntfernenFrage(Q(*ziel)), InstallText::EntfernenTitel, MB_YESNO | MB_ICONQUESTION)
        != IDYES)
        return TEntfernAusgang::NichtEntfernt;

    const char *konfig = std::getenv("XDG_CONFIG_HOME");
    const std::string winIni
        = (konfig && konfig[0] == '/' ? std::string(konfig) : Home + "/.config") + "/Varelto/WIN.INI";
    TEntfernBericht bericht;
    switch (EntferneInstallation(*ziel, {winIni}, bericht)) {
    case TEntfernErgebnis::Entfernt: {
        QString text = InstallText::Entfernt;
        if (!bericht.Geblieben.empty()) {
            text += QLatin1Char('\n') + InstallText::Geblieben;
            for (const std::string &datei : bericht.Geblieben)
                text += QLatin1Char('\n') + Q(datei);
        }
        MessageBox(Besitzer, text, InstallText::EntfernenTitel, MB_OK | MB_ICONINFORMATION);
        return TEntfernAusgang::Entfernt;
    }
    case TEntfernErgebnis::KeineInstallation:
        Melde(Besitzer, InstallText::KeineInstallation(Q(*ziel)), InstallText::EntfernenTitel, MB_ICONEXCLAMATION);
        break;
    case TEntfernErgebnis::Unveraendert:
        Melde(Besitzer, MitGrund(InstallText::NichtEntfernt, bericht.Fehler), InstallText::Fehler, MB_ICONHAND);
        break;
    case TEntfernErgebnis::Unvollstaendig:
        Melde(Besitzer, MitGrund(InstallText::TeilweiseEntfernt, bericht.Fehler), InstallText::Fehler, MB_ICONHAND);
        break;
    }
    return TEntfernAusgang::NichtEntfernt;
}

TInstallUmgebung ProzessUmgebung()
{
    TInstallUmgebung u;
    // Never the current folder: a start from a file manager would copy foreign files.
    u.Quelle = QCoreApplication::applicationDirPath().toStdString();
    const char *home = std::getenv("HOME");
    u.Home = home ? home : "";
    return u;
}
