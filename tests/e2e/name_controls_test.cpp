// Terminal controls typed as the name reach neither the terminal nor the copy: both show
// them in a visible form.
#include <gtest/gtest.h>

#include "program_test.h"

namespace e2e {
namespace {

// Retitles the terminal, then makes the text blink red.
const std::string hostileName = "Eve\x1b]0;PWNED\x07\x1b[5;41m";
const std::string visibleName = "Eve^[]0;PWNED^G^[[5;41m";

class NameControlsTest : public ProgramTest {};

TEST_P(NameControlsTest, ControlsInTheNameAreShownAndPrintedVisibly) {
    StudentTerminal& terminal = start();
    takeTest(terminal, keys(), hostileName);
    const EmulatedScreen& screen = terminal.screen();
    bool shown = false;
    for (const std::string& row : screen.rowTexts()) shown = shown || row.find(visibleName) != std::string::npos;
    EXPECT_TRUE(shown) << "the result screen shows the name visibly:\n" << screen.dump();
    for (int row = 1; row <= screen.rows(); ++row) {
        for (int column = 1; column <= screen.columns(); ++column) {
            ASSERT_NE(screen.cell(row, column).background, Colour::Red) << screen.dump();
        }
    }
    const std::string& bytes = terminal.transcript();
    EXPECT_EQ(bytes.find("\x1b]"), std::string::npos) << "no operating system command reached the terminal";
    EXPECT_EQ(bytes.find("\x1b[5;41m"), std::string::npos);
    EXPECT_EQ(bytes.find('\x07'), std::string::npos);

    terminal.enter("Y");  // no lp on the PATH: the copy goes to the file
    terminal.waitForEntry();
    const std::string copy = fileContent(copyFile());
    EXPECT_NE(copy.find(visibleName), std::string::npos) << copy.substr(0, 300);
    EXPECT_EQ(copy.find('\x1b'), std::string::npos);
    EXPECT_EQ(copy.find('\x07'), std::string::npos);
}

E2E_FOR_EVERY_PROGRAM(NameControlsTest);

}  // namespace
}  // namespace e2e
