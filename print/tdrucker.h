#pragma once
// The program's printer object: the current printer and its settings for the
// program's whole life, the print job with its dialogs, and the printer
// selection. The main window owns it.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/tdruckerliste.h"

class QPrinter;
class QWidget;
class TPrintout;

class TDrucker
{
public:
    // The current printer at start: the print system's default, else PDF-Datei.
    TDrucker();
    virtual ~TDrucker();
    TDrucker(const TDrucker &) = delete;
    TDrucker &operator=(const TDrucker &) = delete;

    // 0 when a usable printer is set.
    int Status() const { return m_aktuell.Name.isEmpty() ? 1 : 0; }
    // The result of the last job: 0 or an SP_ code.
    std::int16_t Fehler() const { return m_fehler; }
    const TDruckerEintrag &Aktuell() const { return m_aktuell; }
    // Makes the printer of that name current; false when the list has none.
    bool WaehleDrucker(const QString &Name);
    // The settings of the current printer (paper, orientation...), which
    // every job uses.
    QPrinter &Einstellungen() { return *m_einstellungen; }

    // Prints the printout; true when the job went through.
    bool Print(QWidget *Eltern, TPrintout &Printout);
    // The print preview of the printout on the current printer; its
    // "&Drucken" prints it through Print. True when it was printed.
    bool Vorschau(QWidget *Eltern, TPrintout &Printout);
    // The printer selection (command 107).
    void Setup(QWidget *Eltern);

    void SeitenbereichAn() { m_seitenbereichErlaubt = true; }
    void SeitenbereichAus() { m_seitenbereichErlaubt = false; }
    bool SeitenbereichErlaubt() const { return m_seitenbereichErlaubt; }
    // True while a job runs: the window that owns the printer must not close.
    bool DruckLaeuft() const { return m_laeuft; }
    // The file the printouts are made from (the open collection): PDF-Datei
    // refuses to write over it.
    void SetzeQuelle(std::function<std::string()> Quelle) { m_quelle = std::move(Quelle); }

protected:
    // The message of a failed job.
    virtual void ReportError(QWidget *Eltern, const TPrintout &Printout);

private:
    bool Drucke(QWidget *Eltern, TPrintout &Printout);

    TDruckerEintrag m_aktuell;
    std::unique_ptr<QPrinter> m_einstellungen;
    std::int16_t m_fehler = 0;
    bool m_seitenbereichErlaubt = true;
    bool m_laeuft = false;
    std::function<std::string()> m_quelle;
};
