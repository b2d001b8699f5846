#include "line_gatherer.h"

#include <utility>

namespace quiz {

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

}  // namespace quiz
