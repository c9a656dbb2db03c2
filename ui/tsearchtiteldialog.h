#pragma once
// "SEARCH_TITEL": one search for a title of a medium. "&Suchen" (253) fills
// the fields with the first match and leaves them read-only; then only
// "&Ok" and "&Abbruch" remain.

#include "model/tcd.h"
#include "platform/tdialog.h"

namespace Ui {
class SEARCH_TITEL;
}

class TSearchTitelDialog final : public TDialog
{
    Q_OBJECT
public:
    TSearchTitelDialog(QWidget *Eltern, const TCD &CD);
    ~TSearchTitelDialog() override;

protected:
    bool BeiEnde(int Id) override;

private:
    void Suchen();

    const TCD &m_cd;
    Ui::SEARCH_TITEL *m_ui;
};
