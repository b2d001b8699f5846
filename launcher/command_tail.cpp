#include "command_tail.h"

#include <algorithm>

namespace launcher {

namespace {

std::size_t countedLength(std::string_view text) {
    const std::size_t end = text.find_first_of(std::string_view("\r\0", 2));
    return end == std::string_view::npos ? text.size() : end;
}

}  // namespace

std::string commandTail(std::string_view text) {
    const std::size_t count = countedLength(text);
    std::string tail(1, static_cast<char>(std::min<std::size_t>(count, 255)));
    tail.append(text.substr(0, count));
    tail.push_back('\r');
    return tail;
}

std::string makeCommandTail(std::string& tailText) {
    std::size_t count = countedLength(tailText);
    while (count > 0 && tailText[count - 1] == ' ') {
        tailText[count - 1] = '\r';
        --count;
    }
    return commandTail(tailText);
}

std::string_view commandTailText(std::string_view tail) {
    if (tail.size() < 2) return {};
    return tail.substr(1, tail.size() - 2);
}

std::vector<std::string> splitAtBlanks(std::string_view text) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        words.emplace_back(text.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

}  // namespace launcher
