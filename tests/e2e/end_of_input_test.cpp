// Closing the keyboard input (Ctrl-D on an empty line) ends the program at once.
#include <gtest/gtest.h>

#include "program_test.h"

namespace e2e {
namespace {

class EndOfInputTest : public ProgramTest {};

struct EndOfInputCase {
    const char* where;   // where the input ends
    std::size_t typed;   // entries of a full pass typed before it
    int exitStatus;      // the program's status then
};

const EndOfInputCase endOfInputCases[] = {
    {"at the start screen", 0, 0},
    {"at the name question", 1, 1},
    {"at the continue line", 2, 1},
    {"at the sixth question", 3 + 5, 1},
    {"at the copy question", 3 + 20, 1},
};

TEST_P(EndOfInputTest, EndsTheProgramAtOnceWithoutACopy) {
    std::vector<std::string> entries = {"", studentName, ""};
    const std::vector<std::string> answers = keys();
    entries.insert(entries.end(), answers.begin(), answers.end());

    for (const EndOfInputCase& c : endOfInputCases) {
        SCOPED_TRACE(std::string("input ends ") + c.where);
        StudentTerminal& terminal = start();
        for (std::size_t i = 0; i < c.typed; ++i) {
            terminal.waitForEntry();
            terminal.enter(entries[i]);
        }
        terminal.waitForEntry();
        terminal.endInput();
        EXPECT_EQ(terminal.waitForExit(), c.exitStatus) << terminal.screen().dump();
        // With no lp on the PATH any copy would land in the fallback file.
        EXPECT_FALSE(exists(copyFile()));
    }
}

E2E_FOR_EVERY_PROGRAM(EndOfInputTest);

}  // namespace
}  // namespace e2e
