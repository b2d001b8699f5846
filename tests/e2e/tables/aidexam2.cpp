// Nurse-aide series two: questions 21 to 40.
#include "aidexam2/bank.h"
#include "program_table.h"

namespace e2e {
namespace {

// Numbering goes on from series one, so index 0 is question 21 and index 13 is question 34, whose
// key is 2. The key in keys must equal what follows keyLineMark in the line at the same index.
// Another entry leads to the greeting here after four blank lines: with the start lines on rows 2
// and 3 and the entry on row 4, the greeting begins on row 9. As the greeting does not clear the
// screen, the start lines stay visible above it, and a change to the blanks moves every row below.
const ProgramTable table{
    .name = "aidexam2",
    .programPath = PROGRAM_PATH,
    .bank = &aidexam2::bank,
    .firstNumber = 21,
    .lastNumber = 40,
    .keys = {"T", "F", "F", "A", "C", "B", "B", "A", "B", "D",
             "C", "C", "C", "2", "C", "C", "C", "T", "F", "F"},
    .keyLines = {
        "    TRUE OR FALSE - ANSWER=T",
        "    TRUE OR FALSE - ANSWER=F",
        "    TRUE OR FALSE - ANSWER=F",
        "   Please choose A,B,C -ANSWER=A",
        " PLEASE choose A,B,C- ANSWER=C",
        " PLEASE choose A,B,C- ANSWER=B",
        " PLEASE choose A,B,C-ANSWER=B",
        " PLEASE choose A,B,C -ANSWER=A",
        " PLEASE choose A,B,C,D-ANSWER=B",
        " PLEASE choose A,B,C,D-ANSWER=D",
        " PLEASE choose A,B,C,D-ANSWER=C",
        " PLEASE choose A,B,C,-ANSWER=C",
        " PLEASE choose A,B,C-ANSWER=C",
        " PLEASE choose 1,or 2 -ANSWER=2",
        "   PLEASE SELECT A,B,C-ANSWER=C",
        "  PLEASE choose A,B,C,D  -ANSWER=C",
        "  PLEASE choose A,B,C,D-ANSWER=C",
        "  PLEASE TYPE T OR F-ANSWER=T",
        "   Please type T or F-ANSWER=F",
        "  PLEASE TYPE T OR F-ANSWER=F",
    },
    .keyLineMark = "ANSWER=",

    .startLines = {" Please Press <ENTER> If you want to take this TEST",
                   " Please press  X  if you want to EXIT this program"},
    .startRow = 2,
    .otherEntry = OtherEntry::Greeting,
    .otherEntryBlanks = 4,

    .greetingClears = false,
    .greetingBlanks = 1,
    .greetingDateTime = true,
    .nameQuestion = "                    HELLO, What is your NAME",
    .nameReply = "                    Nice to meet you, ",
    .continueLine = " Press the <ENTER>key to continue",

    .introClears = true,
    .introFirstLine = "Thank you for using aidexam2,this program was created for the purpose",
    .introLastLine = " or A,B,C,D on the multiple choice questions.",
    .introRows = 15,
    .introDateRow = 0,
    .blanksAfterIntro = 1,

    .gotText = "   GOT,",
    .rightText = "CORRECT ANSWERS AND ,",
    .wrongText = "WRONG ANSWERS",
    .printerReminder = " PLEASE MAKE SURE YOUR PRINTER IS ON.",
    .blanksBeforeVerdict = 4,
    .failText = " SORRY you have FAILED this TEST, TIME for you  to review ",
    .passText = "CONGRATULATION you have PASS this TEST, You should try the next TEST  SERIES.",
    .blanksAfterVerdict = 0,
    .copyQuestionLines = {"Would you like a COPY of this TEST yes or no ?", "Please type Y OR N"},

    .missedHeading = "YOU MISSED THE FOLLOWING QUESTIONS.",
    .copyGotText = "   GOT,",
    .copyCorrectText = "CORRECT ANSWERS AND ,",
    .copyWrongText = "WRONG ANSWERS",

    .colours = Colours::RedOnCyan,
    .leavesEmptyScreen = false,
};

// The unnamed namespace keeps this object and its table private to the file, so the other series
// can use the same two names without a clash when they are linked into one program.
const TableRegistration registration{table};

}  // namespace
}  // namespace e2e
