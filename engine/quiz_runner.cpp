/*
 * Drives a section program as a state machine: run repeats step, and each step does one state's
 * work and returns the state that follows. A pass goes from the start screen through name,
 * introduction and questions to the result, then to a new pass, by way of a printed copy unless
 * the student declines it. The tally, name, start time and answers are gathered along the way and
 * read when the result is logged, shown or copied, so the order of states matters.
 */
#include "quiz_runner.h"

#include <ctime>
#include <optional>
#include <utility>

#include "account.h"
#include "question_lines.h"

namespace quiz {

QuizRunner::QuizRunner(TextScreen& screen, PrinterChannel& printer, ErrorLines* errors, const ResultsLog* log)
    : screen_(screen), printer_(printer), errors_(errors), log_(log) {}

int QuizRunner::run(const SectionBank& bank) {
    // Declared outside the try because the catch needs it: when step throws, the assignment does
    // not happen, and state still names the step in which the input ended.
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
        screen_.perform(bank.openingSteps);
        return State::PassStart;
    case State::PassStart:
        // Must not come before Copying is done, because the printed copy reads this same tally.
        tally_.reset(bank.firstNumber, bank.lastNumber);
        screen_.perform(bank.passSteps);
        return State::StartScreen;
    case State::StartScreen:
        return startScreen(bank);
    case State::Greeting:
        screen_.perform(bank.greetingSteps);
        screen_.print(bank.nameQuestion);
        return State::NameEntry;
    case State::NameEntry:
        // Made visible once, here, because this one string goes to the screen, the log and the
        // copy.
        studentName_ = visibleText(screen_.readLine());
        started_ = isoTime(std::time(nullptr));
        screen_.print(bank.nameReply);
        screen_.print(studentName_);
        screen_.printLine(".");
        screen_.printLine(bank.continueLine);
        // Only a pause: whatever is typed before Enter is dropped.
        screen_.readLine();
        return State::Introduction;
    case State::Introduction:
        screen_.perform(bank.introSteps);
        return State::Question;
    case State::Question:
        askQuestions(bank);
        return State::Result;
    case State::Result:
        return showResult(bank);
    case State::Copying:
        printCopyOf(bank);
        return State::PassStart;
    case State::Leaving:
        screen_.perform(bank.exitSteps);
        return State::Ended;
    case State::Ended:
        break;
    }
    return State::Ended;
}

QuizRunner::State QuizRunner::startScreen(const SectionBank& bank) {
    for (std::string_view line : bank.startLines) screen_.printLine(line);
    const std::string entry = screen_.readLine();
    const State next = afterStartEntry(bank, entry);
    // Steps for an entry that is neither empty nor "X", run before the next state begins, also
    // when that state is the start screen again.
    if (!entry.empty() && next != State::Leaving) screen_.perform(bank.otherEntrySteps);
    return next;
}

QuizRunner::State QuizRunner::afterStartEntry(const SectionBank& bank, std::string_view entry) {
    if (entry.empty()) return State::Greeting;
    // The match is exact, so "x" or "X " falls through to the bank's rule for other entries.
    if (entry == "X") return State::Leaving;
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

QuizRunner::State QuizRunner::showResult(const SectionBank& bank) {
    std::optional<LogOutcome> logged;
    if (log_ != nullptr) {
        // Recorded before the result screen waits for an entry, so a pass is logged, and its error
        // line is out, even when the input ends at the copy question.
        logged = log_->record({studentName_, tally_, bank.firstNumber, bank.lastNumber, started_, answers_});
        say(logged->errorLine);
    }
    const CopyChoice choice = showResultScreen(screen_, bank, tally_, studentName_);
    // Under the result screen, which stays as it is, before the copy or the next pass.
    if (logged && !logged->written) showLogNotice(screen_, *logged);
    return choice == CopyChoice::Copy ? State::Copying : State::PassStart;
}

void QuizRunner::printCopyOf(const SectionBank& bank) {
    const PrintOutcome outcome = printCopy(screen_, printer_, bank, tally_, studentName_);
    if (outcome.kind == PrintOutcome::Kind::Printed) return;
    // The line on standard error follows the notice, also when the input ends there.
    try {
        showPrintNotice(screen_, outcome);
    } catch (const InputEnded&) {
        say(outcome.errorLine);
        // Passed on so that run stops the passes; the state is still Copying, which makes the exit
        // status 1.
        throw;
    }
    say(outcome.errorLine);
}

void QuizRunner::say(const std::string& errorLine) {
    if (errors_ != nullptr && !errorLine.empty()) errors_->say(errorLine);
}

void QuizRunner::askQuestions(const SectionBank& bank) {
    // Emptied when the questions begin, not when the pass does, so answers() still gives the last
    // pass's entries at the start screen that follows.
    answers_.clear();
    bool first = true;
    for (const QuestionItem& question : bank.questions) {
        // The first question stands under the introduction; every later one has a screen of its own.
        if (!first) screen_.clear();
        first = false;
        showQuestion(screen_, question);
        const std::string answer = screen_.readLine();
        answers_.push_back(visibleText(answer));
        showAfterAnswer(screen_, question);
        // Compares the entry as typed, not its visible form, and exactly: a different case or an
        // extra blank counts as wrong.
        if (answer == question.key)
            tally_.recordRight(question.number);
        else
            tally_.recordWrong(question.number);
    }
}

int runWithLab(const SectionBank& bank, ConsolePlatform& console, PrinterPlatform& printerPlatform,
               const char* programName, const LabSettings& lab, ErrorLines& errors) {
    // Stays empty when no results log is set, and the runner then gets a null pointer. It is
    // declared in this scope because the runner keeps only a pointer to it.
    std::optional<ResultsLog> log;
    if (!lab.resultsLog.empty())
        log.emplace(lab.resultsLog, programName, platform::stateFolder(), platform::accountName(), platform::hostName());
    TextScreen screen(console, &errors, programName);
    PrinterChannel printer(printerPlatform, programName, lab.copyFolder);
    return QuizRunner(screen, printer, &errors, log ? &*log : nullptr).run(bank);
}

LabSettings labSettings() {
    // Filled by position, so the two values must stay in the order of LabSettings' fields.
    return {platform::environmentVariable("NURSING_EXAMS_COPY_DIR"), platform::environmentVariable("NURSING_EXAMS_RESULTS")};
}

}  // namespace quiz
