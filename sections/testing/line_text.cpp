#include "line_text.h"

namespace bank_test {

std::size_t leadingBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? text.size() : first;
}

std::string withoutIndent(const std::string& text) { return text.substr(leadingBlanks(text)); }

std::string rightTrimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string trimmed(const std::string& text) { return rightTrimmed(withoutIndent(text)); }

bool printable(std::string_view text) {
    for (char c : text)
        if (c < ' ' || c > '~') return false;
    return true;
}

}  // namespace bank_test
