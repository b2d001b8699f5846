#include "linux_printer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "child_process.h"
#include "system_output.h"

namespace quiz {

namespace {

using Clock = std::chrono::steady_clock;

// Why the spooler did not take the copy, as the notice on the screen says it.
constexpr const char* noSpoolerText = "there is no lp program";
constexpr const char* spoolerNotStartedText = "lp could not be started";
constexpr const char* spoolerOverranText = "lp did not finish in time";
constexpr const char* spoolerLostText = "the end of lp could not be awaited";
constexpr const char* spoolerRefusedText = "lp refused it";
constexpr const char* spoolerStoppedText = "lp did not read all of it";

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

}  // namespace

LinuxPrinter::LinuxPrinter(std::chrono::milliseconds patience) : patience_(patience) {}

std::optional<std::string> LinuxPrinter::spool(const std::string& title, const std::string& job) {
    // A parent may have left SIGCHLD ignored; then the system reaps lp by itself and its
    // status can never be read. A spooler that quits early must not end the program.
    const SignalDisposition childSignal(SIGCHLD, SIG_DFL);
    const SignalDisposition pipeSignal(SIGPIPE, SIG_IGN);

    int toSpooler[2];
    if (::pipe2(toSpooler, O_CLOEXEC) != 0) return std::string(spoolerNotStartedText);

    // lp runs in a process group of its own, so that it can be ended with everything it
    // started; its own messages would land in the middle of the student's screen.
    platform::ChildProgram lp;
    lp.program = "lp";
    lp.searchPath = true;
    lp.arguments = {"-s", "-t", title};
    lp.input = toSpooler[0];
    lp.quiet = true;
    lp.ownGroup = true;
    const platform::ChildStart start = platform::startChild(lp);
    ::close(toSpooler[0]);
    if (!start.child) {
        ::close(toSpooler[1]);
        return std::string(start.notFound ? noSpoolerText : spoolerNotStartedText);
    }

    ::fcntl(toSpooler[1], F_SETFL, O_NONBLOCK);
    const bool written = platform::writeAll(toSpooler[1], job, Clock::now() + patience_);
    const bool overranWriting = !written && errno != EPIPE;
    ::close(toSpooler[1]);
    if (overranWriting) {
        platform::endChild(*start.child);
        return std::string(spoolerOverranText);
    }

    switch (platform::waitForChild(*start.child, Clock::now() + patience_)) {
    case platform::ChildEnd::Succeeded:
        break;
    case platform::ChildEnd::Failed:
        return std::string(spoolerRefusedText);
    case platform::ChildEnd::Overran:
        platform::endChild(*start.child);
        return std::string(spoolerOverranText);
    case platform::ChildEnd::Lost:
        return std::string(spoolerLostText);
    }
    if (!written) return std::string(spoolerStoppedText);
    return std::nullopt;
}

std::optional<FileProblem> LinuxPrinter::save(const std::string& file, const std::string& job) {
    const auto systemProblem = [](int error) {
        return FileProblem{FileProblem::Kind::System, std::strerror(error)};
    };
    // Never blocking: a FIFO or device opens at once (or fails) and is then refused. Read
    // access is for the last byte of what the file holds.
    const int fd = ::open(file.c_str(),
                          O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          0644);
    if (fd < 0) {
        if (errno == ELOOP) return FileProblem{FileProblem::Kind::SymbolicLink, ""};
        if (errno == ENXIO || errno == EISDIR) return FileProblem{FileProblem::Kind::NotRegularFile, ""};
        return systemProblem(errno);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return FileProblem{FileProblem::Kind::NotRegularFile, ""};
    }
    std::optional<char> last;
    char byte = 0;
    if (status.st_size > 0 && ::pread(fd, &byte, 1, status.st_size - 1) == 1) last = byte;
    const bool written = platform::writeAll(fd, appendedCopy(last, job));
    const int writeError = errno;
    if (::close(fd) != 0 && written) return systemProblem(errno);
    if (!written) return systemProblem(writeError);
    return std::nullopt;
}

std::string LinuxPrinter::fullPath(const std::string& file) const {
    char* folder = ::getcwd(nullptr, 0);
    if (folder == nullptr) return file;
    std::string path = folder;
    std::free(folder);
    return path + "/" + file;
}

void LinuxPrinter::writeError(std::string_view line) { platform::writeAll(platform::standardError(), line); }

}  // namespace quiz
