#pragma once
// The installation from the target text to the last message, shared by the
// dialog and the batch mode, and the removal of an installation.

#include <QString>
#include <string>
#include <vector>

#include "install/tdateieintrag.h"

class QWidget;

// What the run shows besides its messages; the batch mode shows nothing.
class TInstallAnzeige
{
public:
    virtual ~TInstallAnzeige() = default;
    // Owner of the installation's messages.
    virtual QWidget *Hauptfenster() { return nullptr; }
    // Owner of the menu group's messages.
    virtual QWidget *Fortschrittsfenster() { return nullptr; }
    // The copying starts: the progress window with the mapped target.
    virtual void Beginne(const QString &) {}
    // Line 103: the destination of the row being copied.
    virtual void ZeigeDatei(const QString &) {}
    // The main window does not answer while the files are copied.
    virtual void Sperre(bool) {}
    virtual void GruppeEingerichtet() {}
};

// Qt's plugin folder, where the check finds the modules the programs need.
std::string QtModulordner();

struct TInstallUmgebung
{
    std::string Quelle; // the installer's own folder
    std::string Home;
    std::vector<TDateiEintrag> Liste = Dateiliste();
    std::string Modulordner = QtModulordner();
};

enum class TInstallErgebnis
{
    Installiert,
    GruppeFehlgeschlagen, // installed, the menu group (or the links in PATH) failed
    Abgelehnt,            // the target was refused; nothing made
    Abgebrochen,          // a row failed or something is missing; nothing left behind
};

TInstallErgebnis Installieren(const QString &Eingabe, const TInstallUmgebung &Umgebung, TInstallAnzeige &Anzeige);

enum class TEntfernAusgang
{
    Entfernt,
    NichtEntfernt, // refused, not an installation, declined, or failed
};

// Asks (through the message service), removes the installation in Eingabe
// and names the files that stay.
TEntfernAusgang Entfernen(const QString &Eingabe, const std::string &Home, QWidget *Besitzer = nullptr);

// The installer's folder and $HOME of this process.
TInstallUmgebung ProzessUmgebung();
