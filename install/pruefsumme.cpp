/*
 * Computes SHA-256 checksums as hex text, either of a file read in pieces, so that its size does
 * not matter for memory, or of a text already in memory.
 */
#include "install/pruefsumme.h"

#include <QCryptographicHash>
#include <cerrno>
#include <unistd.h>

#include "install/szddkopie.h"

bool Sha256VonDatei(const std::string &Pfad, std::string &Hex, off_t &Groesse, TFehler &Fehler)
{
    const int fd = OeffneGewoehnlicheDatei(Pfad);
    if (fd < 0) {
        // EINVAL from the opening is taken to mean something other than a regular file and gets a
        // clearer text than the system's.
        Fehler = errno == EINVAL ? TFehler{Pfad, "Das ist keine gewöhnliche Datei."} : SystemFehler(Pfad, errno);
        return false;
    }
    QCryptographicHash summe(QCryptographicHash::Sha256);
    char puffer[65536];
    Groesse = 0;
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        // A signal came before any byte was read, so trying again loses nothing.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            Fehler = SystemFehler(Pfad, errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        summe.addData(QByteArrayView(puffer, n));
        Groesse += n;
    }
    ::close(fd);
    // Hex is set only on success; after a failed read Groesse may hold a partial count.
    Hex = summe.result().toHex().toStdString();
    return true;
}

std::string Sha256VonDatei(const std::string &Pfad)
{
    std::string hex;
    off_t groesse = 0;
    TFehler fehler;
    // An empty result means failure, since even an empty file has a checksum of 64 digits.
    return Sha256VonDatei(Pfad, hex, groesse, fehler) ? hex : std::string();
}

std::string Sha256VonText(std::string_view Text)
{
    return QCryptographicHash::hash(QByteArrayView(Text.data(), qsizetype(Text.size())), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}
