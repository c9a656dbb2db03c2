#pragma once
// The message service of the batch mode: "Caption: Text" on stderr, the
// success on stdout, the menu group question answered from the command line.

#include "platform/meldung.h"

class TKonsolenMeldungen final : public TMeldungsDienst
{
public:
    explicit TKonsolenMeldungen(bool MitGruppe) : m_mitGruppe(MitGruppe) { SetzeMeldungsDienst(this); }
    ~TKonsolenMeldungen() override { SetzeMeldungsDienst(nullptr); }
    TKonsolenMeldungen(const TKonsolenMeldungen &) = delete;
    TKonsolenMeldungen &operator=(const TKonsolenMeldungen &) = delete;

    int MessageBox(QWidget *Besitzer, const QString &Text, const QString &Titel, unsigned Stil) override;
    void MessageBeep(unsigned) override {}

private:
    bool m_mitGruppe;
};
