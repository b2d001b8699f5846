// Whole passes through the twenty questions: every screen, the result screen and the
// choice at the copy question.
#include <gtest/gtest.h>

#include "expected_output.h"
#include "program_test.h"
#include "screen_expectations.h"

namespace e2e {
namespace {

class PassTest : public ProgramTest {
protected:
    // The question numbers at the given places of the section, counted from 0.
    std::vector<int> numbersAt(const std::vector<int>& places) const {
        std::vector<int> numbers;
        for (int place : places) numbers.push_back(table().firstNumber + place);
        return numbers;
    }
    ::testing::AssertionResult showsStartScreen(const EmulatedScreen& screen) const {
        return showsOnly(screen, layout::startRow(table()), {table().startLines[0], table().startLines[1], "? "});
    }
};

// The last rows of a screen's content when it is longer than the screen.
std::vector<std::string> visibleRows(std::vector<std::string> rows, int screenRows) {
    if (static_cast<int>(rows.size()) > screenRows) rows.erase(rows.begin(), rows.end() - screenRows);
    return rows;
}

TEST_P(PassTest, TheKeysGiveTwentyRightAndNLeadsBackToTheStartScreen) {
    StudentTerminal& terminal = start();
    startTest(terminal);
    const EmulatedScreen& screen = terminal.screen();

    const auto& questions = table().questions;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        if (i > 0) {
            terminal.waitForEntry();
            SCOPED_TRACE("question " + std::to_string(questions[i].number));
            EXPECT_TRUE(showsOnly(screen, 1, visibleRows(questionScreen(questions[i], bank().questions[i]), screen.rows())));
            EXPECT_TRUE(showsColours(screen, layout::coloursOf(table())));
        }
        terminal.enter(questions[i].key);
    }
    terminal.waitForEntry();

    const std::vector<std::string> result = resultScreen(table(), studentName, 20, 0);
    EXPECT_TRUE(showsOnly(screen, 1, result));
    EXPECT_TRUE(cursorAt(screen, static_cast<int>(result.size()), 3));
    EXPECT_TRUE(showsColours(screen, layout::coloursOf(table())));

    terminal.enter("N");
    terminal.waitForEntry();
    EXPECT_TRUE(showsStartScreen(screen));
    EXPECT_TRUE(showsColours(screen, layout::coloursOf(table())));
    EXPECT_FALSE(exists(copyFile()));
}

TEST_P(PassTest, SevenWrongFailAndLowerCaseNPrintsTheMissedNumbers) {
    const std::vector<int> wrong = numbersAt({0, 2, 5, 9, 13, 16, 19});
    StudentTerminal& terminal = start();
    takeTest(terminal, answersMissing(table(), wrong));
    const EmulatedScreen& screen = terminal.screen();
    EXPECT_TRUE(showsOnly(screen, 1, resultScreen(table(), studentName, 13, 7)));

    terminal.enter("n");
    terminal.waitForEntry();  // the notice of the copy that went to the file
    terminal.enter("");
    terminal.waitForEntry();
    EXPECT_TRUE(showsStartScreen(screen));
    EXPECT_TRUE(showsColours(screen, layout::coloursOf(table())));

    // No lp on the PATH: the copy is in the fallback file.
    const std::string copy = fileContent(copyFile());
    const std::vector<std::string> lines = jobLines(copy);
    ASSERT_GE(lines.size(), 13u) << copy;
    EXPECT_EQ(lines[0], table().missedHeading);
    for (std::size_t k = 0; k < wrong.size(); ++k) EXPECT_EQ(lines[1 + k], numberForm(wrong[k]));
    EXPECT_EQ(lines[8], zoned(studentName, table().copyGotText));
    EXPECT_EQ(lines[9], numberForm(13));
    EXPECT_EQ(lines[10], table().copyCorrectText);
    EXPECT_EQ(lines[11], numberForm(7));
    EXPECT_EQ(lines[12], table().copyWrongText);
    EXPECT_TRUE(sameJob(copy, expectedCopy(table(), bank(), studentName, wrong)));
}

TEST_P(PassTest, AWiderWindowStillShowsEightyColumnRows) {
    // Texts break after the 80th column whatever the window's width, and a coloured clear
    // covers the whole window.
    StudentTerminal& terminal = startInWindow(30, 100);
    takeTest(terminal, keys());
    EXPECT_TRUE(showsOnly(terminal.screen(), 1, resultScreen(table(), studentName, 20, 0)));
    EXPECT_TRUE(showsColours(terminal.screen(), layout::coloursOf(table())));
}

TEST_P(PassTest, TwentyEmptyAnswersAreAllWrong) {
    StudentTerminal& terminal = start();
    takeTest(terminal, std::vector<std::string>(table().questions.size(), ""));
    EXPECT_TRUE(showsOnly(terminal.screen(), 1, resultScreen(table(), studentName, 0, 20)));
}

E2E_FOR_EVERY_PROGRAM(PassTest);

}  // namespace
}  // namespace e2e
