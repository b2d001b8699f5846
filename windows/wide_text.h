#pragma once

#include <string>
#include <string_view>

namespace platform {

// Windows' wide characters (UTF-16), which its console and its drawing functions take, as
// the programs' UTF-8 text. Through a code page a letter beyond it would turn into a question
// mark and the rest into bytes of that page; the characters themselves keep every name as
// it was typed.
std::string utf8FromWide(std::wstring_view text);
// The programs' UTF-8 text as wide characters; a byte that is not UTF-8 becomes the
// replacement character. Paths too are UTF-8, and go to the wide-character functions so.
std::wstring wideFromUtf8(std::string_view text);

// The system's own words for an error, without the line end and the blanks after them;
// "error N" when the system has none.
std::string systemWords(unsigned long error);

}  // namespace platform
