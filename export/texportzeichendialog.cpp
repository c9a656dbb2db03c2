#include "export/texportzeichendialog.h"

#include "ui_EXPORT_ZEICHEN.h"

constexpr int ZeichenLaenge = 10;

TExportZeichenDialog::TExportZeichenDialog(QWidget *Eltern) : TDialog(Eltern), m_ui(new Ui::EXPORT_ZEICHEN)
{
    m_ui->setupUi(this);
    Aufbauen({101, 102});
    SetzeTextLaenge(101, ZeichenLaenge);
    SetzeTextLaenge(102, ZeichenLaenge);
    SetzeTransfer({QStringLiteral("\""), QStringLiteral(",")});
}

TExportZeichenDialog::~TExportZeichenDialog()
{
    delete m_ui;
}

QString TExportZeichenDialog::Umrandung() const
{
    return std::get<QString>(Transfer().at(0));
}

QString TExportZeichenDialog::Trenner() const
{
    return std::get<QString>(Transfer().at(1));
}
