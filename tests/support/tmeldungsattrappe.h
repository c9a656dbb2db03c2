#pragma once
// Test double of the message service: records every box and beep and
// answers from a script. Installs itself while it lives.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <vector>

#include "platform/meldung.h"

class TMeldungsAttrappe final : public TMeldungsDienst
{
public:
    struct Aufruf
    {
        QString Text;
        QString Titel;
        unsigned Stil = 0;
        QPointer<QWidget> Besitzer;
        bool HatteBesitzer = false;
    };

    TMeldungsAttrappe() { SetzeMeldungsDienst(this); }
    ~TMeldungsAttrappe() override { SetzeMeldungsDienst(nullptr); }
    TMeldungsAttrappe(const TMeldungsAttrappe &) = delete;
    TMeldungsAttrappe &operator=(const TMeldungsAttrappe &) = delete;

    // The answers of the next boxes, in order. A box with no answer left gets
    // IDOK for MB_OK and IDCANCEL otherwise, and counts as unscripted.
    void Antworte(std::initializer_list<int> Antworten) { m_antworten.insert(m_antworten.end(), Antworten); }

    int MessageBox(QWidget *Besitzer, const QString &Text, const QString &Titel, unsigned Stil) override;
    void MessageBeep(unsigned Stil) override { Beeps.push_back(Stil); }

    void Leeren()
    {
        Aufrufe.clear();
        Beeps.clear();
        m_antworten.clear();
        Ungeskriptet = 0;
    }

    std::vector<Aufruf> Aufrufe;
    std::vector<unsigned> Beeps;
    int Ungeskriptet = 0;

private:
    std::deque<int> m_antworten;
};
