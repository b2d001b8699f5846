#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace program_table {

// The number of blanks a line begins with; the whole length for a line of blanks only.
std::size_t leadingBlanks(const std::string& text);

// The line without the blanks it ends with.
std::string rightTrimmed(std::string text);

// The line without the blanks it begins and ends with.
std::string trimmed(const std::string& text);

// The text filled out with blanks to the width; a longer text stays as it is.
std::string paddedTo(std::string text, std::size_t width);

// Whether every character of the text is printable ASCII, blank to tilde.
bool printable(std::string_view text);

}  // namespace program_table
