#pragma once
// "SHOW_TITEL": the titles of a medium, one line each, and the details of
// the selected one. TDelTitelDialog builds on it.

#include "tdialog.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class TCD;
class TLied;
namespace Ui {
class SHOW_TITEL;
}

// The controls that both title lists share, found in either resource.
struct TTitelListeSteuerung
{
    QListWidget *Liste = nullptr; // 103
    QLabel *Infos[4] = {};        // 104..107
    QPlainTextEdit *Kommentar = nullptr; // 108
};

class TShowTitelDialog : public TDialog
{
    Q_OBJECT
public:
    // The medium must outlive the dialog.
    TShowTitelDialog(QWidget *Eltern, TCD &CD);
    ~TShowTitelDialog() override;

    // The selected line, -1 for none.
    int Zeile() const;
    // The title of the selected line, or null.
    TLied *GewaehlterTitel() const;

protected:
    // For a dialog of the same layout from another resource: set it up,
    // then call Einrichten.
    struct OhneResource
    {
    };
    TShowTitelDialog(QWidget *Eltern, TCD &CD, OhneResource);
    void Einrichten();
    TCD &CD() const { return m_cd; }

private:
    void ZeigeTitel();

    Ui::SHOW_TITEL *m_ui = nullptr;
    TCD &m_cd;
    TTitelListeSteuerung m_st;
};
