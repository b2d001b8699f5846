// Nurse-aide series four: questions 61 to 80.
#include "aidexam4/bank.h"
#include "program_table.h"

namespace e2e {
namespace {

// Expected facts and screen texts for one program, which the end-to-end tests compare with what it
// really writes. keys and keyLines are parallel lists in asking order, so question n sits at index
// n - firstNumber: question 64 is index 3, with key "A" and a line ending in "ANSWER=A". Both
// lists need lastNumber - firstNumber + 1 entries, here 20. Spacing, capitals and spelling are
// part of the expectation, so tidying a string makes a correct program fail. Designated
// initializers must stay in the order in which ProgramTable declares its members.
const ProgramTable table{
    .name = "aidexam4",
    .programPath = PROGRAM_PATH,
    .bank = &aidexam4::bank,
    .firstNumber = 61,
    .lastNumber = 80,
    .keys = {"T", "F", "F", "A", "C", "C", "D", "B", "D", "C",
             "C", "C", "C", "D", "T", "B", "C", "F", "F", "F"},
    .keyLines = {
        "    TRUE OR FALSE -ANSWER=T",
        "    TRUE OR FALSE -ANSWER=F",
        "    TRUE OR FALSE -ANSWER=F",
        " PLEASE choose A,B,C,D -ANSWER=A",
        " PLEASE choose A,B,C-ANSWER=C",
        " PLEASE choose A,B,C-ANSWER=C",
        " PLEASE choose A,B,C,D -ANSWER=D",
        " PLEASE choose A,B,C -ANSWER=B",
        " PLEASE choose A,B,C,D-ANSWER=D",
        " PLEASE choose A,B,C,D-ANSWER=C",
        " PLEASE choose A,B,C,D-ANSWER=C",
        " PLEASE choose A,B,C,-ANSWER=C",
        " PLEASE choose A,B,C,-ANSWER=C",
        " PLEASE choose A,B,C,D -ANSWER=D",
        "   PLEASE TYPE T OR F  -ANSWER=T",
        "  PLEASE choose A,B,C,D  - ANSWER=B",
        "  PLEASE choose A,B,C,D -ANSWER=C",
        "  PLEASE TYPE T OR F-ANSWER=F",
        "   Please type T or F -ANSWER=F",
        "  PLEASE TYPE T OR F-ANSWER=F",
    },
    .keyLineMark = "ANSWER=",

    .startLines = {" Please press <ENTER> if you want to take this TEST",
                   " Please press  X  if you want to EXIT this program"},
    .startRow = 2,
    .otherEntry = OtherEntry::StartAgain,
    .otherEntryBlanks = 0,

    .greetingClears = false,
    .greetingBlanks = 0,
    .greetingDateTime = true,
    .nameQuestion = "                    HELLO, WHAT IS YOUR NAME",
    .nameReply = "                    NICE TO MEET YOU, ",
    .continueLine = "Press the ENTER key to continue",

    .introClears = true,
    .introFirstLine = "Thank you for using aidexam2,this program was created for the purpose",
    .introLastLine = " or A,B,C,D on the mutiple choice questions.",
    .introRows = 15,
    .introDateRow = 0,
    .blanksAfterIntro = 1,

    .gotText = "   GOT,",
    .rightText = "CORRECT ANSWERS AND ,",
    .wrongText = "WRONG ANSWERS",
    .printerReminder = " PLEASE MAKE SURE YOUR PRINTER IS ON.",
    .blanksBeforeVerdict = 4,
    .failText = " SORRY you have FAILED this TEST,TIME FOR REVIEW",
    .passText = "CONGRATULATION you have PASS this TEST,you should try the next TEST             SERIES.",
    .blanksAfterVerdict = 0,
    .copyQuestionLines = {"Would you like a COPY of this TEST Yes or No ?", "PLEASE TYPE Y OR N"},

    .missedHeading = "YOU MISSED THE FOLLOWING QUESTIONS.",
    .copyGotText = "   GOT,",
    .copyCorrectText = "CORRECT ANSWERS AND ,",
    .copyWrongText = "WRONG ANSWERS",

    .colours = Colours::RedOnCyan,
    .leavesEmptyScreen = false,
};

// Nothing refers to this object by name; constructing it before main is what hands the table over.
// It must stay below table, because objects in one source file are initialized from top to bottom.
const TableRegistration registration{table};

}  // namespace
}  // namespace e2e
