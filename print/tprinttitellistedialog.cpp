#include "print/tprinttitellistedialog.h"

#include "ui_PRINT_TITEL_LISTE.h"

TPrintTitelListeDialog::TPrintTitelListeDialog(QWidget *Eltern) : TDialog(Eltern), m_ui(new Ui::PRINT_TITEL_LISTE)
{
    m_ui->setupUi(this);
    Aufbauen({101, 102});
    SetzeTransfer({std::uint16_t{0}, std::uint16_t{1}});
}

TPrintTitelListeDialog::~TPrintTitelListeDialog()
{
    delete m_ui;
}

bool TPrintTitelListeDialog::MitCDKommentar() const
{
    return std::get<std::uint16_t>(Transfer()[0]) != 0;
}

bool TPrintTitelListeDialog::MitTitelKommentar() const
{
    return std::get<std::uint16_t>(Transfer()[1]) != 0;
}
