// drucken: a printout into a PDF file, laid out as the printer "PDF-Datei"
// of the program lays it out, through the same page loop.

#include "cli/druckbefehl.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>

#include "cli/targumente.h"
#include "model/sammlungsdatei.h"
#include "model/tsicheredatei.h"
#include "model/zeichensatz.h"
#include "platform/geraet.h"
#include "platform/tsichererstrom.h"
#include "print/druckedokument.h"
#include "print/drucktexte.h"
#include "print/listentexte.h"

namespace {

struct TDruckArt
{
    const char *Name;
    TDruckArtMacher Macher; // null while the kind does not exist yet
    // The options the kind takes besides --papier; any other is a usage error.
    std::set<std::string> Optionen;
    bool MitSammlung = true;          // false: no EIN.CDs
    TDruckArtUmfang Umfang = nullptr; // null: the whole collection
};

// One line per kind; keep a line between them.
const TDruckArt DruckArten[] = {
    {"liste", &DruckartListe, {"layout", "mit-wunschliste"}, true, &DruckartListeUmfang},

    {"titelliste", &DruckartTitelliste, {"cd", "mit-cd-kommentar", "ohne-titel-kommentar", "seiten", "wechsel"}},

    {"cover", &DruckartCover, {"cd", "trotzdem", "seiten", "wechsel"}},

    {"statistik", &DruckartStatistik, {}},

    {"testseite", &DruckartTestseite, {}},

    {"einleger", &DruckartEinleger,
        {"cd", "alle", "teile", "je-blatt", "ohne-marken", "korrektur", "trotzdem", "mit-wunschliste"}},

    {"kalibrierung", &DruckartKalibrierung, {"korrektur"}, false},
};

const TDruckArt *Art(const std::string &Name)
{
    for (const TDruckArt &a : DruckArten)
        if (Name == a.Name)
            return &a;
    return nullptr;
}

class TCliRueckfrage final : public TRueckfrage
{
public:
    explicit TCliRueckfrage(bool Trotzdem) : m_trotzdem(Trotzdem) {}
    bool Frage(const std::string &Text, const std::string &) override
    {
        if (!m_trotzdem)
            Fehler(Text);
        return m_trotzdem;
    }
    void Hinweis(const std::string &Text, const std::string &, unsigned) override { Fehler(Text); }

private:
    bool m_trotzdem;
};

bool Papier(const std::string &Name, QPageSize::PageSizeId &Id)
{
    static const struct
    {
        const char *Name;
        QPageSize::PageSizeId Id;
    } papiere[] = {{"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"Letter", QPageSize::Letter}};
    for (const auto &p : papiere)
        if (QString::fromStdString(Name).compare(QLatin1String(p.Name), Qt::CaseInsensitive) == 0) {
            Id = p.Id;
            return true;
        }
    return false;
}

void Schweigen(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

// drucken, or with Vorschau the preview's page as a picture.
int DruckeOderZeige(const std::vector<std::string> &Woerter, bool Vorschau)
{
    std::set<std::string> werte{"layout", "cd", "papier", "teile", "je-blatt", "korrektur", "wechsel"};
    if (Vorschau)
        werte.insert({"seite", "breite"});
    const TArgumente args(Woerter, werte,
        {"mit-cd-kommentar", "ohne-titel-kommentar", "trotzdem", "alle", "ohne-marken", "seiten", "mit-wunschliste"});
    if (args.Fehler() || args.Positionen().empty())
        return ExitAufruf;
    const TDruckArt *art = Art(args.Positionen()[0]);
    if (!art || !art->Macher || args.Positionen().size() != (art->MitSammlung ? 3u : 2u))
        return ExitAufruf;
    for (const std::string &o : args.Gegeben())
        if (o != "papier" && art->Optionen.count(o) == 0 && !(Vorschau && (o == "seite" || o == "breite")))
            return ExitAufruf;
    QPageSize::PageSizeId papier = QPageSize::A4;
    if (const auto p = args.Wert("papier"); p && !Papier(*p, papier))
        return ExitAufruf;
    TVorschauWahl wahl;
    if (Vorschau && !LeseVorschauWahl(args.Wert("seite"), args.Wert("breite"), wahl))
        return ExitAufruf;

    const std::string ein = art->MitSammlung ? args.Positionen()[1] : std::string();
    const std::string &aus = args.Positionen().back();
    const TLadeUmfang umfang = art->Umfang ? art->Umfang(args.Wert("layout")) : TLadeUmfang::Ganz;
    auto sammlung = art->MitSammlung ? Lade(ein, umfang) : std::make_unique<TCDSammlung>();
    if (!sammlung)
        return ExitFehler;
    // Written beside the target and renamed over it only when complete; a
    // target that is no regular file or is the collection itself is refused
    // before a page is made.
    TSichereDatei datei(aus, {ein});

    // Without a display, and "minimal" has no fonts: a PDF without text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(&Schweigen);
    int argc = 1;
    char name[] = "varelto-cli";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    TCliRueckfrage rueckfrage(args.Schalter("trotzdem"));
    TDruckAuftrag auftrag{*sammlung, DruckName(QString::fromUtf8(ein.c_str())), args.Wert("layout"), args.Wert("cd"),
        args.Schalter("mit-cd-kommentar"), args.Schalter("ohne-titel-kommentar"), args.Wert("teile"),
        args.Schalter("alle"), args.Schalter("ohne-marken"), args.Wert("je-blatt"), args.Wert("korrektur"), rueckfrage};
    auftrag.Seiten = args.Schalter("seiten");
    auftrag.Wechsel = args.Wert("wechsel");
    auftrag.MitWunschliste = args.Schalter("mit-wunschliste");
    std::unique_ptr<TPrintout> printout;
    if (const int e = art->Macher(auftrag, printout); e != ExitOk || !printout)
        return e != ExitOk ? e : ExitFehler;

    if (Vorschau)
        return SchreibeVorschau(*printout, PdfDateiLayout(papier), wahl, datei, aus);

    const auto scheitern = [&](std::int16_t Code) {
        return DateiFehler(DruckFehlerText(printout->Titel(), Code), aus, datei.Fehler(), datei.Fehlernummer());
    };
    if (!datei.Offen())
        return scheitern(SP_ERROR);
    TDruckLauf lauf;
    bool gut;
    {
        TSichererStrom strom(datei);
        QPdfWriter schreiber(&strom);
        schreiber.setResolution(1200);
        schreiber.setCreator(QStringLiteral("Varelto"));
        schreiber.setTitle(QString::fromStdString(AnsiInUtf8(printout->Titel())));
        schreiber.setPageLayout(PdfDateiLayout(papier));
        TMalGeraet geraet(schreiber);
        gut = DruckeDokument(*printout, geraet, lauf);
    }
    if (!gut) {
        datei.Verwerfen();
        if (lauf.Verworfen)
            return ExitFehler;
        if (datei.Fehler() == TErsetzungsFehler::Keiner)
            return Fehler(DruckFehlerText(printout->Titel(), lauf.Fehler ? lauf.Fehler : SP_ERROR));
        return scheitern(lauf.Fehler ? lauf.Fehler : SP_ERROR);
    }
    if (datei.Uebernehmen() != TErsetzungsFehler::Keiner) {
        const int nummer = datei.Fehlernummer();
        return scheitern(nummer == ENOSPC || nummer == EDQUOT ? SP_OUTOFDISK : SP_ERROR);
    }
    return ExitOk;
}

int BefehlDrucken(const std::vector<std::string> &Woerter)
{
    return DruckeOderZeige(Woerter, false);
}

int BefehlVorschau(const std::vector<std::string> &Woerter)
{
    return DruckeOderZeige(Woerter, true);
}

QPageLayout PdfDateiLayout(QPageSize::PageSizeId Papier)
{
    return QPageLayout(QPageSize(Papier), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

const TCD *AuftragsCD(const TDruckAuftrag &Auftrag, int &Ergebnis)
{
    if (!Auftrag.CD) {
        Ergebnis = Fehler(KeineAktuelleCDText);
        return nullptr;
    }
    const TCD *cd = CDAmIndex(Auftrag.Sammlung, *Auftrag.CD);
    if (!cd)
        Ergebnis = ExitFehler;
    return cd;
}
