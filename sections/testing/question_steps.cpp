#include "question_steps.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <utility>

#include "described_steps.h"
#include "line_text.h"

namespace bank_test {

using quiz::Channel;
using quiz::OutputStep;
using quiz::StepKind;

std::vector<std::string> screenLines(const quiz::QuestionItem& item) {
    std::vector<std::string> out;
    std::vector<OutputStep> steps = item.askSteps;
    if (!steps.empty() && steps.front().kind == StepKind::Clear) steps.erase(steps.begin());
    for (const OutputStep& step : steps) out.push_back(step.text);
    return out;
}

std::vector<std::string> printedLines(const quiz::QuestionItem& item) {
    std::vector<std::string> out;
    for (const OutputStep& step : item.copySteps)
        if (step.channel == Channel::Printer) out.push_back(step.text);
    return out;
}

void expectScreenSteps(const quiz::QuestionItem& item, bool opensWithClear) {
    const std::vector<OutputStep>& steps = item.askSteps;
    ASSERT_FALSE(steps.empty());
    const bool clears = steps.front().kind == StepKind::Clear;
    EXPECT_EQ(clears, opensWithClear);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].channel, Channel::Screen) << describe(steps[i]);
        if (i > 0) {
            EXPECT_EQ(steps[i].kind, StepKind::Line) << describe(steps[i]);
        }
    }
}

void expectOptionsDiffer(const Rows& screen, const std::vector<std::string>& lines) {
    std::set<std::string> options;
    for (std::size_t i = 0; i < screen.size() && i < lines.size(); ++i) {
        if (screen[i].form == Form::Option) {
            EXPECT_TRUE(options.insert(lines[i].substr(leadingBlanks(lines[i]) + 3)).second)
                << "option repeated: " << lines[i];
        }
    }
}

void expectCopyRowsThenScreenBlanks(const quiz::QuestionItem& item, const Rows& copy,
                                    const std::string& numberForm, int screenBlanks) {
    std::vector<OutputStep> screenPart;
    for (const OutputStep& step : item.copySteps) {
        if (step.channel == Channel::Printer) {
            EXPECT_TRUE(screenPart.empty()) << "printer line after a screen line: " << step.text;
            EXPECT_EQ(step.kind, StepKind::Line) << describe(step);
        } else {
            screenPart.push_back(step);
        }
    }
    expectRows(copy, printedLines(item), numberForm, "copy");
    EXPECT_EQ(describe(screenPart), blankLines(screenBlanks));
}

void expectCopyWordedAsShown(const std::vector<std::string>& shown, const Rows& copy,
                             const std::vector<std::string>& copyLines) {
    std::vector<std::pair<std::string, bool>> printed;
    for (std::size_t i = 0; i < copy.size() && i < copyLines.size(); ++i)
        if (carriesQuestionText(copy[i].form)) printed.push_back({copyLines[i], copy[i].ownText});
    ASSERT_EQ(printed.size(), shown.size()) << "question and option lines in the copy";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (printed[i].second) {
            EXPECT_NE(printed[i].first, shown[i]) << "copy line " << i + 1 << " has no text of its own";
        } else {
            EXPECT_EQ(printed[i].first, shown[i]) << "copy line " << i + 1;
        }
    }
}

}  // namespace bank_test
