/*
 * Builds the complete expectation table for a program of the vocational-nurse series by joining
 * the few values that differ per program with texts and layout numbers fixed here. A program's
 * file calls the function once while its own table is being initialized, then registers the
 * result. A change to a fixed text therefore changes what is expected of every program built
 * through this function.
 */
#include "vocational_nurse_table.h"

#include <utility>

namespace e2e {

// The argument is taken by value so that its strings and vectors can be moved into the result
// instead of copied; each is moved once and not read again. Numbers, the bank pointer and
// otherEntry are plain copies. Nothing checks that the key lists fit the question range, so
// callers must keep them consistent.
ProgramTable vocationalNurseTable(VocationalNurseProgram program) {
    return ProgramTable{
        .name = std::move(program.name),
        .programPath = std::move(program.programPath),
        .bank = program.bank,
        .firstNumber = program.firstNumber,
        .lastNumber = program.lastNumber,
        .keys = std::move(program.keys),
        .keyLines = std::move(program.keyLines),
        .keyLineMark = "ANSWER=",

        .startLines = {"Please press <enter> if you want to take this TEST",
                       " Please press X if you want to EXIT this program"},
        .startRow = 1,
        .otherEntry = program.otherEntry,
        .otherEntryBlanks = 0,

        .greetingClears = true,
        .greetingBlanks = 0,
        .greetingDateTime = false,
        .nameQuestion = " HELLO, What is your NAME",
        .nameReply = "                Nice to meet you, ",
        .continueLine = " Please press the <enter> key to continue",

        .introClears = false,
        .introFirstLine = " WARDEXAM is a licensed vocational nurse evaluation testing program",
        .introLastLine = "                  MOST APPROPRIATE ANSWER",
        .introRows = 16,
        .introDateRow = 7,
        .blanksAfterIntro = 0,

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

        .colours = Colours::TerminalDefault,
        .leavesEmptyScreen = false,
    };
}

}  // namespace e2e
