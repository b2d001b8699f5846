#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "line_gatherer.h"

namespace quiz {

// The longest line kept as an entry: of a longer one (an endless /dev/zero, a file of one
// line of gigabytes) only its first bytes are kept, and the rest is read and dropped.
inline constexpr std::size_t longestEntry = 64 * 1024 * 1024;

// What the keyboard (or a file in its place) sent, in the pieces a read brings, taken one
// line at a time: a line ends at a line feed, a carriage return before it belongs to the
// line end, and a last line without one still counts once the input has ended. A line
// costs what its length does, however many pieces bring it, and keeps at most its first
// `longestLine` bytes.
class TypedInput {
public:
    // One line taken.
    struct Line {
        std::string text;   // without its line end
        bool ended = true;  // it had a line end of its own
        bool cut = false;   // it was longer than the longest kept: text holds its first bytes
    };

    explicit TypedInput(std::size_t longestLine = longestEntry);

    // Takes a piece that was read.
    void add(std::string_view bytes) { unread_.add(bytes); }
    // No more will come.
    void end() { ended_ = true; }
    // Whether a line can be taken, or the input has ended: no more need be read.
    bool ready();
    // The next line; nothing once the input has ended and every line was taken.
    std::optional<Line> take();

private:
    LineGatherer unread_;
    std::optional<GatheredLine> next_;  // a whole line found by ready, not yet taken
    bool ended_ = false;
};

}  // namespace quiz
