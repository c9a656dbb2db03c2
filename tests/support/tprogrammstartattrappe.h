#pragma once
// Test double of the program start: records each start, succeeds unless told
// otherwise. Installs itself while it lives.

#include <vector>

#include "platform/programmstart.h"

class TProgrammStartAttrappe final : public TProgrammStartDienst
{
public:
    struct Aufruf
    {
        QString Programm;
        QStringList Argumente;
        std::function<void()> BeiFruehemEnde;
    };

    TProgrammStartAttrappe() { SetzeProgrammStartDienst(this); }
    ~TProgrammStartAttrappe() override { SetzeProgrammStartDienst(nullptr); }
    TProgrammStartAttrappe(const TProgrammStartAttrappe &) = delete;
    TProgrammStartAttrappe &operator=(const TProgrammStartAttrappe &) = delete;

    bool Starte(const QString &Programm, const QStringList &Argumente, std::function<void()> BeiFruehemEnde) override
    {
        Aufrufe.push_back({Programm, Argumente, std::move(BeiFruehemEnde)});
        return Gelingt;
    }

    std::vector<Aufruf> Aufrufe;
    bool Gelingt = true;
};
