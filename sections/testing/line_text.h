#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bank_test {

// The number of blanks a line begins with; the whole length for a line of blanks only.
std::size_t leadingBlanks(const std::string& text);

// The line without the blanks it begins with.
std::string withoutIndent(const std::string& text);

// The line without the blanks it ends with.
std::string rightTrimmed(std::string text);

// The line without the blanks it begins and ends with.
std::string trimmed(const std::string& text);

// Whether every character of the text is printable ASCII, blank to tilde.
bool printable(std::string_view text);

}  // namespace bank_test
