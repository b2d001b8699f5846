#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "console.h"
#include "terminal.h"
#include "typed_input.h"

namespace quiz {

// The Windows console: text written through the console's own output, the PC colours as
// the console's character attributes, a clear that fills every cell of the screen buffer in
// the current colours, and lines read with the console's own line editing; Ctrl-Z ends the
// input. The console gets its attributes of the start back when the console goes away and
// at Ctrl-C, Ctrl-Break or the closing of its window. When the output is no console (a file
// or a pipe), plain text goes out with CR LF line ends; when the input is no console, lines
// are read from the file.
class WindowsConsole : public GatheringConsole {
public:
    // Reads from `input` and writes to `output` in the given way (plain text when the output
    // is no console; without colours the console keeps its own); neither is closed.
    WindowsConsole(HANDLE input, HANDLE output, platform::ScreenOutput style);
    // Writes out what is still gathered and hands back the attributes of the start.
    ~WindowsConsole() override;

    ConsoleForm form() const override;
    void clear() override;
    void setColours(ScreenColours colours) override;
    std::optional<TypedLine> readLine() override;

private:
    void send(std::string_view bytes) override;
    // Reads more of the input.
    void readMore();

    HANDLE input_;
    HANDLE output_;
    bool consoleInput_;
    bool consoleOutput_;
    bool colours_;
    platform::HandBack handBack_;
    TypedInput typed_;
};

// The console attribute of a foreground and background of the PC text palette: the
// console numbers its 16 colours as the PC palette does, background in the high four bits.
WORD consoleAttribute(ScreenColours colours);

}  // namespace quiz
