#pragma once
// The installer's main window INSTALL_DLG: the target directory and the
// button that installs.

#include <memory>

#include "install/installablauf.h"
#include "platform/tdialog.h"

namespace Ui {
class INSTALL_DLG;
}
class TInstallingDialog;

class TInstallDialog final : public TDialog
{
    Q_OBJECT
public:
    explicit TInstallDialog(TInstallUmgebung Umgebung);
    ~TInstallDialog() override;

    // The answer to button 104.
    void Installieren();

    TInstallingDialog *Fortschritt() const { return m_fortschritt.get(); }
    // The outcome of the last run, if one ran.
    TInstallErgebnis Ergebnis() const { return m_ergebnis; }

private:
    class TAnzeige;

    Ui::INSTALL_DLG *m_ui;
    TInstallUmgebung m_umgebung;
    std::unique_ptr<TInstallingDialog> m_fortschritt;
    TInstallErgebnis m_ergebnis = TInstallErgebnis::Abgelehnt;
};
