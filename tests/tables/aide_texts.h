/*
 * Gives the nurse-aide tables one constant for each text they share, so that a changed wording is
 * edited in one place. Spacing, capitals and spelling are part of each value: many neighbours
 * differ by a single blank. A table names the prompts in a question's screen and the key lines,
 * which end in "ANSWER=", in its copy. The constants are inline, so all source files that include
 * this header share one object for each.
 */
#pragma once

#include <string>

#include "step_format.h"

// The texts that two or more nurse-aide programs show, as the tables write them.
namespace program_table::aide_texts {

// Start screen, greeting, result screen and copy.
inline const std::string got = "   GOT,";
// aidexam5 uses this text, got and wrongAnswers for both the result screen and the copy, so an
// edit to one of them changes both places.
inline const std::string correctAnswersAnd = "CORRECT ANSWERS AND ,";
inline const std::string wrongAnswers = "WRONG ANSWERS";
inline const std::string printerReminder = " PLEASE MAKE SURE YOUR PRINTER IS ON.";
inline const std::string missedHeading = "YOU MISSED THE FOLLOWING QUESTIONS.";
inline const std::string pressEnterToTake = " Please press <ENTER> if you want to take this TEST";
inline const std::string pressXToExit = " Please press  X  if you want to EXIT this program";
inline const std::string nameQuestion = "                    HELLO, WHAT IS YOUR NAME";
inline const std::string nameReply = "                    NICE TO MEET YOU, ";
inline const std::string continueLine = "press the ENTER key to continue";
inline const std::string failedTimeForReview = " SORRY you have FAILED this TEST,TIME for REVIEW";
// The same words as failedTimeForReview with FOR in capitals; aidexam5 takes this one.
inline const std::string failedTimeForReviewCapitals = " SORRY you have FAILED this TEST,TIME FOR REVIEW";
// Up to NEXT TEST this is 67 characters, and the 13 blanks fill it to 80, so SERIES starts the
// next row when the text begins at column 1 of an 80-column screen.
inline const std::string passedTryNext =
    "CONGRATULATION you have PASS this TEST,you should try the NEXT TEST             SERIES.";
inline const std::string copyQuestion = "Would you like a COPY of this TEST yes or no ?";
inline const std::string typeYOrN = "PLEASE TYPE Y OR N";

// The introduction of series three to five.
inline const Steps introductionOfThreeToFive = steps(
    {{clear(), line("Thank you for using aidexam2,this program was created for the purpose"),
      line("  of self study which is dedicated to ENHANCE YOUR KNOWLEDGE"),
      line("                         Thank you."), line("                  START WITH CAPS LOCK ON   ")},
     blanks(8),
     {line("                START WITH CAPS LOCK ON."),
      line("To take this program test simply read the question and type T or F"),
      line(" or A,B,C,D on the mutiple choice questions."), blankLine()}});

// Headings, prompts and key lines of questions, named as the banks name them: Dash is a
// dash with no blank before it, BlankDash a blank and a dash, DashBlank a dash and a blank,
// SpacedDash a dash with a blank on either side, TwoBlanksDash two blanks and a dash;
// Indented is one blank more at the start, Wide two blanks where one would do.
inline const std::string answerAToCBlankDashHeading = " Multiple choice question,choose answer A,B,C -TYPE THE LETTER";
// A second blank stands where the heading above has its dash, so both have the same length.
inline const std::string answerAToCTwoBlanksHeading =
    " Multiple choice question,choose answer A,B,C  TYPE THE LETTER";
inline const std::string answerAToDBlankDashHeading =
    " Multiple choice question,choose answer A,B,C,D -TYPE THE LETTER";
inline const std::string answerAToDTwoBlanksHeading =
    " Multiple choice question,choose answer A,B,C,D  TYPE THE LETTER";
// No blank at the start, two before A, and no TYPE THE LETTER at the end.
inline const std::string answerAToDWideHeading = "Multiple choice question,choose answer  A,B,C,D";
inline const std::string chooseAToCBlankDashPrompt =
    " PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key.";
// Repeats the prompt above as far as the dash and puts ANSWER= in place of the instruction, as in
// question 88 of aidexam5.
inline const std::string chooseAToCBlankDashKey = " PLEASE choose A,B,C -ANSWER=";
inline const std::string chooseAToCCommaDashKey = " PLEASE choose A,B,C,-ANSWER=";
inline const std::string chooseAToCCommaDashPrompt =
    " PLEASE choose A,B,C,-TYPE THE LETTER then HIT the <enter> key.";
// Not derived from its prompt by rule: question 86 of aidexam5 shows chooseAToCDashBlankPrompt,
// with a blank after the dash, and closes its copy with this line, which has none.
inline const std::string chooseAToCDashKey = " PLEASE choose A,B,C-ANSWER=";
inline const std::string chooseAToCDashBlankPrompt = " PLEASE choose A,B,C- TYPE THE LETTER then HIT the <enter> key.";
inline const std::string chooseAToCDashBlankKey = " PLEASE choose A,B,C- ANSWER=";
inline const std::string chooseAToCThenTypeHeading =
    " Multiple choice question choose A,B,C,then TYPE the letter";
inline const std::string chooseAToDBlankDashPrompt =
    " PLEASE choose A,B,C,D -TYPE THE LETTER then HIT the <enter> key.";
inline const std::string chooseAToDBlankDashKey = " PLEASE choose A,B,C,D -ANSWER=";
inline const std::string chooseAToDDashIndentedKey = "  PLEASE choose A,B,C,D-ANSWER=";
// aidexam5 closes the copy with this line after three different prompts: in questions 89 and 91
// chooseAToDDashPrompt, in 85 and 90 prompts of its own.
inline const std::string chooseAToDDashKey = " PLEASE choose A,B,C,D-ANSWER=";
inline const std::string chooseAToDDashPrompt =
    " PLEASE choose A,B,C,D-TYPE THE LETTER then HIT the <enter> key.";
inline const std::string chooseAToDSpacedDashPrompt =
    " PLEASE choose A,B,C,D - TYPE THE LETTER then HIT the <enter> key.";
inline const std::string chooseAToDSpacedDashIndentedKey = "  PLEASE choose A,B,C,D - ANSWER=";
inline const std::string chooseAToDSpacedDashThenHitPrompt = "  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY";
inline const std::string chooseAToDTwoBlanksDashBlankKey = "  PLEASE choose A,B,C,D  - ANSWER=";
inline const std::string chooseAToDTwoBlanksThenHitPrompt =
    "  PLEASE choose A,B,C,D  - THEN HIT THE <ENTER> KEY";
inline const std::string chooseAToDWideHeading = "  Multiple choice question choose  A,B,C,D";
inline const std::string chooseOneToThreeThenTypeHeading =
    " Multiple choice question choose 1,2,3,then TYPE the letter";
inline const std::string lettersAnswerThirdLine = "    which includes the correct answer's.";
inline const std::string selectLine = "   PLEASE SELECT .";
inline const std::string trueOrFalseAskedCentred = "                   TRUE OR FALSE?";
// Starts three columns to the left of trueOrFalseAskedCentred; the indent is the only difference.
inline const std::string trueOrFalseAskedLeftOfCentre = "                TRUE OR FALSE?";
inline const std::string trueOrFalseCentred = "                   TRUE OR FALSE";
inline const std::string trueOrFalseBlankDashKey = "    TRUE OR FALSE -ANSWER=";
inline const std::string trueOrFalsePrompt =
    "    TRUE OR FALSE - TYPE THE LETTER and then HIT the <enter> key.";
inline const std::string trueOrFalseBlankQuestionMark = "TRUE OR FALSE ?";
inline const std::string trueOrFalseSpacedDashKey = "    TRUE OR FALSE - ANSWER=";
inline const std::string typeTOrFDashKey = "  PLEASE TYPE T OR F-ANSWER=";
// Question 99 of aidexam5 puts this prompt in the copy too, just before the key line.
inline const std::string typeTOrFPrompt = "  PLEASE TYPE T OR F THEN HIT THE <ENTER> KEY.";
inline const std::string typeTOrFLowerCaseBlankDashKey = "   Please type T or F -ANSWER=";
inline const std::string typeTOrFBlankDashKey = "  PLEASE TYPE T OR F -ANSWER=";

}  // namespace program_table::aide_texts
