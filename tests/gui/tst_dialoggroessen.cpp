// Every dialog at its smallest: all its texts whole, and the window on the
// screen. Runs under a real X server with a window manager, once for each
// scale (QT_SCALE_FACTOR 1, 1.5 and 2 from CMake): the window manager
// places and fits the windows, fonts are hinted at the scale's sizes.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QMessageBox>
#include <QPrinter>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include "export/texportcsvdialog.h"
#include "export/texportfelddialog.h"
#include "export/texportformatdialog.h"
#include "export/texportzeichendialog.h"
#include "import/timportdialog.h"
#include "import/timportfelddialog.h"
#include "install/tinstalldialog.h"
#include "install/tinstallingdialog.h"
#include "model/tcdsammlung.h"
#include "model/tstreamable.h"
#include "platform/tkurztext.h"
#include "print/tabbruchdialog.h"
#include "print/tdruckdialog.h"
#include "print/tdrucker.h"
#include "print/tdruckerwahldialog.h"
#include "print/tprinttitellistedialog.h"
#include "print/tseitenlayoutdialog.h"
#include "print/tvorschau.h"
#include "print/tvorschaudialog.h"
#include "tests/print/probeprintout.h"
#include "tests/support/tdruckerlisteattrappe.h"
#include "ui/taboutdialog.h"
#include "ui/taddtiteldialog.h"
#include "ui/tcddialog.h"
#include "ui/tchangetiteldialog.h"
#include "ui/tdeltiteldialog.h"
#include "ui/teinlegerdialog.h"
#include "ui/thauptfenster.h"
#include "ui/tkalibrierungsdialog.h"
#include "ui/tplatzsuchendialog.h"
#include "ui/tsearchtiteldialog.h"
#include "ui/tshowtiteldialog.h"
#include "ui/tsortdialog.h"
#include "ui/tstatistikdialog.h"
#include "ui/tsuchecddialog.h"
#include "ui/tsuchemehrdialog.h"
#include "ui/tverliehenedialog.h"
#include "ui/tverwaistedialog.h"
#include "ui/twaehlecddialog.h"
#include "ui/twartefenster.h"
#include "ui/tweitereangabendialog.h"

namespace {

// A medium with long texts everywhere and many titles.
std::unique_ptr<TCD> LangeCD()
{
    // W, M and Q are among the widest letters of a proportional font, so strings of them ask for
    // far more room than ordinary data of the same length.
    auto cd = std::make_unique<TCD>(4, 2, std::string(60, 'W'), std::string(60, 'M'), 90, 0, 0, 0, std::string(50, 'Q'),
        2, true, std::string(400, 'k'));
    for (std::uint16_t i = 1; i <= 30; ++i) {
        auto lied = std::make_unique<TLied>(std::string(70, 'T'), std::string(60, 'I'), 3, 0, i, "");
        // A unique_ptr cannot be copied, so AddLied works on this very pointer and may empty it.
        // Each round therefore makes a new one, and lied is not used after the call.
        cd->AddLied(lied);
    }
    return cd;
}

// The texts of a window that its controls do not show whole.
QStringList Abgeschnitten(QWidget &Fenster)
{
    // Compares widths only, the one a control has against the one its class asks for. Height plays
    // no part, and an empty list means that no measured control is too narrow.
    QStringList cut;
    for (QWidget *w : Fenster.findChildren<QWidget *>()) {
        // isVisibleTo() also leaves out controls whose parent inside the window is hidden; they
        // may have no sensible size yet.
        if (!w->isVisibleTo(&Fenster) || w->width() <= 0)
            continue;
        QString text;
        int noetig = 0;
        // A TKurzText that is not Kuerzbar() goes on to the branches below and is measured there
        // like other controls of its base class.
        if (auto *k = qobject_cast<TKurzText *>(w); k && k->Kuerzbar())
            continue; // shortened by design, with its tool tip
        if (auto *l = qobject_cast<QLabel *>(w)) {
            // A wrapping label breaks its text over several lines, so its minimum width says
            // nothing about whether the text is whole.
            if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull())
                continue;
            text = l->text();
            // Without word wrap a label's minimum hint is the width of its full text, so it serves
            // directly as the limit.
            noetig = l->minimumSizeHint().width();
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (b->text().isEmpty())
                continue;
            text = b->text();
            // A button's size hint counts the frame, icon or check mark besides the text, all of
            // which take room from it.
            noetig = b->sizeHint().width();
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            if (g->title().isEmpty())
                continue;
            text = g->title();
            // The hint of a group box covers its title as well as the minimum of the layout
            // inside.
            noetig = g->minimumSizeHint().width();
        } else {
            // Line edits, lists and the like scroll what they hold, so being narrower than their
            // content is normal for them.
            continue;
        }
        // Equal widths pass. A label 118 wide that needs 120 is reported with its object name, its
        // text and (118 < 120).
        if (w->width() < noetig)
            cut << QStringLiteral("%1 \"%2\" (%3 < %4)").arg(w->objectName(), text).arg(w->width()).arg(noetig);
    }
    return cut;
}

// The mnemonic of a text ("I&nterpret" gives n), none for "&&" or none at all.
QChar Kuerzel(const QString &Text)
{
    // Stopping one short of the end keeps Text[i + 1] in range; an '&' as the last character
    // therefore marks nothing.
    for (int i = 0; i + 1 < Text.size(); ++i)
        if (Text[i] == QLatin1Char('&')) {
            if (Text[i + 1] == QLatin1Char('&')) {
                // Steps over the second '&' too, or it would be taken for the start of a mnemonic.
                // In "A&&B&c" the pair at 1 and 2 is passed, and the '&' at 4 gives c.
                ++i;
                continue;
            }
            // Lower case makes "&Titel" and "s&tart" clash, as they do on the keyboard.
            return Text[i + 1].toLower();
        }
    // The null QChar is what DoppelteKuerzel tests for with isNull().
    return {};
}

// The controls of a window that share a mnemonic with one before them.
QStringList DoppelteKuerzel(QWidget &Fenster)
{
    // Holds the first owner of each letter and is not overwritten later. With three controls on n
    // the result has two entries, both naming the first one.
    QMap<QChar, QString> vergeben;
    QStringList doppelt;
    for (QWidget *w : Fenster.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&Fenster))
            continue;
        QString text;
        // A label acts on its mnemonic only through a buddy. One without a buddy matches none of
        // the branches, so text stays empty and the control is skipped below.
        if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
            text = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            text = g->title();
        const QChar k = Kuerzel(text);
        if (k.isNull())
            continue;
        if (vergeben.contains(k))
            doppelt << QStringLiteral("%1 \"%2\" and %3").arg(w->objectName(), text, vergeben[k]);
        else
            vergeben[k] = QStringLiteral("%1 \"%2\"").arg(w->objectName(), text);
    }
    return doppelt;
}

using TMacher = std::function<std::unique_ptr<QWidget>(THauptfenster &)>;

struct TFall
{
    const char *Name;
    // Called from kleinsteGroesse() once the main window is shown, not while the rows are set up,
    // so each row builds its dialog on a main window of its own.
    TMacher Mache;
};

} // namespace

// addColumn, the row data and QFETCH carry the function as a QMetaType. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TMacher)

class TestDialoggroessen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here keeps the other test functions from running; on another platform plugin
        // their waits for the window manager would mean nothing.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        RegisterTypes();
        // Sizes are in scaled pixels: a screen of 1600x1200 with no panels is logged as 800x600 at
        // scale 2.
        qInfo("scale %s, screen %dx%d", qgetenv("QT_SCALE_FACTOR").constData(),
            QGuiApplication::primaryScreen()->availableGeometry().width(),
            QGuiApplication::primaryScreen()->availableGeometry().height());
    }

    // The main window maximised: on the screen, every button of the toolbar
    // inside it, every text whole.
    void hauptfensterMaximiert()
    {
        THauptfenster f;
        auto cd = LangeCD();
        // Taken before Insert(), which gets the unique_ptr itself and may empty it. The same holds
        // in kleinsteGroesse().
        TCD *zeiger = cd.get();
        f.Sammlung().Insert(cd);
        f.SetzeAktuelleCD(zeiger);
        f.Anzeigen();
        f.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&f, 20000));
        const QRect schirm = f.screen()->availableGeometry();
        // Maximising is done by the window manager some time after the call. On a screen 1600 wide
        // the test goes on once the window is wider than 1200, so the checks below do not measure
        // the normal size.
        QTRY_VERIFY_WITH_TIMEOUT(f.width() > schirm.width() * 3 / 4, 20000);
        // The frame's edges come to whole device pixels, which at 2 may be half
        // a pixel of ours beyond the screen.
        QVERIFY(f.minimumSizeHint().height() < schirm.height() && f.minimumSizeHint().width() < schirm.width());
        QTRY_VERIFY_WITH_TIMEOUT(schirm.adjusted(-1, -1, 1, 1).contains(f.frameGeometry()), 20000);
        // geometry() is relative to the button's parent, so this comparison holds for buttons that
        // are direct children of the central widget.
        for (const TLeistenKnopf &k : LeistenKnoepfe)
            QVERIFY(f.centralWidget()->rect().contains(f.Control(k.Id)->geometry()));
        const QStringList cut = Abgeschnitten(f);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void kleinsteGroesse_data()
    {
        // QFETCH looks the column up by the name of its variable, so "mache" here and there must
        // stay the same.
        QTest::addColumn<TMacher>("mache");
        // Dereferences the current medium, so one must be set before a row's function runs.
        // Entries using this helper capture it by copy, as they run after this function has
        // returned.
        const auto cd = [](THauptfenster &F) -> TCD & { return *F.AktuelleCD(); };
        const std::vector<TFall> faelle = {
            {"ABOUT_DLG", [](THauptfenster &F) { return std::make_unique<TAboutDialog>(&F); }},
            {"ADD_CD", [](THauptfenster &F) { return std::make_unique<TCDDialog>(&F, TCDForm::Hinzufuegen); }},
            {"CHANGE_CD",
                [](THauptfenster &F) {
                    auto d = std::make_unique<TCDDialog>(&F, TCDForm::Aendern);
                    d->SetzeDaten(TCDDaten::AusCD(*F.AktuelleCD()));
                    return d;
                }},
            {"ADD_TITEL", [=](THauptfenster &F) { return std::make_unique<TAddTitelDialog>(&F, cd(F)); }},
            {"SHOW_TITEL", [=](THauptfenster &F) { return std::make_unique<TShowTitelDialog>(&F, cd(F)); }},
            {"DEL_TITEL", [=](THauptfenster &F) { return std::make_unique<TDelTitelDialog>(&F, cd(F)); }},
            {"CHANGE_TITEL",
                [=](THauptfenster &F) { return std::make_unique<TChangeTitelDialog>(&F, cd(F), F.Sammlung()); }},
            {"SEARCH_TITEL", [=](THauptfenster &F) { return std::make_unique<TSearchTitelDialog>(&F, cd(F)); }},
            {"SEARCH_CD", [](THauptfenster &F) { return std::make_unique<TSucheCDDialog>(&F, F.Sammlung()); }},
            {"SORT_CD", [](THauptfenster &F) { return std::make_unique<TSortDialog>(&F); }},
            {"WAEHLE_CD",
                [](THauptfenster &F) {
                    std::vector<TCD *> alle;
                    // The pointers stay owned by the collection, which outlives the dialog because
                    // the main window is destroyed after it.
                    for (int i = 0; i < F.Sammlung().Count(); ++i)
                        alle.push_back(F.Sammlung().At(i));
                    return std::make_unique<TWaehleCDDialog>(&F, alle);
                }},
            {"WARTEN", [](THauptfenster &) { return std::make_unique<TWarteFenster>(); }},
            {"EXPORT_FORMAT", [](THauptfenster &F) { return std::make_unique<TExportFormatDialog>(&F); }},
            {"EXPORT_FELD", [](THauptfenster &F) { return std::make_unique<TExportFeldDialog>(&F); }},
            {"EXPORT_ZEICHEN", [](THauptfenster &F) { return std::make_unique<TExportZeichenDialog>(&F); }},
            {"EXPORT_CSV", [](THauptfenster &F) { return std::make_unique<TExportCsvDialog>(&F); }},
            {"IMPORTIEREN", [](THauptfenster &F) { return std::make_unique<TImportDialog>(&F, F.Sammlung()); }},
            {"IMPORT_FELDER",
                [](THauptfenster &F) {
                    std::array<bool, 15> alle;
                    // A std::array of bool declared like this starts with indeterminate values, so
                    // it must be filled before use.
                    alle.fill(true);
                    return std::make_unique<TImportFeldDialog>(&F, alle);
                }},
            {"PRINT_TITEL_LISTE", [](THauptfenster &F) { return std::make_unique<TPrintTitelListeDialog>(&F); }},
            {"SEITENLAYOUT", [](THauptfenster &F) { return std::make_unique<TSeitenlayoutDialog>(&F); }},
            {"PrintDialogB",
                [](THauptfenster &F) {
                    // The dialog leaves this function while still using the printer, which cannot
                    // be copied and so goes in by reference. Static objects outlive it; a local
                    // one would be gone before the dialog is shown.
                    static QPrinter drucker;
                    static TDruckDialogDaten daten;
                    return std::make_unique<TDruckDialog>(&F,
                        TDruckerEintrag{QStringLiteral("PDF-Datei"), QStringLiteral("FILE:")}, drucker, 3, false, true,
                        daten);
                }},
            {"PrinterSetupB",
                [](THauptfenster &F) {
                    const TDruckerEintrag pdf{QStringLiteral("PDF-Datei"), QStringLiteral("FILE:")};
                    return std::make_unique<TDruckerWahlDialog>(&F, std::vector<TDruckerEintrag>{pdf}, pdf);
                }},
            {"AbortDialogB",
                [](THauptfenster &F) {
                    return std::make_unique<TAbbruchDialog>(
                        &F, QStringLiteral("CD Liste"), QStringLiteral("PDF-Datei"), QStringLiteral("FILE:"));
                }},
            {"EINLEGER_DRUCKEN",
                [](THauptfenster &F) {
                    return std::make_unique<TEinlegerDialog>(&F, F.Sammlung(), F.AktuelleCD(), F.Drucker());
                }},
            {"KALIBRIERUNG", [](THauptfenster &F) { return std::make_unique<TKalibrierungsDialog>(&F, F.Drucker()); }},
            {"WEITERE_ANGABEN",
                [](THauptfenster &F) {
                    return std::make_unique<TWeitereAngabenDialog>(&F, *F.AktuelleCD(), QStringList{"Jazz"});
                }},
            {"VERLIEHENE_CDS", [](THauptfenster &F) { return std::make_unique<TVerlieheneDialog>(&F, F.Sammlung()); }},
            {"VERWAISTE_ANGABEN",
                [](THauptfenster &F) { return std::make_unique<TVerwaisteDialog>(&F, F.Sammlung(), F.Angaben()); }},
            {"SEARCH_MEHR", [](THauptfenster &F) { return std::make_unique<TSucheMehrDialog>(&F); }},
            {"PLATZ_SUCHEN",
                [](THauptfenster &F) { return std::make_unique<TPlatzSuchenDialog>(&F, F.Sammlung(), nullptr); }},
            {"STATISTIK",
                [](THauptfenster &F) {
                    return std::make_unique<TStatistikDialog>(&F, F.Sammlung(), nullptr, [](QWidget *) {});
                }},
            {"DRUCKVORSCHAU",
                [](THauptfenster &F) {
                    // The order matters: the preview is built from the two above it, and statics
                    // are destroyed in reverse, so it goes first. All three must outlast the
                    // returned dialog.
                    static TProbe probe(3, "Probe");
                    static QPrinter drucker;
                    static TVorschau vorschau(probe, drucker.pageLayout(), 300);
                    return std::make_unique<TVorschauDialog>(&F, vorschau);
                }},
            {"INSTALL_DLG", [](THauptfenster &) { return std::make_unique<TInstallDialog>(ProzessUmgebung()); }},
            {"INSTALLING_DLG", [](THauptfenster &) { return std::make_unique<TInstallingDialog>(); }},
        };
        for (const TFall &f : faelle)
            QTest::newRow(f.Name) << f.Mache;
    }

    // Shrunk as far as it goes, every text shows whole; and the window lies
    // on the screen as the window manager placed it.
    void kleinsteGroesse()
    {
        QFETCH(TMacher, mache);
        // Declared before the main window, so it is in place when that is built and goes only
        // after it.
        TDruckerListeAttrappe drucker{{PdfDateiDrucker()}};
        THauptfenster f;
        auto cd = LangeCD();
        TCD *zeiger = cd.get();
        f.Sammlung().Insert(cd);
        // The number at the end gives each medium a title of its own at nearly the same width, and
        // fills the dialogs that list the collection.
        for (int i = 0; i < 40; ++i) {
            auto weitere = std::make_unique<TCD>(
                3, 1, std::string(60, 'W') + std::to_string(i), std::string(60, 'M'), 40, 0, 0, 0, "", 0, false, "");
            f.Sammlung().Insert(weitere);
        }
        // Has to come before mache(f): several rows dereference F.AktuelleCD().
        f.SetzeAktuelleCD(zeiger);
        f.Anzeigen();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f, 20000));

        // Declared after f and so destroyed before it. Most dialogs are children of f; in the
        // other order f would delete the dialog first and the unique_ptr a second time.
        std::unique_ptr<QWidget> d = mache(f);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get(), 20000));
        const QRect schirm = d->screen()->availableGeometry();
        // Placed by the window manager, frame and all.
        QTRY_VERIFY2_WITH_TIMEOUT(schirm.contains(d->frameGeometry()),
            qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                           .arg(d->frameGeometry().width())
                           .arg(d->frameGeometry().height())
                           .arg(d->frameGeometry().x())
                           .arg(d->frameGeometry().y())
                           .arg(schirm.width())
                           .arg(schirm.height())),
            20000);
        // First at the size the dialog opens with, since text cut there need not be cut after
        // resizing.
        const QStringList gezeigt = Abgeschnitten(*d);
        QVERIFY2(gezeigt.isEmpty(), qPrintable(gezeigt.join(QStringLiteral("; "))));
        // minimumSize() is the limit actually set on the window, by its layout or by the dialog.
        // The window system answers later, hence the wait below, which for a minimum of 400
        // accepts 399 to 401.
        d->resize(d->minimumSize());
        // At 1.5 the window system may hand back a pixel less.
        QTRY_VERIFY_WITH_TIMEOUT(
            std::abs(d->width() - d->minimumWidth()) <= 1 && std::abs(d->height() - d->minimumHeight()) <= 1, 20000);
        const QStringList cut = Abgeschnitten(*d);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        // Alt and a letter reach one control: no two share a mnemonic.
        const QStringList doppelt = DoppelteKuerzel(*d);
        QVERIFY2(doppelt.isEmpty(), qPrintable(doppelt.join(QStringLiteral("; "))));
    }
};

// Creates the QApplication before the test object runs. The .moc include after it is needed
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDialoggroessen)
#include "tst_dialoggroessen.moc"
