// Nurse-aide series three: questions 41 to 60.
#include "aidexam3/bank.h"
#include "program_table.h"

namespace e2e {
namespace {

// Index 0 is question 41 and index 6 is question 47, whose key D also ends its key line. This
// series keeps the terminal's own colours, so showsColours wants the default foreground and
// background in every cell, blanks included. Another entry brings the start lines again: after an
// entry on row 4 they take rows 5 and 6, the new prompt row 7, and the greeting can begin on row
// 8. The greeting does not clear the screen, so its rows depend on how many entries came before
// it.
const ProgramTable table{
    .name = "aidexam3",
    .programPath = PROGRAM_PATH,
    .bank = &aidexam3::bank,
    .firstNumber = 41,
    .lastNumber = 60,
    .keys = {"T", "T", "T", "A", "B", "C", "D", "C", "C", "B",
             "C", "C", "C", "A", "B", "C", "C", "F", "F", "F"},
    .keyLines = {
        "    TRUE OR FALSE -ANSWER=T",
        "    TRUE OR FALSE -ANSWER=T",
        "    TRUE OR FALSE -ANSWER=T",
        " PLEASE choose A,B,C,D -ANSWER=A",
        " PLEASE choose A,B,C-ANSWER=B",
        " PLEASE choose A,B,C-ANSWER=C",
        " PLEASE choose A,B,C,D -ANSWER=D",
        " PLEASE choose A,B,C -ANSWER=C",
        " PLEASE choose A,B,C-ANSWER=C",
        " PLEASE choose A,B,C -ANSWER=B",
        " PLEASE choose A,B,C,D-ANSWER=C",
        " PLEASE CHOOSE A,B,C-ANSWER=C",
        " PLEASE choose A,B,C-ANSWER=C",
        "   PLEASE SELECT A,B,C - ANSWER=A",
        "   PLEASE SELECT A,B,C,D-ANSWER=B",
        "  PLEASE choose A,B,C,D  - ANSWER=C",
        "  PLEASE choose A,B,C,D - ANSWER=C",
        "  PLEASE CHOOSE TYPE T OR F-ANSWER=F",
        "  PLEASE CHOOSE  T OR F-ANSWER=F",
        "  PLEASE TYPE T OR F-ANSWER=F",
    },
    .keyLineMark = "ANSWER=",

    .startLines = {" PLEASE PRESS <ENTER> IF YOU WANT TO TAKE THIS TEST",
                   " PLEASE PRESS  X  IF YOU WANT TO EXIT THIS PROGRAM"},
    .startRow = 2,
    .otherEntry = OtherEntry::StartAgain,
    .otherEntryBlanks = 0,

    .greetingClears = false,
    .greetingBlanks = 3,
    .greetingDateTime = true,
    .nameQuestion = "                    HELLO, WHAT IS YOUR NAME",
    .nameReply = "                    NICE TO MEET YOU, ",
    .continueLine = "press the ENTER key to continue",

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
    .failText = " SORRY you have FAILED this TEST,TIME for REVIEW",
    .passText = "CONGRATULATION you have PASS this TEST,you should try the NEXT TEST             SERIES.",
    .blanksAfterVerdict = 0,
    .copyQuestionLines = {"Would you like a COPY of this TEST yes or no ?", "PLEASE TYPE Y OR N"},

    .missedHeading = "YOU MISSED THE FOLLOWING QUESTIONS.",
    .copyGotText = "   GOT,",
    .copyCorrectText = "CORRECT ANSWERS AND ,",
    .copyWrongText = "WRONG ANSWERS",

    .colours = Colours::TerminalDefault,
    .leavesEmptyScreen = false,
};

// Takes effect through its initialisation alone, as nothing else in the file uses it. Both objects
// have internal linkage, so no other file can refer to them, and a linker taking this file from a
// static library would have no reason to pull it in.
const TableRegistration registration{table};

}  // namespace
}  // namespace e2e
