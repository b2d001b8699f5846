#include "error_lines.h"

#include <utility>

#include "system_output.h"

namespace quiz {

ErrorLines::ErrorLines()
    : ErrorLines([](std::string_view line) { platform::writeAll(platform::standardError(), line); },
                 platform::isTerminal(platform::standardError())) {}

ErrorLines::ErrorLines(Writer write, bool holdUntilEnd) : write_(std::move(write)), holdUntilEnd_(holdUntilEnd) {}

ErrorLines::~ErrorLines() { writeHeld(); }

void ErrorLines::say(std::string_view line) {
    if (holdUntilEnd_)
        held_.emplace_back(line);
    else
        write_(line);
}

void ErrorLines::writeHeld() {
    for (const std::string& line : held_) write_(line);
    held_.clear();
}

}  // namespace quiz
