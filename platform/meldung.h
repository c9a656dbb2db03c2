#pragma once
// Message boxes and beeps through one replaceable service, so that tests can
// record and answer them.

#include <QString>

#include "platform/meldungsstile.h"

class QWidget;

class TMeldungsDienst
{
public:
    virtual ~TMeldungsDienst() = default;
    // Modal; gives the id of the button that ended the box.
    virtual int MessageBox(QWidget *Besitzer, const QString &Text, const QString &Titel, unsigned Stil) = 0;
    virtual void MessageBeep(unsigned Stil) = 0;
};

// The service in use: Qt's message box unless a test double is installed.
TMeldungsDienst &Meldungen();
// Null puts Qt's service back. The caller keeps ownership.
void SetzeMeldungsDienst(TMeldungsDienst *Dienst);

inline int MessageBox(QWidget *Besitzer, const QString &Text, const QString &Titel, unsigned Stil)
{
    return Meldungen().MessageBox(Besitzer, Text, Titel, Stil);
}
inline void MessageBeep(unsigned Stil)
{
    Meldungen().MessageBeep(Stil);
}
