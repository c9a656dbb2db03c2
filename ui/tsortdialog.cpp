/*
 * Passes the states of 27 radio buttons between the dialog and a buffer of numbers, position by
 * position in the order of their ids.
 */
#include "ui/tsortdialog.h"

#include "ui_SORT_CD.h"

TSortDialog::TSortDialog(QWidget *Eltern) : TDialog(Eltern), m_ui(new Ui::SORT_CD)
{
    m_ui->setupUi(this);
    std::vector<int> knoepfe;
    for (int id = 101; id <= 127; ++id)
        knoepfe.push_back(id);
    Aufbauen(knoepfe);
}

TSortDialog::~TSortDialog()
{
    delete m_ui;
}

void TSortDialog::SetzePuffer(const TSortDialogPuffer &Puffer)
{
    SetzeTransfer(TTransfer(Puffer.begin(), Puffer.end()));
}

TSortDialogPuffer TSortDialog::Puffer() const
{
    TSortDialogPuffer puffer{};
    const TTransfer t = Transfer();
    // Stops at the shorter side; positions without a value stay 0.
    for (std::size_t i = 0; i < puffer.size() && i < t.size(); ++i)
        puffer[i] = std::get<std::uint16_t>(t[i]);
    return puffer;
}

TSortDialogPuffer &SortDialogPuffer()
{
    // Initialised at the first call only; later calls return the same, possibly changed buffer.
    static TSortDialogPuffer puffer = SortDialogStart();
    return puffer;
}
