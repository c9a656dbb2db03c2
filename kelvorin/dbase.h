#pragma once
// dBase writer helpers that the tests check on their own.

#include <cstdint>

namespace kelvorin {

// Header year byte: year - 1900, less 100 while above 100 (2000: 100, 2001: 1).
std::uint8_t JahrByte(int Jahr);

} // namespace kelvorin
