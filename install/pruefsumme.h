#pragma once
// SHA-256 of files and texts, in lower-case hex.

#include <string>
#include <string_view>
#include <sys/types.h>

#include "install/installfehler.h"

// False (Fehler set) when Pfad is no regular file or cannot be read.
bool Sha256VonDatei(const std::string &Pfad, std::string &Hex, off_t &Groesse, TFehler &Fehler);
// Empty when the file cannot be read.
std::string Sha256VonDatei(const std::string &Pfad);
std::string Sha256VonText(std::string_view Text);
