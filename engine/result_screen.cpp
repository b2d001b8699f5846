/*
 * Builds the result screen from the bank's texts and the pass's tally, then reads the answer to
 * the copy question. Each line is made as a step, resolved against the pass's values and performed
 * on the screen, the same way whether its text is fixed or comes from the pass.
 */
#include "result_screen.h"

#include "channels.h"

namespace quiz {

CopyChoice copyChoiceFor(const std::string& entry) {
    // Only an exact "N" declines; "n" and a bare Enter both print a copy.
    return entry == "N" ? CopyChoice::Restart : CopyChoice::Copy;
}

CopyChoice showResultScreen(TextScreen& screen, const SectionBank& bank, const ScoreTally& tally,
                            const std::string& studentName) {
    const PassValues values{studentName, &tally, 0.0f};
    // With a source other than Literal the text is left empty, as for the name and the two counts.
    auto show = [&](StepKind kind, std::string text = {}, Source source = Source::Literal) {
        screen.perform(resolved({Channel::Screen, kind, std::move(text), source, 0.0f}, values));
    };
    auto blanks = [&](int count) {
        for (int i = 0; i < count; ++i) show(StepKind::Line);
    };

    show(StepKind::Clear);
    show(StepKind::Zone, {}, Source::StudentName);
    show(StepKind::Line, bank.gotText);
    show(StepKind::NumberLine, {}, Source::RightCount);
    show(StepKind::Line, bank.rightText);
    show(StepKind::NumberLine, {}, Source::WrongCount);
    show(StepKind::Line, bank.wrongText);
    blanks(1);
    show(StepKind::Line, bank.printerReminder);
    blanks(bank.blanksBeforeVerdict);
    show(StepKind::Line, tally.failed() ? bank.failText : bank.passText);
    blanks(bank.blanksAfterVerdict);
    for (const std::string& line : bank.copyQuestionLines) show(StepKind::Line, line);
    return copyChoiceFor(screen.readLine());
}

}  // namespace quiz
