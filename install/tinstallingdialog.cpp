#include "install/tinstallingdialog.h"

#include <QCloseEvent>
#include <QLabel>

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
