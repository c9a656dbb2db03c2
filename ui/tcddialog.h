#pragma once
// The add and change form of a medium ("ADD_CD", "CHANGE_CD"): TCDDaten in
// its controls, the three field checks and the picture file search.

#include <functional>
#include <optional>

#include "model/tcddaten.h"
#include "platform/tdialog.h"

namespace Ui {
class ADD_CD;
class CHANGE_CD;
} // namespace Ui

enum class TCDForm
{
    Hinzufuegen, // "ADD_CD"
    Aendern,     // "CHANGE_CD"
};

class TCDDialog final : public TDialog
{
    Q_OBJECT
public:
    // Answers why a record built from the form cannot be taken, or nothing.
    using TAnnahme = std::function<std::optional<QString>(const TCD &Neu)>;

    TCDDialog(QWidget *Eltern, TCDForm Form);
    ~TCDDialog() override;

    void SetzeDaten(const TCDDaten &Daten);
    // The form's values; read them after Ausfuehren gave IDOK.
    TCDDaten Daten() const;
    // Asked on OK after the field checks; a refusal is shown and the form stays open.
    void SetzeAnnahme(TAnnahme Annahme) { m_annahme = std::move(Annahme); }

protected:
    bool BeiEnde(int Id) override;

private:
    void BildSuchen();
    // The texts of the form in Windows-1252; false after showing the refusal.
    bool LiesDaten(TCDDaten &Daten) const;

    Ui::ADD_CD *m_uiHinzufuegen = nullptr;
    Ui::CHANGE_CD *m_uiAendern = nullptr;
    TAnnahme m_annahme;
};
