// The start screen: its two lines, the entries it takes and how the program leaves.
#include <gtest/gtest.h>

#include "program_test.h"
#include "screen_expectations.h"

namespace e2e {
namespace {

class StartScreenTest : public ProgramTest {};

TEST_P(StartScreenTest, ShowsTheTwoStartLinesAndReadsUnderThem) {
    StudentTerminal& terminal = start();
    terminal.waitForEntry();

    const int row = layout::startRow(table());
    EXPECT_TRUE(showsOnly(terminal.screen(), row, {table().startLines[0], table().startLines[1], "? "}));
    EXPECT_TRUE(cursorAt(terminal.screen(), row + 2, 3));
    EXPECT_TRUE(showsColours(terminal.screen(), layout::coloursOf(table())));
}

TEST_P(StartScreenTest, LowerCaseXFollowsTheProgramsRuleForOtherEntries) {
    StudentTerminal& terminal = start();
    terminal.waitForEntry();
    terminal.enter("x");
    terminal.waitForEntry();

    const EmulatedScreen& screen = terminal.screen();
    const int row = layout::startRow(table());
    const std::string& first = table().startLines[0];
    const std::string& second = table().startLines[1];
    switch (table().otherEntryRule) {
    case quiz::OtherEntryRule::SkipToNameEntry:
        // No clear and no name question: the name is read on the row under the entry.
        EXPECT_TRUE(showsOnly(screen, row, {first, second, "? x", "? "}));
        EXPECT_TRUE(cursorAt(screen, row + 3, 3));
        terminal.enter(studentName);
        terminal.waitForEntry();
        EXPECT_TRUE(showsOnly(screen, row, {first, second, "? x", "? " + studentName,
                                            table().nameReply + studentName + ".", table().continueLine, "? "}));
        break;
    case quiz::OtherEntryRule::Greeting: {
        // The same greeting as for an empty entry, after the rule's blank lines.
        if (!layout::clears(table().greetingSteps)) {
            EXPECT_TRUE(showsRows(screen, row, {first, second, "? x"}));
        }
        const int blanks = layout::blankLines(table().otherEntrySteps);
        EXPECT_TRUE(showsRows(screen, row + 3, std::vector<std::string>(static_cast<std::size_t>(blanks), "")));
        EXPECT_TRUE(showsNameQuestion(screen, table(), row + 3 + blanks));
        break;
    }
    case quiz::OtherEntryRule::AskAgain:
        // The start lines again under the entry, then an empty entry starts the greeting.
        EXPECT_TRUE(showsOnly(screen, row, {first, second, "? x", first, second, "? "}));
        EXPECT_TRUE(cursorAt(screen, row + 5, 3));
        terminal.enter("");
        terminal.waitForEntry();
        EXPECT_TRUE(showsNameQuestion(screen, table(), row + 6));
        break;
    }
    EXPECT_TRUE(showsColours(screen, layout::coloursOf(table())));
}

TEST_P(StartScreenTest, CapitalXEndsTheProgramWithStatusZero) {
    StudentTerminal& terminal = start();
    terminal.waitForEntry();
    terminal.enter("X");

    EXPECT_EQ(terminal.waitForExit(), 0);
    const EmulatedScreen& screen = terminal.screen();
    if (layout::clears(table().exitSteps)) {
        EXPECT_TRUE(isEmpty(screen)) << screen.dump();
    } else {
        const int row = layout::startRow(table());
        EXPECT_TRUE(showsOnly(screen, row, {table().startLines[0], table().startLines[1], "? X"}));
    }
    EXPECT_TRUE(showsColours(screen, layout::coloursOf(table())));
}

E2E_FOR_EVERY_PROGRAM(StartScreenTest);

}  // namespace
}  // namespace e2e
