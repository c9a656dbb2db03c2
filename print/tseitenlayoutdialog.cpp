#include "print/tseitenlayoutdialog.h"

#include "ui_SEITENLAYOUT.h"

namespace {
constexpr int Anzahl = 19;
}

TSeitenlayoutDialog::TSeitenlayoutDialog(QWidget *Eltern) : TDialog(Eltern), m_ui(new Ui::SEITENLAYOUT)
{
    m_ui->setupUi(this);
    std::vector<int> ids;
    for (int i = 0; i < Anzahl; ++i)
        ids.push_back(101 + i);
    Aufbauen(ids);
    connect(m_ui->id107, &QCheckBox::toggled, this, &TSeitenlayoutDialog::TitelAbhaengige);
    TitelAbhaengige();
}

TSeitenlayoutDialog::~TSeitenlayoutDialog()
{
    delete m_ui;
}

void TSeitenlayoutDialog::SetzeWert(std::int32_t Wert)
{
    TTransfer puffer;
    for (int i = 0; i < Anzahl; ++i)
        puffer.push_back(std::uint16_t((std::uint32_t(Wert) >> i) & 1u));
    SetzeTransfer(puffer);
    TitelAbhaengige();
}

std::int32_t TSeitenlayoutDialog::Wert() const
{
    // The disabled boxes 109 to 113 count with their marks.
    const TTransfer puffer = Transfer();
    std::uint32_t wert = 0;
    for (int i = 0; i < Anzahl; ++i)
        if (std::get<std::uint16_t>(puffer.at(std::size_t(i))))
            wert |= 1u << i;
    return std::int32_t(wert);
}

void TSeitenlayoutDialog::TitelAbhaengige()
{
    const bool an = m_ui->id107->isChecked();
    for (QCheckBox *b : {m_ui->id109, m_ui->id110, m_ui->id111, m_ui->id112, m_ui->id113})
        b->setEnabled(an);
}
