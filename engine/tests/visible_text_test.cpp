#include <gtest/gtest.h>

#include <string>

#include "memory_channels.h"
#include "quiz_runner.h"
#include "test_bank.h"
#include "text_width.h"

namespace {

struct VisibleCase {
    std::string text;
    std::string shown;
};

TEST(VisibleText, MakesEveryControlVisibleAndLeavesPrintableTextAlone) {
    const VisibleCase cases[] = {
        {"Maria Lopez", "Maria Lopez"},
        {"Zoë Ångström 李", "Zoë Ångström 李"},
        {"\xF0\x9F\x98\x80 smile", "\xF0\x9F\x98\x80 smile"},
        {"", ""},
        {"Eve\x1b]0;PWNED\x07\x1b[5;41m", "Eve^[]0;PWNED^G^[[5;41m"},
        {std::string("a\0b", 3), "a^@b"},
        {"\t\r\x1f\x7f", "^I^M^_^?"},
        {"\xC2\x80\xC2\x9B[2J\xC2\x9F", "<80><9B>[2J<9F>"},
        {"\xC2\xA0", "\xC2\xA0"},
        {"\x9b" "2J", "<9B>2J"},
        {"\xff\xfe", "<FF><FE>"},
        {"\xC3", "<C3>"},
        {"\xC3(", "<C3>("},
        {"\xC0\xAF", "<C0><AF>"},
        {"\xE0\x80\xAF", "<E0><80><AF>"},
        {"\xED\xA0\x80", "<ED><A0><80>"},
        {"\xF4\x90\x80\x80", "<F4><90><80><80>"},
        {"\xE2\x82", "<E2><82>"},
    };
    for (const VisibleCase& c : cases) {
        EXPECT_EQ(quiz::visibleText(c.text), c.shown) << ::testing::PrintToString(c.text);
    }
}

TEST(VisibleText, TheRunnerKeepsTheNameInItsVisibleFormForTheScreenAndTheCopy) {
    std::vector<std::string> typed{"", "Eve\x1b[5;41m\x07", ""};
    const std::vector<std::string> answers = quiz::testing::answersMissing({});
    typed.insert(typed.end(), answers.begin(), answers.end());
    typed.insert(typed.end(), {"Y", "X"});
    quiz::testing::MemoryScreen screen(typed);
    quiz::testing::MemoryPrinter printer;
    quiz::QuizRunner runner(screen, printer);
    EXPECT_EQ(runner.run(quiz::testing::testBank()), 0);
    EXPECT_EQ(runner.studentName(), "Eve^[[5;41m^G");
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_NE(printer.jobs()[0].find("Eve^[[5;41m^G"), std::string::npos);
    EXPECT_EQ(printer.jobs()[0].find('\x1b'), std::string::npos);
    // The memory screen echoes the typed entry itself; the runner's reply must not.
    bool replied = false;
    for (const auto& shown : screen.screens()) {
        for (const std::string& row : shown) {
            if (row.find("Eve^[[5;41m^G.") != std::string::npos) replied = true;
        }
    }
    EXPECT_TRUE(replied) << "the reply shows the visible name";
}

}  // namespace
