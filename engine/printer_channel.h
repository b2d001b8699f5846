#pragma once

#include <string>
#include <string_view>

#include "line_column.h"
#include "print_outcome.h"
#include "printer_platform.h"

namespace quiz {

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

}  // namespace quiz
