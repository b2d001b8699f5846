#include "bank_text.h"

#include <utility>

#include "line_column.h"

namespace quiz::bank {

OutputStep blank() { return screenLine(); }
OutputStep line(std::string text) { return screenLine(std::move(text)); }
OutputStep clear() { return screenStep(StepKind::Clear); }
OutputStep dateLine() { return screenStep(StepKind::DateLine); }
OutputStep timeLine() { return screenStep(StepKind::TimeLine); }
OutputStep colourSetup() { return screenStep(StepKind::ColourSetup); }
OutputStep colourExit() { return screenStep(StepKind::ColourExit); }

std::vector<OutputStep> blanks(int count) {
    return std::vector<OutputStep>(static_cast<std::size_t>(count), blank());
}

std::vector<OutputStep> lines(std::initializer_list<std::string> texts) {
    std::vector<OutputStep> steps;
    for (const std::string& text : texts) steps.push_back(line(text));
    return steps;
}

std::vector<OutputStep> join(std::initializer_list<std::vector<OutputStep>> parts) {
    std::vector<OutputStep> steps;
    for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

std::string indented(int blanks, std::string text) {
    return std::string(static_cast<std::size_t>(blanks), ' ') + text;
}

std::string acrossRows(std::initializer_list<std::string> parts) {
    std::string joined;
    std::size_t left = parts.size();
    for (const std::string& part : parts) {
        joined += part;
        const auto width = static_cast<std::size_t>(lineWidth);
        if (--left > 0 && part.size() < width) joined.append(width - part.size(), ' ');
    }
    return joined;
}

QuestionLine both(std::string text) { return {Place::ScreenAndCopy, std::move(text)}; }
QuestionLine shown(std::string text) { return {Place::Screen, std::move(text)}; }
QuestionLine printed(std::string text) { return {Place::Copy, std::move(text)}; }
QuestionLine keyLine(std::string textBeforeKey) { return {Place::KeyLine, std::move(textBeforeKey)}; }
QuestionLine blankAfterAnswer() { return {Place::AfterAnswer, {}}; }
QuestionLine screenBlankInCopy() { return {Place::ScreenAfterCopy, {}}; }

QuestionItem question(int number, std::string key, std::initializer_list<QuestionLine> lines) {
    QuestionItem item;
    item.number = static_cast<float>(number);
    std::vector<OutputStep> screenBlanks;
    for (const QuestionLine& l : lines) {
        switch (l.place) {
        case Place::ScreenAndCopy:
            item.askSteps.push_back(screenLine(l.text));
            item.copySteps.push_back(printerLine(l.text));
            break;
        case Place::Screen:
            item.askSteps.push_back(screenLine(l.text));
            break;
        case Place::Copy:
            item.copySteps.push_back(printerLine(l.text));
            break;
        case Place::KeyLine:
            item.copySteps.push_back(printerLine(l.text + key));
            break;
        case Place::AfterAnswer:
            item.afterAnswerSteps.push_back(screenLine());
            break;
        case Place::ScreenAfterCopy:
            screenBlanks.push_back(screenLine());
            break;
        }
    }
    item.copySteps.insert(item.copySteps.end(), screenBlanks.begin(), screenBlanks.end());
    item.key = std::move(key);
    return item;
}

std::vector<QuestionItem> askedInOrder(std::vector<QuestionItem> questions) {
    for (std::size_t i = 1; i < questions.size(); ++i)
        questions[i].askSteps.insert(questions[i].askSteps.begin(), clear());
    return questions;
}

}  // namespace quiz::bank
