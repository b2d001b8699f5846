#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "score_tally.h"
#include "section_bank.h"
#include "text_screen.h"
#include "text_width.h"
#include "whole_append.h"

namespace quiz {

// Why a copy file did not take a copy.
using FileProblem = platform::AppendProblem;

// Why the system's spooler did not take a job.
struct SpoolProblem {
    std::string reason;   // as the student's notice says it
    std::string message;  // the spooler's own words (lp's error output, the Windows spooler's
                          // error text); empty when it said nothing
};

// What a platform's printer does beneath PrinterChannel: it hands a job to the system's
// spooler and appends it to a copy file. Gathering the job, the fallback to the copy files
// and every text the student reads are the channel's.
class PrinterPlatform {
public:
    // How long another program may hold a copy file's lock before the copy is not kept there.
    static constexpr std::chrono::milliseconds copyFilePatience{2000};

    virtual ~PrinterPlatform() = default;

    // Hands the job to the system's spooler under the title; why it did not take it,
    // nothing when it did.
    virtual std::optional<SpoolProblem> spool(const std::string& title, const std::string& job) = 0;
    // Appends the job whole to the file (a path as pathIn gives it), on a line of its own,
    // under the file's lock; writes only to a regular file, never through a symbolic link
    // and never blocking. What stood in the way, nothing when every byte was written.
    virtual std::optional<FileProblem> save(const std::string& file, const std::string& job);
    // The copy file's name in the folder (empty: the current one), as the system opens it.
    virtual std::string pathIn(const std::string& folder, const std::string& name) const;
    // The file's full path, as the user would type it.
    virtual std::string fullPath(const std::string& file) const;
    // Whether the folder is the current folder, however it is spelled.
    virtual bool isCurrentFolder(const std::string& folder) const;
};

// The system's printer beneath PrinterChannel (posix/printer.cpp, windows/printer.cpp): each
// copy is one job for the system's print spooler. On POSIX, `lp -s -t TITLE` found on PATH
// and fed the job on its standard input, its output going nowhere and its error output kept
// for the notice; an `lp` that overruns
// the patience is ended with everything it started. On Windows, the default printer through
// the Windows print spooler, which takes a job at once: a printer whose driver takes plain
// text (the generic text-only driver) is sent the copy's bytes as they are, any other gets
// the copy drawn as a text editor prints it (its lines in a fixed-pitch font sized for 80
// characters to a line, a new page when one is full); the spooler is loaded only when a
// copy is printed. The copy file is the platform library's (PrinterPlatform).
class SystemPrinter : public PrinterPlatform {
public:
    // How long `lp` may take to read the job, and then to end, before it is ended.
    static constexpr std::chrono::milliseconds spoolerPatience{30000};

    explicit SystemPrinter(std::chrono::milliseconds patience = spoolerPatience) : patience_(patience) {}

    // Hands the copy to the spooler; why it did not take it, with what the spooler said
    // (lp's error output, the Windows spooler's error text), nothing when it did.
    std::optional<SpoolProblem> spool(const std::string& title, const std::string& job) override;

private:
    std::chrono::milliseconds patience_;
};

// One copy file that was offered a copy the printer did not take.
struct CopyFileTry {
    std::string file;     // its full path
    std::string problem;  // why it did not take the copy, as the notice says it; empty when it did
};

// How a print job ended, as the printer reports it to the runner.
struct PrintOutcome {
    // Where the copy went.
    enum class Kind {
        Printed,  // the printer (or spooler) took it
        Saved,    // the printer did not take it; it was kept in a file
        Lost,     // it could be neither printed nor kept
    };

    Kind kind = Kind::Printed;      // where the copy went
    std::string printerProblem;     // why the printer did not take it (Saved and Lost)
    std::vector<CopyFileTry> files;  // the copy files offered it, in order; when Saved the last took it
    std::string errorLine;          // Lost: the line for standard error, with its line end
    std::string spoolerMessage;     // what the spooler itself said of it, when it said anything
};

// The line printer: 80-column lines ended by carriage return and line feed, no page
// control. The printed line stays open until a line end is sent, so a line can be built
// by several prints. Each copy is gathered and handed to the platform's spooler as one job;
// when the spooler does not take it, the job is appended to `<program>.prn` in the copy
// folder, if there is one, or else (or when that fails) in the current folder, so that no
// copy is lost.
class PrinterChannel : public LineColumn {
public:
    // Prints on `platform`, which outlives the channel. Jobs are titled with the program's
    // name, which also names the copy file. `copyFolder` is where copies the spooler does
    // not take go first; empty: the current folder alone.
    PrinterChannel(PrinterPlatform& platform, std::string programName, std::string copyFolder = {});

    // The copy is complete: hands everything printed since the last job over as one job,
    // and says where it went. Nothing printed, no job.
    PrintOutcome finishJob();
    // Everything printed since the last job.
    const std::string& pendingJob() const { return job_; }

private:
    void emitText(std::string_view text) override;
    void emitLineEnd() override;

    PrinterPlatform& platform_;
    std::string programName_;
    std::string copyFolder_;
    std::string job_;
};

// Shows on the screen, under what is there, why the printer did not take the copy (and the
// first line of what the spooler itself said, cut to the row) and each copy file it was
// offered to: the file's full path and, when that file did not take it, why; then waits for
// Enter. Throws InputEnded when the input has ended.
void showPrintNotice(TextScreen& screen, const PrintOutcome& outcome);

// Prints the record of the pass as one print job: the missed numbers, the name with both
// counts and every question with its key line. The screen gets only blank lines. Returns
// where the job went.
PrintOutcome printCopy(TextScreen& screen, PrinterChannel& printer, const SectionBank& bank, const ScoreTally& tally,
               std::string_view studentName);

}  // namespace quiz
