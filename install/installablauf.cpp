#include "install/installablauf.h"

#include <QCoreApplication>
#include <cstdlib>

#include "install/installtexte.h"
#include "install/tinstallation.h"
#include "install/tmenuegruppe.h"
#include "install/zielpfad.h"
#include "kelvorin/zahltext/zahltext.h"
#include "platform/meldung.h"

QString InstallText::DisketteEinlegen(unsigned Nummer)
{
    return QStringLiteral("Legen Sie bitte Diskette Nr. ") + QString::fromStdString(ZahlInString(Nummer, 0, 0))
        + QStringLiteral(" ein.");
}

namespace {

void Melde(QWidget *Besitzer, const QString &Text, const QString &Titel, unsigned Icon)
{
    MessageBeep(Icon);
    MessageBox(Besitzer, Text, Titel, MB_OK | Icon);
}

// Copies every row; true once all are in place.
bool KopiereAlles(TInstallation &Lauf, const std::vector<TDateiEintrag> &Liste, TInstallAnzeige &Anzeige)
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
        Anzeige.ZeigeDatei(QString::fromStdString(Lauf.ZielpfadVon(e)));
        // A target that could not be made fails at its first row.
        gut = gut && Lauf.Kopiere(e);
        if (!gut)
            break;
    }
    if (gut && Lauf.Uebernehmen())
        return true;
    Lauf.Verwerfen();
    return false;
}

} // namespace

TInstallErgebnis Installieren(const QString &Eingabe, const TInstallUmgebung &Umgebung, TInstallAnzeige &Anzeige)
{
    std::string ziel;
    switch (PruefeZiel(Eingabe.toStdString(), Umgebung.Home, ziel)) {
    case TZielFehler::Ungueltig:
        Melde(Anzeige.Hauptfenster(), InstallText::Ungueltig, InstallText::Installation, MB_ICONEXCLAMATION);
        return TInstallErgebnis::Abgelehnt;
    case TZielFehler::AndereDateien:
        Melde(Anzeige.Hauptfenster(), InstallText::AndereDateien, InstallText::Installation, MB_ICONEXCLAMATION);
        return TInstallErgebnis::Abgelehnt;
    case TZielFehler::Keiner: break;
    }

    Anzeige.Beginne(QString::fromStdString(ziel));
    Anzeige.Sperre(true);
    bool kopiert = false;
    {
        TInstallation lauf({Umgebung.Quelle, ziel, SystemVerzeichnisVon(Umgebung.Home)});
        if (!lauf.Bereit()) {
            Anzeige.Sperre(false);
            Melde(Anzeige.Hauptfenster(), InstallText::ZuWenigSpeicher, InstallText::Fehler, MB_ICONHAND);
            return TInstallErgebnis::Abgebrochen;
        }
        kopiert = KopiereAlles(lauf, Umgebung.Liste, Anzeige);
    }
    Anzeige.Sperre(false);
    if (!kopiert) {
        Melde(Anzeige.Hauptfenster(), InstallText::KopierFehler, InstallText::Fehler, MB_ICONHAND);
        return TInstallErgebnis::Abgebrochen;
    }

    bool gruppeGut = true;
    if (MessageBox(
            Anzeige.Hauptfenster(), InstallText::GruppeFrage, InstallText::GruppeTitel, MB_YESNO | MB_ICONQUESTION)
        == IDYES) {
        TMenueGruppe gruppe = TMenueGruppe::AusUmgebung(Umgebung.Home);
        if (!gruppe.DdeVerbinden()) {
            gruppeGut = false;
            Melde(Anzeige.Fortschrittsfenster(), InstallText::KeineVerbindung, InstallText::Fehler, MB_ICONHAND);
        }
        if (!gruppe.GruppeAnlegen(ziel, Umgebung.Liste)) {
            gruppeGut = false;
            Melde(Anzeige.Fortschrittsfenster(), InstallText::GruppeFehler, InstallText::Fehler, MB_ICONHAND);
        }
        Anzeige.GruppeEingerichtet();
    }
    MessageBox(Anzeige.Hauptfenster(), InstallText::Erfolg, InstallText::Installation, MB_OK | MB_ICONINFORMATION);
    return gruppeGut ? TInstallErgebnis::Installiert : TInstallErgebnis::GruppeFehlgeschlagen;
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
