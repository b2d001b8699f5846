#include "quiz_runner.h"

#include "printed_copy.h"
#include "result_screen.h"

namespace quiz {

QuizRunner::QuizRunner(TextScreen& screen, PrinterChannel& printer) : channels_{screen, printer} {}

int QuizRunner::run(const SectionBank& bank) {
    State state = State::Opening;
    try {
        while (state != State::Ended) state = step(bank, state);
    } catch (const InputEnded&) {
        // With no keyboard left, looping through further passes and copies would never end.
        return state == State::StartScreen ? 0 : 1;
    }
    return 0;
}

QuizRunner::State QuizRunner::step(const SectionBank& bank, State state) {
    switch (state) {
    case State::Opening:
        channels_.perform(bank.openingSteps);
        return State::PassStart;
    case State::PassStart:
        tally_.reset(bank.firstNumber, bank.lastNumber);
        channels_.perform(bank.passSteps);
        return State::StartScreen;
    case State::StartScreen:
        return startScreen(bank);
    case State::Greeting:
        channels_.perform(bank.greetingSteps);
        channels_.screen.perform({Channel::Screen, StepKind::NoBreak, bank.nameQuestion});
        return State::NameEntry;
    case State::NameEntry:
        studentName_ = channels_.screen.readLine();
        channels_.screen.perform({Channel::Screen, StepKind::NoBreak, bank.nameReply});
        channels_.screen.perform({Channel::Screen, StepKind::NoBreak, studentName_});
        channels_.screen.perform(screenLine("."));
        channels_.screen.perform(screenLine(bank.continueLine));
        channels_.screen.readLine();
        return State::Introduction;
    case State::Introduction:
        channels_.perform(bank.introSteps);
        return State::Question;
    case State::Question:
        for (const QuestionItem& question : bank.questions) askQuestion(question);
        return State::Result;
    case State::Result:
        return showResultScreen(channels_.screen, bank, tally_, studentName_) == CopyChoice::Copy
                   ? State::Copying
                   : State::PassStart;
    case State::Copying:
        printCopy(channels_, bank, tally_, studentName_);
        return State::PassStart;
    case State::Leaving:
        channels_.perform(bank.exitSteps);
        return State::Ended;
    case State::Ended:
        break;
    }
    return State::Ended;
}

QuizRunner::State QuizRunner::startScreen(const SectionBank& bank) {
    for (const OutputStep& line : bank.startLines) channels_.perform(line);
    const std::string entry = channels_.screen.readLine();
    if (entry.empty()) return State::Greeting;
    if (entry == "X") return State::Leaving;
    channels_.perform(bank.otherEntrySteps);
    switch (bank.otherEntryRule) {
    case OtherEntryRule::Greeting:
        return State::Greeting;
    case OtherEntryRule::SkipToNameEntry:
        return State::NameEntry;
    case OtherEntryRule::AskAgain:
        break;
    }
    return State::StartScreen;
}

void QuizRunner::askQuestion(const QuestionItem& question) {
    channels_.perform(question.askSteps);
    const std::string answer = channels_.screen.readLine();
    channels_.perform(question.afterAnswerSteps);
    if (answer == question.key)
        tally_.recordRight(question.number);
    else
        tally_.recordWrong(question.number);
}

}  // namespace quiz
