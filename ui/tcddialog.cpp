#include "ui/tcddialog.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "model/zeilenumbruch.h"
#include "platform/ansitext.h"
#include "platform/dateidialog.h"
#include "platform/meldung.h"
#include "ui_ADD_CD.h"
#include "ui_CHANGE_CD.h"

namespace {
constexpr int IdBilddatei = 149;

// Creation order of the bound controls, the order of TCDDaten.
const std::vector<int> &Ids()
{
    static const std::vector<int> ids = {149, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115,
        117, 118, 119, 120, 121, 122, 123};
    return ids;
}

} // namespace

TCDDialog::TCDDialog(QWidget *Eltern, TCDForm Form) : TDialog(Eltern)
{
    if (Form == TCDForm::Hinzufuegen) {
        m_uiHinzufuegen = new Ui::ADD_CD;
        m_uiHinzufuegen->setupUi(this);
    } else {
        m_uiAendern = new Ui::CHANGE_CD;
        m_uiAendern->setupUi(this);
    }
    Aufbauen(Ids());
    SetzeTextLaenge(IdBilddatei, int(TCDDaten::LaengeBilddatei));
    SetzeTextLaenge(111, int(TCDDaten::LaengeTitel));
    SetzeTextLaenge(112, int(TCDDaten::LaengeInterpret));
    SetzeTextLaenge(113, int(TCDDaten::LaengeCDZahl));
    SetzeTextLaenge(114, int(TCDDaten::LaengeZeit));
    SetzeTextLaenge(115, int(TCDDaten::LaengeZeit));
    SetzeTextLaenge(123, int(TCDDaten::LaengeQuelle));
    const TCDPruefungen pruefungen;
    SetzePruefung(113, pruefungen.CDZahl);
    SetzePruefung(114, pruefungen.Spieldauer);
    SetzePruefung(115, pruefungen.Bandlaenge);
    connect(Control<QPushButton>(148), &QPushButton::clicked, this, &TCDDialog::BildSuchen);
    SetzeDaten(TCDDaten());
}

TCDDialog::~TCDDialog()
{
    delete m_uiHinzufuegen;
    delete m_uiAendern;
}

void TCDDialog::SetzeDaten(const TCDDaten &Daten)
{
    TTransfer t;
    t.emplace_back(AnsiInQString(Daten.Bilddatei));
    for (int i = 1; i <= 10; ++i)
        t.emplace_back(std::uint16_t(Daten.Art == i ? 1 : 0));
    t.emplace_back(AnsiInQString(Daten.CDTitel));
    t.emplace_back(AnsiInQString(Daten.CDInterpret));
    t.emplace_back(AnsiInQString(Daten.CDZahl));
    t.emplace_back(AnsiInQString(Daten.Spieldauer));
    t.emplace_back(AnsiInQString(Daten.Bandlaenge));
    for (int i = 0; i <= 3; ++i)
        t.emplace_back(std::uint16_t(Daten.Rausch == i ? 1 : 0));
    t.emplace_back(AnsiInQString(MitLF(Daten.Kommentar)));
    t.emplace_back(std::uint16_t(Daten.Gemischt ? 1 : 0));
    t.emplace_back(AnsiInQString(Daten.Quelle));
    SetzeTransfer(t);
}

bool TCDDialog::LiesDaten(TCDDaten &Daten) const
{
    const TTransfer t = Transfer();
    std::size_t i = 0;
    bool gut = true;
    const auto text = [&](std::string &Ziel) {
        const QString wert = std::get<QString>(t[i++]);
        QString zeichen;
        const auto ansi = QStringInAnsi(wert, &zeichen);
        if (!ansi && gut) {
            MessageBox(
                const_cast<TCDDialog *>(this), AnsiFehlerText(zeichen), windowTitle(), MB_OK | MB_ICONEXCLAMATION);
            gut = false;
        }
        if (ansi)
            Ziel = *ansi;
    };
    const auto an = [&] { return std::get<std::uint16_t>(t[i++]) != 0; };
    text(Daten.Bilddatei);
    // The last selected radio of a group counts; none leaves the first code.
    Daten.Art = 1;
    for (int art = 1; art <= 10; ++art)
        if (an())
            Daten.Art = std::uint8_t(art);
    text(Daten.CDTitel);
    text(Daten.CDInterpret);
    text(Daten.CDZahl);
    text(Daten.Spieldauer);
    text(Daten.Bandlaenge);
    Daten.Rausch = 0;
    for (int r = 0; r <= 3; ++r)
        if (an())
            Daten.Rausch = std::uint8_t(r);
    text(Daten.Kommentar);
    Daten.Kommentar = MitCRLF(Daten.Kommentar).substr(0, TCDDaten::LaengeKommentar);
    Daten.Gemischt = an();
    text(Daten.Quelle);
    return gut;
}

TCDDaten TCDDialog::Daten() const
{
    TCDDaten d;
    LiesDaten(d);
    return d;
}

bool TCDDialog::BeiEnde(int Id)
{
    if (Id != 1)
        return true;
    TCDDaten d;
    if (!LiesDaten(d))
        return false;
    if (m_annahme) {
        if (const auto fehler = m_annahme(*d.BaueCD())) {
            MessageBeep(MB_ICONEXCLAMATION);
            MessageBox(this, *fehler, windowTitle(), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    }
    return true;
}

void TCDDialog::BildSuchen()
{
    QString name = QStringLiteral("*.BMP");
    if (DateiDialog(this, TDateiDialogArt::Oeffnen, QStringLiteral("Bild-Datei suchen"), name) != IDOK)
        return;
    if (!QFileInfo::exists(name)) {
        MessageBeep(MB_ICONHAND);
        MessageBox(this, QStringLiteral("Die gewählte Datei gibt es nicht. Bitte versuchen Sie es erneut."),
            QStringLiteral("Bilddatei suchen"), MB_OK | MB_ICONHAND);
        return;
    }
    Control<QLineEdit>(IdBilddatei)->setText(name);
}
