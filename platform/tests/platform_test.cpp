#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "system_output.h"
#include "terminal.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#endif

using Clock = std::chrono::steady_clock;

namespace {

// A pipe: what is written at one end is read at the other.
struct Pipe {
#ifdef _WIN32
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    Pipe() {
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        EXPECT_TRUE(CreatePipe(&read, &write, &inherited, 0));
        SetHandleInformation(write, HANDLE_FLAG_INHERIT, 0);
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    void closeRead() {
        if (read != nullptr) CloseHandle(read);
        read = nullptr;
    }
    void closeWrite() {
        if (write != nullptr) CloseHandle(write);
        write = nullptr;
    }
    std::string readAll() {
        std::string all;
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0) all.append(buffer, got);
        return all;
    }
#else
    int read = -1;
    int write = -1;
    Pipe() {
        int ends[2];
        EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        read = ends[0];
        write = ends[1];
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    void closeRead() {
        if (read >= 0) ::close(read);
        read = -1;
    }
    void closeWrite() {
        if (write >= 0) ::close(write);
        write = -1;
    }
    std::string readAll() {
        std::string all;
        char buffer[4096];
        ssize_t got;
        while ((got = ::read(read, buffer, sizeof buffer)) > 0) all.append(buffer, static_cast<std::size_t>(got));
        return all;
    }
#endif
};

TEST(WriteAll, EveryByteArrivesThroughAPipeThatHoldsFarFewer) {
    Pipe pipe;
    std::string bytes;
    for (int i = 0; i < 40000; ++i) bytes += std::to_string(i) + ",";
    std::string received;
    std::thread reader([&] { received = pipe.readAll(); });
    EXPECT_TRUE(platform::writeAll(pipe.write, bytes));
    pipe.closeWrite();
    reader.join();
    EXPECT_EQ(received, bytes);
}

TEST(WriteAll, AClosedOutputTakesNothing) {
    Pipe pipe;
    pipe.closeRead();
#ifndef _WIN32
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
#endif
    EXPECT_FALSE(platform::writeAll(pipe.write, "lost"));
#ifndef _WIN32
    sigaction(SIGPIPE, &previous, nullptr);
#endif
}

#ifndef _WIN32
TEST(WriteAll, GivesUpAtTheDeadlineOnAnOutputThatNoLongerTakesBytes) {
    Pipe pipe;
    ::fcntl(pipe.write, F_SETFL, O_NONBLOCK);
    const std::string bytes(1 << 20, 'x');  // many times what the pipe holds
    const auto start = Clock::now();
    EXPECT_FALSE(platform::writeAll(pipe.write, bytes, start + std::chrono::milliseconds(300)));
    const auto took = Clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(300));
    EXPECT_LT(took, std::chrono::seconds(5));
}
#endif

platform::ChildProgram probe(std::vector<std::string> arguments) {
    platform::ChildProgram program;
    program.program = CHILD_PROBE;
    program.arguments = std::move(arguments);
    return program;
}

TEST(StartChild, AMissingProgramIsReportedAsNotFoundWithoutAChild) {
    platform::ChildProgram missing = probe({});
    missing.program += ".missing";
    const platform::ChildStart start = platform::startChild(missing);
    EXPECT_FALSE(start.child);
    EXPECT_TRUE(start.notFound);
}

TEST(StartChild, TheChildGetsItsArgumentsEnvironmentAndInputAndItsStatusIsSeen) {
    struct Case {
        const char* typed;
        platform::ChildEnd end;
    } cases[] = {{"hello\n", platform::ChildEnd::Succeeded}, {"other\n", platform::ChildEnd::Failed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Pipe input;
        const std::vector<std::string> environment{"PROBE_VALUE=passed"};
        platform::ChildProgram program = probe({"line", "hello", "PROBE_VALUE", "passed"});
        program.environment = &environment;
        program.input = input.read;
        program.quiet = true;
        const platform::ChildStart start = platform::startChild(program);
        ASSERT_TRUE(start.child);
        input.closeRead();
        EXPECT_TRUE(platform::writeAll(input.write, c.typed));
        input.closeWrite();
        EXPECT_EQ(platform::waitForChild(*start.child, Clock::now() + std::chrono::seconds(60)), c.end);
    }
}

TEST(StartChild, AChildThatOverrunsItsDeadlineIsEnded) {
    platform::ChildProgram program = probe({"wait"});
    program.ownGroup = true;
    const platform::ChildStart start = platform::startChild(program);
    ASSERT_TRUE(start.child);
    const auto begin = Clock::now();
    EXPECT_EQ(platform::waitForChild(*start.child, begin + std::chrono::milliseconds(300)),
              platform::ChildEnd::Overran);
    platform::endChild(*start.child);
    EXPECT_LT(Clock::now() - begin, std::chrono::seconds(30)) << "ended rather than waited for";
}

#ifndef _WIN32
TEST(StartChild, AFileThatCannotBeExecutedStartsNothingAndIsNotCalledMissing) {
    platform::ChildProgram program;
    program.program = "/etc/hostname";
    const platform::ChildStart start = platform::startChild(program);
    EXPECT_FALSE(start.child);
    EXPECT_FALSE(start.notFound);
}

TEST(StartChild, TheChildStartsWithNoSignalBlockedAndTheDefaultsWhateverThisProcessSet) {
    // This process blocks SIGUSR1 and ignores the interrupt, quit, broken-pipe and child
    // signals; the child's own status must show none of it.
    sigset_t usr1, previousMask;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    sigprocmask(SIG_BLOCK, &usr1, &previousMask);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    const int changed[] = {SIGINT, SIGQUIT, SIGPIPE, SIGCHLD};
    struct sigaction previous[4] {};
    for (int i = 0; i < 4; ++i) sigaction(changed[i], &ignore, &previous[i]);

    platform::ChildProgram shell;
    shell.program = "/bin/sh";
    shell.arguments = {"-c",
                       "status=/proc/$$/status; "
                       "blocked=$(sed -n 's/^SigBlk:[[:space:]]*//p' $status); "
                       "ignored=$(sed -n 's/^SigIgn:[[:space:]]*//p' $status); "
                       "test $((0x$blocked)) -eq 0 && test $((0x$ignored & 0x11006)) -eq 0"};
    const platform::ChildStart start = platform::startChild(shell);

    for (int i = 0; i < 4; ++i) sigaction(changed[i], &previous[i], nullptr);
    ASSERT_TRUE(start.child);
    EXPECT_EQ(platform::waitForChild(*start.child), platform::ChildEnd::Succeeded);
    sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}
#endif

#ifndef _WIN32
// Whether the process is there and has not ended (a zombie has ended).
bool running(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::size_t name = text.rfind(')');
    return name != std::string::npos && name + 2 < text.size() && text[name + 2] != 'Z';
}

// How a process that hands its terminal back on signals took one signal.
struct SignalOutcome {
    std::string written;     // what it wrote to its terminal
    int endedBy = 0;         // the signal that ended it; 0: it went on to its own end
    bool stopped = false;    // it stopped (and was then killed)
    bool childLeft = false;  // its child, in a process group of its own as lp is, outlived it
};

// Starts a process that hands its terminal (a pipe here) back on signals and has a child
// in a process group of its own, and sends it the signal, which it may ignore from its start.
SignalOutcome outcomeOf(int signal, bool ignoredAtStart) {
    Pipe terminal, started;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        if (ignoredAtStart) ::signal(signal, SIG_IGN);
        platform::handBackOnSignals({terminal.write, "back", {}});
        platform::ChildProgram sleeper;
        sleeper.program = "/bin/sleep";
        sleeper.arguments = {"100"};
        sleeper.quiet = true;
        sleeper.ownGroup = true;
        const platform::ChildStart start = platform::startChild(sleeper);
        if (!start.child) ::_exit(126);
        const std::string child = std::to_string(start.child->pid);
        if (!platform::writeAll(started.write, child)) ::_exit(126);
        started.closeWrite();
        ::kill(::getpid(), signal);
        platform::endChild(*start.child);
        ::_exit(0);
    }
    terminal.closeWrite();
    started.closeWrite();
    const std::string child = started.readAll();
    SignalOutcome outcome;
    int status = 0;
    ::waitpid(pid, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
        outcome.stopped = true;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    outcome.written = terminal.readAll();
    if (outcome.stopped) {
        if (!child.empty()) ::kill(-std::stoi(child), SIGKILL);
        return outcome;
    }
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 126) << "the child could not be started";
    if (WIFSIGNALED(status)) outcome.endedBy = WTERMSIG(status);
    if (child.empty()) return outcome;
    const pid_t sleeper = std::stoi(child);
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    while (running(sleeper) && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    outcome.childLeft = running(sleeper);
    if (outcome.childLeft) ::kill(sleeper, SIGKILL);
    return outcome;
}

// Every signal whose default action ends the program ends it the same way: the child's
// group ended, the terminal handed back, and then the end by that signal. A signal that was
// ignored at the start (a program started under nohup) stays ignored.
TEST(HandBack, EverySignalThatEndsTheProgramHandsBackFirstAndOneIgnoredAtTheStartStaysIgnored) {
    // The signals of signal(7) whose default action is to end the program (with or without a
    // core dump), and the real-time signals.
    std::vector<int> endingSignals{SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,
                                   SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT,
                                   SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) endingSignals.push_back(signal);
    for (const int signal : endingSignals) {
        SCOPED_TRACE(std::to_string(signal) + " " + ::strsignal(signal));
        const SignalOutcome ended = outcomeOf(signal, false);
        EXPECT_FALSE(ended.stopped);
        EXPECT_EQ(ended.written, "back");
        EXPECT_EQ(ended.endedBy, signal);
        EXPECT_FALSE(ended.childLeft) << "the child's process group was not ended";
        const SignalOutcome ignored = outcomeOf(signal, true);
        EXPECT_EQ(ignored.written, "");
        EXPECT_EQ(ignored.endedBy, 0);
        EXPECT_FALSE(ignored.stopped);
        EXPECT_FALSE(ignored.childLeft);
    }
    // A stop from the terminal that was ignored at the start neither stops the program nor
    // hands the terminal back.
    const SignalOutcome notStopped = outcomeOf(SIGTSTP, true);
    EXPECT_FALSE(notStopped.stopped);
    EXPECT_EQ(notStopped.written, "");
    EXPECT_EQ(notStopped.endedBy, 0);
}
#endif

}  // namespace
