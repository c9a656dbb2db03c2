#include "ui/thauptfenster.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSessionManager>
#include <QUrl>
#include <cmath>
#include <limits>
#include <utility>

#include "details/angabendatei.h"
#include "kelvorin/zahltext/zahltext.h"
#include "model/listenzeile.h"
#include "model/medienart.h"
#include "model/sammlungsdatei.h"
#include "model/tangabendaten.h"
#include "model/tsammlungssperre.h"
#include "model/tstreamable.h"
#include "model/zeit.h"
#include "platform/ansitext.h"
#include "platform/dateidialog.h"
#include "platform/fenster.h"
#include "platform/listentasten.h"
#include "platform/meldung.h"
#include "platform/profil.h"
#include "platform/tbitmapknopf.h"
#include "platform/textmasse.h"
#include "platform/tflusslayout.h"
#include "platform/tkurztext.h"
#include "print/listentexte.h"
#include "print/tdrucker.h"
#include "ui/befehle.h"
#include "ui/tfensterseitenwechsel.h"
#include "ui_VARELTO.h"

const TLeistenKnopf LeistenKnoepfe[10] = {
    {242, Befehl::Oeffnen, "Öffnen..."},
    {243, Befehl::Speichern, "Speichern"},
    {244, Befehl::CDAuswaehlen, "CD auswählen"},
    {245, Befehl::CDHinzufuegen, "CD hinzufügen"},
    {246, Befehl::CDSuchen, "CD suchen"},
    {247, Befehl::TitelSuchen, "Titel suchen"},
    {248, Befehl::TitelHinzufuegen, "Titel hinzufügen"},
    {250, Befehl::ListeDrucken, "Drucken (Liste der CDs) ..."},
    {252, Befehl::CoverDrucken, "Cover drucken"},
    {251, Befehl::TitellisteDrucken, "Titelliste drucken..."},
};

namespace {

constexpr const char *Abschnitt = "Varelto";
constexpr const char *SchluesselSeitenlayout = "Seitenlayout";
constexpr int TrennStrich = 0;

struct TMenuePunkt
{
    int Id; // 0: separator
    const char *Text;
};

struct TMenue
{
    const char *Titel;
    std::vector<TMenuePunkt> Punkte;
};

// "HAUPTMENUE"
const std::vector<TMenue> &Hauptmenue()
{
    static const std::vector<TMenue> menue = {
        {"&Datei",
            {{Befehl::Neu, "&Neu"}, {Befehl::Oeffnen, "&Öffnen..."}, {Befehl::Speichern, "&Speichern"},
                {Befehl::SpeichernUnter, "Speichern &unter..."}, {Befehl::Export, "&Export..."},
                {Befehl::Importieren, "&Importieren..."}, {TrennStrich, nullptr},
                {Befehl::ListeDrucken, "&Drucken (Liste der CDs) ..."},
                {Befehl::ListeVorschau, "Druck&vorschau (Liste der CDs)..."},
                {Befehl::Seitenlayout, "Seiten&layout..."}, {Befehl::Druckerinstallation, "Drucker&installation..."},
                {TrennStrich, nullptr}, {Befehl::Beenden, "&Beenden"}}},
        {"&Bearbeiten", {{Befehl::Rueckgaengig, "&Rückgängig"}, {Befehl::Wiederholen, "&Wiederholen"}}},
        {"&CDs",
            {{Befehl::CDAuswaehlen, "&Auswählen"}, {Befehl::CDHinzufuegen, "&Hinzufügen"},
                {Befehl::CDLoeschen, "&Löschen"}, {Befehl::CDSuchen, "&Suchen"}, {Befehl::CDAendern, "Ä&ndern"},
                {Befehl::WeitereAngaben, "&Weitere Angaben..."}, {Befehl::VerlieheneCDs, "&Verliehene CDs..."},
                {Befehl::VerwaisteAngaben, "Verwaiste An&gaben..."}, {Befehl::PlatzSuchen, "&Platz suchen..."},
                {TrennStrich, nullptr}, {Befehl::BildAnzeigen, "&Bild anzeigen"},
                {Befehl::BildBearbeiten, "B&ild bearbeiten"}, {TrennStrich, nullptr},
                {Befehl::TitellisteDrucken, "&Titelliste drucken..."},
                {Befehl::TitellisteVorschau, "Titelliste: Druc&kvorschau..."}, {Befehl::CoverDrucken, "&Cover drucken"},
                {Befehl::CoverVorschau, "Cover: Druckv&orschau..."}, {Befehl::EinlegerDrucken, "&Einleger drucken..."},
                {Befehl::EinlegerVorschau, "Einleger: Druckvo&rschau..."}, {TrennStrich, nullptr},
                {Befehl::Sortieren, "C&D-Liste sortieren..."}}},
        {"&Titel",
            {{Befehl::TitelSuchen, "&Suchen"}, {Befehl::TitelHinzufuegen, "&Hinzufügen"},
                {Befehl::TitelLoeschen, "&Löschen"}, {Befehl::TitelAnzeigen, "&Anzeigen"},
                {Befehl::TitelAendern, "Ä&ndern"}}},
        {"&Info", {{Befehl::Info, "&Über Varelto..."}, {Befehl::Statistik, "&Statistik..."}}},
    };
    return menue;
}

// The text of a command's entry as the menu table gives it.
QString MenueText(int Id)
{
    for (const TMenue &m : Hauptmenue())
        for (const TMenuePunkt &p : m.Punkte)
            if (p.Id == Id)
                return Utf8Text(p.Text);
    return QString();
}

// The first characters of a Windows-1252 text, for a control of that width.
QString Gekuerzt(const std::string &Ansi, std::size_t Laenge)
{
    return AnsiInQString(Ansi.substr(0, Laenge));
}

QString Zahl(double Wert)
{
    return AnsiInQString(ZahlInString(Wert, 0, 0));
}

std::string DateiPfad(const QString &Name)
{
    return QFile::encodeName(Name).toStdString();
}

// The value text of the profile as a number, cut to 32 bits.
std::int32_t AlsGanzzahl(const QString &Text)
{
    const double wert = StringInZahl(RemoveSpaces(Text.toLatin1().toStdString()));
    if (!std::isfinite(wert))
        return StandardSeitenlayout;
    const double ganz = std::trunc(wert);
    if (ganz >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (ganz <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(ganz);
}

} // namespace

THauptfenster::THauptfenster(QWidget *Eltern) : QMainWindow(Eltern), m_ui(new Ui::VARELTO)
{
    Q_INIT_RESOURCE(varelto);
    auto *flaeche = new QWidget(this);
    m_ui->setupUi(flaeche);
    setCentralWidget(flaeche);
    setWindowTitle(flaeche->windowTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/ICON.svg")));
    auto *kommentar = m_ui->id111;
    kommentar->setReadOnly(true);
    connect(m_ui->id112, &QListWidget::itemDoubleClicked, this, [this] { Befehl(Befehl::TitelAnzeigen); });
    // The toolbar goes on in a second row where the window is narrow (a large
    // scale), so the window never needs more than the screen.
    auto *leiste = new TFlussLayout(2);
    while (QLayoutItem *element = m_ui->leiste->takeAt(0)) {
        if (QWidget *w = element->widget())
            leiste->addWidget(w);
        delete element;
    }
    const int stelle = m_ui->spalte->indexOf(m_ui->leiste);
    m_ui->spalte->removeItem(m_ui->leiste);
    delete m_ui->leiste;
    m_ui->leiste = nullptr;
    m_ui->spalte->insertLayout(stelle, leiste);
    m_ui->id260->setMinimumWidth(160);
    ErsteTasteWaehlt(m_ui->id112);
    KuerzeZeilen(m_ui->id112);
    connect(m_ui->id260, &QLineEdit::returnPressed, this, [this] {
        m_auswahlFilter = m_ui->id260->text();
        Befehl(Befehl::CDAuswaehlen);
        m_auswahlFilter.clear();
    });

    RegisterTypes();
    m_sammlung = std::make_unique<TCDSammlung>(1, 1);
    m_drucker = std::make_unique<TDrucker>();
    m_drucker->SetzeQuelle([this] { return QFile::encodeName(m_dateiname).toStdString(); });
    m_seitenwechsel = std::make_unique<TFensterSeitenwechsel>(*this);
    const QString vorgabe = Zahl(StandardSeitenlayout);
    m_seitenlayout
        = AlsGanzzahl(GetPrivateProfileString(Utf8Text(Abschnitt), Utf8Text(SchluesselSeitenlayout), vorgabe).left(99));

    BaueMenue();
    BindeKnoepfe();
    m_sitzungsVerbindung = connect(qApp, &QGuiApplication::commitDataRequest, this, &THauptfenster::SitzungEndet);
    Anzeigen();
    ZeigeZustand();
}

THauptfenster::~THauptfenster()
{
    disconnect(m_sitzungsVerbindung);
    WritePrivateProfileString(Utf8Text(Abschnitt), Utf8Text(SchluesselSeitenlayout), Zahl(m_seitenlayout));
    delete m_ui;
}

void THauptfenster::BaueMenue()
{
    for (const TMenue &m : Hauptmenue()) {
        QMenu *menue = menuBar()->addMenu(Utf8Text(m.Titel));
        for (const TMenuePunkt &p : m.Punkte) {
            if (p.Id == TrennStrich) {
                menue->addSeparator();
                continue;
            }
            QAction *aktion = menue->addAction(Utf8Text(p.Text));
            aktion->setData(p.Id);
            aktion->setEnabled(FindeBefehl(p.Id) != nullptr);
            connect(aktion, &QAction::triggered, this, [this, id = p.Id] { Befehl(id); });
            m_aktionen[p.Id] = aktion;
        }
    }
    Aktion(Befehl::Rueckgaengig)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Aktion(Befehl::Wiederholen)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    // The recent files stand before "&Beenden", behind a separator of their
    // own; entries and separator show only while there are files.
    QAction *beenden = Aktion(Befehl::Beenden);
    auto *datei = qobject_cast<QMenu *>(beenden->associatedObjects().constFirst());
    datei->setToolTipsVisible(true);
    for (int id = Befehl::ZuletztGeoeffnet1; id <= Befehl::ZuletztGeoeffnet4; ++id) {
        auto *aktion = new QAction(datei);
        aktion->setData(id);
        aktion->setEnabled(FindeBefehl(id) != nullptr);
        datei->insertAction(beenden, aktion);
        connect(aktion, &QAction::triggered, this, [this, id] { Befehl(id); });
        m_aktionen[id] = aktion;
    }
    m_zuletztTrenner = datei->insertSeparator(beenden);
    ZeigeZuletzt();
}

void THauptfenster::ZeigeZuletzt()
{
    const QStringList &dateien = m_zuletzt.Dateien();
    for (int i = 0; i < TZuletztGeoeffnet::Anzahl; ++i) {
        QAction *a = Aktion(Befehl::ZuletztGeoeffnet1 + i);
        a->setVisible(i < dateien.size());
        if (i >= dateien.size())
            continue;
        QString name = QFileInfo(dateien.at(i)).fileName();
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        a->setToolTip(dateien.at(i));
    }
    m_zuletztTrenner->setVisible(!dateien.isEmpty());
}

void THauptfenster::BindeKnoepfe()
{
    for (const TLeistenKnopf &k : LeistenKnoepfe) {
        auto *knopf = qobject_cast<QAbstractButton *>(Control(k.Id));
        if (!knopf)
            continue;
        knopf->setEnabled(FindeBefehl(k.Befehl) != nullptr);
        knopf->setToolTip(Utf8Text(k.Tip));
        connect(knopf, &QAbstractButton::clicked, this, [this, befehl = k.Befehl] { Befehl(befehl); });
    }
}

QAction *THauptfenster::Aktion(int Id) const
{
    const auto it = m_aktionen.find(Id);
    return it == m_aktionen.end() ? nullptr : it->second;
}

QWidget *THauptfenster::Control(int Id) const
{
    return centralWidget()->findChild<QWidget *>(QStringLiteral("id%1").arg(Id));
}

QString THauptfenster::NimmAuswahlFilter()
{
    return std::exchange(m_auswahlFilter, QString());
}

void THauptfenster::Befehl(int Id)
{
    if (const TBefehl *befehl = FindeBefehl(Id))
        (*befehl)(*this);
    // The window may be closing after "&Beenden".
    ZeigeZustand();
}

void THauptfenster::SetzeSammlung(std::unique_ptr<TCDSammlung> Neu)
{
    m_aktuelleCD = nullptr;
    m_sammlung = std::move(Neu);
    m_angaben = TAngabenStand();
    m_verlauf.Leeren();
    ZeigeZustand();
}

void THauptfenster::SetzeGeaendert(bool Wert)
{
    m_geaendert = Wert;
    if (Wert)
        m_verlauf.AenderungOhneSchritt();
    else
        m_verlauf.Gespeichert();
    ZeigeZustand();
}

void THauptfenster::SetzeDateiname(const QString &Name)
{
    m_dateiname = Name;
    ZeigeZustand();
}

void THauptfenster::Schritt(std::unique_ptr<TSchritt> Neu)
{
    if (!Neu)
        return;
    m_verlauf.Neu(std::move(Neu));
    m_geaendert = true;
    ZeigeZustand();
}

void THauptfenster::Rueckgaengig()
{
    TArbeitsstand stand = Stand();
    // A step that finds the collection changed outside the history gives
    // the history up; the collection stays as it is, and modified.
    m_geaendert = !m_verlauf.Rueckgaengig(stand) || !m_verlauf.AmGespeichertenPunkt();
    Anzeigen();
    ZeigeZustand();
}

void THauptfenster::Wiederholen()
{
    TArbeitsstand stand = Stand();
    m_geaendert = !m_verlauf.Wiederholen(stand) || !m_verlauf.AmGespeichertenPunkt();
    Anzeigen();
    ZeigeZustand();
}

void THauptfenster::ZeigeZustand()
{
    // "Kelvorin Varelto - NAME.CDs (N CDs)", "*" while modified; the bare
    // caption for the empty collection of the start.
    QString titel = Utf8Text("Kelvorin Varelto");
    const int anzahl = m_sammlung->Count();
    if (!m_dateiname.isEmpty() || anzahl > 0 || m_geaendert) {
        const QString name = m_dateiname.isEmpty() ? Utf8Text("(Ohne Namen)") : QFileInfo(m_dateiname).fileName();
        titel += Utf8Text(" - ") + name + (anzahl == 1 ? Utf8Text(" (1 CD)") : Utf8Text(" (%1 CDs)").arg(anzahl));
    }
    if (m_geaendert)
        titel += QLatin1Char('*');
    setWindowTitle(titel);
    const auto eintrag = [this](int Id, bool Moeglich, const std::string &Name) {
        QAction *a = Aktion(Id);
        if (!a || !FindeBefehl(Id))
            return;
        a->setEnabled(Moeglich);
        a->setText(MenueText(Id) + (Moeglich ? Utf8Text(": ") + AnsiInQString(Name) : QString()));
    };
    eintrag(Befehl::Rueckgaengig, m_verlauf.KannRueckgaengig(), m_verlauf.NameRueckgaengig());
    eintrag(Befehl::Wiederholen, m_verlauf.KannWiederholen(), m_verlauf.NameWiederholen());
}

void THauptfenster::Anzeigen()
{
    TKurzText *felder[10] = {m_ui->id101, m_ui->id102, m_ui->id103, m_ui->id104, m_ui->id105, m_ui->id106, m_ui->id107,
        m_ui->id108, m_ui->id109, m_ui->id110};
    m_ui->id112->clear();
    const TCD *cd = m_aktuelleCD;
    if (!cd) {
        felder[0]->setText(Utf8Text("keine CD gewählt."));
        for (int i = 1; i < 10; ++i)
            felder[i]->setText(QString());
        m_ui->id113->setText(QString());
        m_ui->id111->clear();
        return;
    }
    constexpr std::size_t Breite = 65;
    const QString texte[10] = {
        Gekuerzt(cd->GetCDTitel(), Breite),
        Gekuerzt(cd->GetCDInterpret(), Breite),
        cd->GetGemischt() ? Utf8Text("Mehrere Interpreten auf der Platte gemischt.")
                          : Utf8Text("Nur ein Interpret für die ganze Platte."),
        Gekuerzt(MedienartKurztext(cd->GetTyp()), Breite),
        Gekuerzt(RauschKurztext(cd->GetNoiseRed()), Breite),
        Zahl(cd->GetCDZahl()),
        Gekuerzt(cd->GetQuelle(), Breite),
        AnsiInQString(ZeitInString(cd->GetBandlaenge())),
        AnsiInQString(ZeitInString(cd->GetSpieldauer())),
        AnsiInQString(ZeitInString(cd->GetRestzeit())),
    };
    for (int i = 0; i < 10; ++i)
        felder[i]->setText(texte[i]);
    m_ui->id113->setText(AnsiInQString(AngabenZeile(cd->Angaben())));
    m_ui->id111->setPlainText(Gekuerzt(cd->GetKommentar(), 5000));
    const TLiedListe &titel = cd->GetTitelliste();
    for (int i = 0; i < titel.Count(); ++i) {
        const TLied *lied = titel.At(i);
        m_ui->id112->addItem(Gekuerzt(ListenZeile(lied->GetLiedTitel(), lied->GetLiedInterpret()), 140));
    }
}

void THauptfenster::Laden()
{
    // Taken before the load: a change in between makes the save ask, never
    // go unnoticed.
    m_standPfad = DateiPfad(m_dateiname);
    m_stand = TDateiStand::Von(m_standPfad);
    TAngabenStand angaben;
    const auto [ergebnis, angabenErgebnis] = LadeMitAngaben(m_standPfad, m_sammlung, angaben);
    if (ergebnis != TLadeErgebnis::Ok)
        MessageBox(this, AnsiInQString(Meldung(ergebnis)), AnsiInQString(DateiFehlerTitel), MB_OK | MB_ICONEXCLAMATION);
    if (ergebnis == TLadeErgebnis::Ok)
        m_zuletzt.Merke(m_dateiname);
    else if (ergebnis == TLadeErgebnis::NichtLesbar && !QFileInfo::exists(m_dateiname))
        m_zuletzt.Vergiss(m_dateiname);
    ZeigeZuletzt();
    if (ergebnis == TLadeErgebnis::NichtLesbar) {
        ZeigeZustand();
        return;
    }
    m_angaben = std::move(angaben);
    if (ergebnis == TLadeErgebnis::Lesefehler) {
        // Go on with a new empty collection, as "&Neu" does.
        m_sammlung = std::make_unique<TCDSammlung>(1, 1);
        m_dateiname.clear();
    } else if (angabenErgebnis != TAngabenErgebnis::Ok) {
        MessageBox(
            this, AnsiInQString(Meldung(angabenErgebnis)), AnsiInQString(DateiFehlerTitel), MB_OK | MB_ICONEXCLAMATION);
    }
    m_aktuelleCD = nullptr;
    m_geaendert = false;
    m_verlauf.Leeren();
    Anzeigen();
    ZeigeZustand();
    // Details another program left without their medium: offered at once.
    if (!m_angaben.Verwaiste.empty())
        Befehl(Befehl::VerwaisteAngaben);
}

void THauptfenster::OeffneDatei(const QString &Pfad)
{
    // A desktop may hand over a URL; any other text names a file.
    const QUrl url(Pfad);
    const QString pfad = url.isLocalFile() && Pfad.startsWith(QLatin1String("file:")) ? url.toLocalFile() : Pfad;
    SetzeDateiname(pfad.isEmpty() ? pfad : QDir::cleanPath(QFileInfo(pfad).absoluteFilePath()));
    Laden();
}

bool THauptfenster::Speichern()
{
    if (m_dateiname.isEmpty())
        return SpeichernUnter();
    const std::string pfad = DateiPfad(m_dateiname);
    const auto fremdGeaendert = [&] { return m_standPfad == pfad && TDateiStand::Von(pfad) != m_stand; };
    // The question is asked without the lock, so that no other program waits
    // for the user; what changes while it is open is the user's to overwrite.
    bool gefragt = false;
    for (;;) {
        if (!gefragt && fremdGeaendert()) {
            if (MessageBox(this,
                    Utf8Text("Die Datei wurde inzwischen von einem anderen Programm geändert. Trotzdem speichern?"),
                    Utf8Text("Speichern?"), MB_YESNO | MB_ICONQUESTION)
                != IDYES)
                return false;
            gefragt = true;
        }
        TSammlungsSperre sperre(pfad);
        if (sperre.Belegt()) {
            MessageBox(this, AnsiInQString(SperreMeldung), AnsiInQString(DateiFehlerTitel), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        if (!gefragt && fremdGeaendert())
            continue; // changed just before the lock
        const TGesamtErgebnis ergebnis = SpeichereMitAngaben(pfad, *m_sammlung, m_angaben);
        if (ergebnis != TGesamtErgebnis::Ok) {
            MessageBox(
                this, AnsiInQString(Meldung(ergebnis)), AnsiInQString(DateiFehlerTitel), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        m_standPfad = pfad;
        m_stand = TDateiStand::Von(pfad);
        m_geaendert = false;
        m_verlauf.Gespeichert();
        m_zuletzt.Merke(m_dateiname);
        ZeigeZuletzt();
        ZeigeZustand();
        return true;
    }
}

bool THauptfenster::SpeichernUnter()
{
    // The dialog works on its own buffer: a cancel or a refusal must not
    // leave the pattern or the declined path as the file name.
    QString name = QStringLiteral("*.CDs");
    if (DateiDialog(this, TDateiDialogArt::Speichern, name) != IDOK)
        return false;
    if (QFileInfo::exists(name)
        && MessageBox(this, Utf8Text("Die Datei gibt es bereits. Soll sie überschrieben werden?"),
               Utf8Text("CD Sammlung speichern unter"), MB_YESNOCANCEL | MB_ICONQUESTION)
            != IDYES)
        return false;
    SetzeDateiname(name);
    // The overwrite is settled: the file there is not compared.
    m_standPfad.clear();
    return Speichern();
}

bool THauptfenster::CanClose()
{
    if (m_drucker->DruckLaeuft())
        return false;
    if (!m_geaendert)
        return true;
    switch (MessageBox(this, Utf8Text("Sollen die Änderungen vorher gesichert werden?"), Utf8Text("Speichern?"),
        MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // A save that failed or was cancelled keeps the window and its changes.
        return Speichern();
    case IDNO: return true;
    default: return false;
    }
}

void THauptfenster::showEvent(QShowEvent *Ereignis)
{
    // On a small screen (a large scale) the window closes up its spacing
    // rather than reach beyond the screen.
    if (!m_verdichtet && minimumSizeHint().height() > Schirmplatz(this).height()) {
        m_verdichtet = true;
        Verdichte(centralWidget());
    }
    QMainWindow::showEvent(Ereignis);
}

void THauptfenster::closeEvent(QCloseEvent *Ereignis)
{
    if (CanClose())
        Ereignis->accept();
    else
        Ereignis->ignore();
}

void THauptfenster::SitzungEndet(QSessionManager &Sitzung)
{
    if (!Sitzung.allowsInteraction())
        return;
    if (!CanClose())
        Sitzung.cancel();
    Sitzung.release();
}
