/*
 * Keeps an installation's record in memory and as tab-separated text in its target folder. Lies
 * fills the entries from the file and Text turns them back into lines, both using the same kind
 * names and the same escaping. Setze, Entferne and Finde treat the path as the key, and Schreibe
 * replaces the file as a whole. One malformed complete line makes Lies drop everything it had
 * read, so a caller never works with part of a list.
 */
#include "install/tinstallliste.h"

#include <cerrno>
#include <unistd.h>

#include "install/szddkopie.h"
#include "model/tsicheredatei.h"

const char *const TInstallListe::Dateiname = "INSTALLIERT.TXT";

namespace {

// The trailing number belongs to the comparison in Lies: a first line that differs in any
// character makes the file count as no list.
const std::string Kopfzeile = "Varelto-Installation 1";

const char *ArtName(TListenArt Art)
{
    switch (Art) {
    case TListenArt::Datei: return "Datei";
    case TListenArt::Gemeinsam: return "Gemeinsam";
    case TListenArt::Verweis: return "Verweis";
    case TListenArt::Ordner: return "Ordner";
    case TListenArt::Register: return "Register";
    }
    return "";
}

// Compares against ArtName so that reading and writing share one set of names. A kind missing from
// the loop below could still be written, but Lies would then refuse the whole list. Art is left
// alone when nothing matches.
bool ArtAusName(const std::string &Name, TListenArt &Art)
{
    for (TListenArt a :
        {TListenArt::Datei, TListenArt::Gemeinsam, TListenArt::Verweis, TListenArt::Ordner, TListenArt::Register})
        if (Name == ArtName(a)) {
            Art = a;
            return true;
        }
    return false;
}

// Fields are separated by tabs; a tab, a line break or a backslash in a
// path is escaped.
std::string Maskiert(const std::string &Text)
{
    std::string aus;
    for (char c : Text) {
        if (c == '\\')
            aus += "\\\\";
        else if (c == '\t')
            aus += "\\t";
        else if (c == '\n')
            aus += "\\n";
        else
            aus += c;
    }
    return aus;
}

// The inverse of Maskiert. A backslash at the end or before any character other than backslash, t
// or n makes the text invalid, and Aus then holds only the part decoded so far.
bool Demaskiert(const std::string &Text, std::string &Aus)
{
    Aus.clear();
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != '\\') {
            Aus += Text[i];
            continue;
        }
        if (++i == Text.size())
            return false;
        if (Text[i] == '\\')
            Aus += '\\';
        else if (Text[i] == 't')
            Aus += '\t';
        else if (Text[i] == 'n')
            Aus += '\n';
        else
            return false;
    }
    return true;
}

} // namespace

std::string TInstallListe::PfadIn(const std::string &Ziel)
{
    return Ziel + "/" + Dateiname;
}

bool TInstallListe::Lies(const std::string &Ziel)
{
    m_eintraege.clear();
    const int fd = OeffneGewoehnlicheDatei(PfadIn(Ziel));
    if (fd < 0)
        return false;
    std::string inhalt;
    char puffer[16384];
    bool gut = true;
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        // The limit is 16 MiB. It is tested before the append, also on the last read that returns
        // 0, so a longer file is refused and not cut short.
        if (n < 0 || inhalt.size() > (16u << 20))
            gut = false;
        if (n <= 0 || !gut)
            break;
        inhalt.append(puffer, std::size_t(n));
    }
    ::close(fd);
    if (!gut || inhalt.compare(0, Kopfzeile.size() + 1, Kopfzeile + "\n") != 0)
        return false;

    std::size_t pos = Kopfzeile.size() + 1;
    while (pos < inhalt.size()) {
        const std::size_t ende = inhalt.find('\n', pos);
        if (ende == std::string::npos)
            break; // a line cut off is no line
        const std::string zeile = inhalt.substr(pos, ende - pos);
        pos = ende + 1;
        // Escaped fields hold no raw tab, so the first two tabs are the separators. In a line with
        // Ordner, "-" and /a, t1 is 6 and t2 is 8, which gives the value "-" and the path from
        // position 9 on.
        const std::size_t t1 = zeile.find('\t');
        const std::size_t t2 = t1 == std::string::npos ? t1 : zeile.find('\t', t1 + 1);
        TListenEintrag e;
        if (t2 == std::string::npos || !ArtAusName(zeile.substr(0, t1), e.Art)
            || !Demaskiert(zeile.substr(t1 + 1, t2 - t1 - 1), e.Wert) || !Demaskiert(zeile.substr(t2 + 1), e.Pfad)
            || e.Pfad.empty() || e.Pfad[0] != '/') {
            m_eintraege.clear();
            return false;
        }
        // Text writes "-" for an empty value, as folders have; here it becomes empty again.
        if (e.Wert == "-")
            e.Wert.clear();
        // Going through Setze keeps paths unique: if a path occurs twice in the file, the later
        // line wins at the earlier position.
        Setze(e);
    }
    return true;
}

bool TInstallListe::IstInstallation(const std::string &Ziel)
{
    TInstallListe liste;
    return liste.Lies(Ziel);
}

void TInstallListe::Setze(const TListenEintrag &Eintrag)
{
    for (TListenEintrag &e : m_eintraege)
        if (e.Pfad == Eintrag.Pfad) {
            e = Eintrag;
            return;
        }
    m_eintraege.push_back(Eintrag);
}

void TInstallListe::Entferne(const std::string &Pfad)
{
    for (auto it = m_eintraege.begin(); it != m_eintraege.end(); ++it)
        if (it->Pfad == Pfad) {
            m_eintraege.erase(it);
            return;
        }
}

// The pointer leads into the vector, so it holds only until the next Setze, Entferne or Lies.
const TListenEintrag *TInstallListe::Finde(const std::string &Pfad) const
{
    for (const TListenEintrag &e : m_eintraege)
        if (e.Pfad == Pfad)
            return &e;
    return nullptr;
}

std::string TInstallListe::Text() const
{
    std::string text = Kopfzeile + "\n";
    for (const TListenEintrag &e : m_eintraege)
        text += std::string(ArtName(e.Art)) + "\t" + Maskiert(e.Wert.empty() ? "-" : e.Wert) + "\t" + Maskiert(e.Pfad)
            + "\n";
    return text;
}

bool TInstallListe::Schreibe(const std::string &Ziel, TFehler &Fehler) const
{
    const std::string pfad = PfadIn(Ziel);
    TSichereDatei datei(pfad);
    const std::string text = Text();
    if (datei.Offen() && datei.Schreibe(text) && datei.Uebernehmen() == TErsetzungsFehler::Keiner)
        return true;
    // EIO stands in when the writer failed without leaving an error number.
    Fehler = SystemFehler(pfad, datei.Fehlernummer() ? datei.Fehlernummer() : EIO);
    return false;
}
