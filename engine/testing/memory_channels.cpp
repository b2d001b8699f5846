/*
 * Keeps a console, a spooler and an error stream in memory, so that the screen and printer
 * channels built on them can run without a terminal or a printer. What the screen writes grows the
 * last row of the last screen, and a clear opens a new screen; queued lines answer the reads until
 * the queue is empty. The spooler records a job before it answers, and its refusals and save
 * failures are set beforehand. The screen and printer classes hold their platform in a base class,
 * which is built before the channel that uses it.
 */
#include "memory_channels.h"

#include <utility>

namespace quiz::testing {

MemoryConsole::MemoryConsole(ConsoleForm form) : form_(form) {}

void MemoryConsole::type(std::initializer_list<std::string> typed) {
    typed_.insert(typed_.end(), typed.begin(), typed.end());
}

void MemoryConsole::type(std::vector<std::string> typed) {
    typed_.insert(typed_.end(), std::make_move_iterator(typed.begin()), std::make_move_iterator(typed.end()));
}

// The last row stays open for more text until a line end arrives: on a new screen "ab", a line end
// and "cd" give the rows "ab" and "cd", while "ab" and a line end give "ab" and an empty row.
void MemoryConsole::write(std::string_view bytes) {
    // The screen writes a line end on its own; no text holds one.
    while (!bytes.empty()) {
        const std::size_t end = bytes.find(form_.lineEnd);
        screens_.back().back() += bytes.substr(0, end);
        if (end == std::string_view::npos) return;
        screens_.back().emplace_back();
        bytes.remove_prefix(end + form_.lineEnd.size());
    }
}

void MemoryConsole::clear() {
    events_.emplace_back("Clear");
    // A screen begins with one empty row, because write appends to the last row without checking
    // that there is one.
    screens_.push_back({""});
}

void MemoryConsole::setColours(ScreenColours colours) {
    events_.push_back("Colours " + std::to_string(static_cast<int>(colours.foreground)) + " on " +
                      std::to_string(static_cast<int>(colours.background)));
}

std::optional<TypedLine> MemoryConsole::readLine() {
    // The end of the input is not counted as a read.
    if (typed_.empty()) return std::nullopt;
    TypedLine line{std::move(typed_.front()), Echo::None};
    typed_.pop_front();
    ++reads_;
    return line;
}

std::tm MemoryConsole::now() const {
    std::tm fixed{};
    // std::tm counts years from 1900 and months from 0, so month 2 is March.
    fixed.tm_year = 2026 - 1900;
    fixed.tm_mon = 2;
    fixed.tm_mday = 7;
    fixed.tm_hour = 14;
    fixed.tm_min = 5;
    fixed.tm_sec = 9;
    return fixed;
}

std::optional<SpoolProblem> MemorySpooler::spool(const std::string& title, const std::string& job) {
    // Jobs and titles grow together, refused or not, so the same index in both lists belongs to
    // one job.
    jobs_.push_back(job);
    titles_.push_back(title);
    return refusal_;
}

std::optional<FileProblem> MemorySpooler::save(const std::string& file, const std::string& job) {
    // A failure set for all saves comes before one set for a single file; a failed save leaves no
    // record.
    if (saveProblem_) return saveProblem_;
    if (const auto problem = fileProblems_.find(file); problem != fileProblems_.end()) return problem->second;
    saved_.push_back(file + ": " + job);
    return std::nullopt;
}

std::string MemorySpooler::pathIn(const std::string& copyFolder, const std::string& name) const {
    // An empty folder gives the bare name, which fullPath then places in /lab/.
    if (copyFolder.empty()) return name;
    return copyFolder.ends_with('/') ? copyFolder + name : copyFolder + "/" + name;
}

std::string MemorySpooler::fullPath(const std::string& file) const {
    return file.starts_with('/') ? file : std::string(folder) + file;
}

bool MemorySpooler::isCurrentFolder(const std::string& copyFolder) const {
    // Paths are compared as text after joining a sample name: "", "/lab" and "/lab/" all give
    // "/lab/x".
    return fullPath(pathIn(copyFolder, "x")) == std::string(folder) + "x";
}

MemoryErrorLines::MemoryErrorLines(bool holdUntilEnd)
    : MemoryErrorLines(std::make_shared<std::vector<std::string>>(), holdUntilEnd) {}

// The base class is built first, so its callback copies the shared pointer before the member takes
// it over by move; both then refer to one list.
MemoryErrorLines::MemoryErrorLines(std::shared_ptr<std::vector<std::string>> written, bool holdUntilEnd)
    : ErrorLines([written](std::string_view line) { written->emplace_back(line); }, holdUntilEnd),
      written_(std::move(written)) {}

MemoryScreen::MemoryScreen() : TextScreen(platform) {}

MemoryScreen::MemoryScreen(std::vector<std::string> typed) : TextScreen(platform) {
    platform.type(std::move(typed));
}

MemoryScreen::MemoryScreen(ConsoleForm form, std::vector<std::string> typed)
    : detail::PlatformHolder<MemoryConsole>{MemoryConsole(form)}, TextScreen(platform) {
    platform.type(std::move(typed));
}

MemoryPrinter::MemoryPrinter(std::string programName) : PrinterChannel(platform, std::move(programName)) {}

std::vector<std::string> MemoryPrinter::linesOf(const std::string& job) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = job.find("\r\n", start)) != std::string::npos; start = end + 2)
        result.push_back(job.substr(start, end - start));
    // A last line without a line end is kept, but a job that ends in one gives no extra empty
    // line.
    if (start < job.size()) result.push_back(job.substr(start));
    return result;
}

std::string described(const PrintOutcome& outcome) {
    // The names are indexed by the enumerator's value, so their order must follow that of
    // PrintOutcome::Kind.
    const char* kinds[] = {"Printed", "Saved", "Lost"};
    std::string text = kinds[static_cast<int>(outcome.kind)];
    const auto field = [&text](const std::string& value) { text += " [" + value + "]"; };
    // With no copy file the brackets are still written, so the first three fields keep their
    // places.
    field(outcome.files.empty() ? "" : outcome.files[0].file);
    field(outcome.printerProblem);
    field(outcome.files.empty() ? "" : outcome.files[0].problem);
    for (std::size_t i = 1; i < outcome.files.size(); ++i) {
        field(outcome.files[i].file);
        field(outcome.files[i].problem);
    }
    if (!outcome.spoolerMessage.empty()) text += " {" + outcome.spoolerMessage + "}";
    return text;
}

}  // namespace quiz::testing
