#include "model/sammlungsdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/tinstream.h"
#include "model/toutstream.h"
#include "model/tpruefsumme.h"
#include "model/tsicheredatei.h"

std::unique_ptr<TCDSammlung> LeseSammlung(std::string_view Daten, TLadeUmfang Umfang)
{
    TInStream s(Daten.data(), Daten.size());
    if (Umfang == TLadeUmfang::OhneTitel)
        s.SetOhneTitel();
    auto sammlung = std::make_unique<TCDSammlung>(s);
    if (s.Fehler())
        return nullptr;
    return sammlung;
}

std::string SchreibeSammlung(const TCDSammlung &Sammlung)
{
    TOutStream s;
    Sammlung.Store(s);
    return s.TakeDaten();
}

void SchreibeSammlung(TSichereDatei &Datei, const TCDSammlung &Sammlung)
{
    TOutStream s(Datei);
    Sammlung.Store(s);
    s.Leeren();
}

std::uint64_t PruefsummeDerSammlung(const TCDSammlung &Sammlung)
{
    TPruefsumme summe;
    TOutStream s(summe);
    Sammlung.Store(s);
    s.Leeren();
    return summe.Wert();
}

TLadeErgebnis LadeSammlung(
    const std::string &Dateiname, std::unique_ptr<TCDSammlung> &Sammlung, std::uint64_t *Pruefsumme, TLadeUmfang Umfang)
{
    // Without blocking, so that a FIFO or a device cannot hold the program;
    // anything but a regular file is refused below.
    const int fd = ::open(Dateiname.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return TLadeErgebnis::NichtLesbar;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return TLadeErgebnis::NichtLesbar;
    }
    // Read through a window: the file is never held whole beside the
    // collection it becomes.
    TInStream s(fd, static_cast<std::size_t>(st.st_size));
    TPruefsumme summe;
    if (Pruefsumme)
        s.SetzePruefsumme(&summe);
    if (Umfang == TLadeUmfang::OhneTitel)
        s.SetOhneTitel();
    auto neu = std::make_unique<TCDSammlung>(s);
    if (Pruefsumme) {
        // The bytes after the collection too: the sum is that of the whole file.
        char rest[4096];
        for (ssize_t n; (n = ::read(fd, rest, sizeof rest)) > 0;)
            summe.Dazu(rest, static_cast<std::size_t>(n));
        *Pruefsumme = summe.Wert();
    }
    ::close(fd);
    if (s.LeseFehler())
        return TLadeErgebnis::NichtLesbar;
    if (s.Fehler())
        return TLadeErgebnis::Lesefehler;
    Sammlung = std::move(neu);
    return TLadeErgebnis::Ok;
}

TSpeicherErgebnis SpeichereSammlung(const std::string &Dateiname, const TCDSammlung &Sammlung)
{
    if (Sammlung.OhneTitel())
        return TSpeicherErgebnis::Schreibfehler;
    TSichereDatei datei(Dateiname);
    if (!datei.Offen())
        return TSpeicherErgebnis::NichtErstellbar;
    SchreibeSammlung(datei, Sammlung);
    return datei.Uebernehmen() == TErsetzungsFehler::Keiner ? TSpeicherErgebnis::Ok : TSpeicherErgebnis::Schreibfehler;
}

const char *Meldung(TLadeErgebnis Ergebnis)
{
    switch (Ergebnis) {
    case TLadeErgebnis::NichtLesbar: return "Datei kann nicht gelesen werden!";
    case TLadeErgebnis::Lesefehler: return "Fehler beim Lesen der Datei!";
    case TLadeErgebnis::Ok: break;
    }
    return "";
}

const char *Meldung(TSpeicherErgebnis Ergebnis)
{
    switch (Ergebnis) {
    case TSpeicherErgebnis::NichtErstellbar: return "Datei kann nicht erstellt werden.";
    case TSpeicherErgebnis::Schreibfehler: return "Fehler beim Schreiben der Datei.";
    case TSpeicherErgebnis::Ok: break;
    }
    return "";
}
