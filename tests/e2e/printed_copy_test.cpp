// The printed copy of a pass: one job through a real print spooler, byte for byte, and the
// fallback file when the spooler cannot take it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "drawn_job.h"
#include "expected_output.h"
#include "print_scheduler.h"
#include "program_test.h"
#include "screen_expectations.h"

namespace e2e {
namespace {

// The question numbers at the given places of the section, counted from 0.
std::vector<int> numbersAt(const program_table::ProgramTable& table, const std::vector<int>& places) {
    std::vector<int> numbers;
    for (int place : places) numbers.push_back(table.firstNumber + place);
    return numbers;
}

// Checks what a job must hold whatever the question texts: line ends, no page control, and
// each question's key line once, in ascending order.
void expectWellFormedJob(const program_table::ProgramTable& table, const std::string& job) {
    EXPECT_EQ(job.find('\f'), std::string::npos) << "the job holds a form feed";
    ASSERT_GE(job.size(), 2u);
    EXPECT_EQ(job.substr(job.size() - 2), "\r\n") << "the job's last line has no line end";
    for (std::size_t i = 0; i < job.size(); ++i) {
        if (job[i] == '\n') {
            EXPECT_TRUE(i > 0 && job[i - 1] == '\r') << "a line feed without carriage return at byte " << i;
        }
        if (job[i] == '\r') {
            EXPECT_TRUE(i + 1 < job.size() && job[i + 1] == '\n') << "a lone carriage return at byte " << i;
        }
    }
    std::vector<std::string> keyLines;
    for (const std::string& line : jobLines(job))
        if (line.find(table.keyLineMark) != std::string::npos) keyLines.push_back(line);
    EXPECT_EQ(keyLines, program_table::keyLinesOf(table));
}

class SpooledCopyTest : public ProgramTest {
protected:
    static void SetUpTestSuite() { scheduler_.start(); }
    static void TearDownTestSuite() { scheduler_.stop(); }

    void SetUp() override { scheduler_.readyForTest(); }

    // Starts the program with the system's lp, which reaches the private scheduler, and the
    // extra environment entries.
    StudentTerminal& startWithSpooler(const std::vector<std::string>& extraEnvironment = {}) {
        std::vector<std::string> environment = scheduler_.get().clientEnvironment();
        environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
        return start("/usr/local/bin:/usr/bin:/bin", environment);
    }
    const PrintScheduler& scheduler() const { return scheduler_.get(); }

    // Checks a captured job against the copy's expected bytes. A Linux copy is sent as
    // plain text, byte for byte; a Windows copy is drawn on the page by the printer's driver
    // (PostScript under wine), so its drawn lines must be the copy's lines that hold text.
    void expectPrintedCopy(const std::string& job, const std::string& expected) const {
        if (windowsProgram()) {
            EXPECT_EQ(drawnLines(job), linesWithText(jobLines(expected)));
            return;
        }
        EXPECT_TRUE(sameJob(job, expected));
        expectWellFormedJob(table(), job);
    }

private:
    static SuiteScheduler scheduler_;
};

SuiteScheduler SpooledCopyTest::scheduler_;

struct CopyCase {
    const char* what;         // the pass
    std::vector<int> places;  // places of the wrong answers, from 0
    const char* copyEntry;    // typed at the copy question
};

const CopyCase copyCases[] = {
    {"all right, then Y", {}, "Y"},
    {"three wrong, then Enter alone", {1, 8, 16}, ""},
    {"all wrong, then lower-case y", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, "y"},
};

TEST_P(SpooledCopyTest, EachCopyIsOnePrintJobOfTheWholeTest) {
    StudentTerminal& terminal = startWithSpooler();
    for (std::size_t i = 0; i < std::size(copyCases); ++i) {
        const CopyCase& c = copyCases[i];
        SCOPED_TRACE(c.what);
        const std::vector<int> wrong = numbersAt(table(), c.places);
        takeTest(terminal, answersMissing(table(), wrong));
        terminal.enter(c.copyEntry);
        terminal.waitForEntry();

        const std::vector<std::string> jobs = scheduler().waitForJobs(i + 1);
        ASSERT_EQ(jobs.size(), i + 1);
        expectPrintedCopy(jobs[i], expectedCopy(table(), bank(), studentName, wrong));
    }
    EXPECT_FALSE(exists(copyFile()));
}

TEST_P(SpooledCopyTest, SixWrongPassAndNPrintsNothing) {
    StudentTerminal& terminal = startWithSpooler();
    takeTest(terminal, answersMissing(table(), numbersAt(table(), {1, 4, 8, 11, 15, 18})));
    const EmulatedScreen& screen = terminal.screen();
    EXPECT_TRUE(showsOnly(screen, 1, resultScreen(table(), studentName, 14, 6)));

    terminal.enter("N");
    terminal.waitForEntry();
    EXPECT_TRUE(showsOnly(screen, layout::startRow(table()), {table().startLines[0], table().startLines[1], "? "}));

    // The next pass starts from fresh counts, and its copy is the first job there is.
    const std::string second = "Ann Lee";
    takeTest(terminal, keys(), second);
    EXPECT_TRUE(showsOnly(screen, 1, resultScreen(table(), second, 20, 0)));
    terminal.enter("Y");
    terminal.waitForEntry();
    const std::vector<std::string> jobs = scheduler().waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    expectPrintedCopy(jobs[0], expectedCopy(table(), bank(), second, {}));
    EXPECT_FALSE(exists(copyFile()));
}

// A name beyond ASCII, typed at a UTF-8 terminal, is printed as it was typed, the text
// after it in the zone where the screen has it (a Windows program draws it on the page).
TEST_P(SpooledCopyTest, ANameBeyondAsciiIsPrintedAsTyped) {
    const std::string name = "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m";  // 12 columns in 14 bytes
    StudentTerminal& terminal = startWithSpooler({"LC_ALL=C.UTF-8"});
    takeTest(terminal, keys(), name);
    terminal.enter("Y");
    terminal.waitForEntry();
    const std::vector<std::string> jobs = scheduler().waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    const std::vector<std::string> lines = windowsProgram() ? drawnLines(jobs[0]) : jobLines(jobs[0]);
    const std::string expected = name + "  " + table().copyGotText;
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
        << "no line \"" << expected << "\" in the copy:\n" << ::testing::PrintToString(lines);
}

E2E_FOR_EVERY_PROGRAM(SpooledCopyTest);

// lp's own words in the notice, for one program: the rule lives in the shared printer layer.
class SpoolerReasonTest : public SpooledCopyTest {};

TEST_P(SpoolerReasonTest, ACopyForAPrinterThatDoesNotExistIsKeptAndTheNoticeGivesLpsOwnReason) {
    if (windowsProgram()) GTEST_SKIP() << "a Windows program prints through the Windows spooler, not lp";
    // What lp itself says to the same settings, on the first line of its error output.
    std::string command = "env -i PATH=/usr/local/bin:/usr/bin:/bin LPDEST=no-such-printer";
    for (const std::string& entry : scheduler().clientEnvironment()) command += " '" + entry + "'";
    command += " lp -s < /dev/null 2>&1 > /dev/null";
    std::string said;
    if (FILE* lp = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, lp) != nullptr) said += buffer;
        ::pclose(lp);
    }
    said = said.substr(0, said.find('\n'));
    ASSERT_TRUE(said.starts_with("lp: ")) << said;
    // The notice's row holds the first 80 columns of it (the screen's rows end without blanks).
    std::string row = said.substr(0, 80);
    while (row.ends_with(' ')) row.pop_back();

    StudentTerminal& terminal = startWithSpooler({"LPDEST=no-such-printer"});
    takeTest(terminal, keys());
    terminal.enter("Y");
    terminal.waitForEntry();
    const EmulatedScreen& screen = terminal.screen();
    const int cursor = screen.cursor().row;
    ASSERT_GE(cursor, 5) << screen.dump();
    EXPECT_EQ(screen.row(cursor - 4), "The printer did not take this copy: lp refused it.") << screen.dump();
    EXPECT_EQ(screen.row(cursor - 3), row) << screen.dump();
    EXPECT_EQ(screen.row(cursor - 2), "It was saved in the file") << screen.dump();
    EXPECT_EQ(screen.row(cursor - 1), copyFile()) << screen.dump();
    EXPECT_NE(fileContent(copyFile()).find(studentName), std::string::npos);
    EXPECT_TRUE(scheduler().jobs().empty());
}

INSTANTIATE_TEST_SUITE_P(OneProgram, SpoolerReasonTest, ::testing::Values(testedPrograms().front()), programName);

class FallbackCopyTest : public ProgramTest {
protected:
    // The notice of a Windows program that found no printer, right above the cursor's row:
    // why, and the file's full path as Windows names it (wine's drive Z: is the root).
    void expectWindowsNotice(const EmulatedScreen& screen) const {
        const int row = screen.cursor().row;
        ASSERT_GE(row, 4) << screen.dump();
        std::string path = "Z:" + copyFile();
        std::replace(path.begin(), path.end(), '/', '\\');
        EXPECT_EQ(screen.row(row - 3), "The printer did not take this copy: there is no default printer.")
            << screen.dump();
        EXPECT_EQ(screen.row(row - 2), "It was saved in the file") << screen.dump();
        EXPECT_EQ(screen.row(row - 1), path) << screen.dump();
        EXPECT_EQ(screen.row(row), "Press Enter to go on?") << screen.dump();
    }
};

struct FallbackCase {
    const char* what;      // the spooler the program finds
    const char* lpScript;  // the stand-in lp on the PATH; none when empty
};

const FallbackCase fallbackCases[] = {
    {"no lp on the PATH", ""},
    {"an lp that refuses every job at once", "#!/bin/sh\nexit 1\n"},
    {"an lp that reads the job, then fails", "#!/bin/sh\n/bin/cat > /dev/null\nexit 1\n"},
};

TEST_P(FallbackCopyTest, CopiesTheSpoolerCannotTakeAreAppendedWholeToTheProgramsFile) {
    for (const FallbackCase& c : fallbackCases) {
        // A Windows program prints through the Windows spooler, never through lp; the
        // test run's wine sees no printer, the first case.
        if (windowsProgram() && *c.lpScript) continue;
        SCOPED_TRACE(c.what);
        std::filesystem::remove(copyFile());
        std::filesystem::remove(tools() / "lp");
        if (*c.lpScript) writeFile(tools() / "lp", c.lpScript, 0755);

        StudentTerminal& terminal = start();
        const std::vector<int> wrong = numbersAt(table(), {3});
        takeTest(terminal, answersMissing(table(), wrong));
        terminal.enter("Y");
        terminal.waitForEntry();
        if (windowsProgram()) expectWindowsNotice(terminal.screen());
        terminal.enter("");  // past the notice of where the copy went
        takeTest(terminal, keys(), "Ann Lee");
        terminal.enter("Y");
        terminal.waitForEntry();

        EXPECT_TRUE(sameJob(fileContent(copyFile()),
                            expectedCopy(table(), bank(), studentName, wrong) + expectedCopy(table(), bank(), "Ann Lee", {})));
    }
}

TEST_P(FallbackCopyTest, ACopyThatDoesNotFitLeavesTheFileAsItWasAndTheNoticeSaysThereIsNone) {
    // The file holds one copy; a limit on the size of files leaves room for half another,
    // as a disk that fills up part-way through the copy.
    const std::string earlier = expectedCopy(table(), bank(), "Ann Lee", {});
    writeFile(copyFile(), earlier);
    StudentTerminal& terminal = startWithFileSizeLimit(static_cast<long>(earlier.size() * 3 / 2));
    takeTest(terminal, keys());
    terminal.enter("Y");
    terminal.waitForEntry();
    const EmulatedScreen& screen = terminal.screen();
    const int row = screen.cursor().row;
    std::string path = copyFile();
    if (windowsProgram()) {
        path = "Z:" + path;
        std::replace(path.begin(), path.end(), '/', '\\');
    }
    EXPECT_EQ(screen.row(row - 4), "Nor could it be saved in the file") << screen.dump();
    EXPECT_EQ(screen.row(row - 3), path) << screen.dump();
    EXPECT_TRUE(screen.row(row - 2).starts_with("Reason: ")) << screen.dump();
    EXPECT_EQ(screen.row(row - 1), "There is no copy of this test.") << screen.dump();
    EXPECT_EQ(fileContent(copyFile()).size(), earlier.size()) << "part of the copy stays in the file";
    EXPECT_TRUE(fileContent(copyFile()) == earlier);
}

TEST_P(FallbackCopyTest, ACopyFolderTakesTheCopyFirstAndTheCurrentFolderWhenItCannot) {
    const auto shown = [this](std::string path) {
        if (windowsProgram()) {
            path = "Z:" + path;
            std::replace(path.begin(), path.end(), '/', '\\');
        }
        return path;
    };
    const std::string copies = work() / "copies";
    std::filesystem::create_directory(copies);
    const std::string name = table().name + ".prn";
    StudentTerminal* terminal = &start({}, {"NURSING_EXAMS_COPY_DIR=" + copies + "/"});
    takeTest(*terminal, keys());
    terminal->enter("Y");
    terminal->waitForEntry();
    int row = terminal->screen().cursor().row;
    EXPECT_EQ(terminal->screen().row(row - 2), "It was saved in the file") << terminal->screen().dump();
    EXPECT_EQ(terminal->screen().row(row - 1), shown(copies + "/" + name)) << terminal->screen().dump();
    EXPECT_TRUE(sameJob(fileContent(copies + "/" + name), expectedCopy(table(), bank(), studentName, {})));

    const std::string missing = work() / "missing";
    terminal = &start({}, {"NURSING_EXAMS_COPY_DIR=" + missing});
    takeTest(*terminal, keys());
    terminal->enter("Y");
    terminal->waitForEntry();
    row = terminal->screen().cursor().row;
    EXPECT_EQ(terminal->screen().row(row - 5), "Nor could it be saved in the file") << terminal->screen().dump();
    EXPECT_EQ(terminal->screen().row(row - 4), shown(missing + "/" + name)) << terminal->screen().dump();
    EXPECT_TRUE(terminal->screen().row(row - 3).starts_with("Reason: ")) << terminal->screen().dump();
    EXPECT_EQ(terminal->screen().row(row - 2), "It was saved in the file") << terminal->screen().dump();
    EXPECT_EQ(terminal->screen().row(row - 1), shown(copyFile())) << terminal->screen().dump();
    EXPECT_TRUE(sameJob(fileContent(copyFile()), expectedCopy(table(), bank(), studentName, {})));
}

TEST_P(FallbackCopyTest, AFolderAtTheCopyFilesNameIsSaidToBeOneAndTheLineOnStandardErrorComesLast) {
    std::filesystem::create_directory(copyFile());
    StudentTerminal& terminal = start();
    takeTest(terminal, keys());
    terminal.enter("Y");
    terminal.waitForEntry();
    const EmulatedScreen& screen = terminal.screen();
    const int row = screen.cursor().row;
    EXPECT_EQ(screen.row(row - 2), "Reason: it is not a regular file.") << screen.dump();
    EXPECT_EQ(screen.row(row - 1), "There is no copy of this test.") << screen.dump();
    const std::string line = table().name + ": the copy could be neither printed nor saved to " + table().name + ".prn";
    const std::vector<std::string> shown = screen.rowTexts();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), line), shown.end()) << "the line came before the program's end";
    terminal.enter("");
    terminal.waitForEntry();
    terminal.enter("X");
    EXPECT_EQ(terminal.waitForExit(), 0);
    const std::vector<std::string> atEnd = screen.rowTexts();
    const auto at = std::find(atEnd.begin(), atEnd.end(), line);
    ASSERT_NE(at, atEnd.end()) << screen.dump();
    const int lineRow = static_cast<int>(at - atEnd.begin()) + 1;
    EXPECT_EQ(screen.cell(lineRow, 1).background, Colour::Default) << "in the terminal's own colours";
    for (int r = lineRow + 1; r <= screen.rows(); ++r) EXPECT_EQ(screen.row(r), "") << "after the last screen";
}

// The copy folder and the current folder are the shared printer layer's: one program shows
// how they are told apart and named.
class CopyFolderNameTest : public FallbackCopyTest {};

// A current folder or copy folder named beyond ASCII (a student's "José", a lab's
// "Résultats" or "学生"): the copy is saved there and the notice shows the path as typed.
TEST_P(CopyFolderNameTest, ACopyIsSavedInAFolderNamedBeyondAsciiAndTheNoticeShowsItsName) {
    const auto shown = [this](std::string path) {
        if (windowsProgram()) {
            path = "Z:" + path;
            std::replace(path.begin(), path.end(), '/', '\\');
        }
        return path;
    };
    const std::string name = table().name + ".prn";
    const struct {
        std::string folder;     // the current folder
        std::string copies;     // the copy folder; none when empty
        std::string savedIn;
    } cases[] = {
        {work() / "Jos\u00e9", "", work() / "Jos\u00e9"},
        {work().path(), work() / "R\u00e9sultats", work() / "R\u00e9sultats"},
        {work().path(), work() / "\u5b66\u751f", work() / "\u5b66\u751f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.savedIn);
        std::filesystem::create_directories(c.folder);
        if (!c.copies.empty()) std::filesystem::create_directories(c.copies);
        // The terminal, and wine's console behind it, read and write UTF-8.
        std::vector<std::string> environment{"LC_ALL=C.UTF-8"};
        if (!c.copies.empty()) environment.push_back("NURSING_EXAMS_COPY_DIR=" + c.copies);
        StudentTerminal& terminal = start({}, environment, c.folder);
        takeTest(terminal, keys());
        terminal.enter("Y");
        terminal.waitForEntry();
        const EmulatedScreen& screen = terminal.screen();
        const int row = screen.cursor().row;
        EXPECT_EQ(screen.row(row - 2), "It was saved in the file") << screen.dump();
        EXPECT_EQ(screen.row(row - 1), shown(c.savedIn + "/" + name)) << screen.dump();
        EXPECT_TRUE(sameJob(fileContent(c.savedIn + "/" + name), expectedCopy(table(), bank(), studentName, {})));
    }
}

// NURSING_EXAMS_COPY_DIR=. (or another spelling of the current folder) names the one file
// once: the notice shows it once, and a locked file is waited for once.
TEST_P(CopyFolderNameTest, ACopyFolderThatIsTheCurrentFolderIsTriedOnce) {
    std::filesystem::create_directory(copyFile());
    StudentTerminal& terminal = start({}, {"NURSING_EXAMS_COPY_DIR=."});
    takeTest(terminal, keys());
    terminal.enter("Y");
    terminal.waitForEntry();
    const EmulatedScreen& screen = terminal.screen();
    const int row = screen.cursor().row;
    EXPECT_EQ(screen.row(row - 1), "There is no copy of this test.") << screen.dump();
    EXPECT_EQ(screen.row(row - 2), "Reason: it is not a regular file.") << screen.dump();
    EXPECT_EQ(screen.row(row - 4), "Nor could it be saved in the file") << screen.dump();
    EXPECT_TRUE(screen.row(row - 5).starts_with("The printer did not take this copy")) << screen.dump();
}

struct EarlierFileCase {
    const char* what;     // how the copy file ends before the copy
    const char* earlier;  // what it holds
    const char* between;  // what the program writes before the copy
};

const EarlierFileCase earlierFileCases[] = {
    {"no line end", "notes of the last lesson", "\r\n"},
    {"a line end", "notes of the last lesson\r\n", ""},
    {"a bare line feed", "notes of the last lesson\n", ""},
};

TEST_P(FallbackCopyTest, ACopyAppendedToAFileThatDoesNotEndALineBeginsOnALineOfItsOwn) {
    StudentTerminal& terminal = start();
    for (const EarlierFileCase& c : earlierFileCases) {
        SCOPED_TRACE(c.what);
        writeFile(copyFile(), c.earlier);
        takeTest(terminal, keys());
        terminal.enter("Y");
        terminal.waitForEntry();
        terminal.enter("");  // past the notice of where the copy went
        terminal.waitForEntry();
        EXPECT_TRUE(sameJob(fileContent(copyFile()),
                            std::string(c.earlier) + c.between + expectedCopy(table(), bank(), studentName, {})));
    }
}

E2E_FOR_EVERY_PROGRAM(FallbackCopyTest);
INSTANTIATE_TEST_SUITE_P(OneProgram, CopyFolderNameTest, ::testing::Values(testedPrograms().front()), programName);

}  // namespace
}  // namespace e2e
