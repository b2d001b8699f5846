// What a program leaves on the terminal and what it writes where there is no terminal:
// every way out hands back the terminal's default attributes last, and escape sequences
// go only to a terminal that TERM names (colours only without NO_COLOR).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>

#include "program_test.h"

namespace e2e {
namespace {

// The escape sequence that resets colours and other attributes; on a painted terminal it has to be
// the very last output.
const std::string defaultAttributes = "\x1b[0m";

class TerminalHandbackTest : public ProgramTest {
protected:
    // Starts the program in a terminal window with exactly these variables beside PATH,
    // HOME and LANG.
    StudentTerminal& startWith(const std::vector<std::string>& variables, const std::vector<int>& ignoredSignals = {}) {
        Launch launch;
        launch.ignoredSignals = ignoredSignals;
        launch.program = GetParam()->path;
        launch.workingFolder = work().path();
        launch.environment = {"PATH=" + tools().path(), "HOME=" + work().path(), "LANG=C"};
        launch.environment.insert(launch.environment.end(), variables.begin(), variables.end());
        terminal_ = std::make_unique<StudentTerminal>(launch);
        return *terminal_;
    }
    // The colour a cell of the program's screen has when the program paints it.
    Colour paintedBackground() const {
        return layout::coloursOf(table()) == Colours::RedOnCyan ? Colour::Cyan : Colour::Default;
    }

private:
    std::unique_ptr<StudentTerminal> terminal_;
};

// One way to end the program: a label for failure messages, the action that triggers it, and the
// exit status it must give.
struct WayOut {
    const char* what;
    std::function<void(StudentTerminal&)> leave;
    int status;
};

TEST_P(TerminalHandbackTest, EveryWayOutLeavesThePaintedScreenAndEndsWithTheDefaultAttributes) {
    const WayOut ways[] = {
        {"X", [](StudentTerminal& t) { t.enter("X"); }, 0},
        {"ended input", [](StudentTerminal& t) { t.endInput(); }, 0},
        {"Ctrl-C", [](StudentTerminal& t) { t.press("\x03"); }, 128 + SIGINT},
        {"SIGTERM", [](StudentTerminal& t) { t.sendSignal(SIGTERM); }, 128 + SIGTERM},
        {"SIGHUP", [](StudentTerminal& t) { t.sendSignal(SIGHUP); }, 128 + SIGHUP},
        {"SIGUSR1", [](StudentTerminal& t) { t.sendSignal(SIGUSR1); }, 128 + SIGUSR1},
        {"SIGALRM", [](StudentTerminal& t) { t.sendSignal(SIGALRM); }, 128 + SIGALRM},
        {"SIGPIPE", [](StudentTerminal& t) { t.sendSignal(SIGPIPE); }, 128 + SIGPIPE},
        {"SIGXFSZ", [](StudentTerminal& t) { t.sendSignal(SIGXFSZ); }, 128 + SIGXFSZ},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.what);
        StudentTerminal& terminal = start();
        terminal.waitForEntry();
        way.leave(terminal);
        EXPECT_EQ(terminal.waitForExit(), way.status);
        const std::string& bytes = terminal.transcript();
        ASSERT_GE(bytes.size(), defaultAttributes.size());
        EXPECT_EQ(bytes.substr(bytes.size() - defaultAttributes.size()), defaultAttributes)
            << ::testing::PrintToString(bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 40)));
        EXPECT_EQ(terminal.screen().cell(terminal.screen().rows(), 1).background, paintedBackground())
            << "what the program painted stays on the screen";
    }
}

// Started under nohup, a program keeps running when its terminal hangs up; so with any
// other signal that was ignored when it started.
TEST_P(TerminalHandbackTest, ASignalIgnoredAtTheStartLeavesTheProgramRunning) {
    StudentTerminal& terminal = startWith({"TERM=xterm-256color"}, {SIGHUP, SIGUSR1});
    terminal.waitForEntry();
    terminal.sendSignal(SIGHUP);
    terminal.sendSignal(SIGUSR1);
    terminal.enter("X");
    EXPECT_EQ(terminal.waitForExit(), 0) << "the program ended by a signal it was started to ignore";
}

TEST_P(TerminalHandbackTest, ADumbOrUnnamedTerminalGetsNoEscapeSequences) {
    // The empty second list leaves TERM out altogether, which is a different case from naming a
    // dumb terminal.
    for (const std::vector<std::string>& variables : {std::vector<std::string>{"TERM=dumb"}, {}}) {
        SCOPED_TRACE(variables.empty() ? "TERM unset" : variables[0]);
        StudentTerminal& terminal = startWith(variables);
        terminal.waitForEntry();
        terminal.enter("X");
        EXPECT_EQ(terminal.waitForExit(), 0);
        EXPECT_EQ(terminal.transcript().find('\x1b'), std::string::npos)
            << ::testing::PrintToString(terminal.transcript());
        // Without this, a program that wrote nothing would also pass the check for escape
        // sequences.
        EXPECT_NE(terminal.transcript().find(table().startLines[0]), std::string::npos);
    }
}

TEST_P(TerminalHandbackTest, NoColourKeepsTheClearsButWritesNoColour) {
    StudentTerminal& terminal = startWith({"TERM=xterm-256color", "NO_COLOR=1"});
    terminal.waitForEntry();
    const EmulatedScreen& screen = terminal.screen();
    for (int row = 1; row <= screen.rows(); ++row) {
        ASSERT_EQ(screen.cell(row, 1).background, Colour::Default) << screen.dump();
        ASSERT_EQ(screen.cell(row, 1).foreground, Colour::Default) << screen.dump();
    }
    terminal.enter("X");
    EXPECT_EQ(terminal.waitForExit(), 0);
    // The pattern matches sequences ending in "m", which set colours and attributes, including the
    // final reset. The clear ends in "J", so it is not caught and is checked separately below.
    EXPECT_FALSE(std::regex_search(terminal.transcript(), std::regex("\x1b\\[[0-9;]*m")))
        << ::testing::PrintToString(terminal.transcript());
    EXPECT_NE(terminal.transcript().find("\x1b[2J"), std::string::npos) << "clears stay";
}

// Runs the program with standard input from the text and standard output and error into a
// file: no terminal at all. Returns the exit status and what it wrote.
std::pair<int, std::string> runWithoutTerminal(const std::string& programPath, const TempFolder& work,
                                               const std::string& typed) {
    const std::string in = work / "typed", out = work / "written";
    writeFile(in, typed);
    const pid_t child = fork();
    if (child == 0) {
        const int input = open(in.c_str(), O_RDONLY);
        const int output = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // _exit ends the forked child without running the test process's exit handlers or flushing
        // its copied buffers. 126 marks a failed setup, 127 a failed execve.
        if (input < 0 || output < 0 || chdir(work.path().c_str()) != 0) _exit(126);
        dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // TERM names a capable terminal on purpose: plain output must then come from the output
        // being a file, not from a missing TERM.
        std::string path = "PATH=" + work.path(), term = "TERM=xterm-256color";
        char* envp[] = {path.data(), term.data(), nullptr};
        std::string program = programPath;
        char* argv[] = {program.data(), nullptr};
        execve(argv[0], argv, envp);
        _exit(127);
    }
    const auto end = std::chrono::steady_clock::now() + waitDeadline;
    int raw = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs, so the loop can watch the
    // deadline; the poll without descriptors is just a 10 ms sleep.
    while (waitpid(child, &raw, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= end) {
            kill(child, SIGKILL);
            waitpid(child, &raw, 0);
            // The killed child has been reaped, and -1 cannot be mistaken for a real status, which
            // is never negative.
            return {-1, fileContent(out)};
        }
        poll(nullptr, 0, 10);
    }
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), fileContent(out)};
}

TEST_P(TerminalHandbackTest, OutputToAFileIsAPlainTranscript) {
    // All answers are written ahead, one line per prompt: Enter at the start screen, the name,
    // Enter to continue, the keys, N to the copy question, then X to leave. With 20 keys that
    // makes 25 lines; one prompt more or less would shift every later answer.
    std::string typed = "\n" + studentName + "\n\n";
    for (const std::string& key : keys()) typed += key + "\n";
    typed += "N\nX\n";
    const auto [status, written] = runWithoutTerminal(GetParam()->path, work(), typed);
    EXPECT_EQ(status, 0) << written;
    EXPECT_EQ(written.find('\x1b'), std::string::npos) << ::testing::PrintToString(written.substr(0, 400));
    EXPECT_EQ(written.find('\r'), std::string::npos);
    EXPECT_NE(written.find("\n" + std::string(80, '-') + "\n"), std::string::npos) << "a clear is a separator";
    EXPECT_NE(written.find(table().startLines[0]), std::string::npos);
    EXPECT_NE(written.find(table().nameReply + studentName + ".\n"), std::string::npos);
    // Filling a screen of 24 by 80 with blanks costs 1920 bytes, so eleven such fills alone would
    // break this limit.
    EXPECT_LT(written.size(), 20000u) << "no painted blanks";
}

// In a transcript of both outputs (2>&1) a line on standard error stands on a row of its own
// after what the screen showed, not on the row of the notice's question.
TEST_P(TerminalHandbackTest, InATranscriptTheLineOnStandardErrorFollowsTheScreenOnARowOfItsOwn) {
    const std::string name = table().name;
    std::filesystem::create_directory(work() / (name + ".prn"));
    std::string typed = "\n" + studentName + "\n\n";
    for (const std::string& key : keys()) typed += key + "\n";
    typed += "Y\n\nX\n";
    const auto [status, written] = runWithoutTerminal(GetParam()->path, work(), typed);
    EXPECT_EQ(status, 0) << written;
    const std::string line = name + ": the copy could be neither printed nor saved to " + name + ".prn\n";
    EXPECT_NE(written.find("There is no copy of this test.\nPress Enter to go on? \n" + line), std::string::npos)
        << ::testing::PrintToString(written.substr(written.find("There is no copy"), 200));
}

// A line past the longest one a program keeps, from a file: its first 64 MiB are the entry,
// the rest of the line is read and dropped, one line on standard error says so, and the
// next line is the next entry.
class LongLineTest : public TerminalHandbackTest {};

TEST_P(LongLineTest, ALineLongerThan64MiBIsCutThereAndOneLineSaysSo) {
    const std::size_t bound = 64 * 1024 * 1024;
    const std::string name = table().name;
    const auto [status, written] = runWithoutTerminal(GetParam()->path, work(), std::string(bound + 4096, 'q') + "\nX\n");
    EXPECT_EQ(status, 0) << "X, the next line, ended the program";
    const std::string line = name + ": an entry longer than 67108864 bytes was cut to its first 67108864 bytes\n";
    EXPECT_NE(written.find("\n" + line), std::string::npos) << ::testing::PrintToString(written.substr(written.size() - 400));
    EXPECT_NE(written.find("? " + std::string(bound, 'q') + "\n"), std::string::npos);
    EXPECT_EQ(written.find(std::string(bound + 1, 'q')), std::string::npos) << "more than the kept bytes shown";
}

E2E_FOR_EVERY_PROGRAM(TerminalHandbackTest);

// The reading of lines is the engine's, the same in every program: one program shows it,
// one that asks again after an other entry at its start screen, where X then leaves.
const TestedProgram* programAskingAgain() {
    for (const TestedProgram* program : testedPrograms())
        if (program->table().otherEntryRule == quiz::OtherEntryRule::AskAgain) return program;
    return testedPrograms().front();
}
INSTANTIATE_TEST_SUITE_P(OneProgram, LongLineTest, ::testing::Values(programAskingAgain()), programName);

}  // namespace
}  // namespace e2e
