#pragma once
// Texts that every title dialog shows or reads, at the edge between the
// model's Windows-1252 texts and the controls.

#include <QString>
#include <string>

class QWidget;
class TCD;
class TLied;
struct TLiedDaten;

// The caption of a title command's refusal without a current medium; true
// when there is one.
bool HatTitelCD(QWidget *Fenster, const TCD *CD, const QString &Titel);

// "Titel // Interpret".
QString TitelZeile(const TLied &Lied);
// "Titel: ..." + CDTitel, "Interpret: ..." + CDInterpret.
QString CDTitelInfo(const TCD &CD);
QString CDInterpretInfo(const TCD &CD);

// A comment with CR LF line breaks as the edit control holds it (LF), and back.
QString KommentarInFeld(const std::string &Ansi);
std::string KommentarAusFeld(const QString &Text, std::size_t Laenge);

// The text of an entry field in Windows-1252; the dialogs' OK check has
// refused any character it cannot hold before this is read.
std::string AnsiVon(const QWidget *Feld);
