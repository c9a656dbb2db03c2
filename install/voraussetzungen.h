#pragma once
// Whether this machine has what the programs need, before anything is
// installed: every library the manifest names must load, every Qt module
// must be there and load.

#include <optional>
#include <string>

#include "install/tmanifest.h"

// The first prerequisite that is missing, with the reason; nullopt when all
// are there. Modulordner: Qt's plugin folder.
std::optional<TVoraussetzung> FehlendeVoraussetzung(const TManifest &Manifest, const std::string &Modulordner);
