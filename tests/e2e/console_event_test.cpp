// Ctrl-C at a Windows console: the program hands the console back its attributes and ends
// with the status Windows gives a program ended by Ctrl-C. The program runs under wine beneath
// exit_report, a Windows program on the same console that shows how it ended.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "program_test.h"

namespace e2e {
namespace {

// Windows' status for a program ended by Ctrl-C or Ctrl-Break.
const std::string controlCExit = "C000013A";

class ConsoleEventTest : public ProgramTest {
protected:
    // Starts exit_report with the program in a terminal window under wine, in the test run's
    // private prefix and with no printer.
    StudentTerminal& startReported() {
        Launch launch;
        launch.program = E2E_WINE_RUN;
        launch.arguments = {E2E_EXIT_REPORT, GetParam()->path};
        launch.workingFolder = work().path();
        launch.environment = {"PATH=" + tools().path(), "HOME=" + work().path(), "TERM=xterm-256color", "LANG=C",
                              "CUPS_SERVER=" + work().path() + "/no-scheduler"};
        for (const char* name : {"WINEPREFIX", "WINEDEBUG", "WINEDLLOVERRIDES", "CI"}) {
            if (const char* value = std::getenv(name)) launch.environment.push_back(std::string(name) + "=" + value);
        }
        launch.endOfInputKeys = "\x1a\r";
        launch.consoleKeys = true;
        launch.extraWait = std::chrono::seconds(20);
        terminal_ = std::make_unique<StudentTerminal>(launch);
        return *terminal_;
    }

private:
    std::unique_ptr<StudentTerminal> terminal_;
};

TEST_P(ConsoleEventTest, CtrlCHandsBackTheAttributesAndEndsWithTheStatusOfCtrlC) {
    StudentTerminal& terminal = startReported();
    terminal.waitForEntry();
    terminal.press("\x03");
    const std::regex report("ended with ([0-9A-F]{8}), attributes ([0-9A-F]{2}) before, ([0-9A-F]{2}) after");
    std::string shown;
    terminal.waitUntil(
        [&](const EmulatedScreen& screen) {
            shown.clear();
            for (const std::string& row : screen.rowTexts()) shown += row + "\n";
            return std::regex_search(shown, report);
        },
        "the report of the program's end");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(shown, found, report));
    EXPECT_EQ(found[1].str(), controlCExit);
    EXPECT_EQ(found[3].str(), found[2].str()) << "the console has its attributes of the start again";
    EXPECT_EQ(terminal.waitForExit(), 0);
}

// The console layer is shared: a program that sets colours shows it.
std::vector<const TestedProgram*> firstColouredProgram() {
    for (const TestedProgram* program : testedPrograms())
        if (layout::coloursOf(program->table()) == Colours::RedOnCyan) return {program};
    return {};
}

INSTANTIATE_TEST_SUITE_P(OneProgram, ConsoleEventTest, ::testing::ValuesIn(firstColouredProgram()), programName);

}  // namespace
}  // namespace e2e
