#include "install/voraussetzungen.h"

#include <dlfcn.h>

namespace {

bool LaesstSichLaden(const std::string &Name)
{
    // Loaded lazily and on its own, then let go: only whether the loader
    // finds it with everything it needs counts.
    void *bibliothek = dlopen(Name.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!bibliothek)
        return false;
    dlclose(bibliothek);
    return true;
}

} // namespace

std::optional<TVoraussetzung> FehlendeVoraussetzung(const TManifest &Manifest, const std::string &Modulordner)
{
    for (const TVoraussetzung &v : Manifest.Voraussetzungen()) {
        const std::string name = v.Modul ? Modulordner + "/" + v.Name : v.Name;
        if (!LaesstSichLaden(name))
            return v;
    }
    return std::nullopt;
}
