#include "export/texportformatdialog.h"

#include "ui_EXPORT_FORMAT.h"

TExportFormatDialog::TExportFormatDialog(QWidget *Eltern) : TDialog(Eltern), m_ui(new Ui::EXPORT_FORMAT)
{
    m_ui->setupUi(this);
    Aufbauen({101, 102});
    SetzeFormat(TExportFormat::Ascii);
}

TExportFormatDialog::~TExportFormatDialog()
{
    delete m_ui;
}

void TExportFormatDialog::SetzeFormat(TExportFormat Format)
{
    const bool dbase = Format == TExportFormat::DBase;
    SetzeTransfer({std::uint16_t(dbase ? 0 : 1), std::uint16_t(dbase ? 1 : 0)});
}

TExportFormat TExportFormatDialog::Format() const
{
    return std::get<std::uint16_t>(Transfer().at(1)) ? TExportFormat::DBase : TExportFormat::Ascii;
}
