/*
 * Builds a small quiz section of twenty questions, 81 to 100, whose texts and keys follow from the
 * question number, so that a test can work out the expected screens and answers itself. Static
 * arrays hold the texts, keys and lines; testQuestions combines them into items, and testBank
 * places these in a bank together with short fixed texts. answersMissing produces matching entries
 * from the same testKey, so the answers and the bank agree.
 */
#include "test_bank.h"

#include <algorithm>
#include <array>

#include "bank_text.h"

namespace quiz::testing {

using namespace quiz::bank;

// The keys run through A to E: 81 % 5 is 1 and gives "B", 85 gives "A", 100 gives "A" again.
std::string testKey(int number) { return std::string(1, static_cast<char>('A' + number % 5)); }

namespace {

// Question n reads " n. question"; the texts live as long as the tests.
const std::array<std::string, 20> questionTexts = [] {
    std::array<std::string, 20> texts;
    // Question 81 is at index 0 and question 100 at index 19; the other tables use the same
    // offset.
    for (int n = 81; n <= 100; ++n) texts[static_cast<std::size_t>(n - 81)] = " " + std::to_string(n) + ". question";
    return texts;
}();

const std::array<std::string, 20> keys = [] {
    std::array<std::string, 20> all;
    for (int n = 81; n <= 100; ++n) all[static_cast<std::size_t>(n - 81)] = testKey(n);
    return all;
}();

// Question n's lines: its text on the screen and in the copy, one line on each alone, the
// key line and a blank screen line during the copy.
const std::array<std::array<QuestionLine, 5>, 20> questionLines = [] {
    // Uses questionTexts, which therefore has to be defined above: variables of one file that are
    // filled at start-up are filled in the order of their definitions.
    std::array<std::array<QuestionLine, 5>, 20> all;
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = {both(questionTexts[i]), shown("options on screen"), printed("options in copy"), keyLine("KEY="),
                  screenBlankInCopy()};
    return all;
}();

// The fixed screens, each a line that says which it is.
constexpr auto openingSteps = steps(line("opening"));
constexpr auto passSteps = steps(clear(), line("pass steps"));
constexpr auto otherEntrySteps = steps(line("other entry"));
constexpr auto greetingSteps = steps(clear(), line("greeting"));
constexpr auto introSteps = lines("intro one", "intro two");
constexpr auto exitSteps = steps(line("bye"));

}  // namespace

std::vector<QuestionItem> testQuestions() {
    std::vector<QuestionItem> questions;
    for (int n = 81; n <= 100; ++n) {
        const auto i = static_cast<std::size_t>(n - 81);
        questions.push_back({n, keys[i], questionLines[i]});
    }
    return questions;
}

// A span does not own its items, so the caller keeps the questions alive while the bank is in use.
// The blank counts before and after a text differ, 1 and 2, so that mixing them up changes the
// output.
SectionBank testBank(std::span<const QuestionItem> questions, OtherEntryRule rule) {
    return {
        .firstNumber = 81,
        .lastNumber = 100,
        .openingSteps = openingSteps,
        .passSteps = passSteps,
        .startLines = {"start one", "start two"},
        .otherEntryRule = rule,
        .otherEntrySteps = otherEntrySteps,
        .greetingSteps = greetingSteps,
        .nameQuestion = "name?",
        .nameReply = "hello ",
        .continueLine = "continue",
        .introSteps = introSteps,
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
        .exitSteps = exitSteps,
    };
}

SectionBank testBank(OtherEntryRule rule) {
    // Static because the bank is given a span of it; made on the first call and shared by later
    // ones.
    static const std::vector<QuestionItem> questions = testQuestions();
    return testBank(questions, rule);
}

std::vector<std::string> answersMissing(std::initializer_list<int> wrongNumbers) {
    std::vector<std::string> answers;
    for (int n = 81; n <= 100; ++n) {
        // "z" is outside A to E and so matches no key. With {83} the third answer is "z" and the
        // other nineteen are right; an empty list gives all right answers, and numbers outside 81
        // to 100 change nothing.
        const bool wrong = std::find(wrongNumbers.begin(), wrongNumbers.end(), n) != wrongNumbers.end();
        answers.push_back(wrong ? "z" : testKey(n));
    }
    return answers;
}

}  // namespace quiz::testing
