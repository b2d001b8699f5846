#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "output_step.h"
#include "text_width.h"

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

// Thrown by readLine when no further line can be read: the keyboard input has ended.
struct InputEnded {};

// The console: an 80-column screen with the print forms, colours and the keyboard read one
// typed line at a time, on any platform's console.
class TextScreen : public LineColumn {
public:
    // Shows everything on `console`, which outlives the screen. An entry cut at the longest
    // one kept is said in a line on standard error to `errors`, when given, which also
    // outlives the screen, after the program's name.
    explicit TextScreen(ConsolePlatform& console, ErrorLines* errors = nullptr, std::string programName = {});

    // Carries out one step of a bank.
    void perform(const OutputStep& step);
    // Carries out the steps in order.
    void perform(const StepList& steps);
    // Blanks the screen in the current background colour; the cursor goes home. In a
    // transcript the cleared screen begins after a line of 80 hyphens on a row of its own.
    void clear();
    // Shows the read marker "? ", reads one typed line and returns it without its line end;
    // a line the console did not show itself is shown in its visible form. Throws
    // InputEnded when the input has ended.
    std::string readLine();

private:
    void emitText(std::string_view text) override;
    void emitLineEnd() override;

    ConsolePlatform& console_;
    ConsoleForm form_;
    ErrorLines* errors_;
    std::string programName_;
};

// The date line's text: MM-DD-YYYY.
std::string dateText(const std::tm& time);
// The time line's text: HH:MM:SS, 24-hour.
std::string timeText(const std::tm& time);

// The pieces of a notice under what the screen shows, for a copy the printer did not take
// and a result the results log did not take. Paths and the system's reasons come from
// outside: they reach the screen only in their visible form, as the name does.

// Begins the notice on a row of its own, after a blank line.
void beginNotice(TextScreen& screen);
// The line that says why: "Reason: ", the reason in its visible form and a full stop.
void printReason(TextScreen& screen, std::string_view reason);
// Ends the notice with "Press Enter to go on" and waits for Enter. Throws InputEnded when
// the input has ended.
void endNotice(TextScreen& screen);

}  // namespace quiz
