#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console.h"
#include "typed_input.h"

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

// The Linux console: ECMA-48 sequences (or plain text, with line feeds) on an output
// descriptor, lines read from an input descriptor with the terminal's own line editing.
// Output is gathered and written in one piece before each read and when the console goes
// away, so that each screen appears whole.
class TerminalConsole : public ConsolePlatform {
public:
    // Reads from `input` and writes to `output` in the given way; neither is closed.
    TerminalConsole(int input, int output, ConsoleOutput style);
    // Writes out what is still gathered; with Full output, the default attributes last, so
    // that what was painted stays but the shell that follows gets its own colours.
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    // Writes out everything gathered so far.
    void flush();

    ConsoleForm form() const override;
    void write(std::string_view bytes) override;
    void clear() override;
    void setColours(ScreenColours colours) override;
    std::optional<TypedLine> readLine() override;

private:
    int input_;
    int output_;
    ConsoleOutput style_;
    bool terminalInput_;
    bool coloured_ = false;
    std::string gathered_;
    TypedInput typed_;
};

}  // namespace quiz
