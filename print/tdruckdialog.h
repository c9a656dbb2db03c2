#pragma once
// "PrintDialogB": printer, range (never a page range in this program),
// copies and collating of one job.

#include <functional>

#include "platform/tdialog.h"
#include "print/tdruckerliste.h"

namespace Ui {
class PrintDialogB;
}
class QPrinter;

// The print dialog's record of one job.
struct TDruckDialogDaten
{
    std::int16_t ErsteSeite = 1;
    std::int16_t LetzteSeite = 32767;
    std::int16_t Kopien = 1;
    bool Sortieren = true;
    bool Auswahl = false;
};

class TDruckDialog final : public TDialog
{
    Q_OBJECT
public:
    // Seiten: the printout's page count (0: unknown). Daten is filled on OK.
    // Vorschau shows the job's pages as the settings stand (button 113) and
    // says whether the user chose "&Drucken" there; without it there is no
    // such button.
    TDruckDialog(QWidget *Eltern, const TDruckerEintrag &Drucker, QPrinter &Einstellungen, std::int16_t Seiten,
        bool AuswahlErlaubt, bool SeitenbereichErlaubt, TDruckDialogDaten &Daten,
        std::function<bool(QWidget *)> Vorschau = {});
    ~TDruckDialog() override;

protected:
    bool BeiEnde(int Id) override;

private:
    void BereichUmschalten();
    // The number in field Id within Von..Bis; false after the message.
    bool LeseZahl(int Id, long Von, long Bis, std::int16_t &Wert);

    Ui::PrintDialogB *m_ui;
    QPrinter &m_einstellungen;
    TDruckDialogDaten &m_daten;
    std::int16_t m_seiten;
    std::function<bool(QWidget *)> m_vorschau;
};
