#pragma once
// EXPORT_ZEICHEN: the enclosing text of a field (101) and the separator
// between fields (102), at most 10 characters each; empty texts are allowed.

#include <QString>

#include "platform/tdialog.h"

namespace Ui {
class EXPORT_ZEICHEN;
}

class TExportZeichenDialog final : public TDialog
{
public:
    // Opens with a double quote and a comma.
    explicit TExportZeichenDialog(QWidget *Eltern);
    ~TExportZeichenDialog() override;

    QString Umrandung() const;
    QString Trenner() const;

private:
    Ui::EXPORT_ZEICHEN *m_ui;
};
