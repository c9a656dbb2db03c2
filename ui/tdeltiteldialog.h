#pragma once
// "DEL_TITEL": shows the titles as SHOW_TITEL does; "&Löschen" (254) deletes
// the selected one after a question and ends the dialog.

#include "ui/tshowtiteldialog.h"

namespace Ui {
class DEL_TITEL;
}

class TDelTitelDialog final : public TShowTitelDialog
{
    Q_OBJECT
public:
    TDelTitelDialog(QWidget *Eltern, TCD &CD);
    ~TDelTitelDialog() override;

protected:
    bool BeiEnde(int Id) override;

private:
    TCD &m_cd;
    Ui::DEL_TITEL *m_ui;
};
