#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// The program's own lines on standard error: a copy that was neither printed nor saved, a
// results log that could not be written. While standard error is the terminal (or console)
// that shows the screen, a line there would stand in the middle of a screen, in its
// colours, and be cleared with it: such lines are held until the program ends and the
// terminal has its own attributes back. Elsewhere (a file, a pipe) each goes out at once.
class ErrorLines {
public:
    // What writes one line, with its line end, on standard error.
    using Writer = std::function<void(std::string_view)>;

    // Lines on this process's standard error, held while it is a terminal (or console).
    ErrorLines();
    ErrorLines(Writer write, bool holdUntilEnd);
    // Writes out whatever is still held.
    ~ErrorLines();
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    // Says the line (with its line end), at once or when the program ends.
    void say(std::string_view line);
    // Writes out the held lines, in the order they were said; for the program's end, once
    // the terminal has been handed back.
    void writeHeld();

private:
    Writer write_;
    bool holdUntilEnd_;
    std::vector<std::string> held_;
};

}  // namespace quiz
