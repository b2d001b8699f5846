#pragma once

#include <string>
#include <string_view>

#include "output_step.h"

namespace quiz {

// The ECMA-48 sequences of a console that is a terminal (Linux, a terminal in a page).

// The sequence that hands the terminal back its default attributes.
inline constexpr std::string_view defaultAttributes = "\x1b[0m";

// Cursor home, then erase the whole display.
inline constexpr std::string_view eraseDisplay = "\x1b[H\x1b[2J";

// The SGR sequence for a foreground and background of the PC text palette.
std::string colourSequence(ScreenColours colours);

// Blanks written over every cell of a terminal of the given size, then the cursor home: many
// terminals erase in their default colours rather than the current background.
std::string paintedBlanks(int rows, int columns);

}  // namespace quiz
