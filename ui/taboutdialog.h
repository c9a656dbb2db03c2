#pragma once
// "ABOUT_DLG": the program's name and purpose, its icon in both upper corners.

#include "platform/tdialog.h"

namespace Ui {
class ABOUT_DLG;
}

class TAboutDialog final : public TDialog
{
    Q_OBJECT
public:
    explicit TAboutDialog(QWidget *Eltern);
    ~TAboutDialog() override;

private:
    Ui::ABOUT_DLG *m_ui;
};
