#pragma once
// The message service of the batch mode: "Caption: Text" on stderr, the
// success and the notices at the end on stdout, the questions answered from
// the command line (the menu group, the links in PATH; the removal that the
// command asked for).

#include "platform/meldung.h"

class TKonsolenMeldungen final : public TMeldungsDienst
{
public:
    TKonsolenMeldungen(bool MitGruppe, bool MitPfad) : m_mitGruppe(MitGruppe), m_mitPfad(MitPfad)
    {
        SetzeMeldungsDienst(this);
    }
    ~TKonsolenMeldungen() override { SetzeMeldungsDienst(nullptr); }
    TKonsolenMeldungen(const TKonsolenMeldungen &) = delete;
    TKonsolenMeldungen &operator=(const TKonsolenMeldungen &) = delete;

    int MessageBox(QWidget *Besitzer, const QString &Text, const QString &Titel, unsigned Stil) override;
    void MessageBeep(unsigned) override {}

private:
    bool m_mitGruppe;
    bool m_mitPfad;
};
