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
    char end = '\0';   // the byte that ended it; none for the rest after the input ended
    bool cut = false;  // the line was longer than the longest kept: text holds its first bytes
};

// The bytes read from the keyboard input and not yet handed out, taken out one line at a
// time. Each byte is searched for a line end once and moved at most once before its line is
// handed out, so that a line costs what its length does, however it arrives. A line keeps at
// most its first `longestLine` bytes: the rest of it is dropped as it comes, so that an
// endless line takes no more memory than that.
class LineGatherer {
public:
    LineGatherer(LineEndSearch findLineEnd, std::size_t longestLine);

    // Adds the bytes just read.
    void add(std::string_view bytes);
    // The first line whose end has been read; nothing while none has.
    std::optional<GatheredLine> takeLine();
    // Everything left (a last line without its end), once the input has ended; nothing
    // when no byte is left.
    std::optional<GatheredLine> takeRest();

private:
    // Cuts the line that begins at first_, which has no end yet, to the longest kept.
    void cutLongLine();

    LineEndSearch findLineEnd_;
    std::size_t longestLine_;
    std::string bytes_;
    std::size_t first_ = 0;     // where the unread bytes begin in bytes_
    std::size_t searched_ = 0;  // from first_ up to here there is no line end
    bool cut_ = false;          // the line at first_ was cut: what comes up to its end is dropped
};

}  // namespace quiz
