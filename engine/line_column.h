#pragma once

#include <string>
#include <string_view>

namespace quiz {

// Width of a line on the screen and on paper.
inline constexpr int lineWidth = 80;
// Width of a print zone.
inline constexpr int zoneWidth = 14;

// A count or question number as printed: a blank where a sign would stand, the digits, a blank.
std::string numberForm(int value);

// The print forms shared by the screen and the printer: an 80-column line whose text
// breaks after its 80th column, 14-column print zones and the number form. Columns are
// counted as a terminal shows the characters (text_width.h): a wide character takes two,
// a combining mark none. Each channel keeps its own column; the device below only ever
// sees text that fits the row, and never a character split in two.
class LineColumn {
public:
    virtual ~LineColumn() = default;

    // Prints the text at the current column, breaking it after the 80th column. A wide
    // character that would take columns 80 and 81 begins the next row, and column 80
    // stays empty; a mark that takes no column stays on the row of the character before it.
    void print(std::string_view text);
    // Ends the current line; a line that was exactly full takes one row, not two.
    void endLine();
    // Prints the text, then ends the line.
    void printLine(std::string_view text);
    // Prints the text from the column of the current row, with blanks up to it first; at
    // column 81 the row is filled out to its end and the text begins the next row. Past
    // the column already, the text follows at once.
    void printAt(int column, std::string_view text);
    // Moves on to the next zone start with blanks, or to a new line past the last zone.
    void advanceZone();
    // Prints the value in the number form, then ends the line.
    void printNumberLine(int value);

    // Column where the next character goes, from 1; 81 after a full line.
    int column() const { return column_; }

protected:
    // Sends text that fits on the current row to the device.
    virtual void emitText(std::string_view text) = 0;
    // Sends a line end to the device.
    virtual void emitLineEnd() = 0;
    // The device moved to column 1 of a new row by itself (an echoed Enter).
    void lineEndedByDevice() { column_ = 1; }

private:
    int column_ = 1;
};

}  // namespace quiz
