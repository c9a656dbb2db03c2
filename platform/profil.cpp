/*
 * Opens a QSettings object in INI format on the named file for each call and addresses a value as
 * section/key, so no state is kept between calls.
 */
#include "platform/profil.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

QString ProfilOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Varelto");
}

QString ProfilDatei(const QString &Datei)
{
    return ProfilOrdner() + QLatin1Char('/') + Datei;
}

QString GetPrivateProfileString(
    const QString &Abschnitt, const QString &Schluessel, const QString &Vorgabe, const QString &Datei)
{
    QSettings ini(ProfilDatei(Datei), QSettings::IniFormat);
    return ini.value(Abschnitt + QLatin1Char('/') + Schluessel, Vorgabe).toString();
}

bool WritePrivateProfileString(
    const QString &Abschnitt, const QString &Schluessel, const QString &Wert, const QString &Datei)
{
    if (!QDir().mkpath(ProfilOrdner()))
        return false;
    QSettings ini(ProfilDatei(Datei), QSettings::IniFormat);
    ini.setValue(Abschnitt + QLatin1Char('/') + Schluessel, Wert);
    // setValue changes only memory at first; without this sync the status below could not yet show
    // a failed write.
    ini.sync();
    return ini.status() == QSettings::NoError;
}
