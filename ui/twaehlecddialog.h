#pragma once
// "WAEHLE_CD": one line per medium, the details and titles of the line that
// is selected, its picture on request; gives the index of the chosen line.

#include <vector>

#include "platform/tdialog.h"

class TCD;
namespace Ui {
class WAEHLE_CD;
}

class TWaehleCDDialog final : public TDialog
{
    Q_OBJECT
public:
    // The media are the caller's and must outlive the dialog.
    TWaehleCDDialog(QWidget *Eltern, std::vector<TCD *> Sammlung);
    ~TWaehleCDDialog() override;

    // The transfer value: the line chosen with OK, -1 for none.
    int Index() const { return m_index; }
    void SetzeIndex(int Index) { m_index = Index; }

    // The selected line, -1 for none.
    int Zeile() const;

protected:
    bool BeiEnde(int Id) override;

private:
    void Abmessen();
    void ZeigeDetails();
    void BildZeigen();

    Ui::WAEHLE_CD *m_ui;
    std::vector<TCD *> m_sammlung;
    int m_index = -1;
};
