#pragma once
// IMPORT_FELDER: the fields a delimited text file was exported with, one
// check box each (101..110 the medium's, 111..115 its titles'), as the
// export's field dialog numbers them.

#include <array>

#include "platform/tdialog.h"

namespace Ui {
class IMPORT_FELDER;
}

class TImportFeldDialog final : public TDialog
{
public:
    TImportFeldDialog(QWidget *Eltern, const std::array<bool, 15> &Felder);
    ~TImportFeldDialog() override;

    std::array<bool, 15> Felder() const;

private:
    Ui::IMPORT_FELDER *m_ui;
};
