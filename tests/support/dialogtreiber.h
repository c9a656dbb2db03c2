#pragma once
// Drives the modal dialogs that a command opens, the way a user would, from a
// timer that runs inside their event loops.

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "platform/tdialog.h"

using TDialogAktion = std::function<void(TDialog &)>;

// While it lives, gives each modal dialog that opens the next action, with
// that dialog active (focus checks need it, and a loaded machine can delay
// it). A dialog still open after its action (a failed check) is cancelled,
// and so is one for which no action is left, so no test hangs.
class TDialogTreiber
{
public:
    explicit TDialogTreiber(std::vector<TDialogAktion> Aktionen) : m_aktionen(std::move(Aktionen))
    {
        m_takt.setInterval(5);
        QObject::connect(&m_takt, &QTimer::timeout, [this] { Pruefe(); });
        m_takt.start();
    }
    TDialogTreiber(std::initializer_list<TDialogAktion> Aktionen) : TDialogTreiber(std::vector<TDialogAktion>(Aktionen))
    {
    }
    explicit TDialogTreiber(const QList<TDialogAktion> &Aktionen)
        : TDialogTreiber(std::vector<TDialogAktion>(Aktionen.begin(), Aktionen.end()))
    {
    }

    // The number of actions that ran.
    int Gelaufen() const { return int(m_naechste); }

    QStringList Titel;    // of every dialog, in order
    int Ueberzaehlig = 0; // dialogs that found no action left

private:
    void Pruefe()
    {
        auto *d = qobject_cast<TDialog *>(QApplication::activeModalWidget());
        if (!d || d->property("behandelt").toBool())
            return;
        d->setProperty("behandelt", true);
        Titel << d->windowTitle();
        if (m_naechste >= m_aktionen.size()) {
            ++Ueberzaehlig;
            d->Beende(2);
            return;
        }
        d->activateWindow();
        if (!QTest::qWaitForWindowActive(d))
            qWarning("dialog did not become active");
        // A copy: the action may open the next dialog, whose turn runs inside it.
        const TDialogAktion aktion = m_aktionen[m_naechste++];
        aktion(*d);
        if (d->isVisible())
            d->Beende(2);
    }

    std::vector<TDialogAktion> m_aktionen;
    std::size_t m_naechste = 0;
    QTimer m_takt;
};

// Runs Aktion on the next dialog that opens over Aussen while an action of the
// driver is still running (the driver's own turn cannot come then); a dialog
// still open after it is cancelled.
inline void Danach(QWidget &Aussen, std::function<void(TDialog &)> Aktion)
{
    auto *takt = new QTimer(&Aussen);
    takt->setInterval(10);
    QObject::connect(takt, &QTimer::timeout, takt, [takt, &Aussen, Aktion] {
        auto *d = qobject_cast<TDialog *>(QApplication::activeModalWidget());
        if (!d || d == &Aussen || !d->isVisible())
            return;
        takt->stop();
        takt->deleteLater();
        Aktion(*d);
        if (d->isVisible())
            d->Beende(2);
    });
    takt->start();
}

// Runs the actions in turn while Ausloeser runs; gives the number that ran.
inline int MitDialogen(const std::function<void()> &Ausloeser, std::vector<TDialogAktion> Aktionen)
{
    TDialogTreiber treiber(std::move(Aktionen));
    Ausloeser();
    return treiber.Gelaufen();
}

// The same for the command Befehl of the main window F.
template<class Fenster>
int MitDialogen(Fenster &F, int Befehl, std::vector<TDialogAktion> Aktionen)
{
    return MitDialogen([&] { F.Befehl(Befehl); }, std::move(Aktionen));
}

// Runs Aktion on the one dialog, of type D, that Ausloeser opens.
template<class D>
void MitDialog(const std::function<void()> &Ausloeser, std::function<void(D &)> Aktion)
{
    const int gelaufen = MitDialogen(Ausloeser, {[&](TDialog &Dialog) {
        auto *d = qobject_cast<D *>(&Dialog);
        QVERIFY(d);
        Aktion(*d);
    }});
    QCOMPARE(gelaufen, 1);
}

template<class D, class Fenster>
void MitDialog(Fenster &F, int Befehl, std::function<void(D &)> Aktion)
{
    MitDialog<D>([&] { F.Befehl(Befehl); }, Aktion);
}

// Clicks the button Id of D.
inline void Druecke(TDialog &D, int Id)
{
    D.Control<QAbstractButton>(Id)->click();
}

// An action that ends the dialog with its button Id.
inline TDialogAktion Knopf(int Id)
{
    return [Id](TDialog &D) { Druecke(D, Id); };
}

Q_DECLARE_METATYPE(TDialogAktion)
