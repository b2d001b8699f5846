// Vocational-nurse series, section V: questions 81 to 100.
#include "program_table.h"
#include "wardexam5/bank.h"

namespace e2e {
namespace {

const ProgramTable table{
    .name = "wardexam5",
    .programPath = PROGRAM_PATH,
    .bank = &wardexam5::bank,
    .firstNumber = 81,
    .lastNumber = 100,
    .keys = {"A", "D", "D", "B", "A", "C", "E", "A", "C", "B",
             "A", "B", "A", "D", "D", "D", "E", "C", "A", "D"},
    .keyLines = {
        "CORRECT ANSWER=A",   " CORRECT ANSWER=D", " CORRECT ANSWER= D", " CORRECT ANSWER=B",
        " CORRECT ANSWER=A",  " CORRECT ANSWER=C", "  CORRECT ANSWER=E", "CORRECT ANSWER=A",
        "CORRECT ANSWER=C",   " CORRECT ANSWER=B", " CORRECT ANSWER=A",  " CORRECT ANSWER=B",
        " CORRECT ANSWER=A",  " CORRECT ANSWER=D", " CORRECT ANSWER=D",  "CORRECT ANSWER=D",
        " CORRECT ANSWER=E",  " CORRECT ANSWER=C", " CORRECT ANSWER=A",  "CORRECT ANSWER=D",
    },
    .keyLineMark = "ANSWER=",

    .startLines = {"Please press <enter> if you want to take this TEST",
                   " Please press X if you want to EXIT this program"},
    .startRow = 1,
    .otherEntry = OtherEntry::Greeting,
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
