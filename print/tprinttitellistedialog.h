#pragma once
// "PRINT_TITEL_LISTE": whether the title list prints the medium's comment
// (101) and the titles' comments (102). Opens with 101 off and 102 on.

#include "platform/tdialog.h"

namespace Ui {
class PRINT_TITEL_LISTE;
}

class TPrintTitelListeDialog final : public TDialog
{
    Q_OBJECT
public:
    explicit TPrintTitelListeDialog(QWidget *Eltern);
    ~TPrintTitelListeDialog() override;

    bool MitCDKommentar() const;
    bool MitTitelKommentar() const;

private:
    Ui::PRINT_TITEL_LISTE *m_ui;
};
