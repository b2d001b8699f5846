#include "text_screen.h"

#include <cstdio>

namespace quiz {

void TextScreen::perform(const OutputStep& step) {
    switch (step.kind) {
    case StepKind::Clear:
        clear();
        break;
    case StepKind::Line:
        printLine(step.text);
        break;
    case StepKind::DateLine:
        printLine(dateText(now()));
        break;
    case StepKind::TimeLine:
        printLine(timeText(now()));
        break;
    case StepKind::Colours:
        setColours(step.colours);
        break;
    }
}

void TextScreen::perform(const StepList& steps) {
    for (const OutputStep& step : steps) perform(step);
}

void TextScreen::clear() {
    emitClear();
    lineEndedByDevice();
}

std::string TextScreen::readLine() {
    print("? ");
    std::optional<std::string> entry = readEntry();
    lineEndedByDevice();
    if (!entry) throw InputEnded{};
    return std::move(*entry);
}

std::tm TextScreen::now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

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

}  // namespace quiz
