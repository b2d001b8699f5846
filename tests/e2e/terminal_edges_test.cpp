// The programs at the terminal's edges: a stop and a restart from the shell's job control,
// a signal while a copy is being spooled, and a window of any size.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "program_test.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

const std::string defaultAttributes = "\x1b[0m";

// The last bytes of a transcript, for messages.
std::string tail(const std::string& bytes) {
    return ::testing::PrintToString(bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 60)));
}

class TerminalEdgesTest : public ProgramTest {
protected:
    // The colours the program paints its screens in.
    Colour paintedBackground() const {
        return layout::coloursOf(table()) == Colours::RedOnCyan ? Colour::Cyan : Colour::Default;
    }
};

// The shell's prompt in the job-control test.
const std::string prompt = "shell> ";

// True when the shell's prompt stands just before the cursor.
bool cursorAfterPrompt(const EmulatedScreen& screen) {
    const Position at = screen.cursor();
    const int first = at.column - static_cast<int>(prompt.size());
    if (first < 1) return false;
    for (std::size_t i = 0; i < prompt.size(); ++i)
        if (screen.cell(at.row, first + static_cast<int>(i)).character != prompt[i]) return false;
    return true;
}

// The colours of the text on the cursor's row before the cursor, and whether they are the
// ones given.
::testing::AssertionResult rowBeforeCursorIn(const EmulatedScreen& screen, Colour foreground, Colour background) {
    const Position at = screen.cursor();
    for (int column = 1; column < at.column; ++column) {
        const Cell cell = screen.cell(at.row, column);
        if (cell.foreground != foreground || cell.background != background)
            return ::testing::AssertionFailure() << "column " << column << " is drawn " << nameOf(cell.foreground)
                                                 << " on " << nameOf(cell.background) << "\n" << screen.dump();
    }
    return ::testing::AssertionSuccess();
}

// Ctrl-Z in a shell with job control: while the program is stopped the shell has its own
// colours, also when the program goes on in the background ("bg"), where it stops again as
// soon as it reads; "fg" brings it back in its own colours where it stopped.
TEST_P(TerminalEdgesTest, CtrlZLeavesTheShellItsColoursAndFgBringsTheProgramsBack) {
    Launch launch;
    launch.program = "/bin/sh";
    launch.arguments = {"-i"};
    launch.workingFolder = work().path();
    launch.environment = {"PATH=" + tools().path() + ":/usr/bin:/bin", "HOME=" + work().path(),
                          "TERM=xterm-256color", "LANG=C", "PS1=" + prompt};
    StudentTerminal terminal(launch);
    const EmulatedScreen& screen = terminal.screen();
    const bool redOnCyan = layout::coloursOf(table()) == Colours::RedOnCyan;
    const Colour programText = redOnCyan ? Colour::Red : Colour::Default;
    const Colour programBackground = redOnCyan ? Colour::Cyan : Colour::Default;
    // The shell says which job it continues; an Enter typed after that is the program's.
    const auto backToTheProgram = [&] {
        const std::size_t before = terminal.transcript().size();
        terminal.enter("fg");
        terminal.waitUntil(
            [&](const EmulatedScreen&) { return terminal.transcript().find(GetParam()->path, before) != std::string::npos; },
            "the shell to continue the program");
    };
    terminal.waitUntil(cursorAfterPrompt, "the shell's prompt");
    terminal.enter(GetParam()->path);
    terminal.waitForEntry();

    terminal.press("\x1a");
    terminal.waitUntil(cursorAfterPrompt, "the shell's prompt after the stop");
    EXPECT_TRUE(rowBeforeCursorIn(screen, Colour::Default, Colour::Default)) << "the prompt";
    backToTheProgram();
    terminal.enter("");
    terminal.waitForEntry();
    EXPECT_EQ(screen.row(screen.cursor().row), table().nameQuestion + "?") << screen.dump();
    EXPECT_EQ(screen.cell(screen.rows(), 1).background, programBackground)
        << "the program's colours are back\n" << screen.dump();

    terminal.press("\x1a");
    terminal.waitUntil(cursorAfterPrompt, "the shell's prompt after the second stop");
    terminal.enter("bg");
    terminal.waitUntil(cursorAfterPrompt, "the shell's prompt after bg");
    terminal.enter("echo shell");
    terminal.waitUntil(cursorAfterPrompt, "the shell's prompt after echo");
    int echoed = screen.cursor().row;
    while (echoed > 1 && screen.row(echoed) != "shell") --echoed;
    ASSERT_EQ(screen.row(echoed), "shell") << screen.dump();
    EXPECT_TRUE(screen.cell(echoed, 1).foreground == Colour::Default &&
                screen.cell(echoed, 1).background == Colour::Default)
        << "the shell's output, with the program in the background\n" << screen.dump();
    backToTheProgram();
    terminal.enter("");
    terminal.waitForEntry();
    EXPECT_TRUE(rowBeforeCursorIn(screen, programText, programBackground)) << "the program's continue line";

    terminal.endInput();
    terminal.waitUntil(cursorAfterPrompt, "the shell's prompt after the program");
    terminal.enter("exit 0");
    EXPECT_EQ(terminal.waitForExit(), 0);
}

// Started straight in a terminal window (as from the menu), no shell can continue the
// program, and the system drops the stop: Ctrl-Z leaves the program running in its colours.
TEST_P(TerminalEdgesTest, CtrlZWithoutAShellLeavesTheProgramRunningInItsColours) {
    StudentTerminal& terminal = start();
    terminal.waitForEntry();
    terminal.press("\x1a");
    terminal.enter("");
    terminal.waitForEntry();
    const EmulatedScreen& screen = terminal.screen();
    EXPECT_EQ(screen.row(screen.cursor().row), table().nameQuestion + "?") << screen.dump();
    EXPECT_EQ(screen.cell(screen.rows(), 1).background, paintedBackground()) << screen.dump();
    terminal.endInput();
    EXPECT_EQ(terminal.waitForExit(), 1);
}

// How a signal reaches the program while it waits for lp.
struct SpoolingSignal {
    const char* what;
    std::function<void(StudentTerminal&)> send;
    int status;
};

// True while the process runs: it exists and is not a zombie.
bool running(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string ownPid, command, state;
    return static_cast<bool>(stat >> ownPid >> command >> state) && state != "Z";
}

// The first line of a file that a stand-in wrote, waited for.
std::string pidWritten(const std::string& file) {
    const auto end = Clock::now() + waitDeadline;
    for (;;) {
        const std::string text = fileContent(file);
        if (text.find('\n') != std::string::npos) return text.substr(0, text.find('\n'));
        if (Clock::now() >= end) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

class SpoolingSignalTest : public TerminalEdgesTest {
protected:
    void TearDown() override {
        // A stand-in that outlived a failed test is not left behind.
        for (const std::string& pid : started_)
            if (!pid.empty() && running(pid)) ::kill(std::stoi(pid), SIGKILL);
    }
    std::vector<std::string> started_;
};

TEST_P(SpoolingSignalTest, ASignalThatEndsTheProgramEndsLpWithEverythingItStarted) {
    const SpoolingSignal signals[] = {
        {"SIGHUP", [](StudentTerminal& t) { t.sendSignal(SIGHUP); }, 128 + SIGHUP},
        {"Ctrl-C", [](StudentTerminal& t) { t.press("\x03"); }, 128 + SIGINT},
        {"SIGQUIT", [](StudentTerminal& t) { t.sendSignal(SIGQUIT); }, 128 + SIGQUIT},
        {"SIGTERM", [](StudentTerminal& t) { t.sendSignal(SIGTERM); }, 128 + SIGTERM},
        {"SIGUSR2", [](StudentTerminal& t) { t.sendSignal(SIGUSR2); }, 128 + SIGUSR2},
        {"SIGPROF", [](StudentTerminal& t) { t.sendSignal(SIGPROF); }, 128 + SIGPROF},
        {"SIGXCPU", [](StudentTerminal& t) { t.sendSignal(SIGXCPU); }, 128 + SIGXCPU},
    };
    const std::string lpPid = tools() / "lp-pid", childPid = tools() / "lp-child-pid";
    // An lp that takes the job and then waits for a child of its own that never ends.
    writeFile(tools() / "lp",
              "#!/bin/sh\n"
              "/bin/sleep 1000 &\n"
              "echo $! > '" + childPid + "'\n"
              "echo $$ > '" + lpPid + "'\n"
              "/bin/cat > /dev/null\n"
              "wait\n",
              0755);
    for (const SpoolingSignal& signal : signals) {
        SCOPED_TRACE(signal.what);
        std::remove(lpPid.c_str());
        std::remove(childPid.c_str());
        StudentTerminal& terminal = start();
        takeTest(terminal, keys());
        terminal.enter("Y");
        const std::string lp = pidWritten(lpPid), child = pidWritten(childPid);
        started_.insert(started_.end(), {lp, child});
        ASSERT_FALSE(lp.empty() || child.empty()) << "lp started its child";

        signal.send(terminal);
        EXPECT_EQ(terminal.waitForExit(), signal.status);
        const std::string& bytes = terminal.transcript();
        ASSERT_GE(bytes.size(), defaultAttributes.size());
        EXPECT_EQ(bytes.substr(bytes.size() - defaultAttributes.size()), defaultAttributes) << tail(bytes);
        const auto end = Clock::now() + waitDeadline;
        while ((running(lp) || running(child)) && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(running(lp)) << "lp still runs";
        EXPECT_FALSE(running(child)) << "lp's child still runs";
    }
}

// Whatever size the terminal reports, the program runs: at the largest a terminal can
// report, the start screen comes in a bounded number of bytes and X leaves as always.
TEST_P(TerminalEdgesTest, RunsInTheLargestWindowATerminalCanReport) {
    Launch launch;
    launch.program = GetParam()->path;
    launch.workingFolder = work().path();
    launch.environment = {"PATH=" + tools().path(), "HOME=" + work().path(), "TERM=xterm-256color", "LANG=C"};
    launch.rows = 65535;
    launch.columns = 65535;
    PtySession session(launch);
    std::string bytes;
    const auto end = Clock::now() + waitDeadline;
    while (!bytes.ends_with("? ") && !session.closed() && Clock::now() < end && bytes.size() < 10'000'000)
        bytes += session.read(50);
    ASSERT_TRUE(bytes.ends_with("? ")) << bytes.size() << " bytes, ending " << tail(bytes);
    EXPECT_LT(bytes.size(), 1'000'000u);
    session.type("X\r");
    while (!session.closed() && Clock::now() < end) bytes += session.read(50);
    std::optional<int> status;
    while (!(status = session.exitStatus()) && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(bytes.ends_with(defaultAttributes)) << tail(bytes);
}

E2E_FOR_EVERY_PROGRAM(TerminalEdgesTest);

// The spooler is the shared printer layer's: one program shows it.
INSTANTIATE_TEST_SUITE_P(OneProgram, SpoolingSignalTest, ::testing::Values(testedPrograms().front()), programName);

}  // namespace
}  // namespace e2e
