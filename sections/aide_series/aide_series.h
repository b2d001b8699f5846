#pragma once

#include <string_view>

#include "bank_text.h"
#include "output_step.h"

// The texts that two or more programs of the nurse-aide series share, each written once here;
// a text that only one program shows stays in that program's bank.
namespace aide_series {

// The screen colours of the programs that set any: red text on a cyan background.
inline constexpr quiz::ScreenColours redOnCyan{quiz::PcColour::Red, quiz::PcColour::Cyan};

// Start screen.
inline constexpr std::string_view pressEnterToTake = " Please press <ENTER> if you want to take this TEST";
inline constexpr std::string_view pressXToExit = " Please press  X  if you want to EXIT this program";

// Greeting.
inline constexpr std::string_view nameQuestion = "                    HELLO, WHAT IS YOUR NAME";
inline constexpr std::string_view nameReply = "                    NICE TO MEET YOU, ";
inline constexpr std::string_view continueLine = "press the ENTER key to continue";

// The introduction of series three to five, after the greeting, on a cleared screen. Its
// "aidexam2" and "mutiple" are kept as the students have always seen them.
inline constexpr auto introductionOfThreeToFive = quiz::bank::steps(
    quiz::bank::clear(),
    quiz::bank::lines("Thank you for using aidexam2,this program was created for the purpose",
                      "  of self study which is dedicated to ENHANCE YOUR KNOWLEDGE",
                      "                         Thank you.",
                      "                  START WITH CAPS LOCK ON   "),
    quiz::bank::blanks<8>(),
    quiz::bank::lines("                START WITH CAPS LOCK ON.",
                      "To take this program test simply read the question and type T or F",
                      " or A,B,C,D on the mutiple choice questions."),
    quiz::bank::blank());

// Question headings, prompts under the options and key lines of the copy, before the key.
// In the names, Dash is a dash with no blank before it, BlankDash a blank and a dash,
// DashBlank a dash and a blank, SpacedDash a dash with a blank on either side, TwoBlanksDash
// two blanks and a dash; Indented is one blank more at the start, Wide two blanks where one
// would do.
inline constexpr std::string_view trueOrFalseBlankQuestionMark = "TRUE OR FALSE ?";
inline constexpr std::string_view answerAToCBlankDashHeading =
    " Multiple choice question,choose answer A,B,C -TYPE THE LETTER";
inline constexpr std::string_view answerAToDBlankDashHeading =
    " Multiple choice question,choose answer A,B,C,D -TYPE THE LETTER";
inline constexpr std::string_view chooseAToCThenTypeHeading =
    " Multiple choice question choose A,B,C,then TYPE the letter";
inline constexpr std::string_view answerAToDWideHeading = "Multiple choice question,choose answer  A,B,C,D";

inline constexpr std::string_view trueOrFalsePrompt =
    "    TRUE OR FALSE - TYPE THE LETTER and then HIT the <enter> key.";
inline constexpr std::string_view typeTOrFPrompt = "  PLEASE TYPE T OR F THEN HIT THE <ENTER> KEY.";
inline constexpr std::string_view chooseAToCDashBlankPrompt =
    " PLEASE choose A,B,C- TYPE THE LETTER then HIT the <enter> key.";
inline constexpr std::string_view chooseAToDDashPrompt =
    " PLEASE choose A,B,C,D-TYPE THE LETTER then HIT the <enter> key.";
inline constexpr std::string_view chooseAToCCommaDashPrompt =
    " PLEASE choose A,B,C,-TYPE THE LETTER then HIT the <enter> key.";

inline constexpr std::string_view trueOrFalseSpacedDashKey = "    TRUE OR FALSE - ANSWER=";
inline constexpr std::string_view trueOrFalseBlankDashKey = "    TRUE OR FALSE -ANSWER=";
inline constexpr std::string_view typeTOrFBlankDashKey = "  PLEASE TYPE T OR F -ANSWER=";
inline constexpr std::string_view typeTOrFDashKey = "  PLEASE TYPE T OR F-ANSWER=";
inline constexpr std::string_view chooseAToCDashBlankKey = " PLEASE choose A,B,C- ANSWER=";
inline constexpr std::string_view chooseAToCDashKey = " PLEASE choose A,B,C-ANSWER=";
inline constexpr std::string_view chooseAToDDashKey = " PLEASE choose A,B,C,D-ANSWER=";
inline constexpr std::string_view chooseAToDBlankDashKey = " PLEASE choose A,B,C,D -ANSWER=";
inline constexpr std::string_view chooseAToCCommaDashKey = " PLEASE choose A,B,C,-ANSWER=";
inline constexpr std::string_view chooseAToCBlankDashKey = " PLEASE choose A,B,C -ANSWER=";

// Result screen and copy.
inline constexpr std::string_view got = "   GOT,";
inline constexpr std::string_view correctAnswersAnd = "CORRECT ANSWERS AND ,";
inline constexpr std::string_view wrongAnswers = "WRONG ANSWERS";
inline constexpr std::string_view printerReminder = " PLEASE MAKE SURE YOUR PRINTER IS ON.";
inline constexpr std::string_view failedTimeForReviewCapitals = " SORRY you have FAILED this TEST,TIME FOR REVIEW";
inline constexpr std::string_view failedTimeForReview = " SORRY you have FAILED this TEST,TIME for REVIEW";
// Thirteen blanks carry "SERIES." past the 80th column onto the next row.
inline constexpr std::string_view passedTryNext =
    "CONGRATULATION you have PASS this TEST,you should try the NEXT TEST             SERIES.";
inline constexpr std::string_view copyQuestion = "Would you like a COPY of this TEST yes or no ?";
inline constexpr std::string_view typeYOrN = "PLEASE TYPE Y OR N";
inline constexpr std::string_view missedHeading = "YOU MISSED THE FOLLOWING QUESTIONS.";

}  // namespace aide_series
