/*
 * Trims, pads and checks single lines; only the space character counts as blank, so tabs stay.
 */
#include "line_text.h"

namespace program_table {

std::size_t leadingBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // For blanks only, substr in trimmed starts at the size, which is valid and gives an empty
    // text.
    return first == std::string::npos ? text.size() : first;
}

std::string rightTrimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string trimmed(const std::string& text) { return rightTrimmed(text.substr(leadingBlanks(text))); }

std::string paddedTo(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

bool printable(std::string_view text) {
    // Bytes above 127 fail whether char is signed (negative) or unsigned (past the tilde).
    for (char c : text)
        if (c < ' ' || c > '~') return false;
    return true;
}

}  // namespace program_table
