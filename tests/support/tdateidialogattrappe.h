#pragma once
// Test double of the file dialogs: records each call and answers from a
// script of (button, path). Installs itself while it lives.

#include <QString>
#include <deque>
#include <vector>

#include "platform/dateidialog.h"
#include "platform/meldung.h"

class TDateiDialogAttrappe final : public TDateiDialogDienst
{
public:
    struct Aufruf
    {
        TDateiDialogArt Art;
        QString Titel;
        QString Name; // the buffer as it came in
        bool HatteBesitzer = false;
    };

    TDateiDialogAttrappe() { SetzeDateiDialogDienst(this); }
    ~TDateiDialogAttrappe() override { SetzeDateiDialogDienst(nullptr); }
    TDateiDialogAttrappe(const TDateiDialogAttrappe &) = delete;
    TDateiDialogAttrappe &operator=(const TDateiDialogAttrappe &) = delete;

    void Waehle(const QString &Pfad) { m_antworten.push_back({IDOK, Pfad}); }
    void Abbrechen() { m_antworten.push_back({IDCANCEL, {}}); }

    // Unscripted calls end with IDCANCEL.
    int Ausfuehren(QWidget *Besitzer, TDateiDialogArt Art, const QString &Titel, QString &Name) override
    {
        Aufrufe.push_back({Art, Titel, Name, Besitzer != nullptr});
        if (m_antworten.empty())
            return IDCANCEL;
        const auto [id, pfad] = m_antworten.front();
        m_antworten.pop_front();
        if (id == IDOK)
            Name = pfad;
        return id;
    }

    std::vector<Aufruf> Aufrufe;

private:
    std::deque<std::pair<int, QString>> m_antworten;
};
