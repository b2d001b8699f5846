#pragma once

#include <string_view>

#include "terminal_writer.h"

namespace launcher {

// Writes a text up to its zero byte (or its end), interpreting the escape forms:
// ESC [ or backslash # [ begins a control sequence (row;column H moves the cursor, 2 J
// clears the screen, anything else is dropped and its final character written), and two
// backslashes with a decimal number write the character of that number modulo 256.
void printText(std::string_view text, TerminalWriter& terminal);

}  // namespace launcher
