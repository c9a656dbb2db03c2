#pragma once
// "DEL_TITEL": the title list of SHOW_TITEL with "&Löschen", which deletes
// the selected title after a question and ends the dialog with 254.

#include "tshowtiteldialog.h"

namespace Ui {
class DEL_TITEL;
}

class TDelTitelDialog final : public TShowTitelDialog
{
    Q_OBJECT
public:
    static constexpr int IdLoeschen = 254;

    TDelTitelDialog(QWidget *Eltern, TCD &CD);
    ~TDelTitelDialog() override;

protected:
    bool BeiEnde(int Id) override;

private:
    Ui::DEL_TITEL *m_ui;
};
