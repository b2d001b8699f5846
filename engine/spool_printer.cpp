#include "spool_printer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

#include "write_all.h"

extern char** environ;

namespace quiz {

namespace {

using Clock = std::chrono::steady_clock;

// Why the spooler or the file did not take the copy, as the notice on the screen says it.
constexpr const char* noSpoolerText = "there is no lp program";
constexpr const char* spoolerNotStartedText = "lp could not be started";
constexpr const char* spoolerOverranText = "lp did not finish in time";
constexpr const char* spoolerLostText = "the end of lp could not be awaited";
constexpr const char* spoolerRefusedText = "lp refused it";
constexpr const char* spoolerStoppedText = "lp did not read all of it";
constexpr const char* symbolicLinkText = "it is a symbolic link";
constexpr const char* notRegularText = "it is not a regular file";

// One signal's disposition, changed for the life of the object.
class SignalDisposition {
public:
    SignalDisposition(int signal, void (*handler)(int)) : signal_(signal) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signal_, &action, &previous_);
    }
    ~SignalDisposition() { sigaction(signal_, &previous_, nullptr); }
    SignalDisposition(const SignalDisposition&) = delete;
    SignalDisposition& operator=(const SignalDisposition&) = delete;

private:
    int signal_;
    struct sigaction previous_ {};
};

// How the wait for a child ended.
enum class Wait { Ended, Overran, Failed };

// Waits until the child ends or the deadline passes.
Wait waitUntil(pid_t child, Clock::time_point deadline, int& status) {
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) return Wait::Ended;
        if (done < 0 && errno == EINTR) continue;
        if (done < 0) return Wait::Failed;
        if (Clock::now() >= deadline) return Wait::Overran;
        const timespec nap{0, 10'000'000};
        ::nanosleep(&nap, nullptr);
    }
}

// Ends the child's whole process group and collects the child.
void endGroup(pid_t child) {
    ::kill(-child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

SpoolPrinter::SpoolPrinter(std::string programName, std::chrono::milliseconds patience)
    : JobPrinter(std::move(programName)), patience_(patience) {}

std::optional<std::string> SpoolPrinter::spool(const std::string& job) const {
    // A parent may have left SIGCHLD ignored; then the system reaps lp by itself and its
    // status can never be read. A spooler that quits early must not end the program.
    const SignalDisposition childSignal(SIGCHLD, SIG_DFL);
    const SignalDisposition pipeSignal(SIGPIPE, SIG_IGN);

    int toSpooler[2];
    if (::pipe2(toSpooler, O_CLOEXEC) != 0) return std::string(spoolerNotStartedText);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toSpooler[0], STDIN_FILENO);
    // The spooler's own messages would land in the middle of the student's screen.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // lp runs in a process group of its own, so that it can be ended with everything it
    // started; it gets the default SIGCHLD and SIGPIPE whatever this program was given.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGCHLD);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);

    std::string title = programName();
    char lp[] = "lp";
    char silent[] = "-s";
    char titleFlag[] = "-t";
    char* argv[] = {lp, silent, titleFlag, title.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "lp", &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(toSpooler[0]);
    if (spawned != 0) {
        ::close(toSpooler[1]);
        return std::string(spawned == ENOENT ? noSpoolerText : spoolerNotStartedText);
    }

    ::fcntl(toSpooler[1], F_SETFL, O_NONBLOCK);
    const bool written = writeAll(toSpooler[1], job, Clock::now() + patience_);
    const bool overranWriting = !written && errno != EPIPE;
    ::close(toSpooler[1]);
    if (overranWriting) {
        endGroup(child);
        return std::string(spoolerOverranText);
    }

    int status = 0;
    switch (waitUntil(child, Clock::now() + patience_, status)) {
    case Wait::Ended:
        break;
    case Wait::Overran:
        endGroup(child);
        return std::string(spoolerOverranText);
    case Wait::Failed:
        return std::string(spoolerLostText);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::string(spoolerRefusedText);
    if (!written) return std::string(spoolerStoppedText);
    return std::nullopt;
}

std::optional<std::string> SpoolPrinter::save(const std::string& job) const {
    const std::string path = programName() + ".prn";
    // Never blocking: a FIFO or device opens at once (or fails) and is then refused. Read
    // access is for the last byte of what the file holds.
    const int fd = ::open(path.c_str(),
                          O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          0644);
    if (fd < 0) {
        if (errno == ELOOP) return std::string(symbolicLinkText);
        if (errno == ENXIO || errno == EISDIR) return std::string(notRegularText);
        return std::string(std::strerror(errno));
    }
    struct stat file {};
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) {
        ::close(fd);
        return std::string(notRegularText);
    }
    // A file that does not end in a line end gets one first, so the copy begins a line.
    std::string bytes;
    char last = '\n';
    if (file.st_size > 0 && ::pread(fd, &last, 1, file.st_size - 1) == 1 && last != '\n') bytes = "\r\n";
    bytes += job;
    const bool written = writeAll(fd, bytes);
    const int writeError = errno;
    if (::close(fd) != 0 && written) return std::string(std::strerror(errno));
    if (!written) return std::string(std::strerror(writeError));
    return std::nullopt;
}

std::string SpoolPrinter::fallbackFile() const {
    const std::string name = programName() + ".prn";
    char* folder = ::getcwd(nullptr, 0);
    if (folder == nullptr) return name;
    std::string path = folder;
    std::free(folder);
    return path + "/" + name;
}

}  // namespace quiz
