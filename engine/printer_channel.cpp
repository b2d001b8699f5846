#include "printer_channel.h"

#include <optional>
#include <utility>

namespace quiz {

namespace {

// Why the copy file did not take the copy, as the student's notice says it.
std::string fileProblemText(const FileProblem& problem) {
    switch (problem.kind) {
    case FileProblem::Kind::SymbolicLink:
        return "it is a symbolic link";
    case FileProblem::Kind::NotRegularFile:
        return "it is not a regular file";
    case FileProblem::Kind::System:
        break;
    }
    return problem.systemText;
}

}  // namespace

PrinterChannel::PrinterChannel(PrinterPlatform& platform, std::string programName)
    : platform_(platform), programName_(std::move(programName)) {}

void PrinterChannel::emitText(std::string_view text) { job_ += text; }

void PrinterChannel::emitLineEnd() { job_ += "\r\n"; }

PrintOutcome PrinterChannel::finishJob() {
    std::string job = std::move(job_);
    job_.clear();
    PrintOutcome outcome;
    if (job.empty()) return outcome;
    const std::optional<std::string> printerProblem = platform_.spool(programName_, job);
    if (!printerProblem) return outcome;

    const std::string file = programName_ + ".prn";
    outcome.printerProblem = *printerProblem;
    outcome.file = platform_.fullPath(file);
    const std::optional<FileProblem> fileProblem = platform_.save(file, job);
    if (!fileProblem) {
        outcome.kind = PrintOutcome::Kind::Saved;
        return outcome;
    }
    outcome.kind = PrintOutcome::Kind::Lost;
    outcome.fileProblem = fileProblemText(*fileProblem);
    platform_.writeError(programName_ + ": the copy could be neither printed nor saved to " + file + "\n");
    return outcome;
}

}  // namespace quiz
