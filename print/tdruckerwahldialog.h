#pragma once
// "PrinterSetupB": one line "<name> an <port>" per printer, the current one
// selected; "&Einstellungen" opens the settings of the selected one.

#include <memory>
#include <vector>

#include "platform/tdialog.h"
#include "print/tdruckerliste.h"

namespace Ui {
class PrinterSetupB;
}
class QPrinter;

class TDruckerWahlDialog final : public TDialog
{
    Q_OBJECT
public:
    TDruckerWahlDialog(QWidget *Eltern, std::vector<TDruckerEintrag> Drucker, const TDruckerEintrag &Aktuell);
    ~TDruckerWahlDialog() override;

    // After OK: the chosen printer and its settings (null when unchanged).
    const TDruckerEintrag &Gewaehlt() const;
    std::unique_ptr<QPrinter> NimmEinstellungen();

private:
    Ui::PrinterSetupB *m_ui;
    std::vector<TDruckerEintrag> m_drucker;
    std::unique_ptr<QPrinter> m_einstellungen;
    int m_einstellungenVon = -1;
};
