#pragma once
// The menu's command ids: the numbers of "HAUPTMENUE" (hundreds by menu),
// which the toolbar buttons send as well. Use these names, never the bare
// numbers, so that a command and its handler cannot drift apart.

namespace Befehl {
// "&Datei"
constexpr int Neu = 101;
constexpr int Oeffnen = 102;
constexpr int Speichern = 103;
constexpr int SpeichernUnter = 104;
constexpr int ListeDrucken = 105;
constexpr int Seitenlayout = 106;
constexpr int Druckerinstallation = 107;
constexpr int Beenden = 108;
constexpr int Export = 109;
// "&CDs"
constexpr int CDAuswaehlen = 201;
constexpr int CDHinzufuegen = 202;
constexpr int CDLoeschen = 203;
constexpr int CDSuchen = 204;
constexpr int TitellisteDrucken = 205;
constexpr int CoverDrucken = 206;
constexpr int Sortieren = 207;
constexpr int CDAendern = 208;
constexpr int BildAnzeigen = 209;
constexpr int BildBearbeiten = 210;
// "&Titel"
constexpr int TitelSuchen = 301;
constexpr int TitelHinzufuegen = 302;
constexpr int TitelLoeschen = 303;
constexpr int TitelAnzeigen = 304;
constexpr int TitelAendern = 305;
// "&Info"
constexpr int Info = 401;
} // namespace Befehl
