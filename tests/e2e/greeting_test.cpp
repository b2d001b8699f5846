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
    const int rowUnderEntry = table().startRow + 3;
    EXPECT_TRUE(showsNameQuestion(screen, table(), rowUnderEntry));
    if (!table().greetingClears) {
        EXPECT_TRUE(showsRows(screen, table().startRow, {table().startLines[0], table().startLines[1], "? "}));
    }

    terminal.enter(studentName);
    terminal.waitForEntry();
    const int row = nameQuestionRow(table(), rowUnderEntry);
    EXPECT_TRUE(showsRows(screen, row, {table().nameQuestion + "? " + studentName,
                                        table().nameReply + studentName + ".", table().continueLine, "? "}));
    EXPECT_TRUE(cursorAt(screen, row + 3, 3));
    EXPECT_TRUE(showsColours(screen, table().colours));
}

TEST_P(GreetingTest, IntroductionLeadsIntoTheFirstQuestionWithoutAClear) {
    StudentTerminal& terminal = start();
    startTest(terminal);

    const EmulatedScreen& screen = terminal.screen();
    const std::vector<std::string> question = questionScreen(table().bank().questions.front());
    const int cursorRow = screen.cursor().row;
    EXPECT_TRUE(cursorAt(screen, cursorRow, static_cast<int>(question.back().size()) + 1));

    // Read upwards from the read marker: the first question, the blank rows after the
    // introduction, the introduction, and what stood above it.
    const int questionRow = cursorRow - static_cast<int>(question.size()) + 1;
    EXPECT_TRUE(showsRows(screen, questionRow, question));
    const int lastIntroRow = questionRow - 1 - table().blanksAfterIntro;
    EXPECT_TRUE(showsRows(screen, lastIntroRow + 1,
                          std::vector<std::string>(static_cast<std::size_t>(table().blanksAfterIntro), "")));
    EXPECT_TRUE(showsRows(screen, lastIntroRow, {table().introLastLine}));
    const int firstIntroRow = lastIntroRow - table().introRows + 1;
    EXPECT_TRUE(showsRows(screen, firstIntroRow, {table().introFirstLine}));
    if (table().introDateRow > 0) {
        EXPECT_TRUE(showsDateAndTime(screen, firstIntroRow + table().introDateRow - 1));
    }
    if (table().introClears) {
        EXPECT_EQ(firstIntroRow, 1) << screen.dump();
    } else {
        // The greeting stays above the introduction (as far as the screen has not scrolled it away).
        EXPECT_TRUE(showsRows(screen, firstIntroRow - 1, {"? "}));
        if (firstIntroRow > 2) {
            EXPECT_TRUE(showsRows(screen, firstIntroRow - 2, {table().continueLine}));
        }
    }
    EXPECT_TRUE(showsColours(screen, table().colours));
}

E2E_FOR_EVERY_PROGRAM(GreetingTest);

}  // namespace
}  // namespace e2e
