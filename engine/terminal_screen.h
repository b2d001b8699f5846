#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text_screen.h"

namespace quiz {

// What the console writes besides plain text.
enum class ConsoleOutput {
    PlainText,  // no escape sequences at all; a clear becomes a separator line
    NoColour,   // clears and cursor moves, but no colour and no attribute reset
    Full,       // clears, cursor moves and colours; the default attributes are handed back
};

// The console output for an output descriptor: Full only when it is a terminal and TERM
// names one that is not "dumb", and then NoColour when NO_COLOR is set and not empty;
// PlainText otherwise. `term` and `noColour` are the variables' values, null when unset.
ConsoleOutput consoleOutputFor(bool isTerminal, const char* term, const char* noColour);

// The sequence that hands the terminal back its default attributes.
inline constexpr std::string_view defaultAttributes = "\x1b[0m";

// The Linux console behind TextScreen: ECMA-48 sequences (or plain text) on an output
// descriptor, lines read from an input descriptor with the terminal's own line editing.
// Output is gathered and written in one piece before each read and when the screen goes
// away, so that each screen appears whole.
class TerminalScreen : public TextScreen {
public:
    // Reads from `input` and writes to `output` in the given way; neither is closed.
    TerminalScreen(int input, int output, ConsoleOutput style);
    // Writes out what is still gathered; with Full output, the default attributes last, so
    // that what was painted stays but the shell that follows gets its own colours.
    ~TerminalScreen() override;

    // Writes out everything gathered so far.
    void flush();

    // Shows under what is on the screen why the printer did not take the copy and where it
    // went (the file's full path, or why it could not be kept), then waits for Enter.
    void showPrintNotice(const PrintOutcome& outcome) override;

protected:
    void setColours(ScreenColours colours) override;
    void emitText(std::string_view text) override;
    void emitLineEnd() override;
    void emitClear() override;
    std::optional<std::string> readEntry() override;

private:
    int input_;
    int output_;
    ConsoleOutput style_;
    std::string_view lineEnd_;
    bool echoEntries_;
    bool coloured_ = false;
    std::string gathered_;
    std::string unread_;
    bool inputEnded_ = false;
};

// The SGR sequence for a foreground and background of the PC text palette.
std::string colourSequence(ScreenColours colours);

}  // namespace quiz
