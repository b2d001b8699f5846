#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace quiz {

// Reads what the console has of the typed line into `text` as UTF-8, never splitting a
// character in two; false when nothing could be read.
bool readConsoleText(HANDLE input, std::string& text);
// Writes the UTF-8 text to the console as characters; false when the console refused.
bool writeConsoleText(HANDLE output, std::string_view text);

}  // namespace quiz
