#pragma once
// Profile strings in INI files under $XDG_CONFIG_HOME/Varelto/ (by default
// ~/.config/Varelto/), WIN.INI unless another file is named.

#include <QString>

// The folder of the profile files; created on the first write.
QString ProfilOrdner();
QString ProfilDatei(const QString &Datei = QStringLiteral("WIN.INI"));

// The value of Schluessel in Abschnitt, or Vorgabe when there is none.
QString GetPrivateProfileString(const QString &Abschnitt, const QString &Schluessel, const QString &Vorgabe,
    const QString &Datei = QStringLiteral("WIN.INI"));
// False when the file could not be written.
bool WritePrivateProfileString(const QString &Abschnitt, const QString &Schluessel, const QString &Wert,
    const QString &Datei = QStringLiteral("WIN.INI"));
