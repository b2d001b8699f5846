#include "bank_contents.h"

namespace bank_test {

using quiz::OutputStep;

std::vector<OutputStep> allSteps(const quiz::SectionBank& b) {
    std::vector<OutputStep> steps = {b.startLines[0], b.startLines[1]};
    auto add = [&](const std::vector<OutputStep>& list) {
        steps.insert(steps.end(), list.begin(), list.end());
    };
    for (const auto* list : {&b.openingSteps, &b.passSteps, &b.otherEntrySteps,
                             &b.greetingSteps, &b.introSteps, &b.exitSteps})
        add(*list);
    for (const quiz::QuestionItem& q : b.questions) {
        add(q.askSteps);
        add(q.afterAnswerSteps);
        add(q.copySteps);
    }
    return steps;
}

std::vector<const std::string*> fixedTexts(const quiz::SectionBank& b) {
    return {&b.nameQuestion,         &b.nameReply,     &b.continueLine,    &b.gotText,
            &b.rightText,            &b.wrongText,     &b.printerReminder, &b.failText,
            &b.passText,             &b.copyQuestionLines[0], &b.copyQuestionLines[1],
            &b.missedHeading,        &b.copyGotText,   &b.copyCorrectText, &b.copyWrongText};
}

}  // namespace bank_test
