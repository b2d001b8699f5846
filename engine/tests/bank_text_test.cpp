#include <gtest/gtest.h>

#include "bank_text.h"

using namespace quiz::bank;
using quiz::Channel;
using quiz::OutputStep;
using quiz::StepKind;

namespace {

// Each step as "S:text" for a screen line, "P:text" for a printer line, or the kind's name.
std::vector<std::string> described(const std::vector<OutputStep>& steps) {
    std::vector<std::string> result;
    for (const OutputStep& s : steps) {
        if (s.kind == StepKind::Clear)
            result.push_back("Clear");
        else
            result.push_back((s.channel == Channel::Screen ? "S:" : "P:") + s.text);
    }
    return result;
}

TEST(BankText, AQuestionsLinesGoToTheScreenAndTheCopyInTheOrderWritten) {
    const quiz::QuestionItem q = question(
        7, "C", {both(" 7. stem"), screenBlankInCopy(), shown(), both("A. one"), printed("copy only"),
                 both("B. two"), shown("prompt"), blankAfterAnswer(), printed(), keyLine(" ANSWER=")});
    EXPECT_EQ(q.number, 7.0f);
    EXPECT_EQ(q.key, "C");
    EXPECT_EQ(described(q.askSteps), (std::vector<std::string>{"S: 7. stem", "S:", "S:A. one", "S:B. two", "S:prompt"}));
    EXPECT_EQ(described(q.afterAnswerSteps), (std::vector<std::string>{"S:"}));
    EXPECT_EQ(described(q.copySteps), (std::vector<std::string>{"P: 7. stem", "P:A. one", "P:copy only", "P:B. two",
                                                                "P:", "P: ANSWER=C", "S:"}));
}

TEST(BankText, EveryScreenButTheFirstOpensWithAClear) {
    const auto questions = askedInOrder({question(1, "A", {both("1.")}), question(2, "B", {both("2.")}),
                                         question(3, "C", {both("3.")})});
    EXPECT_EQ(described(questions[0].askSteps), (std::vector<std::string>{"S:1."}));
    EXPECT_EQ(described(questions[1].askSteps), (std::vector<std::string>{"Clear", "S:2."}));
    EXPECT_EQ(described(questions[2].askSteps), (std::vector<std::string>{"Clear", "S:3."}));
    EXPECT_EQ(described(questions[2].copySteps), (std::vector<std::string>{"P:3."}));
}

TEST(BankText, PartsAcrossRowsAreFilledToTheRowButTheLast) {
    EXPECT_EQ(acrossRows({"  A. one", "  B. two"}), "  A. one" + std::string(72, ' ') + "  B. two");
    EXPECT_EQ(acrossRows({std::string(80, 'a'), "b"}), std::string(80, 'a') + "b");
    EXPECT_EQ(acrossRows({"only"}), "only");
    EXPECT_EQ(indented(3, "C. text"), "   C. text");
}

}  // namespace
