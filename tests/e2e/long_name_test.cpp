// A name longer than a screen row: the greeting's reply, the result screen and the copy show
// it whole, wrapped after the 80th column like any text, with the text that follows it at
// the next print zone.
#include <gtest/gtest.h>

#include "expected_output.h"
#include "program_test.h"
#include "screen_expectations.h"

namespace e2e {
namespace {

// 95 characters: 80 on one row and 15 on the next, which end at column 15, so the text after
// the name starts at the next zone start, column 29, after 13 blanks.
const std::string longName =
    "Maria Fernanda de los Angeles Lopez Hernandez of the Riverside County Vocational"
    " School Class B";
const std::string toNextZone(13, ' ');

// The rows of a text, wrapped after the 80th column, without trailing blanks.
std::vector<std::string> rowsOf(const std::string& text) {
    std::vector<std::string> rows = program_table::wrapped(text);
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
}

class LongNameTest : public ProgramTest {};

TEST_P(LongNameTest, TheReplyTheResultScreenAndTheCopyShowTheWholeName) {
    ASSERT_EQ(longName.size(), 95u);
    const std::vector<int> wrong{table().firstNumber + 2, table().firstNumber + 11};
    StudentTerminal& terminal = start();
    terminal.waitForEntry();
    terminal.enter("");
    terminal.waitForEntry();
    terminal.enter(longName);
    terminal.waitForEntry();

    const EmulatedScreen& screen = terminal.screen();
    std::vector<std::string> greeting = rowsOf(table().nameQuestion + "? " + longName);
    for (const std::string& row : rowsOf(table().nameReply + longName + ".")) greeting.push_back(row);
    greeting.push_back(table().continueLine);
    greeting.push_back("? ");
    EXPECT_TRUE(showsRows(screen, nameQuestionRow(table(), layout::startRow(table()) + 3), greeting));

    terminal.enter("");
    terminal.waitForEntry();
    answerQuestions(terminal, answersMissing(table(), wrong));
    const int right = static_cast<int>(table().questions.size() - wrong.size());
    std::vector<std::string> result = resultScreen(table(), "", right, static_cast<int>(wrong.size()));
    const std::vector<std::string> named = rowsOf(longName + toNextZone + table().gotText);
    result.erase(result.begin());
    result.insert(result.begin(), named.begin(), named.end());
    EXPECT_TRUE(showsOnly(screen, 1, result));

    // No lp on the PATH: the copy goes to the copy file, with a notice.
    terminal.enter("Y");
    terminal.waitForEntry();
    terminal.enter("");
    terminal.waitForEntry();
    std::string expected = expectedCopy(table(), bank(), "", wrong);
    const std::string unnamedLine = std::string(14, ' ') + table().copyGotText + "\r\n";
    const std::size_t at = expected.find(unnamedLine);
    ASSERT_NE(at, std::string::npos);
    std::string namedLines;
    for (const std::string& row : program_table::wrapped(longName + toNextZone + table().copyGotText))
        namedLines += row + "\r\n";
    expected.replace(at, unnamedLine.size(), namedLines);
    EXPECT_TRUE(sameJob(fileContent(copyFile()), expected));
}

E2E_FOR_EVERY_PROGRAM(LongNameTest);

}  // namespace
}  // namespace e2e
