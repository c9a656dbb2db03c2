#pragma once
// IMPORTIEREN, "CD-Sammlung importieren": the format (101, a combo box in
// the order of TImportFormat), the file or folder (107, "Durchsuchen..." 108), the format's options (character set
// 109, enclosing text 110, separator 111, fields 112, columns 113), and the
// preview: "Vorschau" (114) reads the file with progress (115) and can be
// stopped ("Lesen abbrechen" 116); what was found about the file (117), one
// row per medium (118) and the counts (119). "Ok" takes the new media of the
// preview; "Abbruch" changes nothing. The choices stay for the program's run.

#include <QString>
#include <memory>

#include "import/importformat.h"
#include "import/timport.h"
#include "platform/tdialog.h"

namespace Ui {
class IMPORTIEREN;
}
class TImportZeilenModell;

class TImportDialog final : public TDialog
{
    Q_OBJECT
public:
    static constexpr int IdFormat = 101; // entries in the order of TImportFormat
    static constexpr int IdDatei = 107;
    static constexpr int IdDurchsuchen = 108;
    static constexpr int IdZeichensatz = 109;
    static constexpr int IdUmrandung = 110;
    static constexpr int IdTrenner = 111;
    static constexpr int IdFelder = 112;
    static constexpr int IdSpalten = 113;
    static constexpr int IdVorschau = 114;
    static constexpr int IdFortschritt = 115;
    static constexpr int IdLesenAbbrechen = 116;
    static constexpr int IdErkannt = 117;
    static constexpr int IdTabelle = 118;
    static constexpr int IdSumme = 119;

    // Into Sammlung, which the dialog only looks at.
    TImportDialog(QWidget *Eltern, const TCDSammlung &Sammlung);
    ~TImportDialog() override;

    // The import of the preview that "Ok" took (after Ausfuehren gave IDOK).
    std::unique_ptr<TImport> NimmImport() { return std::move(m_import); }
    const TImportZeilenModell &Zeilen() const { return *m_zeilen; }

protected:
    bool BeiEnde(int Id) override;

private:
    TImportOptionen Optionen() const;
    TImportFormat Format() const;
    void FormatGewaehlt();
    void Veraltet();
    void Durchsuchen();
    void Felder();
    void Vorschau();
    void ZeigeStand();

    Ui::IMPORTIEREN *m_ui;
    const TCDSammlung &m_sammlung;
    TImportZeilenModell *m_zeilen;
    std::unique_ptr<TImport> m_import; // of the preview shown, when it was read whole
    std::array<bool, 15> m_felder;
    bool m_liest = false;
    bool m_abbrechen = false;
    bool m_schliessen = false; // Abbruch while reading: close once the reading stopped
};
