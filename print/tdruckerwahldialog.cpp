#include "print/tdruckerwahldialog.h"

#include <QPageSetupDialog>
#include <QPrinter>

#include "platform/fenster.h"
#include "ui_PrinterSetupB.h"

TDruckerWahlDialog::TDruckerWahlDialog(
    QWidget *Eltern, std::vector<TDruckerEintrag> Drucker, const TDruckerEintrag &Aktuell)
    : TDialog(Eltern), m_ui(new Ui::PrinterSetupB), m_drucker(std::move(Drucker))
{
    m_ui->setupUi(this);
    Aufbauen({100});
    TListenDaten liste;
    for (std::size_t i = 0; i < m_drucker.size(); ++i) {
        liste.Eintraege << DruckerAnzeige(m_drucker[i]);
        if (m_drucker[i] == Aktuell)
            liste.Auswahl = int(i);
    }
    if (liste.Auswahl < 0 && !m_drucker.empty())
        liste.Auswahl = 0;
    SetzeTransfer({liste});
    connect(m_ui->id101, &QPushButton::clicked, this, [this] {
        const int i = m_ui->id100->currentIndex();
        if (i < 0)
            return;
        if (i != m_einstellungenVon) {
            m_einstellungen = NeueDruckerEinstellungen(m_drucker[std::size_t(i)]);
            m_einstellungenVon = i;
        }
        QPageSetupDialog einstellungen(m_einstellungen.get(), this);
        FuehreModalAus(einstellungen, this);
    });
}

TDruckerWahlDialog::~TDruckerWahlDialog()
{
    delete m_ui;
}

const TDruckerEintrag &TDruckerWahlDialog::Gewaehlt() const
{
    return m_drucker.at(std::size_t(std::max(0, m_ui->id100->currentIndex())));
}

std::unique_ptr<QPrinter> TDruckerWahlDialog::NimmEinstellungen()
{
    if (m_einstellungenVon != m_ui->id100->currentIndex())
        return nullptr;
    return std::move(m_einstellungen);
}
