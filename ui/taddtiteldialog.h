#pragma once
// "ADD_TITEL": one new title for a medium; ends with 1 or 255 ("&Weitere
// Titel hinzufügen") once its fields pass and its number is free.

#include "tdialog.h"
#include "tlieddaten.h"

class TCD;
namespace Ui {
class ADD_TITEL;
}

class TAddTitelDialog final : public TDialog
{
    Q_OBJECT
public:
    static constexpr int IdWeitere = 255;

    // Shows the medium and the first texts for its next title; the medium
    // must outlive the dialog.
    TAddTitelDialog(QWidget *Eltern, const TCD &CD);
    ~TAddTitelDialog() override;

    void SetzeDaten(const TLiedDaten &Daten);
    TLiedDaten Daten() const;

protected:
    bool BeiEnde(int Id) override;

private:
    Ui::ADD_TITEL *m_ui;
    const TCD &m_cd;
};
