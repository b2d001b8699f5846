#pragma once

#include <ctime>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console.h"
#include "printer_channel.h"
#include "quiz_runner.h"
#include "text_screen.h"

namespace quiz::testing {

// A console in memory: the rows of every screen between clears, the settings made, and a
// queue of typed lines that it does not show itself. Reading past the last typed line ends
// the input. Its clock reads 03-07-2026 14:05:09.
class MemoryConsole : public ConsolePlatform {
public:
    // A console that clears and sets colours, or one with the given form (a transcript).
    explicit MemoryConsole(ConsoleForm form = {"\n", true, true});

    // Adds lines to be typed after those already queued.
    void type(std::initializer_list<std::string> typed);
    void type(std::vector<std::string> typed);
    // Every screen shown so far, split at each clear; each is a list of rows.
    const std::vector<std::vector<std::string>>& screens() const { return screens_; }
    // The rows of the screen shown now.
    const std::vector<std::string>& rows() const { return screens_.back(); }
    // The colour settings and clears performed, as "Clear" and "Colours 4 on 3".
    const std::vector<std::string>& events() const { return events_; }
    // Number of lines read so far.
    int reads() const { return reads_; }

    ConsoleForm form() const override { return form_; }
    void write(std::string_view bytes) override;
    void clear() override;
    void setColours(ScreenColours colours) override;
    std::optional<TypedLine> readLine() override;
    std::tm now() const override;

private:
    ConsoleForm form_;
    std::deque<std::string> typed_;
    std::vector<std::vector<std::string>> screens_{{""}};
    std::vector<std::string> events_;
    int reads_ = 0;
};

// A spooler and copy files in memory: every job offered and every copy saved. It takes
// every job until told otherwise. Paths are joined with "/"; the current folder is /lab/.
class MemorySpooler : public PrinterPlatform {
public:
    // The current folder in full paths.
    static constexpr std::string_view folder = "/lab/";

    // Every job offered to the spooler, taken or not, in order, and the title of each.
    const std::vector<std::string>& jobs() const { return jobs_; }
    const std::vector<std::string>& titles() const { return titles_; }
    // What each save appended, with the file's name as it was opened, as "name: bytes".
    const std::vector<std::string>& saved() const { return saved_; }
    // From now on the spooler refuses every job for this reason, saying `message` of it;
    // nothing takes them again.
    void refuseJobs(const std::string& reason, const std::string& message = {}) {
        refusal_ = SpoolProblem{reason, message};
    }
    // From now on every save fails so; nothing lets them succeed again.
    void failSaves(std::optional<FileProblem> problem) { saveProblem_ = std::move(problem); }
    // From now on every save to the file (as it is opened) fails so.
    void failSavesTo(const std::string& file, FileProblem problem) { fileProblems_[file] = std::move(problem); }

    std::optional<SpoolProblem> spool(const std::string& title, const std::string& job) override;
    std::optional<FileProblem> save(const std::string& file, const std::string& job) override;
    std::string pathIn(const std::string& folder, const std::string& name) const override;
    std::string fullPath(const std::string& file) const override;
    // The current folder as /lab, with or without its slash.
    bool isCurrentFolder(const std::string& folder) const override;

private:
    std::vector<std::string> jobs_;
    std::vector<std::string> titles_;
    std::vector<std::string> saved_;
    std::optional<SpoolProblem> refusal_;
    std::optional<FileProblem> saveProblem_;
    std::map<std::string, FileProblem> fileProblems_;
};

// Lines for standard error in memory, each as it was said, held or not.
class MemoryErrorLines : public ErrorLines {
public:
    // Lines said go out at once, or are held until writeHeld.
    explicit MemoryErrorLines(bool holdUntilEnd = false);

    // The lines written out so far.
    const std::vector<std::string>& written() const { return *written_; }

private:
    MemoryErrorLines(std::shared_ptr<std::vector<std::string>> written, bool holdUntilEnd);

    std::shared_ptr<std::vector<std::string>> written_;
};

namespace detail {
// Holds a channel's platform, so that it exists before the channel built on it.
template <typename Platform>
struct PlatformHolder {
    Platform platform;
};
}  // namespace detail

// The one screen on a console in memory, with the console's records at hand.
class MemoryScreen : private detail::PlatformHolder<MemoryConsole>, public TextScreen {
public:
    MemoryScreen();
    // Lines the student will type, in order.
    explicit MemoryScreen(std::vector<std::string> typed);
    // On a console of the given form (a transcript, for instance), with lines to be typed.
    MemoryScreen(ConsoleForm form, std::vector<std::string> typed);

    void type(std::initializer_list<std::string> typed) { platform.type(typed); }
    const std::vector<std::vector<std::string>>& screens() const { return platform.screens(); }
    const std::vector<std::string>& rows() const { return platform.rows(); }
    const std::vector<std::string>& events() const { return platform.events(); }
    int reads() const { return platform.reads(); }
};

// The one printer channel on a spooler in memory, with the spooler's records at hand.
class MemoryPrinter : private detail::PlatformHolder<MemorySpooler>, public PrinterChannel {
public:
    // Jobs are titled, and the copy file named, after `programName`.
    explicit MemoryPrinter(std::string programName = "quiz");

    // The spooler beneath the channel.
    MemorySpooler& spooler() { return platform; }
    const MemorySpooler& spooler() const { return platform; }

    // Everything printed since the last finished job.
    const std::string& pending() const { return pendingJob(); }
    // Every job handed to the spooler, in order.
    const std::vector<std::string>& jobs() const { return platform.jobs(); }
    // The printed lines of a job, without their line ends.
    static std::vector<std::string> linesOf(const std::string& job);
};

// The outcome as one text, so that a message shows every field: the kind, the first copy
// file, the printer's problem and that file's problem, then each further file and its
// problem, as "Saved [/lab/quiz.prn] [lp refused it] []"; what the spooler said follows in
// braces when it said anything.
std::string described(const PrintOutcome& outcome);

}  // namespace quiz::testing
