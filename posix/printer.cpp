#include "printer_channel.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "child_process.h"
#include "signals.h"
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

// lp's error output, in a file of memory that nothing else sees, read once lp is done: read
// while lp runs, it would have to be drained beside the job going in.
class SpoolerMessages {
public:
    SpoolerMessages() : fd_(::memfd_create("lp-messages", MFD_CLOEXEC)) {}
    ~SpoolerMessages() {
        if (fd_ >= 0) ::close(fd_);
    }
    SpoolerMessages(const SpoolerMessages&) = delete;
    SpoolerMessages& operator=(const SpoolerMessages&) = delete;

    // Where lp writes them; -1 when they go nowhere.
    int descriptor() const { return fd_; }
    // The start of what lp wrote, enough for its first lines.
    std::string said() const {
        std::string text(4096, '\0');
        const ssize_t got = fd_ >= 0 ? ::pread(fd_, text.data(), text.size(), 0) : 0;
        text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return text;
    }

private:
    int fd_;
};

}  // namespace

std::optional<SpoolProblem> SystemPrinter::spool(const std::string& title, const std::string& job) {
    // A parent may have left SIGCHLD ignored; then the system reaps lp by itself and its
    // status can never be read. A spooler that quits early must not end the program.
    const platform::SignalAction childSignal(SIGCHLD, SIG_DFL);
    const platform::SignalAction pipeSignal(SIGPIPE, SIG_IGN);

    int toSpooler[2];
    if (::pipe2(toSpooler, O_CLOEXEC) != 0) return SpoolProblem{spoolerNotStartedText, ""};

    // lp runs in a process group of its own, so that it can be ended with everything it
    // started; its own messages would land in the middle of the student's screen, and are
    // kept for the notice instead.
    const SpoolerMessages messages;
    const auto refused = [&messages](const char* reason) { return SpoolProblem{reason, messages.said()}; };
    platform::ChildProgram lp;
    lp.program = "lp";
    lp.searchPath = true;
    lp.arguments = {"-s", "-t", title};
    lp.input = toSpooler[0];
    lp.quiet = true;
    lp.errorOutput = messages.descriptor();
    lp.ownGroup = true;
    const platform::ChildStart start = platform::startChild(lp);
    ::close(toSpooler[0]);
    if (!start.child) {
        ::close(toSpooler[1]);
        return SpoolProblem{start.notFound ? noSpoolerText : spoolerNotStartedText, ""};
    }

    ::fcntl(toSpooler[1], F_SETFL, O_NONBLOCK);
    const bool written = platform::writeAll(toSpooler[1], job, Clock::now() + patience_);
    const bool overranWriting = !written && errno != EPIPE;
    ::close(toSpooler[1]);
    if (overranWriting) {
        platform::endChild(*start.child);
        return refused(spoolerOverranText);
    }

    switch (platform::waitForChild(*start.child, Clock::now() + patience_)) {
    case platform::ChildEnd::Succeeded:
        break;
    case platform::ChildEnd::Failed:
        return refused(spoolerRefusedText);
    case platform::ChildEnd::Overran:
        platform::endChild(*start.child);
        return refused(spoolerOverranText);
    case platform::ChildEnd::Lost:
        return refused(spoolerLostText);
    }
    if (!written) return refused(spoolerStoppedText);
    return std::nullopt;
}

}  // namespace quiz
