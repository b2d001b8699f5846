#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console.h"

using quiz::LineGatherer;

namespace {

std::size_t lineFeed(std::string_view bytes) { return bytes.find('\n'); }

// Longer than any line of these tests but the long ones.
constexpr std::size_t anyLength = std::size_t{1} << 30;

// Every line the gatherer hands out after each piece is added, then the rest.
std::vector<std::string> linesOf(const std::vector<std::string>& pieces) {
    LineGatherer gatherer(lineFeed, anyLength);
    std::vector<std::string> lines;
    for (const std::string& piece : pieces) {
        gatherer.add(piece);
        while (auto line = gatherer.takeLine()) lines.push_back(line->text);
    }
    if (auto rest = gatherer.takeRest()) lines.push_back("rest:" + rest->text);
    return lines;
}

TEST(LineGatherer, HandsOutEachLineOnceItsEndHasBeenRead) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(linesOf({"A\nB\n"}), (Lines{"A", "B"}));
    EXPECT_EQ(linesOf({"AB", "C", "\nD"}), (Lines{"ABC", "rest:D"}));
    EXPECT_EQ(linesOf({"\n", "\n\nX\r\n"}), (Lines{"", "", "", "X\r"}));
    EXPECT_EQ(linesOf({}), Lines{});
    EXPECT_EQ(linesOf({"", "tail"}), Lines{"rest:tail"});
}

TEST(LineGatherer, TellsWhichByteEndedTheLine) {
    LineGatherer gatherer([](std::string_view bytes) { return bytes.find_first_of("\n\x1a"); }, anyLength);
    gatherer.add("one\nlast\x1a" "after");
    EXPECT_EQ(gatherer.takeLine()->end, '\n');
    const auto last = gatherer.takeLine();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->text, "last");
    EXPECT_EQ(last->end, '\x1a');
    EXPECT_FALSE(gatherer.takeLine());
    EXPECT_EQ(gatherer.takeRest()->text, "after");
    EXPECT_FALSE(gatherer.takeRest());
}

// The long first line keeps its bytes and a short one after it is copied out, so that the
// bytes left over move to the front before the next piece: whatever the size of the pieces,
// the search for the next line end goes on where it stopped.
TEST(LineGatherer, LinesAfterALongFirstLineComeWholeInPiecesOfAnySize) {
    const std::string first(40, 'q');
    const std::string text = first + "\nsecond\nthe third line\nlast";
    for (std::size_t size = 1; size <= text.size(); ++size) {
        SCOPED_TRACE("pieces of " + std::to_string(size));
        std::vector<std::string> pieces;
        for (std::size_t at = 0; at < text.size(); at += size) pieces.push_back(text.substr(at, size));
        EXPECT_EQ(linesOf(pieces), (std::vector<std::string>{first, "second", "the third line", "rest:last"}));
    }
}

// Every line handed out with a bound of four bytes, after pieces of the given size, then
// the rest; a cut line is marked.
std::vector<std::string> boundedLinesOf(const std::string& text, std::size_t size) {
    LineGatherer gatherer(lineFeed, 4);
    std::vector<std::string> lines;
    const auto mark = [](const quiz::GatheredLine& line) { return line.text + (line.cut ? " (cut)" : ""); };
    for (std::size_t at = 0; at < text.size(); at += size) {
        gatherer.add(std::string_view(text).substr(at, size));
        while (auto line = gatherer.takeLine()) lines.push_back(mark(*line));
    }
    if (auto rest = gatherer.takeRest()) lines.push_back("rest:" + mark(*rest));
    return lines;
}

TEST(LineGatherer, ALineLongerThanTheBoundKeepsItsFirstBytesAndDropsTheRestUpToItsEnd) {
    using Lines = std::vector<std::string>;
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"abcd\nxy\n", {"abcd", "xy"}},
        {"abcde\nxy\n", {"abcd (cut)", "xy"}},
        {"abcdefghijklmnop\n\nxy", {"abcd (cut)", "", "rest:xy"}},
        {"ab\nabcdefghij", {"ab", "rest:abcd (cut)"}},
        {"abcdefghij\nabcdefghij\nok\n", {"abcd (cut)", "abcd (cut)", "ok"}},
    };
    for (const auto& c : cases) {
        for (std::size_t size = 1; size <= c.text.size(); ++size) {
            SCOPED_TRACE(::testing::PrintToString(c.text) + " in pieces of " + std::to_string(size));
            EXPECT_EQ(boundedLinesOf(c.text, size), c.lines);
        }
    }
}

struct Arrival {
    const char* what;
    std::vector<std::string> pieces;
    std::size_t lines;
};

// Reading costs what was typed: a byte is searched for a line end once, whether a long line
// comes a byte per read or many lines come in one read.
TEST(LineGatherer, SearchesEachByteForALineEndOnce) {
    const std::size_t length = 200000;
    std::vector<std::string> bytewise(length, "q");
    bytewise.push_back("\n");
    std::string shortLines;
    for (std::size_t i = 0; i < length / 4; ++i) shortLines += "abc\n";
    const Arrival arrivals[] = {
        {"one long line, a byte per read", bytewise, 1},
        {"many short lines in one read", {shortLines}, length / 4},
        {"a long line and short ones in one read", {std::string(length, 'q') + "\n" + shortLines}, length / 4 + 1},
    };
    for (const Arrival& arrival : arrivals) {
        SCOPED_TRACE(arrival.what);
        std::size_t added = 0, searched = 0, lines = 0;
        LineGatherer gatherer([&](std::string_view bytes) {
            const std::size_t end = bytes.find('\n');
            searched += end == std::string_view::npos ? bytes.size() : end + 1;
            return end;
        }, anyLength);
        for (const std::string& piece : arrival.pieces) {
            gatherer.add(piece);
            added += piece.size();
            while (gatherer.takeLine()) ++lines;
        }
        EXPECT_EQ(lines, arrival.lines);
        EXPECT_LE(searched, added);
    }
}

}  // namespace
