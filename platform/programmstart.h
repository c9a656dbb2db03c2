#pragma once
// Starting another program: a program and its arguments, never a shell line.

#include <QString>
#include <QStringList>
#include <functional>

class TProgrammStartDienst
{
public:
    virtual ~TProgrammStartDienst() = default;
    // Starts the program without waiting for it; false when it could not be
    // started. BeiFruehemEnde, if set, runs later from the event loop when the
    // program ends within a short moment with a failure status.
    virtual bool Starte(const QString &Programm, const QStringList &Argumente, std::function<void()> BeiFruehemEnde)
        = 0;
};

TProgrammStartDienst &ProgrammStarts();
// Null puts the real starter back. The caller keeps ownership.
void SetzeProgrammStartDienst(TProgrammStartDienst *Dienst);

// How long a started program is watched for a failure status.
constexpr int StartFristMs = 1500;

inline bool StarteProgramm(
    const QString &Programm, const QStringList &Argumente, std::function<void()> BeiFruehemEnde = {})
{
    return ProgrammStarts().Starte(Programm, Argumente, std::move(BeiFruehemEnde));
}
