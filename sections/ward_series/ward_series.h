#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "bank_text.h"
#include "section_bank.h"

// The texts that both programs of the vocational-nurse series share.
namespace ward_series {

// Prompts under the options and key lines of the copy, before the key. In the names,
// BlankDash is a blank and a dash, Indented one blank more at the start, Wide two blanks
// where one would do.
inline constexpr std::string_view chooseAToDBlankDashIndented = " Please choose A,B,C,D -";
inline constexpr std::string_view chooseAToE = "Please choose A,B,C,D,E";
inline constexpr std::string_view chooseAToECommaIndented = " Please choose A,B,C,D,E,";
inline constexpr std::string_view chooseAToEBlankDash = "Please choose A,B,C,D,E -";
inline constexpr std::string_view chooseAToEBlankDashIndented = " Please choose A,B,C,D,E -";
// The screen prompt of a section's first question, and the copy prompt of some questions.
inline constexpr std::string_view chooseAToEFirstPrompt = "Please choose A,B,C,D,E  -";
inline constexpr std::string_view chooseAToEIndented = " Please choose A,B,C,D,E";
// The screen prompt of every later question.
inline constexpr std::string_view chooseAToEThenEnterPrompt = " Please choose A,B,C,D,E  - then hit the <enter> key";
inline constexpr std::string_view chooseAToEWideIndented = " Please  choose A,B,C,D,E";
inline constexpr std::string_view correctAnswer = "CORRECT ANSWER=";
inline constexpr std::string_view correctAnswerBlankBeforeKey = " CORRECT ANSWER= ";
inline constexpr std::string_view correctAnswerIndented = " CORRECT ANSWER=";
inline constexpr std::string_view correctAnswerTwiceIndented = "  CORRECT ANSWER=";

// Column, from 1, where the right-hand option of two side by side begins.
inline constexpr int secondColumn = 45;
// Two options side by side on one line: the right-hand one from the second column, or two
// blanks after a left-hand option too long for that.
constexpr quiz::LinePieces sideBySide(std::string_view left, std::string_view right) {
    return {{{1, left}, {std::max(secondColumn, static_cast<int>(left.size()) + 3), right}}};
}

// The fixed screens both sections show, in the order they come.
inline constexpr auto openingSteps = quiz::bank::blanks<1>();
inline constexpr auto passSteps = quiz::bank::steps(quiz::bank::blanks<2>(), quiz::bank::clear());
inline constexpr auto greetingSteps = quiz::bank::steps(quiz::bank::clear());

// The introduction of a section: the series' own lines around the section's three heading
// lines (section, question range and field).
constexpr auto introduction(std::string_view section, std::string_view range, std::string_view field) {
    using namespace quiz::bank;
    return steps(lines(" WARDEXAM is a licensed vocational nurse evaluation testing program",
                       " based on the purpose of self study which is still dedicated",
                       " to enhance your knowledge as a license vocational nurse.",
                       " Look for more training programs in the future created by HALCORA.",
                       "                 PROUDLY MADE IN BRENWICK,CA.",
                       "                         Thank You"),
                 dateLine(), timeLine(),
                 lines("       Please start with CAPS LOCK ON",
                       " To take this program test simply read the question and type",
                       "           A,B,C,D,E  and   hit the  <ENTER>  key"),
                 lines(section, range, field),
                 lines("  EACH OF THE FOLLOWING MULTIPLE CHOICE QUESTIONS SELECT THE ONE",
                       "                  MOST APPROPRIATE ANSWER"));
}

// What tells one section of the series from the other.
struct Section {
    int firstNumber;                                // first question number
    int lastNumber;                                 // last question number
    quiz::OtherEntryRule otherEntryRule;            // what a start entry neither empty nor "X" does
    quiz::StepList introSteps;                      // the section's introduction
    std::span<const quiz::QuestionItem> questions;  // the twenty questions in asking order
};

// A bank of the series: its fixed screens and copy texts around the section's own.
constexpr quiz::SectionBank bankFor(const Section& section) {
    return {
        .firstNumber = section.firstNumber,
        .lastNumber = section.lastNumber,
        .openingSteps = openingSteps,
        .passSteps = passSteps,
        .startLines = {"Please press <enter> if you want to take this TEST",
                       " Please press X if you want to EXIT this program"},
        .otherEntryRule = section.otherEntryRule,
        .greetingSteps = greetingSteps,
        .nameQuestion = " HELLO, What is your NAME",
        .nameReply = "                Nice to meet you, ",
        .continueLine = " Please press the <enter> key to continue",
        .introSteps = section.introSteps,
        .questions = section.questions,
        .gotText = "    GOT,",
        .rightText = "CORRECT ANSWERS AND ,",
        .wrongText = " WRONG ANSWERS",
        .printerReminder = "    PLEASE MAKE SURE YOUR PRINTER IS ON",
        .blanksBeforeVerdict = 0,
        .failText = " SORRY you have FAILED this TEST,time for you to review ",
        .passText = " CONGRATULATION YOU PASS THIS TEST,YOU SHOULD LOOK MORE FUTURE SERIES BY THE HALCORA",
        .blanksAfterVerdict = 2,
        .copyQuestionLines = {" Would you like a COPY of this TEST,  YES OR NO ?", "  Please type Y or N"},
        .missedHeading = " YOU MISSED THE FOLLOWING  QUESTIONS",
        .copyGotText = "     GOT,",
        .copyCorrectText = " CORRECT ANSWER AND ,",
        .copyWrongText = "WRONG ANSWERS",
        .screenBlanksBeforeMissedList = 0,
        .screenBlanksAfterMissedList = 2,
    };
}

}  // namespace ward_series
