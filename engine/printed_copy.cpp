#include "printed_copy.h"

namespace quiz {

void printCopy(Channels& channels, const SectionBank& bank, const ScoreTally& tally,
               const std::string& studentName) {
    PassValues values{studentName, &tally, 0.0f};
    auto print = [&](StepKind kind, std::string text = {}, Source source = Source::Literal) {
        channels.perform({Channel::Printer, kind, std::move(text), source, 0.0f}, values);
    };
    auto screenBlanks = [&](int count) {
        for (int i = 0; i < count; ++i) channels.perform(screenLine());
    };

    if (tally.wrong() > 0.0f) print(StepKind::Line, bank.missedHeading);
    screenBlanks(bank.screenBlanksBeforeMissedList);
    for (int n = bank.firstNumber; n <= bank.lastNumber; ++n) {
        if (tally.missed(n) != 1.0f) continue;
        values.questionNumber = static_cast<float>(n);
        print(StepKind::NumberLine, {}, Source::QuestionNumber);
    }
    screenBlanks(bank.screenBlanksAfterMissedList);
    print(StepKind::Zone, {}, Source::StudentName);
    print(StepKind::EndStatement);
    print(StepKind::Line, bank.copyGotText);
    print(StepKind::NumberLine, {}, Source::RightCount);
    print(StepKind::Line, bank.copyCorrectText);
    print(StepKind::NumberLine, {}, Source::WrongCount);
    print(StepKind::Line, bank.copyWrongText);
    for (const QuestionItem& question : bank.questions) channels.perform(question.copySteps, values);
    channels.printer.finishJob();
}

}  // namespace quiz
