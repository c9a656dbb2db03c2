#pragma once
// The installer's own texts.

#include <QString>

namespace InstallText {
inline const QString Installation = QStringLiteral("Installation");
inline const QString Fehler = QStringLiteral("Fehler");
inline const QString Ungueltig = QStringLiteral("Der Verzeichnisname ist ungültig.");
inline const QString AndereDateien = QStringLiteral("Das Verzeichnis enthält bereits andere Dateien.");
inline const QString ZuWenigSpeicher
    = QStringLiteral("Dateien können nicht kopiert werden. Zu wenig Speicher verfügbar");
inline const QString Diskettenwechsel = QStringLiteral("Diskettenwechsel");
inline const QString KopierFehler = QStringLiteral("Datei konnte nicht kopiert werden. Installation abgebrochen.");
inline const QString GruppeFrage = QStringLiteral("Soll das Programm im Programm-Manager eingerichtet werden?");
inline const QString GruppeTitel = QStringLiteral("Programm-Manager einrichten");
inline const QString KeineVerbindung
    = QStringLiteral("Es kann keine Verbindung zum Programm-Manager hergestellt werden.");
inline const QString GruppeFehler
    = QStringLiteral("Der Programm-Manager lies sich nicht zum Hinzufügen der Gruppe überreden.");
inline const QString Erfolg = QStringLiteral("Die Installation wurde erfolgreich beendet!");
inline const QString VerzeichnisWirdErstellt = QStringLiteral("Das Verzeichnis wird erstellt.");
QString DisketteEinlegen(unsigned Nummer);
} // namespace InstallText
