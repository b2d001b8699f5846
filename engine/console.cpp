#include "console.h"

#include <algorithm>
#include <utility>

namespace quiz {

std::tm ConsolePlatform::now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

void GatheringConsole::flush() {
    if (gathered_.empty()) return;
    send(gathered_);
    gathered_.clear();
}

LineGatherer::LineGatherer(LineEndSearch findLineEnd) : findLineEnd_(std::move(findLineEnd)) {}

void LineGatherer::add(std::string_view bytes) {
    // The lines handed out make room: what is left moves to the front once, before more
    // comes, instead of after every line.
    if (first_ > 0) {
        bytes_.erase(0, first_);
        searched_ -= first_;
        first_ = 0;
    }
    bytes_.append(bytes);
}

std::optional<GatheredLine> LineGatherer::takeLine() {
    const std::string_view unsearched = std::string_view(bytes_).substr(searched_);
    const std::size_t found = findLineEnd_(unsearched);
    if (found == std::string_view::npos) {
        searched_ = bytes_.size();
        return std::nullopt;
    }
    const std::size_t end = searched_ + found;
    GatheredLine line;
    line.end = bytes_[end];
    if (first_ == 0 && bytes_.size() - (end + 1) <= end) {
        // A line longer than what follows it: the line keeps the bytes, what follows is copied.
        std::string rest = bytes_.substr(end + 1);
        line.text = std::exchange(bytes_, std::move(rest));
        line.text.resize(end);
        searched_ = 0;
    } else {
        line.text = bytes_.substr(first_, end - first_);
        first_ = searched_ = end + 1;
    }
    return line;
}

std::optional<std::string> LineGatherer::takeRest() {
    if (first_ == bytes_.size()) return std::nullopt;
    std::string rest = bytes_.substr(first_);
    bytes_.clear();
    first_ = searched_ = 0;
    return rest;
}

TypedInput::TypedInput() : unread_([](std::string_view bytes) { return bytes.find('\n'); }) {}

bool TypedInput::ready() {
    if (!next_) next_ = unread_.takeLine();
    return next_ || ended_;
}

std::optional<TypedInput::Line> TypedInput::take() {
    if (!next_) next_ = unread_.takeLine();
    Line line;
    if (next_) {
        line.text = std::move(next_->text);
        next_.reset();
    } else if (std::optional<std::string> rest = ended_ ? unread_.takeRest() : std::nullopt) {
        line = {std::move(*rest), false};
    } else {
        return std::nullopt;
    }
    // A carriage return before the line feed belongs to the line end (a file made elsewhere).
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    return line;
}

namespace {

// The PC palette orders its colours blue-green-red; ECMA-48 orders them red-green-blue.
constexpr int ecmaColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

std::string colourSequence(ScreenColours colours) {
    const int foreground = static_cast<int>(colours.foreground);
    const int background = static_cast<int>(colours.background);
    const int fg = (foreground & 8 ? 90 : 30) + ecmaColour[foreground & 7];
    const int bg = (background & 8 ? 100 : 40) + ecmaColour[background & 7];
    return "\x1b[" + std::to_string(fg) + ";" + std::to_string(bg) + "m";
}

std::string paintedBlanks(int rows, int columns) {
    const std::string row(static_cast<std::size_t>(std::clamp(columns, 0, paintedColumnsAtMost)), ' ');
    std::string painted;
    for (int r = 1; r <= std::min(rows, paintedRowsAtMost); ++r) painted += "\x1b[" + std::to_string(r) + ";1H" + row;
    painted += "\x1b[H";
    return painted;
}

}  // namespace quiz
