// Nurse-aide series one: questions 1 to 20.
#include "aidexam1/bank.h"
#include "program_table.h"

namespace e2e {
namespace {

// keys and keyLines run in parallel: entry i belongs to question firstNumber + i, so index 13 is
// question 14, with key 3 and a line ending in ANSWER=3. A change to one list needs the same
// change in the other, and both need 20 entries for questions 1 to 20. Keys are strings because
// some questions are answered with digits. Leading blanks in the start lines count, since
// showsRows trims only the end of a row. The fields have to stay in the order in which
// ProgramTable declares them, as designated initializers require.
const ProgramTable table{
    .name = "aidexam1",
    .programPath = PROGRAM_PATH,
    .bank = &aidexam1::bank,
    .firstNumber = 1,
    .lastNumber = 20,
    .keys = {"T", "F", "F", "D", "B", "B", "D", "A", "A", "D",
             "D", "C", "B", "3", "2", "3", "A", "F", "F", "F"},
    .keyLines = {
        "    TRUE OR FALSE - ANSWER=T",
        "    TRUE OR FALSE - ANSWER=F",
        "    TRUE OR FALSE - ANSWER=F",
        "PLEASE CHOOSE A,B,C,D -ANSWER=D",
        " PLEASE choose A,B,C- ANSWER=B",
        " PLEASE choose A,B,C- ANSWER=B",
        " PLEASE choose A,B,C,D-ANSWER=D",
        " PLEASE choose A,B,C,D-ANSWER=A",
        " PLEASE choose A,B,C,D-ANSWER=A",
        " PLEASE choose A,B,C,D-ANSWER=D",
        " PLEASE choose A,B,C,D-ANSWER=D",
        " PLEASE choose A,B,C,-ANSWER=C",
        " PLEASE choose A,B,C,-ANSWER=B",
        " PLEASE choose 1,2,3,-ANSWER=3",
        " PLEASE choose 1,2 -ANSWER=2",
        "  PLEASE choose 1,2,3,-ANSWER=3",
        "  PLEASE choose A,B,C,D-ANSWER=A",
        "  PLEASE TYPE T OR F -ANSWER=F",
        "  PLEASE TYPE T OR F -ANSWER=F",
        "  PLEASE TYPE T OR F -ANSWER=F",
    },
    .keyLineMark = "ANSWER=",

    .startLines = {" Please press <ENTER> if you want to take this TEST",
                   "Please press X if you want to EXIT this program"},
    .startRow = 2,
    .otherEntry = OtherEntry::StartAgain,
    .otherEntryBlanks = 0,

    .greetingClears = true,
    .greetingBlanks = 0,
    .greetingDateTime = false,
    .nameQuestion = " HELLO, What is your NAME",
    .nameReply = "NICE TO MEET YOU, ",
    .continueLine = " Press the <ENTER> key to continue",

    .introClears = true,
    .introFirstLine = " NURSE AIDE COMPETENCY EVALUATION PROGRAM SERIES ONE OF FIVE.",
    .introLastLine = " OR A,B,C,D on the mutiple choice questions.",
    .introRows = 15,
    .introDateRow = 10,
    .blanksAfterIntro = 1,

    .gotText = "   GOT,",
    .rightText = "CORRECT ANSWERS AND ,",
    .wrongText = "WRONG ANSWERS",
    .printerReminder = " PLEASE MAKE SURE YOUR PRINTER IS ON.",
    .blanksBeforeVerdict = 4,
    .failText = " SORRY you have FAILED this TEST,TIME for REVIEW",
    .passText = "CONGRATULATION you have PASS this TEST,you should try the NEXT TEST             SERIES.",
    .blanksAfterVerdict = 0,
    .copyQuestionLines = {" Would you like a COPY of this TEST, Yes or No ?", " Please type Y or N"},

    .missedHeading = " YOU MISSED THE FOLLOWING QUESTIONS.",
    .copyGotText = "   GOT,",
    .copyCorrectText = "CORRECT ANSWERS AND ,",
    .copyWrongText = "WRONG ANSWERS",

    .colours = Colours::RedOnCyan,
    .leavesEmptyScreen = true,
};

// Defined after the table on purpose: objects at namespace scope in one source file are
// initialised in the order they are written, so the table is complete when the registration
// receives it.
const TableRegistration registration{table};

}  // namespace
}  // namespace e2e
