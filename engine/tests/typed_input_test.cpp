#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console.h"

namespace {

// The lines taken once all pieces have come and the input has ended: text, then "|" when
// the line had a line end of its own.
std::vector<std::string> linesOf(const std::vector<std::string>& pieces) {
    quiz::TypedInput input;
    std::vector<std::string> lines;
    for (const std::string& piece : pieces) {
        input.add(piece);
        while (input.ready()) {
            const auto line = input.take();
            if (!line) break;
            lines.push_back(line->text + (line->ended ? "|" : ""));
        }
    }
    input.end();
    EXPECT_TRUE(input.ready());
    while (const auto line = input.take()) lines.push_back(line->text + (line->ended ? "|" : ""));
    return lines;
}

TEST(TypedInput, TakesWholeLinesWhateverPiecesTheyCameIn) {
    const struct {
        std::vector<std::string> pieces;
        std::vector<std::string> lines;
    } cases[] = {
        {{"A\n", "\n"}, {"A|", "|"}},
        {{"An", "n\nB", "ob\n"}, {"Ann|", "Bob|"}},
        {{"A\r\n\r\nb\r"}, {"A|", "|", "b"}},  // a carriage return before the line feed is the line end's
        {{"last"}, {"last"}},                  // counts once the input has ended
        {{""}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(linesOf(c.pieces), c.lines) << ::testing::PrintToString(c.pieces);
}

TEST(TypedInput, WaitsForMoreUntilALineIsWholeOrTheInputEnds) {
    quiz::TypedInput input;
    input.add("half");
    EXPECT_FALSE(input.ready());
    input.add(" a line\nnext");
    ASSERT_TRUE(input.ready());
    EXPECT_EQ(input.take()->text, "half a line");
    EXPECT_FALSE(input.ready());
    input.end();
    EXPECT_EQ(input.take()->text, "next");
    EXPECT_FALSE(input.take()) << "nothing after the last line";
}

}  // namespace
