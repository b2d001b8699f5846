/*
 * Builds the escape sequences that depend on values: the colour setting for a palette pair, and
 * the blanks painted over a terminal of a given size.
 */
#include "terminal_sequences.h"

#include <algorithm>

namespace quiz {

namespace {

// The PC palette orders its colours blue-green-red; ECMA-48 orders them red-green-blue.
constexpr int ecmaColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

std::string colourSequence(ScreenColours colours) {
    const int foreground = static_cast<int>(colours.foreground);
    const int background = static_cast<int>(colours.background);
    // The bit worth 8 picks the bright range and the low three bits the hue: foreground 12 gives
    // 90 + 1 = 91, background 1 gives 40 + 4 = 44.
    const int fg = (foreground & 8 ? 90 : 30) + ecmaColour[foreground & 7];
    const int bg = (background & 8 ? 100 : 40) + ecmaColour[background & 7];
    return "\x1b[" + std::to_string(fg) + ";" + std::to_string(bg) + "m";
}

std::string paintedBlanks(int rows, int columns) {
    // A negative width becomes an empty row; converted to size_t unclamped, it would ask for a
    // huge string.
    const std::string row(static_cast<std::size_t>(std::clamp(columns, 0, paintedColumnsAtMost)), ' ');
    std::string painted;
    for (int r = 1; r <= std::min(rows, paintedRowsAtMost); ++r) painted += "\x1b[" + std::to_string(r) + ";1H" + row;
    painted += "\x1b[H";
    return painted;
}

}  // namespace quiz
