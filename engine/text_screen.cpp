#include "text_screen.h"

#include <cstdio>

namespace quiz {

void TextScreen::perform(const OutputStep& step) {
    if (performPrintForm(step)) return;
    switch (step.kind) {
    case StepKind::Clear:
        emitClear();
        lineEndedByDevice();
        break;
    case StepKind::DateLine:
        print(dateText(now()));
        endLine();
        break;
    case StepKind::TimeLine:
        print(timeText(now()));
        endLine();
        break;
    case StepKind::ColourSetup:
        setStartOption(0);
        setWidth(80);
        setDisplayMode(0, 0, 0);
        setColours(4, 3, 5);
        break;
    case StepKind::ColourExit:
        setDisplayMode(0, 1, std::nullopt);
        setColours(4, 3, 5);
        break;
    default:
        // The print forms are done above; EndStatement marks printer statements only.
        break;
    }
}

std::string TextScreen::readLine() {
    print("? ");
    std::optional<std::string> entry = readEntry();
    lineEndedByDevice();
    if (!entry) throw InputEnded{};
    return *entry;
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
