#pragma once
// "SEARCH_TITEL": one search for a title of a medium by a pattern title.
// After it the fields show the result read-only, the found title's comment
// takes the place of the hints, "&Suchen" is gone and "&Ok" is the default.

#include "tdialog.h"

class TCD;
namespace Ui {
class SEARCH_TITEL;
}

class TSearchTitelDialog final : public TDialog
{
    Q_OBJECT
public:
    static constexpr int IdSuchen = 253;

    // The medium must outlive the dialog.
    TSearchTitelDialog(QWidget *Eltern, const TCD &CD);
    ~TSearchTitelDialog() override;

    bool Gesucht() const { return m_gesucht; }

protected:
    bool BeiEnde(int Id) override;

private:
    void Suche();

    Ui::SEARCH_TITEL *m_ui;
    const TCD &m_cd;
    bool m_gesucht = false;
};
