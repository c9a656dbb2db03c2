/*
 * Holds the small steps that the title dialogs and commands share: reading a field as
 * Windows-1252, getting and setting a list's selected row by number with -1 for none, and refusing
 * a command while no medium is current.
 */
#include "ui/titeltexte.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "platform/meldung.h"
#include "platform/tdialog.h"
#include "ui/thauptfenster.h"

std::string AnsiFeld(const QWidget *Feld, std::size_t Laenge)
{
    return QStringInAnsi(FeldText(Feld)).value_or(std::string()).substr(0, Laenge);
}

int GewaehlteZeile(const QListWidget *Liste)
{
    const QList<QListWidgetItem *> gewaehlt = Liste->selectedItems();
    return gewaehlt.isEmpty() ? -1 : Liste->row(gewaehlt.constFirst());
}

void WaehleZeile(QListWidget *Liste, int Zeile)
{
    // Silences the list until the method returns, so slots on its selection signal do not run.
    const QSignalBlocker still(Liste);
    if (Zeile < 0) {
        Liste->clearSelection();
        return;
    }
    Liste->setCurrentRow(Zeile, QItemSelectionModel::ClearAndSelect);
}

bool TitelCDGewaehlt(THauptfenster &F, const QString &Titel)
{
    if (F.AktuelleCD())
        return true;
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(&F, Utf8Text("Es muß erst eine CD mit dem Befehl \"CD / Auswählen\" gewählt werden!"), Titel,
        MB_OK | MB_ICONEXCLAMATION);
    return false;
}
