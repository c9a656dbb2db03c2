#pragma once
// "SHOW_TITEL": the titles of a medium one by one. The list box 103 shows
// every title; the lines 104..107 and the field 108 the selected one.

#include "model/tcd.h"
#include "platform/tdialog.h"

namespace Ui {
class SHOW_TITEL;
}

class TShowTitelDialog : public TDialog
{
    Q_OBJECT
public:
    TShowTitelDialog(QWidget *Eltern, const TCD &CD);
    ~TShowTitelDialog() override;

protected:
    // For a dialog of its own resource: set it up, then call Einrichten().
    struct EigeneResource
    {
    };
    TShowTitelDialog(QWidget *Eltern, const TCD &CD, EigeneResource);
    void Einrichten();
    // The selected title, or null.
    TLied *GewaehlterTitel() const;

private:
    void AuswahlGeaendert();

    const TCD &m_cd;
    Ui::SHOW_TITEL *m_ui = nullptr;
};
