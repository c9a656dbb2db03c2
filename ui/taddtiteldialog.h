#pragma once
// "ADD_TITEL": one new title for a medium; "&Weitere Titel hinzufügen" (255)
// ends it like OK so that the command asks for the next one.

#include "model/tlieddaten.h"
#include "platform/tdialog.h"

namespace Ui {
class ADD_TITEL;
}

class TAddTitelDialog final : public TDialog
{
    Q_OBJECT
public:
    TAddTitelDialog(QWidget *Eltern, const TCD &CD);
    ~TAddTitelDialog() override;

    // The fields as they stand (read them after OK or 255).
    TLiedDaten Daten() const;

protected:
    bool BeiEnde(int Id) override;

private:
    const TCD &m_cd;
    Ui::ADD_TITEL *m_ui;
};
