/*
 * Turns a failed step into one German line for the user: SystemFehler pairs a file with the text
 * that SystemGrund finds for an errno value, and TFehler::Zeile joins the two for display.
 */
#include "install/installfehler.h"

#include <cerrno>
#include <cstring>

std::string TFehler::Zeile() const
{
    // Either half may be empty, so the colon appears only between two filled halves; an unset
    // TFehler gives an empty line.
    if (Datei.empty())
        return Grund;
    if (Grund.empty())
        return Datei;
    return Datei + ": " + Grund;
}

std::string SystemGrund(int Nummer)
{
    // The machines this runs on rarely have a German locale, so the usual
    // causes have German texts of their own.
    switch (Nummer) {
    case ENOENT: return "Datei oder Verzeichnis nicht gefunden.";
    case EACCES: return "Keine Berechtigung.";
    case EPERM: return "Die Operation ist nicht erlaubt.";
    case ENOSPC: return "Auf dem Datenträger ist kein Platz mehr frei.";
    case EDQUOT: return "Ihr Speicherkontingent (Quota) ist erschöpft.";
    case EROFS: return "Das Dateisystem ist schreibgeschützt.";
    case EEXIST: return "Die Datei ist schon vorhanden.";
    case EISDIR: return "Das ist ein Verzeichnis.";
    case ENOTDIR: return "Ein Teil des Pfades ist kein Verzeichnis.";
    case EFBIG: return "Die Datei ist zu groß (Größengrenze erreicht).";
    case EIO: return "Ein- oder Ausgabefehler des Datenträgers.";
    case ENAMETOOLONG: return "Der Name ist zu lang.";
    case ELOOP: return "Zu viele Ebenen symbolischer Verweise.";
    case EXDEV: return "Die Dateien liegen auf verschiedenen Dateisystemen.";
    case ENOTEMPTY: return "Das Verzeichnis ist nicht leer.";
    case EBUSY: return "Das Gerät oder die Datei ist belegt.";
    case ETXTBSY: return "Die Programmdatei ist in Gebrauch.";
    // EMFILE is the limit of the process and ENFILE that of the whole system; one text serves
    // both.
    case EMFILE:
    case ENFILE: return "Zu viele offene Dateien.";
    case ENOMEM: return "Zu wenig Speicher verfügbar.";
    case EOPNOTSUPP: return "Das Dateisystem unterstützt diese Operation nicht.";
    case EINTR: return "Unterbrochen.";
    default: break;
    }
    // A number without a text of its own gets strerror's wording, which follows the locale, and
    // the number itself for looking up: 110 ends in "(Fehler 110).".
    return std::string(std::strerror(Nummer)) + " (Fehler " + std::to_string(Nummer) + ").";
}

TFehler SystemFehler(const std::string &Datei, int Nummer)
{
    return {Datei, SystemGrund(Nummer)};
}
