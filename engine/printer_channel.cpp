#include "printer_channel.h"

#include <optional>
#include <utility>
#include <vector>

#include "file_problem_text.h"
#include "visible_text.h"

namespace quiz {

PrinterChannel::PrinterChannel(PrinterPlatform& platform, std::string programName, std::string copyFolder)
    : platform_(platform), programName_(std::move(programName)), copyFolder_(std::move(copyFolder)) {}

void PrinterChannel::emitText(std::string_view text) { job_ += text; }

void PrinterChannel::emitLineEnd() { job_ += "\r\n"; }

PrintOutcome PrinterChannel::finishJob() {
    std::string job = std::move(job_);
    job_.clear();
    PrintOutcome outcome;
    if (job.empty()) return outcome;
    const std::optional<SpoolProblem> printerProblem = platform_.spool(programName_, job);
    if (!printerProblem) return outcome;
    outcome.printerProblem = printerProblem->reason;
    outcome.spoolerMessage = printerProblem->message;

    const std::string name = programName_ + ".prn";
    std::vector<std::string> files;
    if (!copyFolder_.empty()) files.push_back(platform_.pathIn(copyFolder_, name));
    // A copy folder that is the current folder, however it is spelled, is not tried twice.
    if (copyFolder_.empty() || !platform_.isCurrentFolder(copyFolder_)) files.push_back(name);
    std::string tried;
    for (const std::string& file : files) {
        const std::string full = platform_.fullPath(file);
        const std::optional<FileProblem> problem = platform_.save(file, job);
        outcome.files.push_back({full, problem ? fileProblemText(*problem) : ""});
        if (!problem) {
            outcome.kind = PrintOutcome::Kind::Saved;
            return outcome;
        }
        tried += (tried.empty() ? "" : " or ") + visibleText(file);
    }
    outcome.kind = PrintOutcome::Kind::Lost;
    outcome.errorLine = programName_ + ": the copy could be neither printed nor saved to " + tried + "\n";
    return outcome;
}

}  // namespace quiz
