#include "install/tinstallingdialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QWindow>

#include "ui_INSTALLING_DLG.h"

TInstallingDialog::TInstallingDialog() : TDialog(nullptr), m_ui(new Ui::INSTALLING_DLG)
{
    m_ui->setupUi(this);
    Aufbauen({});
    setAttribute(Qt::WA_QuitOnClose, false);
}

TInstallingDialog::~TInstallingDialog()
{
    delete m_ui;
}

void TInstallingDialog::ZeigeUeber(QWidget *Besitzer)
{
    // No parent widget (it outlives the main window's use), but a transient
    // parent: the window manager keeps it above the main window, also when a
    // question over the main window raises that.
    winId();
    if (Besitzer && Besitzer->window()->windowHandle())
        windowHandle()->setTransientParent(Besitzer->window()->windowHandle());
    show();
    // Until the window is mapped and exposed, what it paints reaches no
    // screen, and the copying would leave an empty frame there.
    QElapsedTimer uhr;
    uhr.start();
    while (!windowHandle()->isExposed() && uhr.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TInstallingDialog::SetzeZiel(const QString &Ziel)
{
    m_ui->id102->setText(Ziel);
    m_ui->id102->repaint();
}

void TInstallingDialog::SetzeDatei(const QString &Pfad)
{
    m_ui->id103->setText(Pfad);
    m_ui->id103->repaint();
}

void TInstallingDialog::closeEvent(QCloseEvent *Ereignis)
{
    Ereignis->ignore();
}
