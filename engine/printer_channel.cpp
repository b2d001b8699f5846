#include "printer_channel.h"

#include <optional>
#include <utility>

#include "question_lines.h"

namespace quiz {

std::optional<FileProblem> PrinterPlatform::save(const std::string& file, const std::string& job) {
    return platform::appendWhole(file, job, {.header = "", .newFileMode = 0644, .lockPatience = copyFilePatience});
}

std::string PrinterPlatform::pathIn(const std::string& folder, const std::string& name) const {
    return platform::pathIn(folder, name);
}

std::string PrinterPlatform::fullPath(const std::string& file) const { return platform::fullPath(file); }

PrinterChannel::PrinterChannel(PrinterPlatform& platform, std::string programName, std::string copyFolder)
    : platform_(platform), programName_(std::move(programName)), copyFolder_(std::move(copyFolder)) {}

void PrinterChannel::emitText(std::string_view text) { job_ += text; }

void PrinterChannel::emitLineEnd() { job_ += "\r\n"; }

PrintOutcome PrinterChannel::finishJob() {
    std::string job = std::move(job_);
    job_.clear();
    PrintOutcome outcome;
    if (job.empty()) return outcome;
    const std::optional<std::string> printerProblem = platform_.spool(programName_, job);
    if (!printerProblem) return outcome;
    outcome.printerProblem = *printerProblem;

    const std::string name = programName_ + ".prn";
    std::vector<std::string> files;
    if (!copyFolder_.empty()) files.push_back(platform_.pathIn(copyFolder_, name));
    files.push_back(name);
    std::string tried;
    for (const std::string& file : files) {
        const std::string full = platform_.fullPath(file);
        // A copy folder that is the current folder is not tried twice.
        if (!outcome.files.empty() && outcome.files.back().file == full) continue;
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

namespace {

// The texts of the notice after a copy that the printer did not take.
constexpr std::string_view notPrintedText = "The printer did not take this copy: ";
constexpr std::string_view savedText = "It was saved in the file";
constexpr std::string_view notSavedText = "Nor could it be saved in the file";
constexpr std::string_view reasonText = "Reason: ";
constexpr std::string_view noCopyText = "There is no copy of this test.";
constexpr std::string_view goOnText = "Press Enter to go on";

}  // namespace

void showPrintNotice(TextScreen& screen, const PrintOutcome& outcome) {
    // Paths and the system's reasons come from outside: they reach the screen only in their
    // visible form, as the name does.
    if (screen.column() != 1) screen.endLine();
    screen.printLine("");
    screen.printLine(std::string(notPrintedText) + visibleText(outcome.printerProblem) + ".");
    for (const CopyFileTry& file : outcome.files) {
        screen.printLine(file.problem.empty() ? savedText : notSavedText);
        screen.printLine(visibleText(file.file));
        if (!file.problem.empty()) screen.printLine(std::string(reasonText) + visibleText(file.problem) + ".");
    }
    if (outcome.kind == PrintOutcome::Kind::Lost) screen.printLine(noCopyText);
    screen.print(goOnText);
    screen.readLine();
}

PrintOutcome printCopy(TextScreen& screen, PrinterChannel& printer, const SectionBank& bank, const ScoreTally& tally,
               std::string_view studentName) {
    auto screenBlanks = [&screen](int count) {
        for (int i = 0; i < count; ++i) screen.endLine();
    };

    if (tally.wrong() > 0) printer.printLine(bank.missedHeading);
    screenBlanks(bank.screenBlanksBeforeMissedList);
    for (int n = bank.firstNumber; n <= bank.lastNumber; ++n)
        if (tally.missed(n)) printer.printNumberLine(n);
    screenBlanks(bank.screenBlanksAfterMissedList);
    // The name and the "got" text share one printed line, the text from the next zone on.
    printCounts(printer, studentName, tally, bank.copyGotText, bank.copyCorrectText, bank.copyWrongText);
    for (const QuestionItem& question : bank.questions) {
        printQuestion(printer, question);
        showDuringCopy(screen, question);
    }
    return printer.finishJob();
}

}  // namespace quiz
