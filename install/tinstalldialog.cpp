#include "install/tinstalldialog.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "install/installtexte.h"
#include "install/tinstallingdialog.h"
#include "install/zielpfad.h"
#include "platform/meldung.h"
#include "ui_INSTALL_DLG.h"

// The dialog side of a run: the progress window lives on after it, until
// the program ends.
class TInstallDialog::TAnzeige final : public TInstallAnzeige
{
public:
    explicit TAnzeige(TInstallDialog &Dialog) : m_dialog(Dialog) {}

    QWidget *Hauptfenster() override { return &m_dialog; }
    QWidget *Fortschrittsfenster() override { return m_dialog.m_fortschritt.get(); }

    void Beginne(const QString &Ziel) override
    {
        if (!m_dialog.m_fortschritt)
            m_dialog.m_fortschritt = std::make_unique<TInstallingDialog>();
        m_dialog.m_fortschritt->SetzeZiel(Ziel);
        m_dialog.m_fortschritt->SetzeDatei(InstallText::VerzeichnisWirdErstellt);
        m_dialog.m_fortschritt->ZeigeUeber(&m_dialog);
    }

    void ZeigeDatei(const QString &Pfad) override { m_dialog.m_fortschritt->SetzeDatei(Pfad); }
    void Sperre(bool Gesperrt) override { m_dialog.setEnabled(!Gesperrt); }
    void GruppeEingerichtet() override { m_dialog.m_fortschritt->showMinimized(); }

private:
    TInstallDialog &m_dialog;
};

TInstallDialog::TInstallDialog(TInstallUmgebung Umgebung)
    : TDialog(nullptr), m_ui(new Ui::INSTALL_DLG), m_umgebung(std::move(Umgebung))
{
    m_ui->setupUi(this);
    Aufbauen({102});
    SetzeTextLaenge(102, 499);
    m_ui->id102->setText(QString::fromLatin1(StandardZiel));
    connect(m_ui->id104, &QPushButton::clicked, this, &TInstallDialog::Installieren);
    // Its end, by any button or the close box, ends the program. Not by quit():
    // that first asks every window to close, and the progress window refuses.
    // Bound to this dialog, so a run that is over leaves no call behind.
    connect(
        this, &QDialog::finished, this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

TInstallDialog::~TInstallDialog()
{
    delete m_ui;
}

void TInstallDialog::Installieren()
{
    TAnzeige anzeige(*this);
    m_ergebnis = ::Installieren(m_ui->id102->text(), m_umgebung, anzeige);
    if (m_ergebnis == TInstallErgebnis::Abgelehnt) {
        m_ui->id102->setFocus();
        return;
    }
    Beende(IDOK);
}
