#include "text_screen.h"

#include <cstdio>
#include <utility>

#include "text_width.h"

namespace quiz {

ErrorLines::ErrorLines(Writer write, bool holdUntilEnd) : write_(std::move(write)), holdUntilEnd_(holdUntilEnd) {}

ErrorLines::~ErrorLines() { writeHeld(); }

void ErrorLines::say(std::string_view line) {
    if (holdUntilEnd_)
        held_.emplace_back(line);
    else
        write_(line);
}

void ErrorLines::writeHeld() {
    for (const std::string& line : held_) write_(line);
    held_.clear();
}

TextScreen::TextScreen(ConsolePlatform& console, ErrorLines* errors, std::string programName)
    : console_(console), form_(console.form()), errors_(errors), programName_(std::move(programName)) {}

void TextScreen::perform(const OutputStep& step) {
    switch (step.kind) {
    case StepKind::Clear:
        clear();
        break;
    case StepKind::Line:
        printLine(step.text);
        break;
    case StepKind::DateLine:
        printLine(dateText(console_.now()));
        break;
    case StepKind::TimeLine:
        printLine(timeText(console_.now()));
        break;
    case StepKind::Colours:
        if (form_.colours) console_.setColours(step.colours);
        break;
    }
}

void TextScreen::perform(const StepList& steps) {
    for (const OutputStep& step : steps) perform(step);
}

void TextScreen::clear() {
    if (form_.clears) {
        console_.clear();
    } else {
        // A transcript reads on: each cleared screen follows a separator line.
        if (column() != 1) console_.write(form_.lineEnd);
        console_.write(std::string(lineWidth, '-'));
        console_.write(form_.lineEnd);
    }
    lineEndedByDevice();
}

std::string TextScreen::readLine() {
    print("? ");
    std::optional<TypedLine> typed = console_.readLine();
    lineEndedByDevice();
    if (!typed) throw InputEnded{};
    switch (typed->echo) {
    case Echo::None:
        console_.write(visibleText(typed->text));
        console_.write(form_.lineEnd);
        break;
    case Echo::Text:
        console_.write(form_.lineEnd);
        break;
    case Echo::TextAndLine:
        break;
    }
    if (typed->cut && errors_ != nullptr) {
        const std::string bytes = std::to_string(longestEntry);
        errors_->say(programName_ + ": an entry longer than " + bytes + " bytes was cut to its first " + bytes +
                     " bytes\n");
    }
    return std::move(typed->text);
}

void TextScreen::emitText(std::string_view text) { console_.write(text); }

void TextScreen::emitLineEnd() { console_.write(form_.lineEnd); }

std::string dateText(const std::tm& time) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", time.tm_mon + 1, time.tm_mday, time.tm_year + 1900);
    return text;
}

std::string timeText(const std::tm& time) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.tm_hour, time.tm_min, time.tm_sec);
    return text;
}

void beginNotice(TextScreen& screen) {
    if (screen.column() != 1) screen.endLine();
    screen.printLine("");
}

void printReason(TextScreen& screen, std::string_view reason) {
    screen.printLine("Reason: " + visibleText(reason) + ".");
}

void endNotice(TextScreen& screen) {
    screen.print("Press Enter to go on");
    screen.readLine();
}

}  // namespace quiz
