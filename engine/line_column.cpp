#include "line_column.h"

#include <algorithm>

namespace quiz {

std::string numberForm(int value) { return " " + std::to_string(value) + " "; }

void LineColumn::print(std::string_view text) {
    while (!text.empty()) {
        if (column_ > lineWidth) {
            emitLineEnd();
            column_ = 1;
        }
        const auto room = static_cast<std::size_t>(lineWidth - column_ + 1);
        const std::string_view part = text.substr(0, room);
        emitText(part);
        column_ += static_cast<int>(part.size());
        text.remove_prefix(part.size());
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
