#pragma once
// Starting another program: a program and its arguments, never a shell line.

#include <QString>
#include <QStringList>

class TProgrammStartDienst
{
public:
    virtual ~TProgrammStartDienst() = default;
    // Starts the program detached; false when it could not be started.
    virtual bool Starte(const QString &Programm, const QStringList &Argumente) = 0;
};

TProgrammStartDienst &ProgrammStarts();
// Null puts the real starter back. The caller keeps ownership.
void SetzeProgrammStartDienst(TProgrammStartDienst *Dienst);

inline bool StarteProgramm(const QString &Programm, const QStringList &Argumente)
{
    return ProgrammStarts().Starte(Programm, Argumente);
}
