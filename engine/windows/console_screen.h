#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "text_screen.h"

namespace quiz {

// The Windows console behind TextScreen: text written and lines read as the console's own
// characters, whatever its code page, so that a name keeps its letters; the PC colours as the console's character attributes, a clear that fills every cell of
// the screen buffer in the current colours, and lines read with the console's own line
// editing; Ctrl-Z ends the input. The console gets its attributes of the start back when the
// screen goes away and at Ctrl-C, Ctrl-Break or the closing of its window. When the output
// is no console (a file or a pipe), plain text goes out and a clear is a separator line;
// when the input is no console, lines are read from the file and shown.
class ConsoleScreen : public TextScreen {
public:
    // Reads from `input` and writes to `output`; neither is closed. Without `colours` the
    // console keeps its own colours.
    ConsoleScreen(HANDLE input, HANDLE output, bool colours);
    // Writes out what is still gathered and hands back the attributes of the start.
    ~ConsoleScreen() override;
    ConsoleScreen(const ConsoleScreen&) = delete;
    ConsoleScreen& operator=(const ConsoleScreen&) = delete;

    // Writes out everything gathered so far.
    void flush();

    // Shows under what is on the screen why the printer did not take the copy and where it
    // went, then waits for Enter.
    void showPrintNotice(const PrintOutcome& outcome) override;

protected:
    void setColours(ScreenColours colours) override;
    void emitText(std::string_view text) override;
    void emitLineEnd() override;
    void emitClear() override;
    std::optional<std::string> readEntry() override;

private:
    // Reads more of the input into unread_; false when it has ended.
    bool readMore();

    HANDLE input_;
    HANDLE output_;
    bool consoleInput_;
    bool consoleOutput_;
    bool colours_;
    WORD startAttributes_ = 0;
    std::string gathered_;
    std::string unread_;
    bool inputEnded_ = false;
};

// The console attribute of a foreground and background of the PC text palette: the
// console numbers its 16 colours as the PC palette does, background in the high four bits.
WORD consoleAttribute(ScreenColours colours);

}  // namespace quiz
