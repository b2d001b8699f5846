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

LineGatherer::LineGatherer(LineEndSearch findLineEnd, std::size_t longestLine)
    : findLineEnd_(std::move(findLineEnd)), longestLine_(longestLine) {}

void LineGatherer::add(std::string_view bytes) {
    // The lines handed out make room: what is left moves to the front once, before more
    // comes, instead of after every line.
    if (first_ > 0) {
        bytes_.erase(0, first_);
        searched_ -= first_;
        first_ = 0;
    }
    // Everything before the end of a line that was cut is dropped unkept.
    if (cut_ && searched_ == bytes_.size()) {
        const std::size_t end = findLineEnd_(bytes);
        if (end == std::string_view::npos) return;
        bytes.remove_prefix(end);
    }
    bytes_.append(bytes);
}

void LineGatherer::cutLongLine() {
    if (bytes_.size() - first_ <= longestLine_) return;
    bytes_.resize(first_ + longestLine_);
    searched_ = bytes_.size();
    cut_ = true;
}

std::optional<GatheredLine> LineGatherer::takeLine() {
    const std::string_view unsearched = std::string_view(bytes_).substr(searched_);
    const std::size_t found = findLineEnd_(unsearched);
    if (found == std::string_view::npos) {
        searched_ = bytes_.size();
        cutLongLine();
        return std::nullopt;
    }
    std::size_t end = searched_ + found;
    GatheredLine line;
    line.end = bytes_[end];
    line.cut = std::exchange(cut_, false);
    if (end - first_ > longestLine_) {
        // A long line that came whole in one piece: its end follows the bytes kept.
        bytes_.erase(first_ + longestLine_, end - first_ - longestLine_);
        end = first_ + longestLine_;
        line.cut = true;
    }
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

std::optional<GatheredLine> LineGatherer::takeRest() {
    if (first_ == bytes_.size()) return std::nullopt;
    cutLongLine();
    GatheredLine rest{bytes_.substr(first_), '\0', std::exchange(cut_, false)};
    bytes_.clear();
    first_ = searched_ = 0;
    return rest;
}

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
