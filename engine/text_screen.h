#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "line_column.h"
#include "output_step.h"

namespace quiz {

// Thrown by readLine when no further line can be read: the keyboard input has ended.
struct InputEnded {};

// The console: an 80-column screen with the print forms, the screen settings and the
// keyboard read one typed line at a time.
class TextScreen : public LineColumn {
public:
    // Carries out one screen step whose value is already literal.
    void perform(const OutputStep& step);
    // Shows the read marker "? ", reads one typed line and returns it without its line end.
    // Throws InputEnded when the input has ended.
    std::string readLine();

    // A console start option; it has no visible effect here.
    virtual void setStartOption(std::int16_t value) = 0;
    // The screen width in columns; the rows stay as they are.
    virtual void setWidth(std::int16_t columns) = 0;
    // Display mode, colour switch and, where given, the active page.
    virtual void setDisplayMode(std::int16_t mode, std::int16_t colourSwitch,
                                std::optional<std::int16_t> activePage) = 0;
    // Colours of the PC text palette for later text and for Clear.
    virtual void setColours(std::int16_t foreground, std::int16_t background, std::int16_t border) = 0;

protected:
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
