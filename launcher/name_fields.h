#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace launcher {

// Size of one name field: drive byte, 8 name bytes, 3 extension bytes and 25 zero bytes.
inline constexpr std::size_t nameFieldSize = 37;

// The two name fields, one directly after the other.
using NameFields = std::array<unsigned char, 2 * nameFieldSize>;

// Fills the two name fields from the first two blank-separated words of the tail text:
// drive byte (0 = current, 1 = A, ...), upper-case name and extension padded with blanks.
// A carriage return or the end of the text ends the parse.
NameFields parseNameFields(std::string_view tailText);

}  // namespace launcher
