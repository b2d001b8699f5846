/*
 * Flattens a bank into plain lists, so that a check can loop over all its steps or texts without
 * knowing which field holds them. The text list takes its step texts from the step list, so both
 * follow the same order.
 */
#include "bank_contents.h"

namespace bank_test {

using quiz::OutputStep;

std::vector<OutputStep> allSteps(const quiz::SectionBank& b) {
    std::vector<OutputStep> steps;
    for (const quiz::StepList* list :
         {&b.openingSteps, &b.passSteps, &b.otherEntrySteps, &b.greetingSteps, &b.introSteps, &b.exitSteps})
        steps.insert(steps.end(), list->begin(), list->end());
    return steps;
}

std::vector<std::string_view> allTexts(const quiz::SectionBank& b) {
    std::vector<std::string_view> texts = {
        b.startLines[0], b.startLines[1], b.nameQuestion,    b.nameReply,       b.continueLine,
        b.gotText,       b.rightText,     b.wrongText,       b.printerReminder, b.failText,
        b.passText,      b.copyQuestionLines[0], b.copyQuestionLines[1], b.missedHeading, b.copyGotText,
        b.copyCorrectText, b.copyWrongText};
    // Takes the text of each step whatever its kind, so a step that shows no words still adds an
    // entry.
    for (const OutputStep& step : allSteps(b)) texts.push_back(step.text);
    for (const quiz::QuestionItem& q : b.questions) {
        texts.push_back(q.key());
        for (const quiz::QuestionLine& line : q.lines()) texts.push_back(line.text);
    }
    return texts;
}

}  // namespace bank_test
