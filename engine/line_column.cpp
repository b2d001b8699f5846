#include "line_column.h"

#include <cmath>

namespace quiz {

std::string numberForm(float value) {
    const long whole = std::lround(value);
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    return (whole < 0 ? "-" : " ") + digits + " ";
}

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

void LineColumn::printNumberLine(float value) {
    print(numberForm(value));
    endLine();
}

bool LineColumn::performPrintForm(const OutputStep& step) {
    switch (step.kind) {
    case StepKind::Line:
        print(step.text);
        endLine();
        return true;
    case StepKind::NoBreak:
        print(step.text);
        return true;
    case StepKind::Zone:
        print(step.text);
        advanceZone();
        return true;
    case StepKind::NumberLine:
        printNumberLine(step.value);
        return true;
    default:
        return false;
    }
}

}  // namespace quiz
