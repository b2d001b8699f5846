#include "test_bank.h"

#include <algorithm>

#include "bank_text.h"

namespace quiz::testing {

using namespace quiz::bank;

std::string testKey(int number) { return std::string(1, static_cast<char>('A' + number % 5)); }

SectionBank testBank(OtherEntryRule rule) {
    SectionBank b;
    b.firstNumber = 81;
    b.lastNumber = 100;
    b.openingSteps = {line("opening")};
    b.passSteps = {clear(), line("pass steps")};
    b.startLines = {line("start one"), line("start two")};
    b.otherEntryRule = rule;
    b.otherEntrySteps = {line("other entry")};
    b.greetingSteps = {clear(), line("greeting")};
    b.nameQuestion = "name?";
    b.nameReply = "hello ";
    b.continueLine = "continue";
    b.introSteps = lines({"intro one", "intro two"});
    std::vector<QuestionItem> questions;
    for (int n = 81; n <= 100; ++n) {
        const std::string q = std::to_string(n);
        questions.push_back(question(n, testKey(n),
                                     {both(" " + q + ". question"), shown("options on screen"),
                                      printed("options in copy"), keyLine("KEY="),
                                      screenBlankInCopy()}));
    }
    b.questions = askedInOrder(std::move(questions));
    b.gotText = "got";
    b.rightText = "right";
    b.wrongText = "wrong";
    b.printerReminder = "printer";
    b.blanksBeforeVerdict = 1;
    b.failText = "fail";
    b.passText = "pass";
    b.blanksAfterVerdict = 2;
    b.copyQuestionLines = {"copy?", "Y or N"};
    b.missedHeading = "missed";
    b.copyGotText = "copy got";
    b.copyCorrectText = "copy right";
    b.copyWrongText = "copy wrong";
    b.screenBlanksBeforeMissedList = 1;
    b.screenBlanksAfterMissedList = 2;
    b.exitSteps = {line("bye")};
    return b;
}

std::vector<std::string> answersMissing(std::initializer_list<int> wrongNumbers) {
    std::vector<std::string> answers;
    for (int n = 81; n <= 100; ++n) {
        const bool wrong = std::find(wrongNumbers.begin(), wrongNumbers.end(), n) != wrongNumbers.end();
        answers.push_back(wrong ? "z" : testKey(n));
    }
    return answers;
}

}  // namespace quiz::testing
