#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "install/anzeigepruefung.h"
#include "install/installablauf.h"
#include "install/tinstalldialog.h"
#include "install/tkonsolenmeldungen.h"

namespace {

int Aufruf()
{
    std::fprintf(stderr,
        "Aufruf: varelto-install [--ziel VERZEICHNIS [--ohne-gruppe] [--mit-pfad]]\n"
        "        varelto-install [--fenster] --entfernen VERZEICHNIS\n"
        "Ohne --ziel braucht das Installationsprogramm eine grafische Oberfläche, ebenso --fenster.\n");
    return 2;
}

int Stapel(int argc, char *argv[], const QString &Ziel, bool MitGruppe, bool MitPfad)
{
    QCoreApplication app(argc, argv);
    TKonsolenMeldungen meldungen(MitGruppe, MitPfad);
    TInstallAnzeige ohneFenster;
    switch (Installieren(Ziel, ProzessUmgebung(), ohneFenster)) {
    case TInstallErgebnis::Installiert: return 0;
    case TInstallErgebnis::GruppeFehlgeschlagen: return 3;
    case TInstallErgebnis::Abgelehnt:
    case TInstallErgebnis::Abgebrochen: break;
    }
    return 1;
}

void QtDeutsch(QTranslator &Uebersetzer)
{
    if (Uebersetzer.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&Uebersetzer);
}

} // namespace

int main(int argc, char *argv[])
{
    // A file-size limit makes the write fail instead of killing the installer
    // with half-written files.
    std::signal(SIGXFSZ, SIG_IGN);

    std::optional<QString> ziel;
    std::optional<QString> entfernen;
    bool mitGruppe = true;
    bool mitPfad = false;
    bool fenster = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ziel") == 0 && i + 1 < argc && !ziel)
            ziel = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--entfernen") == 0 && i + 1 < argc && !entfernen)
            entfernen = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--ohne-gruppe") == 0)
            mitGruppe = false;
        else if (std::strcmp(argv[i], "--mit-pfad") == 0)
            mitPfad = true;
        else if (std::strcmp(argv[i], "--fenster") == 0)
            fenster = true;
        else
            return Aufruf();
    }
    if ((ziel && entfernen) || (fenster && !entfernen))
        return Aufruf();
    if (entfernen && !fenster) {
        if (!mitGruppe || mitPfad)
            return Aufruf();
        QCoreApplication app(argc, argv);
        TKonsolenMeldungen meldungen(true, false);
        const char *home = std::getenv("HOME");
        return Entfernen(*entfernen, home ? home : "") == TEntfernAusgang::Entfernt ? 0 : 1;
    }
    if (ziel)
        return Stapel(argc, argv, *ziel, mitGruppe, mitPfad);
    if (!mitGruppe || mitPfad)
        return Aufruf();
    // Qt ends the program with an English message when its display does not
    // answer; without one the window forms are no use.
    if (!AnzeigeBrauchbar(QLibraryInfo::path(QLibraryInfo::PluginsPath).toLocal8Bit().constData()))
        return Aufruf();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Installationsprogramm"));
    QApplication::setDesktopFileName(QStringLiteral("varelto"));
    QTranslator qtDeutsch;
    QtDeutsch(qtDeutsch);

    if (entfernen) {
        const char *home = std::getenv("HOME");
        return Entfernen(*entfernen, home ? home : "") == TEntfernAusgang::Entfernt ? 0 : 1;
    }
    TInstallDialog dialog(ProzessUmgebung());
    dialog.show();
    return app.exec();
}
