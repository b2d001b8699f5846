#include "line_gatherer.h"

#include <utility>

namespace quiz {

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

}  // namespace quiz
