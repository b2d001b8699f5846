#include "job_printer.h"

#include <cstdio>
#include <utility>

namespace quiz {

JobPrinter::JobPrinter(std::string programName) : programName_(std::move(programName)) {}

void JobPrinter::emitText(std::string_view text) { job_ += text; }

void JobPrinter::emitLineEnd() { job_ += "\r\n"; }

PrintOutcome JobPrinter::finishJob() {
    std::string job = std::move(job_);
    job_.clear();
    PrintOutcome outcome;
    if (job.empty()) return outcome;
    const std::optional<std::string> printerProblem = spool(job);
    if (!printerProblem) return outcome;

    outcome.printerProblem = *printerProblem;
    outcome.file = fallbackFile();
    const std::optional<std::string> fileProblem = save(job);
    if (!fileProblem) {
        outcome.kind = PrintOutcome::Kind::Saved;
        return outcome;
    }
    outcome.kind = PrintOutcome::Kind::Lost;
    outcome.fileProblem = *fileProblem;
    // Standard error is unbuffered: the line goes out in one write.
    const std::string line =
        programName_ + ": the copy could be neither printed nor saved to " + programName_ + ".prn\n";
    std::fputs(line.c_str(), stderr);
    return outcome;
}

}  // namespace quiz
