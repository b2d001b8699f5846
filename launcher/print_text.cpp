#include "print_text.h"

#include <cstdint>

namespace launcher {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the control sequence whose parameters start at `pos`; returns where reading goes on.
std::size_t controlSequence(std::string_view text, std::size_t pos, TerminalWriter& terminal) {
    std::uint16_t row = 1;
    std::uint16_t column = 1;
    int index = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        std::uint16_t value = 0;
        for (; pos < text.size() && isDigit(text[pos]); ++pos) {
            value = static_cast<std::uint16_t>(value * 10 + (text[pos] - '0'));
        }
        if (index == 0) row = value;
        if (index == 1) column = value;
        ++index;
        if (pos < text.size() && text[pos] == ';') ++pos;
    }
    if (pos < text.size() && text[pos] == 'H') {
        terminal.moveCursor(row, column);
        return pos + 1;
    }
    if (pos < text.size() && text[pos] == 'J' && row == 2) {
        terminal.clearScreen();
        return pos + 1;
    }
    return pos;
}

}  // namespace

void printText(std::string_view text, TerminalWriter& terminal) {
    text = text.substr(0, text.find('\0'));
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view rest = text.substr(pos);
        if (rest.starts_with("\x1b[")) {
            pos = controlSequence(text, pos + 2, terminal);
        } else if (rest.starts_with("\\#[")) {
            pos = controlSequence(text, pos + 3, terminal);
        } else if (rest.size() >= 3 && rest.starts_with("\\\\") && isDigit(rest[2])) {
            unsigned char character = 0;
            for (pos += 2; pos < text.size() && isDigit(text[pos]); ++pos) {
                character = static_cast<unsigned char>(character * 10 + (text[pos] - '0'));
            }
            terminal.writeCharacter(character);
        } else {
            terminal.writeCharacter(static_cast<unsigned char>(text[pos]));
            ++pos;
        }
    }
}

}  // namespace launcher
