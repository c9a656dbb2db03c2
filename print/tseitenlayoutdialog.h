#pragma once
// "SEITENLAYOUT": the nineteen choices of the CD list printout, one bit each
// (the bits named sl_ in print/tcdlistedruck.h, boxes 101 to 119).

#include <cstdint>

#include "platform/tdialog.h"

namespace Ui {
class SEITENLAYOUT;
}

class TSeitenlayoutDialog final : public TDialog
{
    Q_OBJECT
public:
    explicit TSeitenlayoutDialog(QWidget *Eltern);
    ~TSeitenlayoutDialog() override;

    void SetzeWert(std::int32_t Wert);
    // Built afresh from the nineteen boxes; bits 19 to 31 are 0.
    std::int32_t Wert() const;

private:
    void TitelAbhaengige();

    Ui::SEITENLAYOUT *m_ui;
};
