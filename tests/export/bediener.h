#pragma once
// Drives the export's modal dialogs the way a user would: each dialog that
// opens gets the next step, found by its control ids.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "tdialog.h"

namespace bedienung {

using TSchritt = std::function<void(TDialog &)>;

// Answers each modal dialog that opens with the next step; a dialog without
// a step left is cancelled, so a wrong run ends instead of hanging.
class TBediener
{
public:
    TBediener(std::initializer_list<TSchritt> Schritte) : TBediener(QList<TSchritt>(Schritte)) {}
    explicit TBediener(const QList<TSchritt> &Schritte) : m_schritte(Schritte.begin(), Schritte.end())
    {
        m_takt.setInterval(5);
        QObject::connect(&m_takt, &QTimer::timeout, [this] { Pruefe(); });
        m_takt.start();
    }

    QStringList Titel; // of every dialog, in order
    int Ueberzaehlig = 0;

private:
    void Pruefe()
    {
        auto *d = qobject_cast<TDialog *>(QApplication::activeModalWidget());
        if (!d || d == m_letzter)
            return;
        m_letzter = d;
        Titel << d->windowTitle();
        if (m_schritte.empty()) {
            ++Ueberzaehlig;
            d->Beende(2);
            return;
        }
        const TSchritt schritt = m_schritte.front();
        m_schritte.pop_front();
        schritt(*d);
    }

    std::deque<TSchritt> m_schritte;
    QPointer<TDialog> m_letzter;
    QTimer m_takt;
};

inline void Druecke(TDialog &D, int Id)
{
    D.Control<QAbstractButton>(Id)->click();
}

inline TSchritt Ok()
{
    return [](TDialog &d) { Druecke(d, 1); };
}
inline TSchritt Abbruch()
{
    return [](TDialog &d) { Druecke(d, 2); };
}
// EXPORT_FORMAT: 101 ASCII, 102 dBase.
inline TSchritt Format(int Id)
{
    return [Id](TDialog &d) {
        Druecke(d, Id);
        Druecke(d, 1);
    };
}
// EXPORT_FELD: only these boxes stay checked.
inline TSchritt NurFelder(QList<int> Ids)
{
    return [Ids](TDialog &d) {
        for (int id = 101; id <= 115; ++id)
            d.Control<QCheckBox>(id)->setChecked(Ids.contains(id));
        Druecke(d, 1);
    };
}
// EXPORT_ZEICHEN: types both texts anew.
inline TSchritt Zeichen(const QString &Umrandung, const QString &Trenner)
{
    return [=](TDialog &d) {
        for (auto [id, text] : {std::pair{101, Umrandung}, std::pair{102, Trenner}}) {
            auto *feld = d.Control<QLineEdit>(id);
            feld->clear();
            QTest::keyClicks(feld, text);
        }
        Druecke(d, 1);
    };
}

} // namespace bedienung

Q_DECLARE_METATYPE(bedienung::TSchritt)
