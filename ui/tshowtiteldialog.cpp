#include "tshowtiteldialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

#include "ansitext.h"
#include "tcd.h"
#include "tinfostatic.h"
#include "titeltexte.h"
#include "ui_SHOW_TITEL.h"
#include "zahltext.h"
#include "zeit.h"

namespace {
constexpr std::size_t LaengeKommentar = 5000;
const char *const Leertexte[] = {"Titel:", "Interpret:", "Spieldauer:", "Position:"};
} // namespace

TShowTitelDialog::TShowTitelDialog(QWidget *Eltern, TCD &CD) : TDialog(Eltern), m_ui(new Ui::SHOW_TITEL), m_cd(CD)
{
    m_ui->setupUi(this);
    Einrichten();
}

TShowTitelDialog::TShowTitelDialog(QWidget *Eltern, TCD &CD, OhneResource) : TDialog(Eltern), m_cd(CD) {}

TShowTitelDialog::~TShowTitelDialog()
{
    delete m_ui;
}

void TShowTitelDialog::Einrichten()
{
    Control<QLabel>(101)->setText(CDTitelInfo(m_cd));
    Control<QLabel>(102)->setText(CDInterpretInfo(m_cd));
    Aufbauen({101, 102, 103, 108});
    m_st.Liste = Control<QListWidget>(103);
    for (int i = 0; i < 4; ++i)
        m_st.Infos[i] = Control<QLabel>(104 + i);
    m_st.Kommentar = Control<QPlainTextEdit>(108);
    const TLiedListe &lieder = m_cd.GetTitelliste();
    for (int i = 0; i < lieder.Count(); ++i)
        m_st.Liste->addItem(TitelZeile(*lieder.At(i)));
    m_st.Liste->setCurrentRow(-1);
    m_st.Liste->clearSelection();
    connect(m_st.Liste, &QListWidget::itemSelectionChanged, this, &TShowTitelDialog::ZeigeTitel);
}

int TShowTitelDialog::Zeile() const
{
    const QList<QListWidgetItem *> gewaehlt = m_st.Liste->selectedItems();
    return gewaehlt.isEmpty() ? -1 : m_st.Liste->row(gewaehlt.first());
}

TLied *TShowTitelDialog::GewaehlterTitel() const
{
    const int zeile = Zeile();
    const TLiedListe &lieder = m_cd.GetTitelliste();
    return zeile >= 0 && zeile < lieder.Count() ? lieder.At(zeile) : nullptr;
}

void TShowTitelDialog::ZeigeTitel()
{
    const TLied *lied = GewaehlterTitel();
    if (!lied) {
        for (int i = 0; i < 4; ++i)
            m_st.Infos[i]->setText(QString::fromUtf8(Leertexte[i]));
        m_st.Kommentar->clear();
        return;
    }
    m_st.Infos[0]->setText(QStringLiteral("Titel: ") + AnsiInQString(lied->GetLiedTitel()));
    m_st.Infos[1]->setText(QStringLiteral("Interpret: ") + AnsiInQString(lied->GetLiedInterpret()));
    m_st.Infos[2]->setText(QStringLiteral("Spieldauer: ") + AnsiInQString(ZeitInString(lied->GetDauer()))
                           + QStringLiteral(" Min"));
    m_st.Infos[3]->setText(QStringLiteral("Position: ") + QString::number(lied->GetPosition()));
    m_st.Kommentar->setPlainText(KommentarInFeld(lied->GetLiedKommentar().substr(0, LaengeKommentar)));
}
