// A copy that the spooler did not take: a notice on the screen, in the screen's colours,
// says where the copy went or why there is none, and waits for Enter.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST_P(CopyNoticeTest, AFoldersNameReachesTheScreenOnlyInItsVisibleForm) {
    // A folder named to retitle the terminal and clear it.
    const std::string folder = work() / "\x1b]0;owned\x07\x1b[2J";
    std::filesystem::create_directory(folder);
    standInLp("/bin/cat > /dev/null\nexit 1\n");
    StudentTerminal& terminal = start({}, {}, folder);
    passWithCopy(terminal);
    expectNotice(terminal.screen(), {"The printer did not take this copy: lp refused it.", "It was saved in the file",
                                     work().path() + "/^[]0;owned^G^[[2J/" + table().name + ".prn"});
    EXPECT_EQ(terminal.transcript().find("\x1b]0;owned"), std::string::npos) << "the title sequence reached the terminal";
}

TEST_P(CopyNoticeTest, TheLineOnStandardErrorStandsAfterTheScreenInTheTerminalsOwnColours) {
    standInLp("/bin/cat > /dev/null\nexit 1\n");
    std::filesystem::create_symlink(work() / "elsewhere", copyFile());
    StudentTerminal& terminal = start();
    const EmulatedScreen& screen = terminal.screen();
    passWithCopy(terminal);
    const std::vector<std::string> notice = {"The printer did not take this copy: lp refused it.",
                                             "Nor could it be saved in the file", copyFile(),
                                             "Reason: it is a symbolic link.", "There is no copy of this test."};
    expectNotice(screen, notice);
    const std::string line = table().name + ": the copy could be neither printed nor saved to " + table().name + ".prn";
    EXPECT_EQ(terminal.transcript().find(line), std::string::npos) << "the line came before the notice was answered";
    terminal.enter("");
    terminal.waitForEntry();
    terminal.enter("X");
    EXPECT_EQ(terminal.waitForExit(), 0);
    // After the program's last screen, once the terminal has its own attributes back.
    const std::string& transcript = terminal.transcript();
    EXPECT_GT(transcript.find(line), transcript.rfind("\x1b[0m"));
    const int last = screen.cursor().row - 1;
    EXPECT_EQ(screen.row(last), line) << screen.dump();
    EXPECT_EQ(screen.cell(last, 1).foreground, Colour::Default);
    EXPECT_EQ(screen.cell(last, 1).background, Colour::Default);
    const std::vector<std::string> rows = screen.rowTexts();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), line), 1) << screen.dump();
}

E2E_FOR_EVERY_PROGRAM(CopyNoticeTest);

// The copy folder of a lab, NURSING_EXAMS_COPY_DIR: for one program, the rule lives in the
// shared printer layer.
class CopyFolderTest : public CopyNoticeTest {};

TEST_P(CopyFolderTest, ACopyGoesToTheCopyFolderOrElseToTheCurrentFolderAndTheNoticeSaysWhere) {
    standInLp("/bin/cat > /dev/null\nexit 1\n");
    const std::string copies = work() / "copies";
    std::filesystem::create_directory(copies);
    const std::string name = table().name + ".prn";
    const std::string refused = "The printer did not take this copy: lp refused it.";

    // A folder that is there, named with a separator at its end: the copy goes there.
    StudentTerminal* terminal = &start({}, {"NURSING_EXAMS_COPY_DIR=" + copies + "/"});
    passWithCopy(*terminal);
    expectNotice(terminal->screen(), {refused, "It was saved in the file", copies + "/" + name});
    EXPECT_NE(fileContent(copies + "/" + name).find(studentName), std::string::npos);
    EXPECT_FALSE(exists(copyFile()));

    // A folder that is not there: the current folder, and the notice says why not there.
    const std::string missing = work() / "missing";
    terminal = &start({}, {"NURSING_EXAMS_COPY_DIR=" + missing});
    passWithCopy(*terminal);
    expectNotice(terminal->screen(), {refused, "Nor could it be saved in the file", missing + "/" + name,
                                      "Reason: No such file or directory.", "It was saved in the file", copyFile()});
    EXPECT_NE(fileContent(copyFile()).find(studentName), std::string::npos);

    // A name that is a file, not a folder, and a current folder whose copy file is a link:
    // neither keeps the copy.
    const std::string notAFolder = work() / "not-a-folder";
    writeFile(notAFolder, "");
    std::filesystem::remove(copyFile());
    std::filesystem::create_symlink(work() / "elsewhere", copyFile());
    terminal = &start({}, {"NURSING_EXAMS_COPY_DIR=" + notAFolder});
    passWithCopy(*terminal);
    expectNotice(terminal->screen(),
                 {refused, "Nor could it be saved in the file", notAFolder + "/" + name, "Reason: Not a directory.",
                  "Nor could it be saved in the file", copyFile(), "Reason: it is a symbolic link.",
                  "There is no copy of this test."});
}

TEST_P(CopyFolderTest, WhatARefusingLpSaysStandsInTheNoticeInTheVisibleForm) {
    // A message with an escape sequence in it, on two lines, and output on standard output
    // that is not lp's reason.
    standInLp("/bin/cat > /dev/null\necho 'request id is none'\n"
              "printf 'lp: \\033[2Jno such queue\\nlp: and more\\n' >&2\nexit 1\n");
    StudentTerminal& terminal = start();
    passWithCopy(terminal);
    expectNotice(terminal.screen(), {"The printer did not take this copy: lp refused it.", "lp: ^[[2Jno such queue",
                                     "It was saved in the file", copyFile()});
    EXPECT_EQ(terminal.transcript().find("\x1b[2Jno"), std::string::npos) << "the sequence reached the terminal";
}

INSTANTIATE_TEST_SUITE_P(OneProgram, CopyFolderTest, ::testing::ValuesIn(std::vector<const TestedProgram*>{
                                                          testedPrograms().front()}),
                         programName);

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
