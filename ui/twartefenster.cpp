#include "ui/twartefenster.h"

#include <QCoreApplication>

#include "platform/fenster.h"
#include "ui_WARTEN.h"

namespace {
int gemalt = 0;
}

TWarteFenster::TWarteFenster() : QDialog(nullptr), m_ui(new Ui::WARTEN)
{
    m_ui->setupUi(this);
    setModal(false);
    // It only tells; taking the focus would leave the window manager to hand
    // it on when it goes, at the moment the next message box comes up.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // On the screen first: a window painted before it is exposed stays an empty frame.
    ZeigeUndWarte(this);
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TWarteFenster::~TWarteFenster()
{
    delete m_ui;
}

int TWarteFenster::Gemalt()
{
    return gemalt;
}

void TWarteFenster::paintEvent(QPaintEvent *Ereignis)
{
    ++gemalt;
    QDialog::paintEvent(Ereignis);
}
