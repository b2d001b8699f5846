#include "web_console.h"

#include "quiz_runner.h"

namespace quiz {

WebConsole::WebConsole(Page& page, const SectionBank& bank) : page_(page), bank_(bank) {}

void WebConsole::handOver() {
    for (const int row : screen_.takeChangedRows()) page_.showRow(row, screen_.runs(row));
}

void WebConsole::copyOffered() { copyOnOffer_ = true; }

ConsoleForm WebConsole::form() const { return {"\r\n", true, true}; }

void WebConsole::write(std::string_view bytes) { screen_.write(bytes); }

void WebConsole::clear() { screen_.clear(); }

void WebConsole::setColours(ScreenColours colours) { screen_.setColours(colours); }

std::optional<TypedLine> WebConsole::readLine() {
    handOver();
    std::string entry = page_.readLine();
    // The web printer always takes the copy, so the entries read after one are the start
    // screen's until one of them begins the next pass.
    if (copyOnOffer_) {
        const QuizRunner::State next = QuizRunner::afterStartEntry(bank_, entry);
        if (next == QuizRunner::State::Greeting || next == QuizRunner::State::NameEntry) {
            page_.withdrawCopy();
            copyOnOffer_ = false;
        }
    }
    // The screen echoes the line in its visible form, as it does a line read from a file.
    return TypedLine{std::move(entry), Echo::None};
}

WebPrinter::WebPrinter(WebConsole& console, Page& page) : console_(console), page_(page) {}

std::optional<SpoolProblem> WebPrinter::spool(const std::string&, const std::string& job) {
    console_.handOver();
    page_.offerCopy(job);
    console_.copyOffered();
    return std::nullopt;
}

std::optional<FileProblem> WebPrinter::save(const std::string&, const std::string&) {
    return FileProblem{FileProblem::Kind::System, "a web page keeps no files", false};
}

std::string WebPrinter::fullPath(const std::string& file) const { return file; }

}  // namespace quiz
