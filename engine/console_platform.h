#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "output_step.h"

namespace quiz {

// How a console shows what TextScreen gives it.
struct ConsoleForm {
    std::string_view lineEnd = "\r\n";  // what ends a row
    bool clears = true;    // false for a transcript (a file or pipe): a clear is a separator line
    bool colours = true;   // false when no colour is to be set (NO_COLOR, a transcript)
};

// How much of a typed line the console showed by itself.
enum class Echo {
    None,         // nothing (the line came from a file or pipe): the screen shows it
    Text,         // the text, but the cursor stayed on its row (a last line without Enter)
    TextAndLine,  // the text and the Enter: the cursor is at column 1 of the next row
};

// One line read from the keyboard.
struct TypedLine {
    std::string text;         // without its line end
    Echo echo = Echo::None;   // what the console showed of it
    bool cut = false;         // longer than the longest entry kept: text holds its first bytes
};

// What a platform's console does beneath TextScreen: it takes text as the screen lays it
// out, clears, sets colours and reads typed lines. Everything else (rows, wrapping, zones,
// the read marker, the form of a clear in a transcript, the echo of a line the console did
// not show) is the screen's.
class ConsolePlatform {
public:
    virtual ~ConsolePlatform() = default;

    // How this console shows text; the same for its whole life.
    virtual ConsoleForm form() const = 0;
    // Text that fits the current row, or a line end of the form.
    virtual void write(std::string_view bytes) = 0;
    // Blanks every cell in the current background colour and homes the cursor; only asked
    // of a console whose form clears.
    virtual void clear() = 0;
    // Later text and clears in these colours; only asked of a console whose form has colours.
    virtual void setColours(ScreenColours colours) = 0;
    // Shows everything written so far, then reads one typed line; nothing when the input
    // has ended.
    virtual std::optional<TypedLine> readLine() = 0;
    // The local date and time for the date and time lines: the system clock's.
    virtual std::tm now() const;
};

}  // namespace quiz
