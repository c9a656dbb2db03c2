// The commands on whole media of the menu "&CDs": 201 to 204 and 207 to 210.

#include "model/cdaenderung.h"
#include "model/tcdschritt.h"
#include "model/tsortierschritt.h"
#include "platform/ansitext.h"
#include "platform/meldung.h"
#include "ui/befehle.h"
#include "ui/tbildfenster.h"
#include "ui/tcddialog.h"
#include "ui/thauptfenster.h"
#include "ui/tsortdialog.h"
#include "ui/tsuchecddialog.h"
#include "ui/twaehlecddialog.h"

namespace {

// Why the collection would refuse Neu, leaving Ausser (the record that Neu
// replaces) out of the comparison; the sorted insertion refuses equal media.
std::optional<QString> Annahme(const TCDSammlung &Sammlung, const TCD &Neu, const TCD *Ausser)
{
    if (!Ausser && Sammlung.Count() >= MaxCollectionSize)
        return AnsiInQString(CDEinfuegenFehlerText(TEinfuegen::Voll));
    if (GleichtAndererCD(Sammlung, Neu, Ausser))
        return AnsiInQString(CDEinfuegenFehlerText(TEinfuegen::Vorhanden));
    return std::nullopt;
}

std::vector<TCD *> Alle(const TCDSammlung &Sammlung)
{
    std::vector<TCD *> alle;
    for (int i = 0; i < Sammlung.Count(); ++i)
        alle.push_back(Sammlung.At(i));
    return alle;
}

void Auswaehlen(THauptfenster &F)
{
    TWaehleCDDialog dialog(&F, Alle(F.Sammlung()));
    dialog.SetzeFilter(F.NimmAuswahlFilter());
    if (dialog.Ausfuehren() != IDOK)
        return;
    if (dialog.Index() >= 0 && dialog.Index() < F.Sammlung().Count())
        F.SetzeAktuelleCD(F.Sammlung().At(dialog.Index()));
    F.Anzeigen();
}

void Hinzufuegen(THauptfenster &F)
{
    TCDDialog dialog(&F, TCDForm::Hinzufuegen);
    dialog.SetzeAnnahme([&F](const TCD &Neu) { return Annahme(F.Sammlung(), Neu, nullptr); });
    if (dialog.Ausfuehren() != IDOK)
        return;
    std::unique_ptr<TCD> neu = dialog.Daten().BaueCD();
    TArbeitsstand stand = F.Stand();
    TEinfuegen e = TEinfuegen::Vorhanden;
    std::unique_ptr<TSchritt> schritt = TCDSchritt::FuegeEin(stand, neu, e);
    if (!schritt) {
        MessageBox(&F, AnsiInQString(CDEinfuegenFehlerText(e)), dialog.windowTitle(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    F.Schritt(std::move(schritt));
    F.Anzeigen();
}

void Loeschen(THauptfenster &F)
{
    const QString titel = QStringLiteral("CDs löschen");
    if (!HatAktuelleCD(F, titel))
        return;
    if (MessageBox(&F,
            QStringLiteral("Sind Sie sicher, daß Sie die CD, die im Hauptfenster angezeigt wird, löschen wollen?"),
            titel, MB_YESNOCANCEL | MB_ICONQUESTION)
        != IDYES)
        return;
    // By identity, so that a record equal to another can never take the
    // other's place; the history keeps it for an undo.
    TArbeitsstand stand = F.Stand();
    std::unique_ptr<TSchritt> schritt = TCDSchritt::Loesche(stand, F.AktuelleCD());
    F.Anzeigen();
    MessageBox(
        &F, QStringLiteral("CD erfolgreich gelöscht."), QStringLiteral("CD löschen"), MB_OK | MB_ICONINFORMATION);
    F.Schritt(std::move(schritt));
}

void Suchen(THauptfenster &F)
{
    const int anzahl = F.Sammlung().Count();
    if (anzahl < 2) {
        MessageBeep(MB_ICONQUESTION);
        MessageBox(&F,
            anzahl == 1
                ? QStringLiteral("Wie wollen Sie in einer \"Sammlung\" von einer CD eine bestimmte CD suchen?!?")
                : QStringLiteral("Dumme Frage: Wie kann man etwas suchen, das es gar nicht gibt? Ihre "
                                 "Sammlung enthält noch nichts."),
            QStringLiteral("CD suchen"), MB_OK | MB_ICONQUESTION);
        return;
    }
    TSucheCDDialog dialog(&F, F.Sammlung());
    if (dialog.Ausfuehren() == TSucheCDDialog::IdSuchen && dialog.Ergebnis()) {
        F.SetzeAktuelleCD(dialog.Ergebnis());
        F.Anzeigen();
    }
}

void Aendern(THauptfenster &F)
{
    if (!HatAktuelleCD(F, QStringLiteral("CDs ändern")))
        return;
    TCD *alt = F.AktuelleCD();
    TCDDialog dialog(&F, TCDForm::Aendern);
    dialog.SetzeDaten(TCDDaten::AusCD(*alt));
    dialog.SetzeAnnahme([&F, alt](const TCD &Neu) { return Annahme(F.Sammlung(), Neu, alt); });
    if (dialog.Ausfuehren() != IDOK)
        return;
    std::unique_ptr<TCD> neu = dialog.Daten().BaueCD();
    TArbeitsstand stand = F.Stand();
    TEinfuegen e = TEinfuegen::Vorhanden;
    std::unique_ptr<TSchritt> schritt = TCDSchritt::Aendere(stand, alt, neu, e);
    if (!schritt) {
        MessageBox(&F, AnsiInQString(CDEinfuegenFehlerText(e)), dialog.windowTitle(), MB_OK | MB_ICONEXCLAMATION);
        F.Anzeigen();
        return;
    }
    F.Schritt(std::move(schritt));
    F.Anzeigen();
}

void BildZeigen(THauptfenster &F)
{
    BildAnzeigen(&F, F.AktuelleCD());
}

void BildAendern(THauptfenster &F)
{
    BildBearbeiten(&F, F.AktuelleCD());
}

void Sortieren(THauptfenster &F)
{
    TSortDialog dialog(&F);
    dialog.SetzePuffer(SortDialogPuffer());
    if (dialog.Ausfuehren() != IDOK)
        return;
    SortDialogPuffer() = dialog.Puffer();
    // Modified even when the criteria stay as they were.
    TArbeitsstand stand = F.Stand();
    F.Schritt(TSortierSchritt::Sortiere(stand, KriterienAusSortDialog(SortDialogPuffer())));
    F.Anzeigen();
}

const TBefehlsFamilie CDBefehle{
    {Befehl::CDAuswaehlen, &Auswaehlen},
    {Befehl::CDHinzufuegen, &Hinzufuegen},
    {Befehl::CDLoeschen, &Loeschen},
    {Befehl::CDSuchen, &Suchen},
    {Befehl::CDAendern, &Aendern},
    {Befehl::BildAnzeigen, &BildZeigen},
    {Befehl::BildBearbeiten, &BildAendern},
    {Befehl::Sortieren, &Sortieren},
};

} // namespace
