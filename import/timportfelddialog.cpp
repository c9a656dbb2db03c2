/*
 * Shows fifteen flags as check boxes and gives them back in the same order, through the transfer
 * buffer of TDialog.
 */
#include "import/timportfelddialog.h"

#include <vector>

#include "ui_IMPORT_FELDER.h"

TImportFeldDialog::TImportFeldDialog(QWidget *Eltern, const std::array<bool, 15> &Felder)
    : TDialog(Eltern), m_ui(new Ui::IMPORT_FELDER)
{
    m_ui->setupUi(this);
    std::vector<int> ids;
    TTransfer puffer;
    // Ids and buffer grow together: flag 0 belongs to box 101, flag 14 to box 115.
    for (int i = 0; i < 15; ++i) {
        ids.push_back(101 + i);
        puffer.emplace_back(std::uint16_t(Felder[static_cast<std::size_t>(i)] ? 1 : 0));
    }
    Aufbauen(ids);
    SetzeTransfer(puffer);
}

TImportFeldDialog::~TImportFeldDialog()
{
    delete m_ui;
}

std::array<bool, 15> TImportFeldDialog::Felder() const
{
    const TTransfer puffer = Transfer();
    std::array<bool, 15> felder{};
    for (std::size_t i = 0; i < felder.size(); ++i)
        felder[i] = std::get<std::uint16_t>(puffer.at(i)) != 0;
    return felder;
}
