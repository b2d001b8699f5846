#pragma once

#include <ctime>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "printer_channel.h"
#include "text_screen.h"

namespace quiz::testing {

// A screen in memory: the rows of every screen between clears, the settings made and a
// queue of typed lines. Reading past the last typed line ends the input.
class MemoryScreen : public TextScreen {
public:
    // The clock reads 03-07-2026 14:05:09.
    MemoryScreen();
    // Lines the student will type, in order.
    explicit MemoryScreen(std::vector<std::string> typed);

    // Adds lines to be typed after those already queued.
    void type(std::initializer_list<std::string> typed);
    // Every screen shown so far, split at each clear; each is a list of rows.
    const std::vector<std::vector<std::string>>& screens() const { return screens_; }
    // The rows of the screen shown now.
    const std::vector<std::string>& rows() const { return screens_.back(); }
    // The colour settings and clears performed, as "Clear" and "Colours 4 on 3".
    const std::vector<std::string>& events() const { return events_; }
    // Number of lines read so far.
    int reads() const { return reads_; }

    // Notes the notice as an event ("notice Saved x.prn") and reads one typed line.
    void showPrintNotice(const PrintOutcome& outcome) override;

protected:
    void setColours(ScreenColours colours) override;
    void emitText(std::string_view text) override;
    void emitLineEnd() override;
    void emitClear() override;
    std::optional<std::string> readEntry() override;
    std::tm now() const override;

private:
    std::deque<std::string> typed_;
    std::vector<std::vector<std::string>> screens_{{""}};
    std::vector<std::string> events_;
    int reads_ = 0;
};

// A printer in memory: what was printed, and the finished jobs.
class MemoryPrinter : public PrinterChannel {
public:
    // Everything printed since the last finished job.
    const std::string& pending() const { return pending_; }
    // The finished jobs in order.
    const std::vector<std::string>& jobs() const { return jobs_; }
    // The printed lines of a job, without their line ends.
    static std::vector<std::string> linesOf(const std::string& job);
    // Every later job ends as this outcome says; Printed at first.
    void endJobsAs(PrintOutcome outcome) { outcome_ = std::move(outcome); }

    PrintOutcome finishJob() override;

protected:
    void emitText(std::string_view text) override;
    void emitLineEnd() override;

private:
    std::string pending_;
    std::vector<std::string> jobs_;
    PrintOutcome outcome_;
};

}  // namespace quiz::testing
