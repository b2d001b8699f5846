#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "system_output.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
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

}  // namespace
