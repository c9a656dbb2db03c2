#include "install/anzeigepruefung.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool Gesetzt(const char *Variable)
{
    const char *wert = std::getenv(Variable);
    return wert && *wert;
}

bool HatModul(const char *Modulordner, const char *Name)
{
    struct stat st;
    return stat((std::string(Modulordner) + "/platforms/" + Name).c_str(), &st) == 0;
}

// An X server answers on DISPLAY: asked through libxcb, which Qt's xcb
// platform needs anyway.
bool XServerAntwortet()
{
    if (!Gesetzt("DISPLAY"))
        return false;
    void *xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return false;
    using TVerbinde = void *(*)(const char *, int *);
    using TFehler = int (*)(void *);
    using TTrenne = void (*)(void *);
    const auto verbinde = reinterpret_cast<TVerbinde>(dlsym(xcb, "xcb_connect"));
    const auto fehler = reinterpret_cast<TFehler>(dlsym(xcb, "xcb_connection_has_error"));
    const auto trenne = reinterpret_cast<TTrenne>(dlsym(xcb, "xcb_disconnect"));
    bool gut = false;
    if (verbinde && fehler && trenne) {
        void *verbindung = verbinde(nullptr, nullptr);
        gut = verbindung && fehler(verbindung) == 0;
        if (verbindung)
            trenne(verbindung);
    }
    dlclose(xcb);
    return gut;
}

// A Wayland compositor listens on $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY (or the
// absolute path WAYLAND_DISPLAY names).
bool WaylandAntwortet()
{
    if (!Gesetzt("WAYLAND_DISPLAY"))
        return false;
    std::string pfad = std::getenv("WAYLAND_DISPLAY");
    if (pfad[0] != '/') {
        if (!Gesetzt("XDG_RUNTIME_DIR"))
            return false;
        pfad = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/" + pfad;
    }
    sockaddr_un adresse = {};
    if (pfad.size() >= sizeof adresse.sun_path)
        return false;
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, pfad.c_str(), pfad.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool gut = connect(fd, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse) == 0;
    close(fd);
    return gut;
}

} // namespace

bool AnzeigeBrauchbar(const char *Modulordner)
{
    if (Gesetzt("QT_QPA_PLATFORM")) {
        // Qt tries the platforms of the list in turn; any but the two display
        // servers (offscreen, vnc, ...) needs nothing of this machine.
        const std::string liste = std::getenv("QT_QPA_PLATFORM");
        std::size_t pos = 0;
        while (pos <= liste.size()) {
            std::size_t ende = liste.find(';', pos);
            if (ende == std::string::npos)
                ende = liste.size();
            const std::string eintrag = liste.substr(pos, ende - pos);
            const std::string name = eintrag.substr(0, eintrag.find(':'));
            pos = ende + 1;
            if (name == "xcb" ? XServerAntwortet() : name.rfind("wayland", 0) == 0 ? WaylandAntwortet() : !name.empty())
                return true;
        }
        return false;
    }
    const char *plattform = nullptr;
    if (WaylandAntwortet() && HatModul(Modulordner, "libqwayland-generic.so"))
        plattform = "wayland";
    else if (XServerAntwortet() && HatModul(Modulordner, "libqxcb.so"))
        plattform = "xcb";
    if (!plattform)
        return false;
    setenv("QT_QPA_PLATFORM", plattform, 1);
    return true;
}
