#include <gtest/gtest.h>

#include "memory_channels.h"
#include "text_width.h"

using quiz::testing::MemoryScreen;

namespace {

TEST(NumberForm, BlankDigitsAndTrailingBlank) {
    const struct {
        int value;
        const char* printed;
    } cases[] = {{0, " 0 "}, {7, " 7 "}, {20, " 20 "}, {100, " 100 "}, {81, " 81 "}};
    for (const auto& c : cases) EXPECT_EQ(quiz::numberForm(c.value), c.printed) << c.value;
}

TEST(NumberLine, StandsOnARowOfItsOwn) {
    MemoryScreen screen;
    screen.print("before");
    screen.printNumberLine(20);
    screen.printNumberLine(0);
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{"before 20 ", " 0 ", ""}));
}

TEST(Zone, NextTextStartsAtTheNextZoneStart) {
    const struct {
        std::string name;
        int textColumn;
    } cases[] = {
        {"", 15},
        {"Maria", 15},
        {std::string(13, 'n'), 15},
        {std::string(14, 'n'), 29},  // filling the zone exactly still leaves a blank
        {std::string(15, 'n'), 29},
        {std::string(27, 'n'), 29},
        {std::string(56, 'n'), 71},
        {std::string(69, 'n'), 71},
    };
    for (const auto& c : cases) {
        MemoryScreen screen;
        screen.print(c.name);
        screen.advanceZone();
        screen.printLine("GOT,");
        const std::string row = screen.rows()[0];
        EXPECT_EQ(row.find("GOT,"), static_cast<std::size_t>(c.textColumn - 1)) << c.name.size();
        EXPECT_EQ(row.substr(0, c.name.size()), c.name);
        EXPECT_EQ(row.substr(c.name.size(), c.textColumn - 1 - c.name.size()),
                  std::string(c.textColumn - 1 - c.name.size(), ' '));
    }
}

TEST(Zone, PastTheLastZoneTheTextGoesToTheNextRow) {
    MemoryScreen screen;
    screen.print(std::string(72, 'n'));
        screen.advanceZone();
    screen.printLine("GOT,");
    EXPECT_EQ(screen.rows()[0], std::string(72, 'n'));
    EXPECT_EQ(screen.rows()[1], "GOT,");
}

TEST(Wrap, TextBreaksAfterTheEightiethCharacter) {
    MemoryScreen screen;
    const std::string text = std::string(80, 'a') + std::string(21, 'b');
    screen.printLine(text);
    screen.printLine("next");
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{std::string(80, 'a'), std::string(21, 'b'), "next", ""}));
}

TEST(Wrap, AFullRowFollowedByALineEndTakesOneRow) {
    MemoryScreen screen;
    screen.printLine(std::string(80, 'a'));
    screen.printLine("next");
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{std::string(80, 'a'), "next", ""}));
}

TEST(Wrap, TextsPrintedWithoutBreakShareTheRowAndWrapTogether) {
    MemoryScreen screen;
    screen.print(std::string(50, 'a'));
    screen.print(std::string(40, 'b'));
    screen.endLine();
    EXPECT_EQ(screen.rows(),
              (std::vector<std::string>{std::string(50, 'a') + std::string(30, 'b'), std::string(10, 'b'), ""}));
}

// Rows with characters beyond ASCII: 李 takes two columns, a combining acute none.
TEST(Wrap, BreaksBetweenCharactersAsATerminalShowsThem) {
    const std::string li = "\xE6\x9D\x8E", acute = "\xCC\x81";
    auto times = [](const std::string& text, int count) {
        std::string out;
        for (int i = 0; i < count; ++i) out += text;
        return out;
    };
    const struct {
        const char* what;
        std::vector<std::string> printed;  // printed one after another, then a line end
        std::vector<std::string> rows;
    } cases[] = {
        {"forty wide characters fill a row", {times(li, 40), "next"}, {times(li, 40), "next"}},
        {"a wide character across columns 80 and 81 begins the next row",
         {"x" + times(li, 40)}, {"x" + times(li, 39), li}},
        {"the same when printed on its own", {std::string(79, 'a'), li + "b"}, {std::string(79, 'a'), li + "b"}},
        {"a wide character in columns 79 and 80 ends the row",
         {std::string(78, 'a') + li + "b"}, {std::string(78, 'a') + li, "b"}},
        {"a mark after a full row stays on it", {std::string(80, 'e') + acute + "b"},
         {std::string(80, 'e') + acute, "b"}},
        {"the same when printed on its own", {std::string(80, 'e'), acute, "b"}, {std::string(80, 'e') + acute, "b"}},
        {"marks take no column", {times("e" + acute, 81)}, {times("e" + acute, 80), "e" + acute}},
        {"a stray byte takes one column", {std::string(79, 'a') + "\x9B" + li}, {std::string(79, 'a') + "\x9B", li}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryScreen screen;
        quiz::testing::MemoryPrinter printer;
        for (const std::string& text : c.printed) {
            screen.print(text);
            printer.print(text);
        }
        screen.endLine();
        printer.endLine();
        std::vector<std::string> rows = c.rows;
        EXPECT_EQ(quiz::testing::MemoryPrinter::linesOf(printer.pending()), rows);
        rows.emplace_back();
        EXPECT_EQ(screen.rows(), rows);
    }
}

TEST(PrintAt, BlanksUpToTheColumnThenTheText) {
    const struct {
        std::string before;  // printed first on the row
        int column;
        std::vector<std::string> rows;
    } cases[] = {
        {"", 1, {"text", ""}},
        {"", 5, {"    text", ""}},
        {"abc", 4, {"abctext", ""}},
        {"abc", 10, {"abc      text", ""}},
        {"abcdef", 4, {"abcdeftext", ""}},  // past the column already: the text follows at once
        {"abc", 81, {"abc" + std::string(77, ' '), "text", ""}},
        {std::string(80, 'a'), 81, {std::string(80, 'a'), "text", ""}},
    };
    for (const auto& c : cases) {
        MemoryScreen screen;
        screen.print(c.before);
        screen.printAt(c.column, "text");
        screen.endLine();
        EXPECT_EQ(screen.rows(), c.rows) << "\"" << c.before << "\" then column " << c.column;
    }
}

TEST(PrintAt, TextsAtColumn81EachBeginARow) {
    MemoryScreen screen;
    screen.printAt(1, "     A. first");
    screen.printAt(81, "     B. second");
    screen.printAt(81, "     C. third");
    screen.endLine();
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{"     A. first" + std::string(67, ' '),
                                                       "     B. second" + std::string(66, ' '), "     C. third", ""}));
}

TEST(PrintAt, ThePrinterPadsAsTheScreenDoes) {
    quiz::testing::MemoryPrinter printer;
    printer.printAt(3, "A.");
    printer.printAt(10, "D.");
    printer.endLine();
    EXPECT_EQ(printer.pending(), "  A.     D.\r\n");
}

}  // namespace
