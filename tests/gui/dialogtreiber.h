#pragma once
// Drives the modal dialogs that a command opens, from a timer that runs inside
// their event loops.

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "tdialog.h"
#include "thauptfenster.h"

using TDialogAktion = std::function<void(TDialog &)>;

// Runs the actions in turn, each on the next modal dialog that Ausloeser
// opens, with that dialog active (focus checks need it, and a loaded machine
// can delay it). A dialog still open after its action (a failed check) is
// cancelled, and so is one for which no action is left, so no test hangs.
// Gives the number of actions that ran.
inline int MitDialogen(const std::function<void()> &Ausloeser, std::vector<TDialogAktion> Aktionen)
{
    std::size_t naechste = 0;
    QTimer uhr;
    uhr.setInterval(5);
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        auto *d = qobject_cast<TDialog *>(QApplication::activeModalWidget());
        if (!d || d->property("behandelt").toBool())
            return;
        d->setProperty("behandelt", true);
        if (naechste >= Aktionen.size()) {
            d->Beende(2);
            return;
        }
        d->activateWindow();
        if (!QTest::qWaitForWindowActive(d))
            qWarning("dialog did not become active");
        Aktionen[naechste++](*d);
        if (d->isVisible())
            d->Beende(2);
    });
    uhr.start();
    Ausloeser();
    return int(naechste);
}

inline int MitDialogen(THauptfenster &F, int Befehl, std::vector<TDialogAktion> Aktionen)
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

template<class D>
void MitDialog(THauptfenster &F, int Befehl, std::function<void(D &)> Aktion)
{
    MitDialog<D>([&] { F.Befehl(Befehl); }, Aktion);
}
