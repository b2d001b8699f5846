#include "typed_input.h"

namespace quiz {

bool TypedInput::ready() const { return ended_ || unread_.find('\n') != std::string::npos; }

std::optional<TypedInput::Line> TypedInput::take() {
    const std::size_t end = unread_.find('\n');
    if (end == std::string::npos && unread_.empty()) return std::nullopt;
    Line line{unread_.substr(0, end), end != std::string::npos};
    unread_.erase(0, end == std::string::npos ? std::string::npos : end + 1);
    // A carriage return before the line feed belongs to the line end (a file made elsewhere).
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    return line;
}

}  // namespace quiz
