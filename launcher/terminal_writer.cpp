#include "terminal_writer.h"

#include <string>
#include <utility>

namespace launcher {

TerminalWriter::TerminalWriter(OutputSink sink) : sink_(std::move(sink)) {}

void TerminalWriter::writeCharacter(unsigned char c) {
    std::string bytes;
    if (c >= 32 && !attributeSet_) {
        bytes = textAttributeSequence;
        attributeSet_ = true;
    }
    bytes.push_back(static_cast<char>(c));
    sink_(bytes);
}

void TerminalWriter::moveCursor(std::uint16_t row, std::uint16_t column) {
    sink_("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H");
}

void TerminalWriter::clearScreen() {
    sink_("\x1b[2J\x1b[H");
}

}  // namespace launcher
