#include "platform/tdialog.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextEdit>

#include "platform/ansitext.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/textmasse.h"
#include "platform/tinfostatic.h"

namespace {

bool IstEingabefeld(const QObject *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QTextEdit *>(w);
}

// A key that types text (not backspace, delete or a shortcut).
bool TipptZeichen(const QKeyEvent *Taste)
{
    if (Taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = Taste->text();
    if (text.isEmpty())
        return false;
    // Backspace and Return do carry a text, but it is a control character, so this test sorts them
    // out.
    for (const QChar c : text)
        if (!c.isPrint())
            return false;
    return true;
}

// Text and selection of a field, to put back after a refused keystroke.
struct TFeldStand
{
    QString Text;
    int Anker = 0;
    int Position = 0;
};

TFeldStand StandVon(const QWidget *Feld)
{
    if (auto *e = qobject_cast<const QLineEdit *>(Feld)) {
        const int pos = e->cursorPosition();
        int anker = pos;
        // QLineEdit names only the start of a selection, so the anchor is the end where the cursor
        // is not: with positions 2 to 5 selected and the cursor at 2, the anchor is 5.
        if (e->hasSelectedText()) {
            const int start = e->selectionStart();
            const int ende = start + e->selectedText().size();
            anker = pos == start ? ende : start;
        }
        return {e->text(), anker, pos};
    }
    if (auto *p = qobject_cast<const QPlainTextEdit *>(Feld)) {
        const QTextCursor c = p->textCursor();
        return {p->toPlainText(), c.anchor(), c.position()};
    }
    return {};
}

void SetzeStand(QWidget *Feld, const TFeldStand &Stand)
{
    if (auto *e = qobject_cast<QLineEdit *>(Feld)) {
        e->setText(Stand.Text);
        // A negative length selects to the left and leaves the cursor there: anchor 5 and position
        // 2 give setSelection(5, -3).
        if (Stand.Anker == Stand.Position)
            e->setCursorPosition(Stand.Position);
        else
            e->setSelection(Stand.Anker, Stand.Position - Stand.Anker);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(Feld)) {
        p->setPlainText(Stand.Text);
        QTextCursor c = p->textCursor();
        // The first call moves anchor and cursor together, the second only the cursor; this order
        // restores the direction of the selection too.
        c.setPosition(Stand.Anker);
        c.setPosition(Stand.Position, QTextCursor::KeepAnchor);
        p->setTextCursor(c);
    }
}

} // namespace

QString FeldText(const QWidget *Feld)
{
    if (auto *e = qobject_cast<const QLineEdit *>(Feld))
        return e->text();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(Feld))
        return p->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(Feld))
        return t->toPlainText();
    return {};
}

TDialog::TDialog(QWidget *Eltern) : QDialog(Eltern)
{
    m_fokusVerbindung = connect(qApp, &QApplication::focusChanged, this, &TDialog::FokusGewechselt);
}

TDialog::~TDialog()
{
    // QWidget's destructor moves the focus on; by then this is no TDialog.
    disconnect(m_fokusVerbindung);
}

int TDialog::IdVon(const QObject *Steuerelement)
{
    if (!Steuerelement)
        return 0;
    const QString name = Steuerelement->objectName();
    if (!name.startsWith(QLatin1String("id")))
        return 0;
    bool ok = false;
    // The whole rest of the name must be a number: "id12" gives 12, while "id12a" gives 0 like a
    // name without an id.
    const int id = name.mid(2).toInt(&ok);
    return ok ? id : 0;
}

QWidget *TDialog::Control(int Id) const
{
    return findChild<QWidget *>(QStringLiteral("id%1").arg(Id));
}

void TDialog::Aufbauen(std::initializer_list<int> Ids)
{
    Aufbauen(std::vector<int>(Ids));
}

void TDialog::Aufbauen(const std::vector<int> &Ids)
{
    m_gebunden.clear();
    for (int id : Ids) {
        QWidget *w = Control(id);
        Q_ASSERT_X(w, "TDialog::Aufbauen", qPrintable(QStringLiteral("no control id%1").arg(id)));
        // Where assertions are compiled out, an id without a control is skipped, and the controls
        // after it move up one place in the transfer.
        if (w)
            m_gebunden.emplace_back(w);
    }
    // The search covers all child buttons, not just the bound ones, so an ending button works
    // without being listed in Ids.
    for (QAbstractButton *knopf : findChildren<QAbstractButton *>()) {
        const int id = IdVon(knopf);
        if (id == 1 || id == 2 || (id >= 253 && id <= 255))
            connect(knopf, &QAbstractButton::clicked, this, [this, id] { Beende(id); });
    }
    // Every entry field refuses typed characters the collection cannot hold.
    for (QWidget *w : findChildren<QWidget *>())
        if (IstEingabefeld(w))
            w->installEventFilter(this);
}

void TDialog::SetzePruefung(int Id, std::unique_ptr<TFeldPruefung> Pruefer)
{
    QWidget *feld = Control(Id);
    Q_ASSERT(feld && IstEingabefeld(feld));
    if (!feld)
        return;
    // Replaced in place, because PruefungVon stops at the first entry of a field and would never
    // reach a second one.
    if (Pruefung *alt = PruefungVon(feld)) {
        alt->Pruefer = std::move(Pruefer);
        return;
    }
    m_pruefungen.push_back({feld, std::move(Pruefer)});
}

void TDialog::SetzePruefung(int Id, const TZeitValidator &Regel)
{
    SetzePruefung(Id, std::make_unique<TZeitPruefung>(Regel));
}

void TDialog::SetzePruefung(int Id, const TZahlValidator &Regel)
{
    SetzePruefung(Id, std::make_unique<TZahlPruefung>(Regel));
}

void TDialog::SetzeTextLaenge(int Id, int Laenge)
{
    if (auto *e = Control<QLineEdit>(Id))
        e->setMaxLength(Laenge);
}

namespace {
// The next size from N on that is a whole number of device pixels.
int GanzeGeraetepixel(int N, qreal Faktor)
{
    for (int i = 0; i < 8; ++i, ++N)
        if (std::abs(N * Faktor - std::round(N * Faktor)) < 1e-3)
            return N;
    return N;
}
} // namespace

void TDialog::showEvent(QShowEvent *Ereignis)
{
    QLayout *l = layout();
    const QSize platz = Schirmplatz(this);
    const bool fest = minimumSize() == maximumSize();
    // On a small screen (a large scale) a dialog that its texts make larger
    // than the screen closes up its spacing and margins.
    if (l && !fest && !m_verdichtet && !QRect(QPoint(), platz).contains(QRect(QPoint(), l->totalMinimumSize()))) {
        m_verdichtet = true;
        Verdichte(this);
        l->invalidate();
        l->activate();
        setMinimumSize(l->totalMinimumSize());
    }
    // At a fractional scale (1.5) the window system's geometry comes back
    // rounded: the window can be a pixel smaller than asked, and the layout
    // a pixel below the room its texts need. A pixel more, in sizes that
    // are whole in device pixels too.
    const qreal faktor = devicePixelRatioF();
    if (l && faktor != std::floor(faktor)) {
        // A layout of fixed size would take the pixel back: the size is fixed here instead.
        const bool festesLayout = l->sizeConstraint() == QLayout::SetFixedSize;
        if (festesLayout) {
            l->setSizeConstraint(QLayout::SetDefaultConstraint);
            l->activate();
        }
        const QSize min = minimumSize().expandedTo(festesLayout ? l->totalSizeHint() : l->totalMinimumSize());
        const QSize ganz(GanzeGeraetepixel(min.width() + 1, faktor), GanzeGeraetepixel(min.height() + 1, faktor));
        setMinimumSize(ganz);
        if (fest || festesLayout)
            setMaximumSize(ganz);
        resize(size().expandedTo(ganz));
    }
    // Larger than the screen: as small as its texts allow.
    if (width() > platz.width() || height() > platz.height())
        resize(size().boundedTo(platz).expandedTo(minimumSize()));
    QDialog::showEvent(Ereignis);
}

int TDialog::Ausfuehren()
{
    // The window manager cuts a caption that is wider than the window; its
    // bold caption font, the icon and the three buttons need room besides.
    QFont fett = font();
    fett.setBold(true);
    // A caption 200 pixels wide asks for 310. The minimum is raised only if the maximum allows it,
    // so a dialog fixed at a smaller width keeps its size.
    const int titelBreite = QFontMetrics(fett).horizontalAdvance(windowTitle()) + 110;
    if (minimumWidth() < titelBreite && maximumWidth() >= titelBreite)
        setMinimumWidth(titelBreite);
    return FuehreModalAus(*this, parentWidget());
}

void TDialog::SetzeTransfer(const TTransfer &Puffer)
{
    std::size_t i = 0;
    for (const QPointer<QWidget> &w : m_gebunden) {
        // A control skipped here uses up no buffer entry. Transfer skips by the same test; if the
        // two differed, values would land in the wrong controls.
        if (!w || qobject_cast<TInfoStatic *>(w) || qobject_cast<QPushButton *>(w) || qobject_cast<QGroupBox *>(w))
            continue;
        // A buffer shorter than the list leaves the remaining controls as they are.
        if (i >= Puffer.size())
            break;
        // The entry is used up even if its type does not fit the control, which then stays
        // unchanged while the next control still gets the next entry.
        const TTransferWert &wert = Puffer[i++];
        if (const QString *text = std::get_if<QString>(&wert)) {
            if (auto *e = qobject_cast<QLineEdit *>(w)) {
                e->setText(*text);
                // A text longer than its field shows its beginning, not its end.
                if (!PruefungVon(e))
                    e->setCursorPosition(0);
            } else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
                p->setPlainText(*text);
            else if (auto *t = qobject_cast<QTextEdit *>(w))
                t->setPlainText(*text);
            else if (auto *l = qobject_cast<QLabel *>(w))
                l->setText(*text);
        } else if (const std::uint16_t *an = std::get_if<std::uint16_t>(&wert)) {
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                b->setChecked(*an != 0);
        } else if (const TListenDaten *liste = std::get_if<TListenDaten>(&wert)) {
            if (auto *lw = qobject_cast<QListWidget *>(w)) {
                lw->clear();
                lw->addItems(liste->Eintraege);
                // Chosen only after the lines are in, since a row must exist to become current; -1
                // leaves none chosen.
                lw->setCurrentRow(liste->Auswahl);
            } else if (auto *cb = qobject_cast<QComboBox *>(w)) {
                cb->clear();
                cb->addItems(liste->Eintraege);
                cb->setCurrentIndex(liste->Auswahl);
            }
        }
    }
}

TTransfer TDialog::Transfer() const
{
    TTransfer puffer;
    for (const QPointer<QWidget> &w : m_gebunden) {
        if (!w || qobject_cast<TInfoStatic *>(w) || qobject_cast<QPushButton *>(w) || qobject_cast<QGroupBox *>(w))
            continue;
        if (IstEingabefeld(w)) {
            puffer.emplace_back(FeldText(w));
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            puffer.emplace_back(l->text());
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            puffer.emplace_back(static_cast<std::uint16_t>(b->isChecked() ? 1 : 0));
        } else if (auto *lw = qobject_cast<QListWidget *>(w)) {
            TListenDaten d;
            for (int i = 0; i < lw->count(); ++i)
                d.Eintraege << lw->item(i)->text();
            d.Auswahl = lw->currentRow();
            puffer.emplace_back(d);
        } else if (auto *cb = qobject_cast<QComboBox *>(w)) {
            TListenDaten d;
            for (int i = 0; i < cb->count(); ++i)
                d.Eintraege << cb->itemText(i);
            d.Auswahl = cb->currentIndex();
            puffer.emplace_back(d);
        }
    }
    return puffer;
}

bool TDialog::IstGueltig(const Pruefung &P) const
{
    // A check passes when its field has been deleted, which turns the QPointer null, or when it
    // was set with a null checker.
    if (!P.Feld || !P.Pruefer)
        return true;
    // A multi-line field that holds more than one line is not checked.
    if (auto *p = qobject_cast<QPlainTextEdit *>(P.Feld.data()); p && p->blockCount() > 1)
        return true;
    return P.Pruefer->IsValid(FeldText(P.Feld));
}

// The result points into m_pruefungen and holds only until SetzePruefung adds another entry, which
// may move the elements.
TDialog::Pruefung *TDialog::PruefungVon(const QWidget *Feld)
{
    for (Pruefung &p : m_pruefungen)
        if (p.Feld == Feld)
            return &p;
    return nullptr;
}

bool TDialog::PruefeFelder()
{
    // In creation order: bound fields first, as bound, then any others.
    std::vector<Pruefung *> reihe;
    // With fields 10 and 20 bound and checks set for 20, 30 and 10 in that order, the checks run
    // as 10, 20, 30.
    for (const QPointer<QWidget> &w : m_gebunden)
        if (Pruefung *p = PruefungVon(w))
            reihe.push_back(p);
    for (Pruefung &p : m_pruefungen)
        if (std::find(reihe.begin(), reihe.end(), &p) == reihe.end())
            reihe.push_back(&p);
    for (Pruefung *p : reihe) {
        if (!p->Feld || !p->Feld->isEnabled() || IstGueltig(*p))
            continue;
        p->Feld->setFocus();
        p->Pruefer->Error(this);
        return false;
    }
    // Pasted text the collection cannot hold is refused as well.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (!IstEingabefeld(w) || !w->isEnabled())
            continue;
        // This pass also reaches entry fields that have no check of their own or are not bound.
        QString zeichen;
        if (!QStringInAnsi(FeldText(w), &zeichen)) {
            w->setFocus();
            MessageBox(this, AnsiFehlerText(zeichen), QStringLiteral("Falsche Eingabe"), MB_OK | MB_ICONHAND);
            return false;
        }
    }
    return true;
}

void TDialog::Beende(int Id)
{
    // Checks come first, then BeiEnde, and either can keep the dialog open. With the default set,
    // cancel (2) goes straight to BeiEnde, so wrong entries do not hold the user back.
    if (m_pruefend.count(Id) && !PruefeFelder())
        return;
    if (!BeiEnde(Id))
        return;
    // Calls done directly, because accept and reject lead back into this method.
    done(Id);
}

bool TDialog::BeiEnde(int)
{
    return true;
}

void TDialog::FokusGewechselt(QWidget *Alt, QWidget *Neu)
{
    // A null side means that the focus came from or went to another application or nowhere; a move
    // into another window, such as a message box, does not count as leaving the field either.
    if (!Alt || !Neu || m_hinweisOffen || Neu->window() != this)
        return;
    Pruefung *p = PruefungVon(Alt);
    if (!p || !Alt->isEnabled())
        return;
    const int ziel = IdVon(Neu);
    // By default OK runs its own check in Beende and cancel needs none, so a notice here would
    // come twice or get in the way of cancelling.
    if (ziel == 1 || ziel == 2)
        return;
    if (IstGueltig(*p))
        return;
    // Shown once the focus change is over; until then no second notice.
    m_hinweisOffen = true;
    QPointer<QWidget> feld = Alt;
    // With this dialog as context, the queued call is dropped if the dialog is destroyed first;
    // the QPointer covers a field deleted on its own.
    QMetaObject::invokeMethod(
        this,
        [this, feld] {
            // The click that moved the focus may have filled the field anew:
            // the notice is for the field as it is now.
            Pruefung *q = feld ? PruefungVon(feld) : nullptr;
            if (q && !IstGueltig(*q)) {
                // m_hinweisOffen stays set until Error returns, so the focus changes made by this
                // call and by the message box queue no further notice.
                feld->setFocus();
                q->Pruefer->Error(this);
            }
            m_hinweisOffen = false;
        },
        Qt::QueuedConnection);
}

bool TDialog::Tastendruck(QWidget *Feld, QKeyEvent *Taste)
{
    if (!TipptZeichen(Taste))
        return false;
    if (!IstAnsiText(Taste->text()))
        return true; // not taken
    Pruefung *p = PruefungVon(Feld);
    if (!p || !p->Pruefer)
        return false;
    // The state must be taken before the key acts. The key then goes to event directly, past the
    // event filters, so it does not come back here.
    const TFeldStand vorher = StandVon(Feld);
    // Let the field take the key, then judge its new text.
    static_cast<QObject *>(Feld)->event(Taste);
    if (!p->Pruefer->IsValidInput(FeldText(Feld)))
        SetzeStand(Feld, vorher);
    // The field has already handled the key; false would deliver it a second time.
    return true;
}

bool TDialog::eventFilter(QObject *Objekt, QEvent *Ereignis)
{
    if (Ereignis->type() == QEvent::KeyPress && Objekt->isWidgetType())
        return Tastendruck(static_cast<QWidget *>(Objekt), static_cast<QKeyEvent *>(Ereignis));
    return QDialog::eventFilter(Objekt, Ereignis);
}
