#pragma once
// "CHANGE_TITEL": edits the titles of a medium on a working copy. Choosing
// another line puts the fields into the title under edit first; OK does so
// for the last one. The medium itself is left alone.

#include <functional>
#include <memory>
#include <optional>

#include "tdialog.h"
#include "ttitelaenderung.h"

namespace Ui {
class CHANGE_TITEL;
}

class TChangeTitelDialog final : public TDialog
{
    Q_OBJECT
public:
    // Answers why the working copy cannot take the medium's place, or nothing.
    using TAnnahme = std::function<std::optional<QString>(const TCD &Kopie)>;

    TChangeTitelDialog(QWidget *Eltern, const TCD &CD);
    ~TChangeTitelDialog() override;

    // Asked on OK once the fields are in; a refusal is shown and the dialog stays open.
    void SetzeAnnahme(TAnnahme Annahme) { m_annahme = std::move(Annahme); }
    const TTitelAenderung &Aenderung() const { return m_aenderung; }
    // The working copy with its titles; take it after Ausfuehren gave IDOK.
    std::unique_ptr<TCD> NimmKopie() { return m_aenderung.NimmKopie(); }

protected:
    bool BeiEnde(int Id) override;

private:
    int GewaehlteZeile() const;
    void Fuelle();
    void WaehleZeile(int Zeile);
    void ZeigeFelder(const TLiedDaten &Daten);
    TLiedDaten Felder() const;
    // Puts the fields into the title under edit; false after showing why not.
    bool Uebernimm();
    void AuswahlGewechselt();

    Ui::CHANGE_TITEL *m_ui;
    TTitelAenderung m_aenderung;
    TAnnahme m_annahme;
};
