#pragma once

#include <ctime>
#include <string>

#include "console_platform.h"
#include "error_lines.h"
#include "line_column.h"
#include "output_step.h"

namespace quiz {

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

}  // namespace quiz
