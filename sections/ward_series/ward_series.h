#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "bank_text.h"
#include "composed_text.h"
#include "section_bank.h"

// The texts that both programs of the vocational-nurse series share.
namespace ward_series {

// Screen prompt of the first question.
inline constexpr std::string_view p1 = "Please choose A,B,C,D,E  -";
// Screen prompt of every later question.
inline constexpr std::string_view p2 = " Please choose A,B,C,D,E  - then hit the <enter> key";

// Copy prompt lines, printed before a question's key line.
inline constexpr std::string_view c1 = "Please choose A,B,C,D,E  -";
inline constexpr std::string_view c2 = " Please choose A,B,C,D,E -";
inline constexpr std::string_view c3 = " Please choose A,B,C,D -";
inline constexpr std::string_view c4 = " Please choose A,B,C,D,E,";
inline constexpr std::string_view c5 = "Please choose A,B,C,D,E -";
inline constexpr std::string_view c6 = " Please choose A,B,C,D,E";
inline constexpr std::string_view c7 = "Please choose A,B,C,D,E";
inline constexpr std::string_view c8 = " Please  choose A,B,C,D,E";

// The text of a key line before its key letter.
inline constexpr quiz::Text answerIs = "CORRECT ANSWER=";
// The same after one blank.
inline constexpr std::string_view answerIsIndented = quiz::joined<" ", answerIs>;
// The same after two blanks.
inline constexpr std::string_view answerIsTwiceIndented = quiz::joined<"  ", answerIs>;

// Column, counted from 1, where the right-hand option of a two-column option line begins.
inline constexpr std::size_t secondColumn = 45;
// Two options side by side on one line: the right-hand one begins at the second column, or
// two blanks after a left-hand option too long for that.
template <quiz::Text left, quiz::Text right>
inline constexpr std::string_view sideBySide = left.size() + 2 < secondColumn
                                                   ? quiz::composed::view<secondColumn - 1, 0, left, right>
                                                   : quiz::joined<left, "  ", right>;

// What tells one section of the series from the other.
struct Section {
    int firstNumber;                              // first question number
    int lastNumber;                               // last question number
    quiz::OtherEntryRule otherEntryRule;          // what a start entry neither empty nor "X" does
    std::array<std::string_view, 3> headingLines; // section, question range and field
    std::span<const quiz::QuestionItem> questions;  // the twenty questions in asking order
};

// A bank of the series: its fixed screens and copy texts around the section's own.
constexpr quiz::SectionBank bankFor(const Section& section) {
    using namespace quiz::bank;
    return {
        .firstNumber = section.firstNumber,
        .lastNumber = section.lastNumber,
        .openingSteps = blanks(1),
        .passSteps = steps(blanks(2), clear()),
        .startLines = {"Please press <enter> if you want to take this TEST",
                       " Please press X if you want to EXIT this program"},
        .otherEntryRule = section.otherEntryRule,
        .greetingSteps = steps(clear()),
        .nameQuestion = " HELLO, What is your NAME",
        .nameReply = "                Nice to meet you, ",
        .continueLine = " Please press the <enter> key to continue",
        .introSteps = steps(
            lines(" WARDEXAM is a licensed vocational nurse evaluation testing program",
                  " based on the purpose of self study which is still dedicated",
                  " to enhance your knowledge as a license vocational nurse.",
                  " Look for more training programs in the future created by HALCORA.",
                  "                 PROUDLY MADE IN BRENWICK,CA.",
                  "                         Thank You"),
            dateLine(), timeLine(),
            lines("       Please start with CAPS LOCK ON",
                  " To take this program test simply read the question and type",
                  "           A,B,C,D,E  and   hit the  <ENTER>  key"),
            lines(section.headingLines[0], section.headingLines[1], section.headingLines[2]),
            lines("  EACH OF THE FOLLOWING MULTIPLE CHOICE QUESTIONS SELECT THE ONE",
                  "                  MOST APPROPRIATE ANSWER")),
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
