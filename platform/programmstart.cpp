#include "programmstart.h"

#include <QProcess>

namespace {

class TQtProgrammStartDienst final : public TProgrammStartDienst
{
public:
    bool Starte(const QString &Programm, const QStringList &Argumente) override
    {
        if (Programm.isEmpty())
            return false;
        return QProcess::startDetached(Programm, Argumente);
    }
};

TQtProgrammStartDienst g_qtDienst;
TProgrammStartDienst *g_dienst = nullptr;

} // namespace

TProgrammStartDienst &ProgrammStarts()
{
    return g_dienst ? *g_dienst : g_qtDienst;
}

void SetzeProgrammStartDienst(TProgrammStartDienst *Dienst)
{
    g_dienst = Dienst;
}
