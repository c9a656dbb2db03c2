#include "print/tseitenlayoutdialog.h"

#include <iterator>
#include <utility>

#include "print/tcdlistedruck.h"
#include "ui_SEITENLAYOUT.h"

namespace {

// Each box and the bit of the page layout it stands for, in the order of the
// transfer buffer.
constexpr std::pair<int, std::int32_t> Boxen[]
    = {{101, sl_Typ}, {102, sl_Anzahl}, {103, sl_Zeiten}, {104, sl_Quelle}, {105, sl_Rauschunterdrueckung},
        {106, sl_Gemischt}, {107, sl_Titelliste}, {108, sl_Kommentar}, {109, sl_LiedDauer}, {110, sl_LiedPosition},
        {111, sl_LiedKommentar}, {112, sl_InterpretEinzeln}, {113, sl_InterpretGemischt}, {114, sl_KopfSeite},
        {115, sl_KopfDatei}, {116, sl_KopfDatum}, {117, sl_FussSeite}, {118, sl_FussDatei}, {119, sl_FussDatum}};

} // namespace

TSeitenlayoutDialog::TSeitenlayoutDialog(QWidget *Eltern) : TDialog(Eltern), m_ui(new Ui::SEITENLAYOUT)
{
    m_ui->setupUi(this);
    std::vector<int> ids;
    for (const auto &[id, bit] : Boxen)
        ids.push_back(id);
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
    for (const auto &[id, bit] : Boxen)
        puffer.push_back(std::uint16_t((Wert & bit) != 0));
    SetzeTransfer(puffer);
    TitelAbhaengige();
}

std::int32_t TSeitenlayoutDialog::Wert() const
{
    // The disabled boxes 109 to 113 count with their marks.
    const TTransfer puffer = Transfer();
    std::int32_t wert = 0;
    for (std::size_t i = 0; i < std::size(Boxen); ++i)
        if (std::get<std::uint16_t>(puffer.at(i)))
            wert |= Boxen[i].second;
    return wert;
}

void TSeitenlayoutDialog::TitelAbhaengige()
{
    const bool an = m_ui->id107->isChecked();
    for (QCheckBox *b : {m_ui->id109, m_ui->id110, m_ui->id111, m_ui->id112, m_ui->id113})
        b->setEnabled(an);
}
