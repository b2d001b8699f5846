// The greeting with the student's name and the introduction that leads into the first question.
#include <gtest/gtest.h>

#include "expected_output.h"
#include "program_test.h"
#include "screen_expectations.h"

namespace e2e {
namespace {

class GreetingTest : public ProgramTest {};

TEST_P(GreetingTest, AsksForTheNameAndRepliesWithItOnOneRow) {
    StudentTerminal& terminal = start();
    terminal.waitForEntry();
    terminal.enter("");
    terminal.waitForEntry();

    const EmulatedScreen& screen = terminal.screen();
    const int startRow = layout::startRow(table());
    // The two start lines and the "? " row fill startRow to startRow + 2, so the Enter typed there
    // moves the cursor to startRow + 3.
    const int rowUnderEntry = startRow + 3;
    EXPECT_TRUE(showsNameQuestion(screen, table(), rowUnderEntry));
    // A greeting that clears the screen wipes the start rows, so they are looked for only when it
    // does not.
    if (!layout::clears(table().greetingSteps)) {
        EXPECT_TRUE(showsRows(screen, startRow, {table().startLines[0], table().startLines[1], "? "}));
    }

    terminal.enter(studentName);
    terminal.waitForEntry();
    const int row = nameQuestionRow(table(), rowUnderEntry);
    EXPECT_TRUE(showsRows(screen, row, {table().nameQuestion + "? " + studentName,
                                        table().nameReply + studentName + ".", table().continueLine, "? "}));
    // The last of the four rows above is "? ", which leaves the cursor in column 3.
    EXPECT_TRUE(cursorAt(screen, row + 3, 3));
    EXPECT_TRUE(showsColours(screen, layout::coloursOf(table())));
}

TEST_P(GreetingTest, IntroductionLeadsIntoTheFirstQuestionWithoutAClear) {
    StudentTerminal& terminal = start();
    startTest(terminal);

    const EmulatedScreen& screen = terminal.screen();
    const std::vector<std::string> question = questionScreen(table().questions.front(), bank().questions.front());
    // Long output may have scrolled the screen, so the cursor's row is the fixed point from which
    // the rows above are counted. With the cursor on row 20, a question of 6 rows starts at row 15
    // and an introduction of 10 rows at row 5.
    const int cursorRow = screen.cursor().row;
    EXPECT_TRUE(cursorAt(screen, cursorRow, static_cast<int>(question.back().size()) + 1));

    // Read upwards from the read marker: the first question, the introduction, and what
    // stood above it.
    const int questionRow = cursorRow - static_cast<int>(question.size()) + 1;
    EXPECT_TRUE(showsRows(screen, questionRow, question));
    const std::vector<std::string> intro = introductionRows(table());
    const int firstIntroRow = questionRow - static_cast<int>(intro.size());
    for (std::size_t i = 0; i < intro.size(); ++i) {
        const int row = firstIntroRow + static_cast<int>(i);
        // Rows below 1 have scrolled off the top and cannot be read. The time row gets no
        // comparison of its own, as its mark is not text on the screen; showsDateAndTime is called
        // for the date row.
        if (row < 1 || intro[i] == timeMark) continue;
        if (intro[i] == dateMark) {
            EXPECT_TRUE(showsDateAndTime(screen, row));
        } else {
            EXPECT_TRUE(showsRows(screen, row, {intro[i]}));
        }
    }
    if (layout::clears(table().introSteps)) {
        // introductionRows keeps only what follows the clear, so its first row must stand at the
        // top; any other value means that rows are missing, added or scrolled away.
        EXPECT_EQ(firstIntroRow, 1) << screen.dump();
    } else {
        // The greeting stays above the introduction (as far as the screen has not scrolled it away).
        if (firstIntroRow > 1) {
            EXPECT_TRUE(showsRows(screen, firstIntroRow - 1, {"? "}));
        }
        // Checked apart from the row below it, since scrolling may leave the "? " row at the top
        // and take only the continue line.
        if (firstIntroRow > 2) {
            EXPECT_TRUE(showsRows(screen, firstIntroRow - 2, {table().continueLine}));
        }
    }
    EXPECT_TRUE(showsColours(screen, layout::coloursOf(table())));
}

E2E_FOR_EVERY_PROGRAM(GreetingTest);

}  // namespace
}  // namespace e2e
