#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "child_process.h"
#include "signals.h"

extern char** environ;

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// What the interrupt and quit keys did before the KeysToChild that lives now.
struct sigaction interruptBefore {};
struct sigaction quitBefore {};

}  // namespace

ChildStart startChild(const ChildProgram& program) {
    std::vector<std::string> argumentTexts{program.program};
    argumentTexts.insert(argumentTexts.end(), program.arguments.begin(), program.arguments.end());
    std::vector<std::string> environmentTexts;
    if (program.environment != nullptr) environmentTexts = *program.environment;
    const std::vector<char*> argv = pointersTo(argumentTexts);
    const std::vector<char*> envp = pointersTo(environmentTexts);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (program.input >= 0) posix_spawn_file_actions_adddup2(&actions, program.input, STDIN_FILENO);
    if (program.quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (program.errorOutput >= 0)
            posix_spawn_file_actions_adddup2(&actions, program.errorOutput, STDERR_FILENO);
        else
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }

    // Signals this process ignores for its own sake while a child runs (the terminal's keys,
    // a pipe to a child that stopped reading) and a SIGCHLD that a parent left ignored must
    // not carry over into the child.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (program.ownGroup) flags |= POSIX_SPAWN_SETPGROUP;
    posix_spawnattr_setflags(&attributes, flags);
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGINT, SIGQUIT, SIGPIPE, SIGCHLD}) sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);

    // A child in a group of its own is not reached by the terminal's signals: a signal that
    // ends this program ends that group too. None may come between the start and that.
    sigset_t before;
    const sigset_t ending = endingSignals();
    if (program.ownGroup) {
        endOnSignals();
        sigprocmask(SIG_BLOCK, &ending, &before);
    }

    // The C library reports a failed exec as the result of the call itself.
    pid_t pid = 0;
    char* const* const environment = program.environment != nullptr ? envp.data() : environ;
    const int spawned = program.searchPath
                            ? posix_spawnp(&pid, program.program.c_str(), &actions, &attributes, argv.data(), environment)
                            : posix_spawn(&pid, program.program.c_str(), &actions, &attributes, argv.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (program.ownGroup) {
        if (spawned == 0) setGroupToEnd(pid);
        sigprocmask(SIG_SETMASK, &before, nullptr);
    }

    ChildStart start;
    if (spawned == 0)
        start.child = Child{pid};
    else
        start.notFound = spawned == ENOENT;
    return start;
}

ChildEnd waitForChild(const Child& child, std::optional<Clock::time_point> deadline) {
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(child.pid, &status, deadline ? WNOHANG : 0);
        if (done == child.pid) break;
        if (done < 0 && errno == EINTR) continue;
        if (done < 0) {
            forgetGroupToEnd(child.pid);
            return ChildEnd::Lost;
        }
        if (Clock::now() >= *deadline) return ChildEnd::Overran;
        const timespec nap{0, 10'000'000};
        ::nanosleep(&nap, nullptr);
    }
    forgetGroupToEnd(child.pid);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildEnd::Succeeded : ChildEnd::Failed;
}

void endChild(const Child& child) {
    ::kill(-child.pid, SIGKILL);
    ::kill(child.pid, SIGKILL);
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    forgetGroupToEnd(child.pid);
}

KeysToChild::KeysToChild() {
    setAction(SIGINT, SIG_IGN, &interruptBefore);
    setAction(SIGQUIT, SIG_IGN, &quitBefore);
}

KeysToChild::~KeysToChild() {
    sigaction(SIGINT, &interruptBefore, nullptr);
    sigaction(SIGQUIT, &quitBefore, nullptr);
}

}  // namespace platform
