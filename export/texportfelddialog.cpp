#include "export/texportfelddialog.h"

#include <vector>

#include "ui_EXPORT_FELD.h"

TExportFeldDialog::TExportFeldDialog(QWidget *Eltern) : TDialog(Eltern), m_ui(new Ui::EXPORT_FELD)
{
    m_ui->setupUi(this);
    std::vector<int> ids;
    for (int i = 0; i < AnzahlExportFelder; ++i)
        ids.push_back(ErsteFeldKnopfId + i);
    Aufbauen(ids);
    SetzeTransfer(TTransfer(AnzahlExportFelder, std::uint16_t(1)));
}

TExportFeldDialog::~TExportFeldDialog()
{
    delete m_ui;
}

std::array<bool, AnzahlExportFelder> TExportFeldDialog::Felder() const
{
    const TTransfer puffer = Transfer();
    std::array<bool, AnzahlExportFelder> felder{};
    for (std::size_t i = 0; i < felder.size(); ++i)
        felder[i] = std::get<std::uint16_t>(puffer.at(i)) != 0;
    return felder;
}
