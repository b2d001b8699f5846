#include "spool_printer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

extern char** environ;

namespace quiz {

namespace {

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

SpoolPrinter::SpoolPrinter(std::string programName) : programName_(std::move(programName)) {}

void SpoolPrinter::emitText(std::string_view text) { job_ += text; }

void SpoolPrinter::emitLineEnd() { job_ += "\r\n"; }

void SpoolPrinter::finishJob() {
    std::string job = std::move(job_);
    job_.clear();
    if (job.empty() || spool(job) || save(job)) return;
    std::fprintf(stderr, "%s: the copy could be neither printed nor saved to %s.prn\n",
                 programName_.c_str(), programName_.c_str());
}

bool SpoolPrinter::spool(const std::string& job) const {
    int toSpooler[2];
    if (::pipe2(toSpooler, O_CLOEXEC) != 0) return false;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toSpooler[0], STDIN_FILENO);
    // The spooler's own messages would land in the middle of the student's screen.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::string title = programName_;
    char lp[] = "lp";
    char silent[] = "-s";
    char titleFlag[] = "-t";
    char* argv[] = {lp, silent, titleFlag, title.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "lp", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toSpooler[0]);
    if (spawned != 0) {
        ::close(toSpooler[1]);
        return false;
    }

    // A spooler that quits early must not end the program with SIGPIPE.
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    const bool written = writeAll(toSpooler[1], job);
    ::close(toSpooler[1]);
    sigaction(SIGPIPE, &previous, nullptr);

    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool SpoolPrinter::save(const std::string& job) const {
    const std::string path = programName_ + ".prn";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = writeAll(fd, job);
    return ::close(fd) == 0 && written;
}

}  // namespace quiz
