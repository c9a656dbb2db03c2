#include "tdeltiteldialog.h"

#include "ansitext.h"
#include "meldung.h"
#include "tcd.h"
#include "tinfostatic.h"
#include "ui_DEL_TITEL.h"

TDelTitelDialog::TDelTitelDialog(QWidget *Eltern, TCD &CD)
    : TShowTitelDialog(Eltern, CD, OhneResource{}), m_ui(new Ui::DEL_TITEL)
{
    m_ui->setupUi(this);
    Einrichten();
}

TDelTitelDialog::~TDelTitelDialog()
{
    delete m_ui;
}

bool TDelTitelDialog::BeiEnde(int Id)
{
    if (Id != IdLoeschen)
        return true;
    TLied *lied = GewaehlterTitel();
    if (!lied) {
        MessageBeep(MB_ICONASTERISK);
        MessageBox(this, QStringLiteral("Kein Titel zum Löschen gewählt."), QStringLiteral("Fehler"),
                   MB_OK | MB_ICONINFORMATION);
        return false;
    }
    const QString frage = QStringLiteral("Soll ") + AnsiInQString(lied->GetLiedTitel()) + QStringLiteral(" von ")
        + AnsiInQString(lied->GetLiedInterpret()) + QStringLiteral(" wirklich gelöscht werden?");
    if (MessageBox(this, frage, QStringLiteral("Titel löschen"), MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
        return false;
    CD().DeleteLied(lied);
    return true;
}
