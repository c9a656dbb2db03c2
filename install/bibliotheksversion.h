#pragma once
// The version a library file carries as "KELVORIN_VERSION=<a.b.c>" in its
// bytes; a file without the mark has none.

#include <optional>
#include <string>
#include <vector>

using TVersion = std::vector<unsigned long>;

std::optional<TVersion> BibliotheksVersion(const std::string &Pfad);
// Reads "a.b.c"; nullopt unless it is dot-separated numbers.
std::optional<TVersion> VersionAusText(const std::string &Text);
