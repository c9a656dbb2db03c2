// The commands on the details of the menu "&CDs": 211 "&Weitere Angaben...",
// 212 "&Verliehene CDs...", 213 "Verwaiste An&gaben...".

#include <QDate>
#include <set>

#include "model/tangabenschritt.h"
#include "platform/ansitext.h"
#include "platform/meldung.h"
#include "ui/befehle.h"
#include "ui/thauptfenster.h"
#include "ui/tverliehenedialog.h"
#include "ui/tverwaistedialog.h"
#include "ui/tweitereangabendialog.h"

namespace {

// The genres the collection uses, for the completion of the genre field.
QStringList Genres(const TCDSammlung &Sammlung)
{
    std::set<std::string> genres;
    for (int i = 0; i < Sammlung.Count(); ++i)
        if (const TCDAngaben *a = Sammlung.At(i)->Angaben(); a && !a->Genre.empty())
            genres.insert(a->Genre);
    QStringList liste;
    for (const std::string &g : genres)
        liste << AnsiInQString(g);
    return liste;
}

void WeitereAngaben(THauptfenster &F)
{
    const QString titel = QStringLiteral("Weitere Angaben");
    if (!HatAktuelleCD(F, titel))
        return;
    TCD *cd = F.AktuelleCD();
    TWeitereAngabenDialog dialog(&F, *cd, Genres(F.Sammlung()));
    dialog.SetzeDaten(TAngabenDaten::AusAngaben(cd->Angaben()));
    if (dialog.Ausfuehren() != IDOK)
        return;
    TArbeitsstand stand = F.Stand();
    F.Schritt(TAngabenSchritt::Setze(
        stand, *cd, dialog.Daten().Baue(QDate::currentDate().toString(Qt::ISODate).toStdString())));
    F.Anzeigen();
}

void VerlieheneCDs(THauptfenster &F)
{
    TVerlieheneDialog dialog(&F, F.Sammlung());
    dialog.SetzeRueckgabe([&F](TCD &CD, const TCDAngaben &Ohne) {
        TArbeitsstand stand = F.Stand();
        F.Schritt(TAngabenSchritt::Setze(stand, CD, Ohne,
            "Zur\xFC"
            "ckgegeben"));
    });
    const int ende = dialog.Ausfuehren();
    if (ende == IDOK && dialog.Gewaehlt())
        F.SetzeAktuelleCD(dialog.Gewaehlt());
    F.Anzeigen();
}

void VerwaisteAngaben(THauptfenster &F)
{
    if (F.Angaben().Verwaiste.empty()) {
        MessageBox(&F, QStringLiteral("Es gibt keine verwaisten Angaben."), QStringLiteral("Verwaiste Angaben"),
            MB_OK | MB_ICONINFORMATION);
        return;
    }
    TVerwaisteDialog dialog(&F, F.Sammlung(), F.Angaben());
    dialog.Ausfuehren();
    if (dialog.Geaendert())
        F.SetzeGeaendert(true);
    F.Anzeigen();
}

const TBefehlsFamilie AngabenBefehle{
    {Befehl::WeitereAngaben, &WeitereAngaben},
    {Befehl::VerlieheneCDs, &VerlieheneCDs},
    {Befehl::VerwaisteAngaben, &VerwaisteAngaben},
};

} // namespace
