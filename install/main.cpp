#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "install/installablauf.h"
#include "install/tinstalldialog.h"
#include "install/tkonsolenmeldungen.h"

namespace {

int Aufruf()
{
    std::fprintf(stderr,
        "Aufruf: varelto-install [--ziel VERZEICHNIS [--ohne-gruppe]]\n"
        "Ohne --ziel braucht das Installationsprogramm eine grafische Oberfläche.\n");
    return 2;
}

bool HatAnzeige()
{
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char *w = std::getenv(v); w && *w)
            return true;
    return false;
}

int Stapel(int argc, char *argv[], const QString &Ziel, bool MitGruppe)
{
    QCoreApplication app(argc, argv);
    TKonsolenMeldungen meldungen(MitGruppe);
    TInstallAnzeige ohneFenster;
    switch (Installieren(Ziel, ProzessUmgebung(), ohneFenster)) {
    case TInstallErgebnis::Installiert: return 0;
    case TInstallErgebnis::GruppeFehlgeschlagen: return 3;
    case TInstallErgebnis::Abgelehnt:
    case TInstallErgebnis::Abgebrochen: break;
    }
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // A file-size limit makes the write fail instead of killing the installer
    // with half-written files.
    std::signal(SIGXFSZ, SIG_IGN);

    std::optional<QString> ziel;
    bool mitGruppe = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ziel") == 0 && i + 1 < argc && !ziel)
            ziel = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--ohne-gruppe") == 0)
            mitGruppe = false;
        else
            return Aufruf();
    }
    if (ziel)
        return Stapel(argc, argv, *ziel, mitGruppe);
    if (!mitGruppe || !HatAnzeige())
        return Aufruf();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Installationsprogramm"));
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);

    TInstallDialog fenster(ProzessUmgebung());
    fenster.show();
    return app.exec();
}
