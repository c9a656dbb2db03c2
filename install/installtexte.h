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

// Beyond the original setup program.
inline const QString Quellverzeichnis
    = QStringLiteral("In das Verzeichnis der Distribution selbst kann nicht installiert werden.");
QString PaketFehlt(const QString &Paket, const QString &Name);
QString PfadFrage(const QString &Ordner);
inline const QString PfadTitel = QStringLiteral("Suchpfad einrichten");
QString PfadVerknuepft(const QString &Ordner);
QString NichtImSuchpfad(const QString &Ordner);
QString PfadFremd(const QString &Datei);
inline const QString OhneVerweise
    = QStringLiteral("Das Zielverzeichnis kann keine symbolischen Verweise aufnehmen (etwa FAT). Die Bibliothek "
                     "libkelvorin.so.0 liegt deshalb als Kopie neben den Programmen.");
inline const QString PfadFehler = QStringLiteral("Die Programme konnten nicht in den Suchpfad gelegt werden.");

inline const QString EntfernenTitel = QStringLiteral("Varelto entfernen");
QString EntfernenFrage(const QString &Ziel);
QString KeineInstallation(const QString &Ziel);
inline const QString Entfernt = QStringLiteral("Varelto wurde entfernt.");
inline const QString Geblieben = QStringLiteral("Diese Dateien sind geblieben:");
inline const QString NichtEntfernt = QStringLiteral("Varelto wurde nicht entfernt; es ist alles unverändert.");
inline const QString TeilweiseEntfernt = QStringLiteral(
    "Varelto konnte nicht vollständig entfernt werden. Rufen Sie das Entfernen noch einmal auf, wenn die Ursache "
    "behoben ist.");
} // namespace InstallText
