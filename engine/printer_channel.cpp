/*
 * Gathers one printed copy in memory, hands it to the spooler and falls back to copy files when
 * the spooler reports a problem. printCopy fills the channel through its line-printing calls,
 * which end in emitText and emitLineEnd; nothing leaves the program until finishJob sends the
 * whole job. The PrintOutcome it returns carries the reasons and the files tried, and
 * showPrintNotice turns these into rows on the screen.
 */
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

// The same gathered bytes go to the spooler and to the copy files, so both get CR LF whatever the
// system's own line end is.
void PrinterChannel::emitLineEnd() { job_ += "\r\n"; }

PrintOutcome PrinterChannel::finishJob() {
    std::string job = std::move(job_);
    // A moved-from string has no promised content; clearing it makes the next job start empty,
    // also on the early returns below.
    job_.clear();
    PrintOutcome outcome;
    // With nothing gathered the spooler is not called, and the outcome keeps its default kind,
    // Printed.
    if (job.empty()) return outcome;
    const std::optional<SpoolProblem> printerProblem = platform_.spool(programName_, job);
    if (!printerProblem) return outcome;
    outcome.printerProblem = printerProblem->reason;
    outcome.spoolerMessage = printerProblem->message;

    const std::string name = programName_ + ".prn";
    // The lab's folder comes first, the current folder second. The list is never empty: the bare
    // name is left out only when a copy folder is set and is the current one.
    std::vector<std::string> files;
    if (!copyFolder_.empty()) files.push_back(platform_.pathIn(copyFolder_, name));
    // A copy folder that is the current folder, however it is spelled, is not tried twice.
    if (copyFolder_.empty() || !platform_.isCurrentFolder(copyFolder_)) files.push_back(name);
    std::string tried;
    // Stops at the first file that takes the job. If the first of two fails and the second
    // succeeds, outcome.files holds both, the last with an empty problem, and the kind is Saved.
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
    // Reached only when each file offered has failed, so `tried` names them all, joined by " or ".
    outcome.kind = PrintOutcome::Kind::Lost;
    outcome.errorLine = programName_ + ": the copy could be neither printed nor saved to " + tried + "\n";
    return outcome;
}

namespace {

// The texts of the notice after a copy that the printer did not take.
constexpr std::string_view notPrintedText = "The printer did not take this copy: ";
constexpr std::string_view savedText = "It was saved in the file";
constexpr std::string_view notSavedText = "Nor could it be saved in the file";
constexpr std::string_view noCopyText = "There is no copy of this test.";

// What the spooler said, as one row: its first line that says anything, in the visible
// form, without the blanks at its end, cut to the width of the row.
std::string spoolerRow(std::string_view message) {
    while (message.starts_with('\n') || message.starts_with('\r')) message.remove_prefix(1);
    // Without a line feed, find gives npos and substr keeps the whole message.
    message = message.substr(0, message.find('\n'));
    while (!message.empty() && (message.back() == '\r' || message.back() == ' ')) message.remove_suffix(1);
    // Made visible before it is measured, since the visible form is what takes up columns on the
    // row.
    const std::string visible = visibleText(message);
    std::size_t bytes = 0;
    for (int columns = 0; bytes < visible.size();) {
        const TextCharacter next = firstCharacter(std::string_view(visible).substr(bytes));
        // Counts columns, not bytes: after 79 columns a wide character would make 81 and is left
        // out whole, while a mark of no width still fits after 80.
        if (columns + next.columns > lineWidth) break;
        bytes += next.bytes;
        columns += next.columns;
    }
    return visible.substr(0, bytes);
}

}  // namespace

void showPrintNotice(TextScreen& screen, const PrintOutcome& outcome) {
    beginNotice(screen);
    screen.printLine(std::string(notPrintedText) + visibleText(outcome.printerProblem) + ".");
    if (const std::string said = spoolerRow(outcome.spoolerMessage); !said.empty()) screen.printLine(said);
    for (const CopyFileTry& file : outcome.files) {
        // An empty problem is how finishJob records that this file took the copy.
        screen.printLine(file.problem.empty() ? savedText : notSavedText);
        screen.printLine(visibleText(file.file));
        if (!file.problem.empty()) printReason(screen, file.problem);
    }
    if (outcome.kind == PrintOutcome::Kind::Lost) screen.printLine(noCopyText);
    endNotice(screen);
}

// The order of the printer calls is the order on paper, and finishJob must come last, as text
// printed after it would fall into the next job.
PrintOutcome printCopy(TextScreen& screen, PrinterChannel& printer, const SectionBank& bank, const ScoreTally& tally,
               std::string_view studentName) {
    auto screenBlanks = [&screen](int count) {
        for (int i = 0; i < count; ++i) screen.endLine();
    };

    // A pass without wrong answers gets no heading, but the screen's blank lines around the list
    // come either way.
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
    // The spooler, which may keep the program waiting, is called only after the screen has been
    // given its last line of the copy.
    return printer.finishJob();
}

bool PrinterPlatform::isCurrentFolder(const std::string& folder) const { return platform::sameFile(folder, "."); }

}  // namespace quiz
