#pragma once
// Message boxes and beeps through one replaceable service, so that tests can
// record and answer them.

#include <QString>

class QWidget;

// Style flags and button ids; the values follow the classic ones so that
// styles combine by |.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_YESNOCANCEL = 0x0003;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_ICONHAND = 0x0010;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_ICONASTERISK = 0x0040;
constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr unsigned MB_TYPEMASK = 0x000F;
constexpr unsigned MB_ICONMASK = 0x00F0;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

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
