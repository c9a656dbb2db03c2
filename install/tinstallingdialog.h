#pragma once
// The progress window INSTALLING_DLG: made without a parent, it neither
// closes on Escape nor by its close box, and never keeps the program alive.

#include "platform/tdialog.h"

namespace Ui {
class INSTALLING_DLG;
}

class TInstallingDialog final : public TDialog
{
    Q_OBJECT
public:
    TInstallingDialog();
    ~TInstallingDialog() override;

    // Shows the window above Besitzer and kept there by the window manager,
    // and returns once it is on the screen and painted: the copying that
    // follows does not return to the event loop.
    void ZeigeUeber(QWidget *Besitzer);

    // Lines 102 and 103, painted at once: the copying does not return to the
    // event loop between files.
    void SetzeZiel(const QString &Ziel);
    void SetzeDatei(const QString &Pfad);

    void reject() override {}

protected:
    void closeEvent(QCloseEvent *Ereignis) override;

private:
    Ui::INSTALLING_DLG *m_ui;
};
