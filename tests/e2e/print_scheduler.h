#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <vector>

#include "temp_folder.h"

namespace e2e {

// Why a private print scheduler could not be had (CUPS missing, or it would not start).
struct SchedulerUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A print scheduler of the tests' own, apart from the machine's print setup: its own
// configuration, spool, cache, state, temporary and log folders in a temporary folder, a
// Unix socket there as its only way in, and one raw queue as its default destination whose
// backend saves every job's bytes to a file. Programs reach it through CUPS_SERVER.
class PrintScheduler {
public:
    // Starts the scheduler and sets up its queue; throws SchedulerUnavailable.
    PrintScheduler();
    // Stops the scheduler; its folders go with the temporary folder.
    ~PrintScheduler();
    PrintScheduler(const PrintScheduler&) = delete;
    PrintScheduler& operator=(const PrintScheduler&) = delete;

    // The environment entries that send a client's jobs to this scheduler's default queue:
    // CUPS_SERVER, and a client configuration folder of its own, so that neither the
    // machine's client settings nor its default destination apply.
    std::vector<std::string> clientEnvironment() const;
    // The jobs captured so far, oldest first, as the bytes the backend received.
    std::vector<std::string> jobs() const;
    // Waits until at least `count` jobs have been captured and returns them all; throws
    // std::runtime_error when the deadline passes.
    std::vector<std::string> waitForJobs(std::size_t count,
                                         std::chrono::milliseconds deadline = std::chrono::seconds(20)) const;
    // Drops the jobs captured so far, so that the next test starts with none.
    void forgetJobs() const;
    // Makes the queue accept new jobs, or refuse them (lp then fails at once); throws
    // std::runtime_error when the scheduler will not do it.
    void acceptJobs(bool accepting) const;
    // Waits until the scheduler holds no job that is not finished (pending, held or
    // printing), so that every job it took is captured; throws std::runtime_error when the
    // deadline passes or the scheduler cannot be asked.
    void waitUntilIdle(std::chrono::milliseconds deadline) const;

private:
    // Runs a tool of the scheduler's to its end, its output into the log file (or into
    // `output` when given, which it replaces); returns its exit status.
    int run(const std::vector<std::string>& argv, const std::string& output = {}) const;
    std::string logTail() const;
    void stop();

    TempFolder folder_{"e2e-print"};
    std::string socket_;
    std::string captureFolder_;
    pid_t scheduler_ = -1;
};

// True when the print tests must run rather than be skipped (CI is "true").
bool printingRequired();

// The one private scheduler that the tests of a suite share: started before the suite's
// first test, stopped after its last.
class SuiteScheduler {
public:
    // Starts the scheduler, or keeps why none could be had.
    void start();
    // Stops it.
    void stop() { scheduler_.reset(); }
    // For a test's SetUp: true with the scheduler emptied of earlier tests' jobs; false where
    // there is none, the test then failed when the print tests must run and skipped otherwise.
    bool readyForTest();
    // The scheduler; only after readyForTest() said true.
    const PrintScheduler& get() const { return *scheduler_; }

private:
    void failOrSkip() const;

    std::unique_ptr<PrintScheduler> scheduler_;
    std::string whyNone_;
};

}  // namespace e2e
