#include "pty_session.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "argument_vector.h"

namespace e2e {

namespace {

int statusFrom(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    // A program killed by SIGKILL, signal 9, gives 137, as a shell would report it.
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return -1;
}

}  // namespace

PtySession::PtySession(const Launch& launch) {
    std::vector<std::string> argvStrings{launch.program};
    argvStrings.insert(argvStrings.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<std::string> envStrings = launch.environment;
    std::vector<char*> argv = pointersTo(argvStrings);
    std::vector<char*> envp = pointersTo(envStrings);

    winsize size{};
    size.ws_row = static_cast<unsigned short>(launch.rows);
    size.ws_col = static_cast<unsigned short>(launch.columns);
    const pid_t pid = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid < 0) throw std::runtime_error(std::string("forkpty failed: ") + std::strerror(errno));
    if (pid == 0) {
        if (launch.consoleKeys) {
            termios modes{};
            ::tcgetattr(STDIN_FILENO, &modes);
            modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
            modes.c_cc[VSUSP] = _POSIX_VDISABLE;
            ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
        }
        if (::chdir(launch.workingFolder.c_str()) != 0) ::_exit(126);
        for (const int signal : launch.ignoredSignals) ::signal(signal, SIG_IGN);
        if (launch.fileSizeLimit > 0) {
            // The limit's signal keeps its default action, as under limits.conf: a write past
            // the limit must fail part-way without ending the program.
            const rlimit limit{static_cast<rlim_t>(launch.fileSizeLimit), static_cast<rlim_t>(launch.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execve(launch.program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    child_ = pid;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
}

PtySession::~PtySession() {
    // exitStatus() reaps a program that has already ended, so only one still running is killed;
    // the blocking wait then leaves no zombie behind.
    if (!exitStatus()) {
        ::kill(child_, SIGKILL);
        int raw = 0;
        while (::waitpid(child_, &raw, 0) < 0 && errno == EINTR) {
        }
    }
    if (master_ >= 0) ::close(master_);
}

void PtySession::type(std::string_view keys) {
    while (!keys.empty()) {
        const ssize_t n = ::write(master_, keys.data(), keys.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            pollfd writable{master_, POLLOUT, 0};
            ::poll(&writable, 1, 100);
            continue;
        }
        if (n <= 0) throw std::runtime_error(std::string("typing failed: ") + std::strerror(errno));
        keys.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string PtySession::read(int timeoutMilliseconds) {
    std::string bytes;
    if (closed_) return bytes;
    pollfd readable{master_, POLLIN, 0};
    // The timeout covers only the wait for the first bytes; after that the loop takes what is
    // there until the non-blocking master reports EAGAIN.
    if (::poll(&readable, 1, timeoutMilliseconds) <= 0) return bytes;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return bytes;
        // EIO: every descriptor of the program's side is closed. The kernel can report that
        // while the program's last output (the echo of its last entry) is still on its way to
        // this side, so the end is taken as final only once a short wait brings nothing more.
        if (++closedReads_ < closedReadsToEnd) {
            ::poll(nullptr, 0, 20);
            continue;
        }
        // Reached on the fifth closed read; the four before it each waited 20 ms and read again.
        closed_ = true;
        return bytes;
    }
}

void PtySession::sendSignal(int signal) { ::kill(child_, signal); }

bool PtySession::waitsForKeys() const {
    if (closed_ || status_) return false;
    // The system call the program waits in and its arguments: read (0) of descriptor 0.
    std::ifstream syscall("/proc/" + std::to_string(child_) + "/syscall");
    std::string number, descriptor;
    return static_cast<bool>(syscall >> number >> descriptor) && number == "0" && descriptor == "0x0";
}

std::optional<int> PtySession::exitStatus() {
    // waitpid hands over a child's status only once, so the first result is kept and returned by
    // later calls.
    if (status_ || child_ < 0) return status_;
    int raw = 0;
    const pid_t done = ::waitpid(child_, &raw, WNOHANG);
    if (done == child_) status_ = statusFrom(raw);
    return status_;
}

}  // namespace e2e
