#pragma once
// The list of what an installation put where, kept in its target as
// INSTALLIERT.TXT: every file with its SHA-256, the links, the folders it
// made, and the register of installations it counts in. It is what makes a
// folder an earlier installation, and what the removal takes away (a file
// only while it still holds the installed bytes).

#include <string>
#include <vector>

#include "install/installfehler.h"

enum class TListenArt
{
    Datei,     // a file of this installation: Wert is its SHA-256
    Gemeinsam, // a file other installations use too (the library, the file type, the icons): removed with the last
    Verweis,   // a symbolic link: Wert is what it points to
    Ordner,    // a folder the installation made: removed when empty
    Register,  // the register of installations this one is entered in
};

struct TListenEintrag
{
    TListenArt Art = TListenArt::Datei;
    std::string Pfad;
    std::string Wert;
};

class TInstallListe
{
public:
    static const char *const Dateiname;
    static std::string PfadIn(const std::string &Ziel);

    // Reads Ziel's list: false when there is none or it is not one of ours.
    bool Lies(const std::string &Ziel);
    static bool IstInstallation(const std::string &Ziel);

    // Adds the entry, or replaces the one of the same path (a folder keeps
    // its place, since folders are removed last made first).
    void Setze(const TListenEintrag &Eintrag);
    void Entferne(const std::string &Pfad);
    const TListenEintrag *Finde(const std::string &Pfad) const;
    const std::vector<TListenEintrag> &Eintraege() const { return m_eintraege; }
    bool Leer() const { return m_eintraege.empty(); }

    std::string Text() const;
    // Replaces Ziel's list through the safe-replace writer.
    bool Schreibe(const std::string &Ziel, TFehler &Fehler) const;

private:
    std::vector<TListenEintrag> m_eintraege;
};
