/*
 * Runs a private CUPS scheduler for the print tests and reads back the jobs that its one queue
 * saves as files. The constructor builds a folder tree, writes the configuration there, starts
 * cupsd, polls until it answers and then adds the queue; stop() undoes the start. CUPS tools are
 * run as child processes through spawn and waitFor, and their output goes to log files that
 * logTail() puts into the error messages. Jobs travel the other way through the capture folder,
 * which jobs() reads and waitForJobs() polls. SuiteScheduler holds one such scheduler, or the
 * reason why there is none.
 */
#include "print_scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "argument_vector.h"

namespace e2e {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Searched before the caller's PATH, and the whole PATH of the children. The sbin folders are
// there because cupsd and lpadmin often live in them and an ordinary user's PATH may lack them.
const std::string toolPath = "/usr/sbin:/usr/bin:/sbin:/bin";

// Returns the full path of the first executable match, or an empty string. With PATH=/opt/bin, the
// folders tried are the four above and then /opt/bin; empty entries, as in "a::b", are skipped.
// After the last entry, end is path.size(), so start passes it and the loop ends.
std::string findTool(const std::string& name) {
    std::string path = toolPath;
    if (const char* own = std::getenv("PATH")) path += std::string(":") + own;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        const std::string candidate = path.substr(start, end - start) + "/" + name;
        if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// The folder where the system keeps the scheduler's helper programs and filters.
std::string systemServerBin() {
    // The daemon subfolder decides, so a folder that merely has the right name is not taken.
    for (const char* candidate : {"/usr/lib/cups", "/usr/libexec/cups"})
        if (fs::is_directory(std::string(candidate) + "/daemon")) return candidate;
    return {};
}

// argv[0] must be a full path, since posix_spawn does not search PATH, and env replaces the whole
// environment. Standard error is duplicated from standard output, so that action has to follow the
// one that opens the log. Returns -1 when the process cannot be started.
pid_t spawn(std::vector<std::string> argv, std::vector<std::string> env, const std::string& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> args = pointersTo(argv);
    std::vector<char*> envp = pointersTo(env);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// Waits for the process with a deadline; kills it when the deadline passes.
int waitFor(pid_t pid, std::chrono::milliseconds deadline) {
    // Returns the exit status, or -1 for a death by signal, a failed wait or a passed deadline.
    // After SIGKILL the second, blocking waitpid collects the process so that no zombie stays.
    const auto end = Clock::now() + deadline;
    int raw = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &raw, WNOHANG);
        if (done == pid) return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        if (done < 0 && errno != EINTR) return -1;
        if (Clock::now() >= end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &raw, 0);
            return -1;
        }
        ::poll(nullptr, 0, 10);
    }
}

}  // namespace

bool printingRequired() {
    // Only the exact text "true" counts; "1" or "TRUE" leaves the tests skippable.
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
}

// When a constructor throws, the destructor does not run, though folder_ is still cleaned up.
// Every throw after cupsd has started must therefore come after stop() or after the process has
// been collected.
PrintScheduler::PrintScheduler() {
    const std::string cupsd = findTool("cupsd");
    const std::string lpadmin = findTool("lpadmin");
    const std::string lp = findTool("lp");
    const std::string serverBin = systemServerBin();
    if (cupsd.empty() || lpadmin.empty() || lp.empty() || serverBin.empty())
        throw SchedulerUnavailable(
            "CUPS is not installed (cupsd, lpadmin, lp and the scheduler's helper folder are "
            "needed; the Debian packages cups and cups-client provide them)");

    const std::string root = folder_.path();
    for (const char* sub : {"conf", "client", "spool", "spool/tmp", "cache", "state", "log", "bin/backend", "capture"})
        fs::create_directories(root + "/" + sub);
    // Helper programs run as the scheduler's unprivileged user must be able to pass through.
    fs::permissions(root, fs::perms(0755));
    // Helpers and filters are the system's own, but bin/backend is a real folder, so the capture
    // backend is the only one this scheduler finds.
    fs::create_directory_symlink(serverBin + "/daemon", root + "/bin/daemon");
    fs::create_directory_symlink(serverBin + "/filter", root + "/bin/filter");
    // Mode 0700 and owned by the user who runs the scheduler: the backend runs as that user
    // (as root under root) and may write to the capture folder.
    writeFile(root + "/bin/backend/capture", fileContent(E2E_CAPTURE_BACKEND), 0700);
    captureFolder_ = root + "/capture";
    socket_ = root + "/cups.sock";

    // The default policy allows every operation without a login, which lets lpadmin set up the
    // queue unattended.
    writeFile(root + "/conf/cupsd.conf",
              "Listen " + socket_ + "\n"
              "Browsing Off\n"
              "WebInterface No\n"
              "LogLevel warn\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n</Policy>\n");
    writeFile(root + "/conf/cups-files.conf",
              "ServerRoot " + root + "/conf\n"
              "ServerBin " + root + "/bin\n"
              "RequestRoot " + root + "/spool\n"
              "TempDir " + root + "/spool/tmp\n"
              "CacheDir " + root + "/cache\n"
              "StateDir " + root + "/state\n"
              "AccessLog " + root + "/log/access_log\n"
              "ErrorLog " + root + "/log/error_log\n"
              "PageLog " + root + "/log/page_log\n"
              "Printcap " + root + "/state/printcap\n");

    // With -f cupsd stays in the foreground, so this pid is the scheduler itself. Without it the
    // started process would fork and exit, and the loop below would take that for a failure.
    scheduler_ = spawn({cupsd, "-f", "-c", root + "/conf/cupsd.conf", "-s", root + "/conf/cups-files.conf"},
                       {"PATH=" + toolPath, "HOME=" + root, "LANG=C"}, root + "/log/cupsd.out");
    if (scheduler_ < 0) throw SchedulerUnavailable("cupsd could not be started");

    const auto end = Clock::now() + std::chrono::seconds(15);
    const std::string lpstat = findTool("lpstat");
    for (;;) {
        int raw = 0;
        // This waitpid collects the process, so the pid is cleared at once: stop() must not signal
        // a number the system may give to another process.
        if (::waitpid(scheduler_, &raw, WNOHANG) == scheduler_) {
            scheduler_ = -1;
            throw SchedulerUnavailable("the private cupsd ended at once:\n" + logTail());
        }
        if (exists(socket_) && run({lpstat, "-h", socket_, "-r"}) == 0) break;
        if (Clock::now() >= end) {
            stop();
            throw SchedulerUnavailable("the private cupsd did not answer within 15 s:\n" + logTail());
        }
        ::poll(nullptr, 0, 20);
    }
    // The queue must exist before it can be made the default; -E after -p enables it and lets it
    // accept jobs.
    if (run({lpadmin, "-h", socket_, "-p", "capture", "-E", "-v", "capture:" + captureFolder_}) != 0 ||
        run({lpadmin, "-h", socket_, "-d", "capture"}) != 0) {
        const std::string log = logTail();
        stop();
        throw SchedulerUnavailable("the private cupsd refused the capture queue:\n" + log);
    }
}

PrintScheduler::~PrintScheduler() { stop(); }

std::vector<std::string> PrintScheduler::clientEnvironment() const {
    return {"CUPS_SERVER=" + socket_, "CUPS_SERVERROOT=" + folder_.path() + "/client"};
}

void PrintScheduler::stop() {
    // Makes a second call harmless, and keeps -1 from reaching kill(), where it would mean every
    // process this user may signal.
    if (scheduler_ < 0) return;
    ::kill(scheduler_, SIGTERM);
    waitFor(scheduler_, std::chrono::seconds(10));  // kills it when it will not stop
    scheduler_ = -1;
}

int PrintScheduler::run(const std::vector<std::string>& argv, const std::string& output) const {
    std::error_code ignored;
    // spawn opens its log for appending, so an old output file has to go first. Without an output
    // argument the text gathers in tools.out for logTail().
    if (!output.empty()) fs::remove(output, ignored);
    const pid_t pid = spawn(argv,
                            {"PATH=" + toolPath, "HOME=" + folder_.path(), "LANG=C",
                             "CUPS_SERVERROOT=" + folder_.path() + "/client"},
                            output.empty() ? folder_.path() + "/log/tools.out" : output);
    if (pid < 0) return -1;
    return waitFor(pid, std::chrono::seconds(15));
}

std::string PrintScheduler::logTail() const {
    // The tools' output comes last, so it is what survives when the text is cut to its final 4000
    // characters.
    std::string log = fileContent(folder_.path() + "/log/cupsd.out") +
                      fileContent(folder_.path() + "/log/error_log") +
                      fileContent(folder_.path() + "/log/tools.out");
    if (log.size() > 4000) log = "..." + log.substr(log.size() - 4000);
    return log;
}

std::vector<std::string> PrintScheduler::jobs() const {
    std::vector<std::pair<long, std::string>> found;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(captureFolder_, ignored)) {
        const std::string name = entry.path().filename().string();
        // Names with a dot, such as job-7.tmp, are passed over.
        if (name.rfind("job-", 0) != 0 || name.find('.') != std::string::npos) continue;
        // Sorting by number puts job-9 before job-10, which sorting by name would reverse.
        found.emplace_back(std::stol(name.substr(4)), entry.path().string());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> contents;
    for (const auto& [id, path] : found) contents.push_back(fileContent(path));
    return contents;
}

std::vector<std::string> PrintScheduler::waitForJobs(std::size_t count, std::chrono::milliseconds deadline) const {
    const auto end = Clock::now() + deadline;
    for (;;) {
        std::vector<std::string> captured = jobs();
        // Looks before checking the deadline, so even a deadline of zero gets one look. More than
        // count jobs may come back.
        if (captured.size() >= count) return captured;
        if (Clock::now() >= end)
            throw std::runtime_error("waited " + std::to_string(deadline.count()) + " ms for " +
                                     std::to_string(count) + " print job(s), " +
                                     std::to_string(captured.size()) + " came; scheduler log:\n" +
                                     logTail());
        ::poll(nullptr, 0, 20);
    }
}

// The setting belongs to the shared queue and outlasts the test: forgetJobs() does not restore it,
// so a test that refuses jobs has to accept them again.
void PrintScheduler::acceptJobs(bool accepting) const {
    const std::string tool = findTool(accepting ? "cupsaccept" : "cupsreject");
    if (tool.empty() || run({tool, "-h", socket_, "capture"}) != 0)
        throw std::runtime_error(std::string("the private cupsd would not ") + (accepting ? "accept" : "refuse") +
                                 " jobs:\n" + logTail());
}

void PrintScheduler::waitUntilIdle(std::chrono::milliseconds deadline) const {
    const auto end = Clock::now() + deadline;
    // lpstat -o lists one line per job that is not completed, cancelled or aborted.
    const std::string listing = folder_.path() + "/log/unfinished.out";
    const std::string lpstat = findTool("lpstat");
    for (;;) {
        if (lpstat.empty() || run({lpstat, "-h", socket_, "-o"}, listing) != 0)
            throw std::runtime_error("the private cupsd could not list its jobs:\n" + logTail());
        // run() replaces the listing in each round, so an empty file means that no job is left
        // now.
        const std::string unfinished = fileContent(listing);
        if (unfinished.empty()) return;
        if (Clock::now() >= end)
            throw std::runtime_error("waited " + std::to_string(deadline.count()) +
                                     " ms for the scheduler to finish its jobs; it still holds:\n" + unfinished);
        ::poll(nullptr, 0, 50);
    }
}

// Clears only the captured files, not the scheduler's queue: a job still printing can appear
// afterwards. Call waitUntilIdle() first where that matters.
void PrintScheduler::forgetJobs() const {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(captureFolder_, ignored)) fs::remove(entry.path(), ignored);
}

void SuiteScheduler::start() {
    try {
        // Only SchedulerUnavailable is kept as a reason; other exceptions, such as a filesystem
        // error, go on to the caller.
        scheduler_ = std::make_unique<PrintScheduler>();
    } catch (const SchedulerUnavailable& unavailable) {
        whyNone_ = unavailable.what();
    }
}

bool SuiteScheduler::readyForTest() {
    if (!scheduler_) {
        failOrSkip();
        return false;
    }
    scheduler_->forgetJobs();
    return true;
}

// FAIL and GTEST_SKIP return from the function they stand in, which must be void. Hence this
// helper apart from readyForTest(), whose false tells the caller that the test is already failed
// or skipped.
void SuiteScheduler::failOrSkip() const {
    if (printingRequired()) FAIL() << "CI is \"true\", so the print tests must run: " << whyNone_;
    GTEST_SKIP() << whyNone_;
}

}  // namespace e2e
