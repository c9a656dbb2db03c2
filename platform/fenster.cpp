#include "platform/fenster.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGridLayout>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {
// The modal dialog that is open over Besitzer's window, if any.
QWidget *ModalDarueber(const QWidget *Besitzer)
{
    if (!Besitzer)
        return nullptr;
    const QWidget *fenster = Besitzer->window();
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == fenster || !modal->isVisible())
        return nullptr;
    for (const QWidget *w = modal->parentWidget(); w; w = w->parentWidget())
        if (w == fenster)
            return modal;
    return nullptr;
}
} // namespace

void MacheModalZu(QWidget *Dialog, const QWidget *Besitzer)
{
    Dialog->setWindowModality(Besitzer ? Qt::WindowModal : Qt::ApplicationModal);
    // Opened from within a dialog that is modal to the same owner (the search
    // opens the selection over the main window): stacked on that dialog, or
    // that dialog would block it as a sibling.
    if (QWidget *modal = ModalDarueber(Besitzer)) {
        Dialog->winId();
        Dialog->windowHandle()->setTransientParent(modal->windowHandle());
    }
}

void GibFokusZurueck(QWidget *Besitzer)
{
    if (!Besitzer)
        return;
    QWidget *fenster = Besitzer->window();
    // Under a modal dialog that is still open the window manager hands the
    // focus back to that dialog itself; a request of ours could come after
    // the next window that the dialog opens.
    if (ModalDarueber(Besitzer))
        return;
    if (fenster->isVisible() && !fenster->isMinimized())
        fenster->activateWindow();
}

int FuehreModalAus(QDialog &Dialog, QWidget *Besitzer)
{
    // The owner may go while the dialog is open.
    const QPointer<QWidget> besitzer = Besitzer;
    MacheModalZu(&Dialog, Besitzer);
    const int ende = Dialog.exec();
    GibFokusZurueck(besitzer);
    return ende;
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

void FesteGroesse(QWidget *Fenster)
{
    if (QLayout *l = Fenster->layout())
        l->setSizeConstraint(QLayout::SetFixedSize);
    Fenster->setWindowFlags(
        (Fenster->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
        & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowContextHelpButtonHint));
}

void Verdichte(QWidget *Fenster)
{
    for (QLayout *innen : Fenster->findChildren<QLayout *>()) {
        if (auto *gitter = qobject_cast<QGridLayout *>(innen)) {
            gitter->setHorizontalSpacing(std::min(gitter->horizontalSpacing(), 3));
            gitter->setVerticalSpacing(std::min(gitter->verticalSpacing(), 1));
        } else {
            innen->setSpacing(std::min(innen->spacing(), 1));
        }
        const QMargins m = innen->contentsMargins();
        innen->setContentsMargins(
            std::min(m.left(), 4), std::min(m.top(), 2), std::min(m.right(), 4), std::min(m.bottom(), 2));
    }
    // The frames tell their new sizes only from the event loop.
    for (QWidget *w : Fenster->findChildren<QWidget *>())
        if (w->layout())
            w->updateGeometry();
    if (QLayout *l = Fenster->layout()) {
        l->invalidate();
        l->activate();
    }
}
