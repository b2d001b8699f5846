#include "typed_input.h"

#include <utility>

namespace quiz {

TypedInput::TypedInput(std::size_t longestLine)
    : unread_([](std::string_view bytes) { return bytes.find('\n'); }, longestLine) {}

bool TypedInput::ready() {
    if (!next_) next_ = unread_.takeLine();
    return next_ || ended_;
}

std::optional<TypedInput::Line> TypedInput::take() {
    if (!next_) next_ = unread_.takeLine();
    Line line;
    if (next_) {
        line.text = std::move(next_->text);
        line.cut = next_->cut;
        next_.reset();
    } else if (std::optional<GatheredLine> rest = ended_ ? unread_.takeRest() : std::nullopt) {
        line = {std::move(rest->text), false, rest->cut};
    } else {
        return std::nullopt;
    }
    // A carriage return before the line feed belongs to the line end (a file made elsewhere).
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    return line;
}

}  // namespace quiz
