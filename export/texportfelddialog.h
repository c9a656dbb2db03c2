#pragma once
// EXPORT_FELD: one check box per export field, 101..110 for the medium and
// 111..115 for its titles; all of them checked when it opens.

#include "export/texportauswahl.h"
#include "platform/tdialog.h"

namespace Ui {
class EXPORT_FELD;
}

class TExportFeldDialog final : public TDialog
{
public:
    explicit TExportFeldDialog(QWidget *Eltern);
    ~TExportFeldDialog() override;

    // Felder[i - 1] from check box 100 + i.
    std::array<bool, AnzahlExportFelder> Felder() const;

private:
    Ui::EXPORT_FELD *m_ui;
};
