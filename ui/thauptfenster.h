#pragma once
// The main window: holds the open collection, its file name, the modified
// flag and the current medium, shows that medium and dispatches every menu
// command and toolbar button through the command table (befehle.h).

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "details/angabendatei.h"
#include "model/tcdsammlung.h"
#include "model/tdateistand.h"
#include "model/tseitenwechsel.h"
#include "model/tverlauf.h"
#include "ui/tzuletztgeoeffnet.h"

class QAction;
class TDrucker;
class QSessionManager;
namespace Ui {
class VARELTO;
}

class THauptfenster final : public QMainWindow
{
    Q_OBJECT
public:
    explicit THauptfenster(QWidget *Eltern = nullptr);
    ~THauptfenster() override;

    TCDSammlung &Sammlung() { return *m_sammlung; }
    // Replaces the collection; the current medium and the history are cleared.
    void SetzeSammlung(std::unique_ptr<TCDSammlung> Neu);
    // The details file's state of the collection: its orphans, what a save
    // writes.
    TAngabenStand &Angaben() { return m_angaben; }
    TCD *AktuelleCD() const { return m_aktuelleCD; }
    void SetzeAktuelleCD(TCD *CD) { m_aktuelleCD = CD; }
    bool Geaendert() const { return m_geaendert; }
    // True: a change that is no step of the history (it cannot be undone,
    // and undoing the steps before it no longer reaches the saved file).
    // False: the file holds the collection as it is now.
    void SetzeGeaendert(bool Wert);
    const QString &Dateiname() const { return m_dateiname; }
    void SetzeDateiname(const QString &Name);

    // What the steps of the history work on.
    TArbeitsstand Stand() { return {*m_sammlung, m_aktuelleCD}; }
    // A change of the collection just made, as its step (model/tschritt.h):
    // into the history, and the collection is modified. Null is no change.
    void Schritt(std::unique_ptr<TSchritt> Neu);
    const TVerlauf &Verlauf() const { return m_verlauf; }
    // "&Rückgängig" and "&Wiederholen": the state before the last step (after
    // the next one), unmodified when that is the saved one; then Anzeigen.
    void Rueckgaengig();
    void Wiederholen();
    std::int32_t Seitenlayout() const { return m_seitenlayout; }
    void SetzeSeitenlayout(std::int32_t Wert) { m_seitenlayout = Wert; }
    // The printer object, for the window's whole life.
    TDrucker &Drucker() { return *m_drucker; }
    // The pinned side breaks of the tapes, kept with the media's details.
    TSeitenwechselSpeicher &Seitenwechsel() { return *m_seitenwechsel; }

    // Refreshes every control from the current medium.
    void Anzeigen();
    // Reads the file Dateiname into a new collection.
    void Laden();
    // "&Öffnen..." once a file is chosen, and the command line: Pfad (a
    // file: URL or a path, relative to the working folder) becomes the file
    // name, absolute, and is read.
    void OeffneDatei(const QString &Pfad);
    // The collections last opened or saved, newest first (menu ids 121..124).
    const QStringList &Zuletzt() const { return m_zuletzt.Dateien(); }
    // Writes to Dateiname (asks for a name when there is none); true when written.
    // Holds the file's writers' lock while it writes, and asks first when the
    // file is no longer the one this window loaded or last saved.
    bool Speichern();
    // Asks for a file name and writes there; true when written. A cancel or a
    // declined overwrite leaves the file name as it was.
    bool SpeichernUnter();
    // The close question; true when the window may close. Never while a
    // print job runs: the job works on the collection.
    bool CanClose();

    // The text of the toolbar's filter field when it opened "CD auswählen"
    // (Enter there), once; empty for the menu command.
    QString NimmAuswahlFilter();

    // Runs a command of the menu or the toolbar, if it has a handler.
    void Befehl(int Id);
    QAction *Aktion(int Id) const;
    // A control of the window's layout by its id (101..113, toolbar
    // 242..252, its filter field 260).
    QWidget *Control(int Id) const;

protected:
    void closeEvent(QCloseEvent *Ereignis) override;
    void showEvent(QShowEvent *Ereignis) override;

private:
    void BaueMenue();
    void ZeigeZuletzt();
    // The title bar and the entries of "&Bearbeiten" for the present state.
    void ZeigeZustand();
    void BindeKnoepfe();
    void SitzungEndet(QSessionManager &Sitzung);

    Ui::VARELTO *m_ui;
    std::unique_ptr<TCDSammlung> m_sammlung;
    TVerlauf m_verlauf;
    TAngabenStand m_angaben;
    bool m_geaendert = false;
    QString m_dateiname;
    // The file as it was loaded or last saved, and its path.
    TDateiStand m_stand;
    std::string m_standPfad;
    QString m_auswahlFilter;
    TCD *m_aktuelleCD = nullptr;
    std::int32_t m_seitenlayout = 0;
    std::unique_ptr<TDrucker> m_drucker;
    std::unique_ptr<TSeitenwechselSpeicher> m_seitenwechsel;
    std::map<int, QAction *> m_aktionen;
    TZuletztGeoeffnet m_zuletzt;
    QAction *m_zuletztTrenner = nullptr;
    bool m_verdichtet = false; // spacing closed up for a small screen
    QMetaObject::Connection m_sitzungsVerbindung;
};

// The ids of the toolbar buttons, left to right, and the command each sends.
struct TLeistenKnopf
{
    int Id;
    int Befehl;
    const char *Tip; // UTF-8; the menu's entries alone say "Suchen" for both searches
};
extern const TLeistenKnopf LeistenKnoepfe[10];
