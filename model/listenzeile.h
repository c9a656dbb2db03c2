#pragma once

#include <string>
#include <string_view>

// A line of a medium or title list: "Titel // Interpret".
std::string ListenZeile(std::string_view Titel, std::string_view Interpret);
