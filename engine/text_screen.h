#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "line_column.h"
#include "output_step.h"
#include "print_outcome.h"

namespace quiz {

// Thrown by readLine when no further line can be read: the keyboard input has ended.
struct InputEnded {};

// The console: an 80-column screen with the print forms, colours and the keyboard read one
// typed line at a time.
class TextScreen : public LineColumn {
public:
    // Carries out one step of a bank.
    void perform(const OutputStep& step);
    // Carries out the steps in order.
    void perform(const StepList& steps);
    // Blanks the screen in the current background colour; the cursor goes home.
    void clear();
    // Shows the read marker "? ", reads one typed line and returns it without its line end.
    // Throws InputEnded when the input has ended.
    std::string readLine();
    // Tells the student where a copy that the printer did not take went, then waits for
    // Enter. Throws InputEnded when the input has ended.
    virtual void showPrintNotice(const PrintOutcome& outcome) = 0;

protected:
    // Colours of the PC text palette for later text and for Clear.
    virtual void setColours(ScreenColours colours) = 0;
    // Blanks every cell in the current background colour and homes the cursor.
    virtual void emitClear() = 0;
    // Reads one line after the marker; the device leaves its cursor at column 1 of the
    // next row. Empty optional when the input has ended.
    virtual std::optional<std::string> readEntry() = 0;
    // The local date and time for the date and time lines.
    virtual std::tm now() const;
};

// The date line's text: MM-DD-YYYY.
std::string dateText(const std::tm& time);
// The time line's text: HH:MM:SS, 24-hour.
std::string timeText(const std::tm& time);

}  // namespace quiz
