#pragma once
// How modal windows stand to the window that opens them: modal to that one
// window hierarchy only, so that windows of their own (the pictures) stay
// usable, and the focus back to it once they close.

class QDialog;
class QWidget;

// Call before exec(): with an owner, modal to the owner's window alone.
void MacheModalZu(QWidget *Dialog, const QWidget *Besitzer);
// After a modal window has closed: the owner's window is active again. The
// window manager would otherwise leave no window active when the closing
// window was not active itself at that moment.
void GibFokusZurueck(QWidget *Besitzer);
// Both around Dialog's exec(), for any modal dialog with that owner; gives
// exec()'s result.
int FuehreModalAus(QDialog &Dialog, QWidget *Besitzer);
// Shows Fenster and waits (at most a moment, taking no user input) until the
// window system has put it on the screen, so that what follows sits over it or
// paints into it.
void ZeigeUndWarte(QWidget *Fenster);
// A window of fixed content (a message box, the About box): as large as
// its content and no larger, without maximise and minimise buttons, so
// the window manager offers neither.
void FesteGroesse(QWidget *Fenster);
// For a small screen (a large scale): every layout of Fenster closes up
// its spacing and margins, and the frames report their new sizes at once.
void Verdichte(QWidget *Fenster);
