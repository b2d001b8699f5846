#pragma once

#include <string_view>

#include "bank_text.h"
#include "output_step.h"

// The texts that two or more programs of the nurse-aide series share, each written once here;
// a text that only one program shows stays in that program's bank.
namespace aide_series {

using quiz::Text;

// The screen colours of the programs that set any: red text on a cyan background.
inline constexpr quiz::ScreenColours redOnCyan{quiz::PcColour::Red, quiz::PcColour::Cyan};

// Start screen.
inline constexpr std::string_view pressEnterToTake = " Please press <ENTER> if you want to take this TEST";
inline constexpr std::string_view pressXToExit = " Please press  X  if you want to EXIT this program";

// Greeting.
inline constexpr std::string_view nameQuestion = "                    HELLO, WHAT IS YOUR NAME";
inline constexpr std::string_view nameReply = "                    NICE TO MEET YOU, ";
inline constexpr std::string_view continueLine = "press the ENTER key to continue";

// The introduction after the greeting, on a cleared screen.
inline constexpr quiz::StepList introduction = quiz::bank::steps(
    quiz::bank::clear(),
    quiz::bank::lines("Thank you for using aidexam2,this program was created for the purpose",
                      "  of self study which is dedicated to ENHANCE YOUR KNOWLEDGE",
                      "                         Thank you.",
                      "                  START WITH CAPS LOCK ON   "),
    quiz::bank::blanks(8),
    quiz::bank::lines("                START WITH CAPS LOCK ON.",
                      "To take this program test simply read the question and type T or F",
                      " or A,B,C,D on the mutiple choice questions."),
    quiz::bank::blank());

// Question headings.
inline constexpr Text trueOrFalseHeading = "TRUE OR FALSE ?";
inline constexpr Text chooseAbcHeading = " Multiple choice question,choose answer A,B,C -TYPE THE LETTER";
inline constexpr Text chooseAbcdHeading = " Multiple choice question,choose answer A,B,C,D -TYPE THE LETTER";
inline constexpr Text chooseAbcThenTypeHeading = " Multiple choice question choose A,B,C,then TYPE the letter";
inline constexpr Text chooseAbcdWideHeading = "Multiple choice question,choose answer  A,B,C,D";

// Prompts under the options.
inline constexpr Text trueOrFalsePrompt = "    TRUE OR FALSE - TYPE THE LETTER and then HIT the <enter> key.";
inline constexpr Text typeTOrFPrompt = "  PLEASE TYPE T OR F THEN HIT THE <ENTER> KEY.";
inline constexpr Text chooseAbcPrompt = " PLEASE choose A,B,C- TYPE THE LETTER then HIT the <enter> key.";
inline constexpr Text chooseAbcdPrompt = " PLEASE choose A,B,C,D-TYPE THE LETTER then HIT the <enter> key.";
inline constexpr Text chooseAbcCommaPrompt = " PLEASE choose A,B,C,-TYPE THE LETTER then HIT the <enter> key.";

// Key lines of the copy, before the key.
inline constexpr Text trueOrFalseSpacedKey = "    TRUE OR FALSE - ANSWER=";
inline constexpr Text trueOrFalseKey = "    TRUE OR FALSE -ANSWER=";
inline constexpr Text typeTOrFSpacedKey = "  PLEASE TYPE T OR F -ANSWER=";
inline constexpr Text typeTOrFKey = "  PLEASE TYPE T OR F-ANSWER=";
inline constexpr Text chooseAbcSpacedKey = " PLEASE choose A,B,C- ANSWER=";
inline constexpr Text chooseAbcKey = " PLEASE choose A,B,C-ANSWER=";
inline constexpr Text chooseAbcdKey = " PLEASE choose A,B,C,D-ANSWER=";
inline constexpr Text chooseAbcdSpacedKey = " PLEASE choose A,B,C,D -ANSWER=";
inline constexpr Text chooseAbcCommaKey = " PLEASE choose A,B,C,-ANSWER=";
inline constexpr Text chooseAbcSpacedDashKey = " PLEASE choose A,B,C -ANSWER=";

// Result screen and copy.
inline constexpr std::string_view got = "   GOT,";
inline constexpr std::string_view correctAnswers = "CORRECT ANSWERS AND ,";
inline constexpr std::string_view wrongAnswers = "WRONG ANSWERS";
inline constexpr std::string_view printerReminder = " PLEASE MAKE SURE YOUR PRINTER IS ON.";
inline constexpr std::string_view failedForReview = " SORRY you have FAILED this TEST,TIME FOR REVIEW";
inline constexpr std::string_view failedTimeForReview = " SORRY you have FAILED this TEST,TIME for REVIEW";
// Thirteen blanks carry "SERIES." past the 80th column onto the next row.
inline constexpr std::string_view passedTryNext =
    "CONGRATULATION you have PASS this TEST,you should try the NEXT TEST             SERIES.";
inline constexpr std::string_view copyQuestion = "Would you like a COPY of this TEST yes or no ?";
inline constexpr std::string_view typeYOrN = "PLEASE TYPE Y OR N";
inline constexpr std::string_view missedHeading = "YOU MISSED THE FOLLOWING QUESTIONS.";

}  // namespace aide_series
