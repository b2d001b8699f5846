// Vocational-nurse series, section 1: questions 1 to 20.
#include "program_table.h"
#include "wardexam1/bank.h"

namespace e2e {
namespace {

const ProgramTable table{
    .name = "wardexam1",
    .programPath = PROGRAM_PATH,
    .bank = &wardexam1::bank,
    .firstNumber = 1,
    .lastNumber = 20,
    .keys = {"A", "C", "A", "C", "B", "B", "C", "C", "C", "B",
             "D", "B", "D", "A", "C", "B", "A", "A", "E", "D"},
    .keyLines = {
        "CORRECT ANSWER=A",   " CORRECT ANSWER=C", " CORRECT ANSWER= A", " CORRECT ANSWER=C",
        " CORRECT ANSWER=B",  " CORRECT ANSWER=B", "  CORRECT ANSWER=C", "CORRECT ANSWER=C",
        "CORRECT ANSWER=C",   " CORRECT ANSWER=B", " CORRECT ANSWER=D",  " CORRECT ANSWER=B",
        " CORRECT ANSWER=D",  " CORRECT ANSWER=A", " CORRECT ANSWER=C",  "CORRECT ANSWER=B",
        " CORRECT ANSWER=A",  " CORRECT ANSWER=A", " CORRECT ANSWER=E",  "CORRECT ANSWER=D",
    },
    .keyLineMark = "ANSWER=",

    .startLines = {"Please press <enter> if you want to take this TEST",
                   " Please press X if you want to EXIT this program"},
    .startRow = 1,
    .otherEntry = OtherEntry::NameAtOnce,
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

const TableRegistration registration{table};

}  // namespace
}  // namespace e2e
