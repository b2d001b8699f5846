#include "question_steps.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <utility>

#include "line_text.h"

namespace bank_test {

using quiz::Place;
using quiz::QuestionLine;

std::vector<std::string> screenLines(const quiz::QuestionItem& item) {
    std::vector<std::string> out;
    for (const QuestionLine& line : item.lines())
        if (line.place == Place::ScreenAndCopy || line.place == Place::Screen) out.emplace_back(line.text);
    return out;
}

std::vector<std::string> printedLines(const quiz::QuestionItem& item) {
    std::vector<std::string> out;
    for (const QuestionLine& line : item.lines()) {
        if (line.place == Place::ScreenAndCopy || line.place == Place::Copy) out.emplace_back(line.text);
        if (line.place == Place::KeyLine) out.push_back(std::string(line.text) + std::string(item.key()));
    }
    return out;
}

namespace {

int countOf(const quiz::QuestionItem& item, Place place) {
    int count = 0;
    for (const QuestionLine& line : item.lines())
        if (line.place == place) {
            ++count;
            EXPECT_EQ(line.text, "") << "a blank line of the question holds text";
        }
    return count;
}

}  // namespace

int blanksAfterAnswer(const quiz::QuestionItem& item) { return countOf(item, Place::AfterAnswer); }

int screenBlanksInCopy(const quiz::QuestionItem& item) { return countOf(item, Place::ScreenAfterCopy); }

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
    expectRows(copy, printedLines(item), numberForm, "copy");
    EXPECT_EQ(screenBlanksInCopy(item), screenBlanks) << "blank screen lines during the copy";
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
