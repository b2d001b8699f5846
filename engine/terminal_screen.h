#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "text_screen.h"

namespace quiz {

// The Linux console behind TextScreen: ECMA-48 sequences on an output descriptor, lines
// read from an input descriptor with the terminal's own line editing. Output is gathered
// and written in one piece before each read and when the screen goes away, so that each
// screen appears whole.
class TerminalScreen : public TextScreen {
public:
    // Reads from `input` and writes to `output`; neither is closed.
    TerminalScreen(int input, int output);
    // Writes out what is still gathered; the colours are left as they were last set.
    ~TerminalScreen() override;

    // Writes out everything gathered so far.
    void flush();

protected:
    void setColours(ScreenColours colours) override;
    void emitText(std::string_view text) override;
    void emitLineEnd() override;
    void emitClear() override;
    std::optional<std::string> readEntry() override;

private:
    int input_;
    int output_;
    bool echoEntries_;
    bool coloured_ = false;
    std::string gathered_;
    std::string unread_;
    bool inputEnded_ = false;
};

// The SGR sequence for a foreground and background of the PC text palette.
std::string colourSequence(ScreenColours colours);

}  // namespace quiz
