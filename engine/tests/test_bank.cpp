/*
 * Builds the question bank and the answer lists that other tests run a quiz with. Questions are
 * numbered 81 to 100, and an array position is the number less 81. testKey() is the one source of
 * the right answers: the stored keys and answersMissing() both take them from it, so questions and
 * answers agree.
 */
#include "test_bank.h"

#include <algorithm>
#include <array>

#include "bank_text.h"

namespace quiz::testing {

using namespace quiz::bank;

// The remainder picks the letter: 81 % 5 is 1 and gives "B", 84 gives "E", and 85 starts again at
// "A".
std::string testKey(int number) { return std::string(1, static_cast<char>('A' + number % 5)); }

namespace {

// Question n reads " n. question"; the texts live as long as the tests.
const std::array<std::string, 20> questionTexts = [] {
    std::array<std::string, 20> texts;
    for (int n = 81; n <= 100; ++n) texts[static_cast<std::size_t>(n - 81)] = " " + std::to_string(n) + ". question";
    return texts;
}();

const std::array<std::string, 20> keys = [] {
    std::array<std::string, 20> all;
    for (int n = 81; n <= 100; ++n) all[static_cast<std::size_t>(n - 81)] = testKey(n);
    return all;
}();

}  // namespace

// Reads the two arrays above, which are filled during static initialization, so call it from a
// running test and not from another file's static initializer.
std::vector<QuestionItem> testQuestions() {
    std::vector<QuestionItem> questions;
    for (int n = 81; n <= 100; ++n) {
        const auto i = static_cast<std::size_t>(n - 81);
        questions.push_back(question(n, keys[i],
                                     {both(questionTexts[i]), shown("options on screen"), printed("options in copy"),
                                      keyLine("KEY="), screenBlankInCopy()}));
    }
    return questions;
}

// A span does not own its elements: keep the vector behind it alive for as long as the bank is
// used.
SectionBank testBank(std::span<const QuestionItem> questions, OtherEntryRule rule) {
    // The blank-line counts before and after are 1 and 2, so a mix-up of the two shows in the
    // output.
    return {
        .firstNumber = 81,
        .lastNumber = 100,
        .openingSteps = {line("opening")},
        .passSteps = {clear(), line("pass steps")},
        .startLines = {"start one", "start two"},
        .otherEntryRule = rule,
        .otherEntrySteps = {line("other entry")},
        .greetingSteps = {clear(), line("greeting")},
        .nameQuestion = "name?",
        .nameReply = "hello ",
        .continueLine = "continue",
        .introSteps = lines("intro one", "intro two"),
        .questions = questions,
        .gotText = "got",
        .rightText = "right",
        .wrongText = "wrong",
        .printerReminder = "printer",
        .blanksBeforeVerdict = 1,
        .failText = "fail",
        .passText = "pass",
        .blanksAfterVerdict = 2,
        .copyQuestionLines = {"copy?", "Y or N"},
        .missedHeading = "missed",
        .copyGotText = "copy got",
        .copyCorrectText = "copy right",
        .copyWrongText = "copy wrong",
        .screenBlanksBeforeMissedList = 1,
        .screenBlanksAfterMissedList = 2,
        .exitSteps = {line("bye")},
    };
}

SectionBank testBank(OtherEntryRule rule) {
    // Built on the first call and kept until the program ends, so the questions outlive the banks
    // returned here.
    static const std::vector<QuestionItem> questions = testQuestions();
    return testBank(questions, rule);
}

// Gives twenty answers in question order: {83} puts "z" at position 2 and leaves the rest right.
// "z" is none of the keys "A" to "E" in either case of letter. Numbers outside 81 to 100 have no
// effect, nor does naming one twice.
std::vector<std::string> answersMissing(std::initializer_list<int> wrongNumbers) {
    std::vector<std::string> answers;
    for (int n = 81; n <= 100; ++n) {
        const bool wrong = std::find(wrongNumbers.begin(), wrongNumbers.end(), n) != wrongNumbers.end();
        answers.push_back(wrong ? "z" : testKey(n));
    }
    return answers;
}

}  // namespace quiz::testing
