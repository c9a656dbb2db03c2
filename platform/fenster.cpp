#include "fenster.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void MacheModalZu(QWidget *Dialog, const QWidget *Besitzer)
{
    Dialog->setWindowModality(Besitzer ? Qt::WindowModal : Qt::ApplicationModal);
}

void GibFokusZurueck(QWidget *Besitzer)
{
    if (!Besitzer)
        return;
    QWidget *fenster = Besitzer->window();
    // A window under a modal dialog that is still open hands on to that dialog.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != fenster && modal->isVisible())
        for (const QWidget *w = modal->parentWidget(); w; w = w->parentWidget())
            if (w == fenster) {
                fenster = modal;
                break;
            }
    if (fenster->isVisible() && !fenster->isMinimized())
        fenster->activateWindow();
}

void ZeigeUndWarte(QWidget *Fenster)
{
    Fenster->show();
    const QDeadlineTimer frist(2000);
    // Wakes the wait below even when the window system sends nothing.
    QTimer wecker;
    wecker.start(20);
    QWindow *w = Fenster->windowHandle();
    while (w && !w->isExposed() && !frist.hasExpired())
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
