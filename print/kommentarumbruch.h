#pragma once
// Comment lines wrapped to the width left on the paper.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Breaks each line at the last blank that keeps the piece within the width
// (Passt says whether a text fits); a word longer than the width is cut hard.
// The blank at a break is dropped. Every piece holds at least one character,
// so a line of any length ends. Schaetzung is the number of characters that
// probably fit, the start of the search.
std::vector<std::string> UmbrocheneZeilen(const std::vector<std::string> &Zeilen, std::size_t Schaetzung,
                                          const std::function<bool(std::string_view)> &Passt);
