// A copy that the spooler did not take: a notice on the screen, in the screen's colours,
// says where the copy went or why there is none, and waits for Enter.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "program_test.h"

namespace e2e {
namespace {

const std::string goOn = "Press Enter to go on?";

class CopyNoticeTest : public ProgramTest {
protected:
    // An `lp` on the test's PATH that runs the script (the PATH holds nothing else).
    void standInLp(const std::string& script) const { writeFile(tools() / "lp", "#!/bin/sh\n" + script, 0755); }

    // Every answer right, then "Y" at the copy question; returns when the program waits again.
    void passWithCopy(StudentTerminal& terminal, std::chrono::milliseconds deadline = waitDeadline) const {
        takeTest(terminal, keys());
        terminal.enter("Y");
        terminal.waitForEntry(deadline);
    }

    // The notice's rows stand right above the row of the cursor, which reads goOn, in the
    // program's own colours.
    void expectNotice(const EmulatedScreen& screen, const std::vector<std::string>& lines) const {
        const int cursorRow = screen.cursor().row;
        EXPECT_EQ(screen.row(cursorRow), goOn) << screen.dump();
        const int first = cursorRow - static_cast<int>(lines.size());
        ASSERT_GE(first, 1) << screen.dump();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int row = first + static_cast<int>(i);
            EXPECT_EQ(screen.row(row), lines[i]) << screen.dump();
            const Cell cell = screen.cell(row, 1);
            const bool redOnCyan = layout::coloursOf(table()) == Colours::RedOnCyan;
            EXPECT_EQ(cell.foreground, redOnCyan ? Colour::Red : Colour::Default) << "row " << row;
            EXPECT_EQ(cell.background, redOnCyan ? Colour::Cyan : Colour::Default) << "row " << row;
        }
    }
};

TEST_P(CopyNoticeTest, SaysWhereTheCopyWentOrWhyThereIsNoneAndWaitsForEnter) {
    standInLp("/bin/cat > /dev/null\nexit 1\n");
    StudentTerminal& terminal = start();
    const EmulatedScreen& screen = terminal.screen();
    const std::string file = copyFile();

    passWithCopy(terminal);
    expectNotice(screen, {"The printer did not take this copy: lp refused it.", "It was saved in the file", file});
    EXPECT_NE(fileContent(file).find(studentName), std::string::npos);
    terminal.enter("");
    terminal.waitForEntry();
    EXPECT_EQ(screen.row(screen.cursor().row - 1), table().startLines[1]) << screen.dump();

    // A symbolic link at the file's name is not followed: there is no copy, and the
    // student is told so.
    const std::string elsewhere = work() / "elsewhere";
    std::filesystem::remove(file);
    std::filesystem::create_symlink(elsewhere, file);
    passWithCopy(terminal);
    expectNotice(screen, {"The printer did not take this copy: lp refused it.",
                          "Nor could it be saved in the file", file, "Reason: it is a symbolic link.",
                          "There is no copy of this test."});
    EXPECT_FALSE(exists(elsewhere));

    // An ended input at the notice ends the program as at any read after the start screen.
    terminal.endInput();
    EXPECT_EQ(terminal.waitForExit(), 1);
}

E2E_FOR_EVERY_PROGRAM(CopyNoticeTest);

// The slow case runs for one program only: the rule lives in the shared printer layer.
class HangingSpoolerTest : public CopyNoticeTest {};

std::vector<const TestedProgram*> firstProgramOnly() {
    return {testedPrograms().front()};
}

TEST_P(HangingSpoolerTest, AnLpThatNeverEndsIsEndedAndTheCopyKept) {
    const std::string lpPid = tools() / "lp-pid";
    standInLp("echo $$ > '" + lpPid + "'\n/bin/cat > /dev/null\nexec /bin/sleep 1000\n");
    StudentTerminal& terminal = start();
    passWithCopy(terminal, std::chrono::seconds(60));
    expectNotice(terminal.screen(), {"The printer did not take this copy: lp did not finish in time.",
                                     "It was saved in the file", copyFile()});
    EXPECT_NE(fileContent(copyFile()).find(studentName), std::string::npos);
    const std::string pidText = fileContent(lpPid).substr(0, fileContent(lpPid).find('\n'));
    ASSERT_FALSE(pidText.empty()) << "lp ran its script";
    std::ifstream stat("/proc/" + pidText + "/stat");
    std::string pid, command, state;
    EXPECT_FALSE((stat >> pid >> command >> state) && state != "Z") << "lp still runs: " << state;
}

INSTANTIATE_TEST_SUITE_P(OneProgram, HangingSpoolerTest, ::testing::ValuesIn(firstProgramOnly()), programName);

}  // namespace
}  // namespace e2e
