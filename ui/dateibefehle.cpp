// The file commands of the menu "&Datei": 101 "&Neu", 102 "&Öffnen...",
// 103 "&Speichern", 104 "Speichern &unter...", 108 "&Beenden".

#include "platform/dateidialog.h"
#include "platform/meldung.h"
#include "ui/befehle.h"
#include "ui/thauptfenster.h"

namespace {

void Neu(THauptfenster &F)
{
    if (!F.CanClose())
        return;
    F.SetzeSammlung(std::make_unique<TCDSammlung>(1, 1));
    F.SetzeDateiname(QString());
    F.SetzeGeaendert(false);
    F.Anzeigen();
}

void Oeffnen(THauptfenster &F)
{
    if (!F.CanClose())
        return;
    QString name = QStringLiteral("*.CDs");
    if (DateiDialog(&F, TDateiDialogArt::Oeffnen, name) != IDOK) {
        // Without a name the next "&Speichern" asks for one.
        F.SetzeDateiname(QString());
        return;
    }
    F.SetzeDateiname(name);
    F.Laden();
}

void Speichern(THauptfenster &F)
{
    F.Speichern();
}

void SpeichernUnter(THauptfenster &F)
{
    F.SpeichernUnter();
}

void Beenden(THauptfenster &F)
{
    F.close();
}

const TBefehlsFamilie DateiBefehle{
    {Befehl::Neu, &Neu},
    {Befehl::Oeffnen, &Oeffnen},
    {Befehl::Speichern, &Speichern},
    {Befehl::SpeichernUnter, &SpeichernUnter},
    {Befehl::Beenden, &Beenden},
};

} // namespace
