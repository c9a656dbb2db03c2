#pragma once
// "SORT_CD": three keys with their directions, as 27 radio buttons 101..127.

#include "model/tsortkriterien.h"
#include "platform/tdialog.h"

namespace Ui {
class SORT_CD;
}

class TSortDialog final : public TDialog
{
    Q_OBJECT
public:
    explicit TSortDialog(QWidget *Eltern);
    ~TSortDialog() override;

    void SetzePuffer(const TSortDialogPuffer &Puffer);
    TSortDialogPuffer Puffer() const;

private:
    Ui::SORT_CD *m_ui;
};

// The dialog's state for the run of the program (command 207).
TSortDialogPuffer &SortDialogPuffer();
