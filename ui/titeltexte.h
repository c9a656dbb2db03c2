#pragma once
// Texts shared by the title dialogs and commands.

#include <QString>

#include "model/listenzeile.h"
#include "model/tlied.h"
#include "platform/ansitext.h"

class THauptfenster;
class QListWidget;
class QWidget;

// A list line: "Titel // Interpret".
inline QString TitelZeile(const TLied &Lied)
{
    return AnsiInQString(ListenZeile(Lied.GetLiedTitel(), Lied.GetLiedInterpret()));
}

// A field's text in Windows-1252; the dialog's OK check has refused any
// other character already.
std::string AnsiFeld(const QWidget *Feld, std::size_t Laenge = std::string::npos);

// The selected line of a single-selection list box, or -1.
int GewaehlteZeile(const QListWidget *Liste);
// Selects Zeile (-1: none) without notifying anyone.
void WaehleZeile(QListWidget *Liste, int Zeile);

// The check of every title command: true when the main window shows a
// medium; otherwise the refusal with the command's caption.
bool TitelCDGewaehlt(THauptfenster &F, const QString &Titel);
