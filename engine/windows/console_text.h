#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace quiz {

// The console's own characters, UTF-16, as the engine's UTF-8 text. The console's code
// page would turn a letter beyond it into a question mark and the rest into bytes of that
// page; reading and writing the characters themselves keeps every name as it was typed.
std::string utf8FromConsole(std::wstring_view text);
// The engine's UTF-8 text as the console's characters; a byte that is not UTF-8 becomes
// the replacement character.
std::wstring consoleFromUtf8(std::string_view text);

// Reads what the console has of the typed line into `text` as UTF-8, never splitting a
// character in two; false when nothing could be read.
bool readConsoleText(HANDLE input, std::string& text);
// Writes the UTF-8 text to the console as characters; false when the console refused.
bool writeConsoleText(HANDLE output, std::string_view text);

}  // namespace quiz
