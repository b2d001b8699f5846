#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console.h"
#include "terminal.h"
#include "typed_input.h"

namespace quiz {

// The Linux console: ECMA-48 sequences (or plain text, with line feeds) on an output
// descriptor, lines read from an input descriptor with the terminal's own line editing.
// Output is gathered and written in one piece before each read and when the console goes
// away, so that each screen appears whole.
class TerminalConsole : public GatheringConsole {
public:
    // Reads from `input` and writes to `output` in the given way; neither is closed.
    TerminalConsole(int input, int output, platform::ScreenOutput style);
    // Writes out what is still gathered; with Full output, the default attributes last, so
    // that what was painted stays but the shell that follows gets its own colours.
    ~TerminalConsole() override;

    ConsoleForm form() const override;
    void clear() override;
    void setColours(ScreenColours colours) override;
    std::optional<TypedLine> readLine() override;

private:
    void send(std::string_view bytes) override;

    int input_;
    int output_;
    platform::ScreenOutput style_;
    bool terminalInput_;
    bool coloured_ = false;
    TypedInput typed_;
};

}  // namespace quiz
