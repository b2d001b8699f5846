#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quiz {

// Text as a terminal shows it: its characters and the columns they take, control characters
// made visible, and the 80-column line with its print zones that the screen and the printer
// share.

// The first character of a text as a terminal shows it: its bytes and the columns it takes.
struct TextCharacter {
    std::size_t bytes;  // 1 to 4
    int columns;        // 0, 1 or 2
};

// Length of the well-formed UTF-8 character that starts the text, 0 when none does (an
// overlong form, a surrogate, a code past U+10FFFF, a stray or missing continuation byte).
std::size_t characterLength(std::string_view text);

// Columns the character takes on a terminal: none for a combining mark or a format
// character, two for an East Asian wide or fullwidth character, one for any other.
int codeColumns(char32_t code);

// The character that starts the text, which must not be empty. A byte that begins no
// well-formed UTF-8 character stands alone and takes one column.
TextCharacter firstCharacter(std::string_view text);

// Length of the run of printable ASCII (blank to tilde) that starts the text: each of its
// bytes is a character of one column.
std::size_t printableAsciiLength(std::string_view text);

// Columns the text takes on a terminal, character by character.
int textColumns(std::string_view text);

// The text with every control character made visible, so that typed text can neither act
// on a terminal nor upset a printer: a C0 control or DEL becomes its caret form ("^[" for
// ESC, "^?" for DEL), a C1 control (U+0080 to U+009F) becomes its code in angle brackets
// ("<9B>"), and so does each byte that is not part of a well-formed UTF-8 character.
// Printable text passes unchanged, letters beyond ASCII included.
std::string visibleText(std::string_view text);

// Width of a line on the screen and on paper.
inline constexpr int lineWidth = 80;
// Width of a print zone.
inline constexpr int zoneWidth = 14;

// A count or question number as printed: a blank where a sign would stand, the digits, a blank.
std::string numberForm(int value);

// The print forms shared by the screen and the printer: an 80-column line whose text
// breaks after its 80th column, 14-column print zones and the number form. Columns are
// counted as a terminal shows the characters (textColumns): a wide character takes two,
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
