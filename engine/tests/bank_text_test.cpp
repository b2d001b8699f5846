/*
 * Checks the helpers with which a bank's steps and questions are written, and then what a written
 * question looks like when used. The first tests evaluate the helpers as constants and inspect
 * columns, texts, kinds and places directly. The last one sends a single question through both the
 * screen and the printer in memory, so that the rows shown and the bytes printed can be compared
 * with the same expected lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "bank_text.h"
#include "memory_channels.h"
#include "question_lines.h"

using namespace quiz::bank;
using quiz::Place;
using quiz::testing::MemoryPrinter;
using quiz::testing::MemoryScreen;

namespace {

TEST(LinePieces, IndentedTextStartsInTheColumnAfterItsBlanks) {
    // Declaring the result constexpr makes the build itself prove that the helper works at compile
    // time. Columns count from 1, so six blanks put the text in column 7.
    constexpr quiz::LinePieces pieces = indented(6, "a. text");
    EXPECT_EQ(pieces[0].column, 7);
    EXPECT_EQ(pieces[0].text, "a. text");
    // An empty text marks a piece that is not used.
    EXPECT_TRUE(pieces[1].text.empty());
    EXPECT_EQ(indented(0, "x")[0].column, 1);
}

TEST(LinePieces, EachPieceAcrossRowsAfterTheFirstStartsAtColumn81) {
    constexpr quiz::LinePieces two = acrossRows("  A. one", "  B. two");
    EXPECT_EQ(two[0].column, 1);
    EXPECT_EQ(two[0].text, "  A. one");
    EXPECT_EQ(two[1].column, 81);
    EXPECT_EQ(two[1].text, "  B. two");
    EXPECT_TRUE(two[2].text.empty());
    constexpr quiz::LinePieces three = acrossRows("a", "b", "c");
    // The third piece has column 81 too, not 161: the column is counted from the start of the row
    // in which the piece before it stands.
    EXPECT_EQ(three[2].column, 81);
    EXPECT_EQ(three[2].text, "c");
}

TEST(StepLists, StepsBlanksAndLinesJoinInOrder) {
    constexpr auto list = steps(clear(), lines("one", "two"), blanks<2>(), dateLine());
    // One clear, two lines, two blanks and the date line make six steps.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].kind, quiz::StepKind::Clear);
    EXPECT_EQ(list[1].text, "one");
    EXPECT_EQ(list[2].text, "two");
    EXPECT_EQ(list[3].kind, quiz::StepKind::Line);
    EXPECT_EQ(list[4].text, "");
    EXPECT_EQ(list[5].kind, quiz::StepKind::DateLine);
    // A list of no steps must be possible as well, though an array of no elements is a special
    // case in C++.
    EXPECT_TRUE(blanks<0>().empty());
    EXPECT_EQ(steps(blanks<3>(), blanks<4>()).size(), 7u);
}

TEST(Questions, KeepNumberKeyAndLinesInTheOrderWritten) {
    // The question is static because the item made from it refers to its lines instead of copying
    // them, and a constexpr item can only point at static storage.
    static constexpr auto written = question(7, "C", {both(" 7. stem"), shown(), printed("copy only"),
                                                      keyLine(" ANSWER="), blankAfterAnswer(), screenBlankInCopy()});
    constexpr quiz::QuestionItem q = written;
    EXPECT_EQ(q.number, 7);
    EXPECT_EQ(q.key, "C");
    ASSERT_EQ(q.lines.size(), 6u) << "as many lines as written, no more";
    EXPECT_EQ(q.lines.data(), written.lines.data()) << "the item's lines are the written question's own";
    // The places stand in the order of the helper calls above, so a change to one list needs the
    // same change in the other.
    const Place places[] = {Place::ScreenAndCopy, Place::Screen,      Place::Copy,
                            Place::KeyLine,       Place::AfterAnswer, Place::ScreenAfterCopy};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(q.lines[i].place, places[i]) << i;
    EXPECT_EQ(q.lines[0].pieces[0].text, " 7. stem");
    EXPECT_EQ(q.lines[2].pieces[0].text, "copy only");
    EXPECT_EQ(q.lines[3].pieces[0].text, " ANSWER=");
    // Only a question that stays can be a bank's item: one about to go would leave it without
    // its lines.
    static_assert(std::is_convertible_v<const quiz::bank::WrittenQuestion<1>&, quiz::QuestionItem>);
    // A temporary is refused at compile time, since its lines would be gone after the full
    // expression.
    static_assert(!std::is_convertible_v<quiz::bank::WrittenQuestion<1>, quiz::QuestionItem>);
}

// The pieces of a line stand at their columns on the screen and in the copy alike, the
// blanks before them included.
TEST(QuestionLines, PiecesStandAtTheirColumnsOnTheScreenAndInTheCopy) {
    // The second piece of the first line starts in column 20, after eleven characters of text, so
    // eight blanks must fill columns 12 to 19.
    static constexpr auto q = question(
        5, "B",
        {both({{{1, "    A. left"}, {20, "D. right"}}}), both(indented(3, "B. indented")),
         both(acrossRows("    C. first row", "       second row", "third row")), keyLine(" ANSWER=")});
    // The third entry is the whole line before it is broken into rows: 16 characters and 64 blanks
    // fill the first 80 columns, 17 and 63 the next 80, and the third piece begins the third row.
    const std::vector<std::string> lines = {
        "    A. left        D. right",
        "   B. indented",
        "    C. first row" + std::string(64, ' ') + "       second row" + std::string(63, ' ') + "third row",
    };

    MemoryScreen screen;
    quiz::showQuestion(screen, q);
    // The key line is absent from the screen, and the empty row at the end is the one opened by
    // the last line end.
    EXPECT_EQ(screen.rows(), (std::vector<std::string>{lines[0], lines[1], lines[2].substr(0, 80),
                                                       lines[2].substr(80, 80), "third row", ""}));

    MemoryPrinter printer;
    quiz::printQuestion(printer, q);
    // In the copy the same 80-column breaks become line ends, and the key line appears with the
    // key "B" after its text.
    EXPECT_EQ(printer.pending(), lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2].substr(0, 80) + "\r\n" +
                                     lines[2].substr(80, 80) + "\r\nthird row\r\n ANSWER=B\r\n");
}

}  // namespace
