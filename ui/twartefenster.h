#pragma once
// "WARTEN": shown without parent while the collection is searched.

#include <QDialog>

namespace Ui {
class WARTEN;
}

class TWarteFenster final : public QDialog
{
    Q_OBJECT
public:
    // Shows the window and paints it at once: the search that follows keeps
    // the event loop from doing it.
    TWarteFenster();
    ~TWarteFenster() override;

    // How often any wait window has been painted.
    static int Gemalt();

protected:
    void paintEvent(QPaintEvent *Ereignis) override;

private:
    Ui::WARTEN *m_ui;
};
