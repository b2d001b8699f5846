#include "line_column.h"

#include <algorithm>

#include "text_width.h"

namespace quiz {

std::string numberForm(int value) { return " " + std::to_string(value) + " "; }

void LineColumn::print(std::string_view text) {
    while (!text.empty()) {
        // The characters that fit the rest of the row go out together. A mark that takes
        // no column still fits a full row, so that it stays with the character it marks; a
        // wide character with one column left goes whole to the next row, as on a terminal.
        const int room = lineWidth - column_ + 1;
        // Printable ASCII, all of every bank's text, takes one column a byte: it is counted
        // without looking each character up.
        std::size_t bytes = printableAsciiLength(text.substr(0, static_cast<std::size_t>(std::max(room, 0))));
        int columns = static_cast<int>(bytes);
        while (bytes < text.size()) {
            const TextCharacter next = firstCharacter(text.substr(bytes));
            if (columns + next.columns > room) break;
            bytes += next.bytes;
            columns += next.columns;
        }
        if (bytes == 0) {
            endLine();
            continue;
        }
        emitText(text.substr(0, bytes));
        column_ += columns;
        text.remove_prefix(bytes);
    }
}

void LineColumn::endLine() {
    emitLineEnd();
    column_ = 1;
}

void LineColumn::printLine(std::string_view text) {
    print(text);
    endLine();
}

void LineColumn::printAt(int column, std::string_view text) {
    // The blanks come from one constant row, so that padding allocates nothing.
    static constexpr std::string_view blanks = "                                        "
                                               "                                        ";
    static_assert(blanks.size() == lineWidth);
    const int to = std::min(column, lineWidth + 1);
    if (to > column_) {
        emitText(blanks.substr(0, static_cast<std::size_t>(to - column_)));
        column_ = to;
    }
    print(text);
}

void LineColumn::advanceZone() {
    // The next zone start strictly after the column, so a text that fills its zone
    // exactly is still followed by a blank; past the last zone the line ends.
    const int nextStart = ((column_ - 1) / zoneWidth + 1) * zoneWidth + 1;
    if (nextStart > lineWidth) {
        endLine();
        return;
    }
    emitText(std::string(static_cast<std::size_t>(nextStart - column_), ' '));
    column_ = nextStart;
}

void LineColumn::printNumberLine(int value) {
    print(numberForm(value));
    endLine();
}

}  // namespace quiz
