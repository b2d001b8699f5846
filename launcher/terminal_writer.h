#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace launcher {

// Receives the bytes written to the terminal.
using OutputSink = std::function<void(std::string_view bytes)>;

// The PC text attribute of every character of code 32 or more: light grey on black.
inline constexpr std::uint8_t textAttribute = 7;

// The ECMA-48 select-graphic-rendition sequence for textAttribute: all attributes off,
// then light grey on black, so that nothing left on by an earlier program shows.
inline constexpr std::string_view textAttributeSequence = "\x1b[0;37;40m";

// The screen operations of the text routine as ECMA-48 bytes on a sink.
class TerminalWriter {
public:
    // Writes to `sink`.
    explicit TerminalWriter(OutputSink sink);

    // Writes one character: code 32 or more in textAttribute (its sequence goes out once,
    // before the first such character), a control below 32 as itself.
    void writeCharacter(unsigned char c);
    // Moves the cursor to a 1-based row and column; 0 counts as 1 on the terminal.
    void moveCursor(std::uint16_t row, std::uint16_t column);
    // Clears the screen and puts the cursor at the top-left corner.
    void clearScreen();

private:
    OutputSink sink_;
    bool attributeSet_ = false;
};

}  // namespace launcher
