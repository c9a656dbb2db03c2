#include "twartefenster.h"

#include <QCoreApplication>

#include "ui_WARTEN.h"

namespace {
int gemalt = 0;
}

TWarteFenster::TWarteFenster() : QDialog(nullptr), m_ui(new Ui::WARTEN)
{
    m_ui->setupUi(this);
    setModal(false);
    show();
    // Let the window be exposed (no user input is taken meanwhile), then paint it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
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
