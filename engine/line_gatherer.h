#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quiz {

// Where the first line end stands in the bytes, or std::string_view::npos: the console's
// rule of what ends a typed line.
using LineEndSearch = std::function<std::size_t(std::string_view bytes)>;

// One line handed out by a LineGatherer.
struct GatheredLine {
    std::string text;  // without its line end
    char end = '\0';   // the byte that ended it
};

// The bytes read from the keyboard input and not yet handed out, taken out one line at a
// time. Each byte is searched for a line end once and moved at most once before its line is
// handed out, so that a line costs what its length does, however it arrives.
class LineGatherer {
public:
    explicit LineGatherer(LineEndSearch findLineEnd);

    // Adds the bytes just read.
    void add(std::string_view bytes);
    // The first line whose end has been read; nothing while none has.
    std::optional<GatheredLine> takeLine();
    // Everything left (a last line without its end), once the input has ended; nothing
    // when no byte is left.
    std::optional<std::string> takeRest();

private:
    LineEndSearch findLineEnd_;
    std::string bytes_;
    std::size_t first_ = 0;     // where the unread bytes begin in bytes_
    std::size_t searched_ = 0;  // from first_ up to here there is no line end
};

}  // namespace quiz
