#pragma once

#include <string>
#include <string_view>

#include "output_step.h"

namespace quiz {

// The ECMA-48 sequences of a console that is a terminal (Linux, a terminal in a page).

// Cursor home, then erase the whole display.
inline constexpr std::string_view eraseDisplay = "\x1b[H\x1b[2J";

// The SGR sequence for a foreground and background of the PC text palette.
std::string colourSequence(ScreenColours colours);

// The area painted with blanks at most: more than a desk screen shows at a readable font.
inline constexpr int paintedRowsAtMost = 150;
inline constexpr int paintedColumnsAtMost = 400;

// Blanks written over the cells of a terminal of the given size, then the cursor home: some
// terminals erase in their default colours rather than the current background. Only the top
// left paintedRowsAtMost by paintedColumnsAtMost cells are painted, so that a window of any
// size costs at most that much; a terminal that erases in the background has painted the
// rest already.
std::string paintedBlanks(int rows, int columns);

}  // namespace quiz
