/*
 * Wraps one section's own data in the screens and texts that the series has in common and returns
 * a complete table. The name, question range, start entry rule, three heading lines and questions
 * come from the caller; the rest is fixed here, so an edit to a text changes the table of every
 * section built with it. The range and the questions pass through as given, so the caller has to
 * keep them in step.
 */
#include "ward_series_table.h"

#include <utility>

namespace program_table::ward_series {

// Takes the section by value so that its name and questions can be moved into the table; a caller
// that passes a named section without std::move keeps its own intact.
ProgramTable tableOf(Section section) {
    // Braced initialisers run from left to right, so the name is moved out before headingLines is
    // read; each move touches only its own member, which keeps the later reads valid. The pass
    // steps clear last, so startRow gives 1.
    return {
        .name = std::move(section.name),
        .firstNumber = section.firstNumber,
        .lastNumber = section.lastNumber,
        .openingSteps = {blankLine()},
        .passSteps = {blankLine(), blankLine(), clear()},
        .startLines = {"Please press <enter> if you want to take this TEST",
                       " Please press X if you want to EXIT this program"},
        .otherEntryRule = section.otherEntryRule,
        .otherEntrySteps = {},
        .greetingSteps = {clear()},
        .nameQuestion = " HELLO, What is your NAME",
        .nameReply = "                Nice to meet you, ",
        .continueLine = " Please press the <enter> key to continue",
        .introSteps = {line(" WARDEXAM is a licensed vocational nurse evaluation testing program"),
                       line(" based on the purpose of self study which is still dedicated"),
                       line(" to enhance your knowledge as a license vocational nurse."),
                       line(" Look for more training programs in the future created by HALCORA."),
                       line("                 PROUDLY MADE IN BRENWICK,CA."),
                       line("                         Thank You"), dateLine(), timeLine(),
                       line("       Please start with CAPS LOCK ON"),
                       line(" To take this program test simply read the question and type"),
                       line("           A,B,C,D,E  and   hit the  <ENTER>  key"),
                       line(section.headingLines[0]), line(section.headingLines[1]),
                       line(section.headingLines[2]),
                       line("  EACH OF THE FOLLOWING MULTIPLE CHOICE QUESTIONS SELECT THE ONE"),
                       line("                  MOST APPROPRIATE ANSWER")},
        .questions = std::move(section.questions),
        .keyLineMark = "ANSWER=",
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
        .exitSteps = {},
    };
}

}  // namespace program_table::ward_series
