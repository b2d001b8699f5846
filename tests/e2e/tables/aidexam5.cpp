// Nurse-aide series five: questions 81 to 100.
#include "aidexam5/bank.h"
#include "program_table.h"

namespace e2e {
namespace {

// Question n is at index n - 81 in both lists: question 95 is index 14, where key "B" pairs with
// the only line that offers just A or B. The texts look like those of series four but are not
// interchangeable: here the greeting has two blank lines instead of none, continueLine starts with
// a small "press", and the second start line, the pass text and the copy question are worded
// differently. Tests append to some strings, for example "?" to nameQuestion and the student's
// name with a full stop to nameReply, so those endings must not be added here.
const ProgramTable table{
    .name = "aidexam5",
    .programPath = PROGRAM_PATH,
    .bank = &aidexam5::bank,
    .firstNumber = 81,
    .lastNumber = 100,
    .keys = {"F", "T", "T", "C", "D", "C", "D", "A", "D", "B",
             "A", "B", "T", "T", "B", "T", "C", "T", "F", "T"},
    .keyLines = {
        "    TRUE OR FALSE -ANSWER=F",
        "    TRUE OR FALSE -ANSWER=T",
        "    TRUE OR FALSE -ANSWER=T",
        " PLEASE choose A,B,C,D  -ANSWER=C",
        " PLEASE choose A,B,C,D-ANSWER=D",
        " PLEASE choose A,B,C-ANSWER=C",
        " PLEASE choose A,B,C,D -ANSWER=D",
        " PLEASE choose A,B,C -ANSWER=A",
        " PLEASE choose A,B,C,D-ANSWER=D",
        " PLEASE choose A,B,C,D-ANSWER=B",
        " PLEASE choose A,B,C,D-ANSWER=A",
        " PLEASE choose A,B,C,-ANSWER=B",
        " TRUE OR FALSE-ANSWER=T",
        "  PLEASE TYPE T OR F-ANSWER=T",
        "   PLEASE SELECT A OR B - ANSWER=B",
        "  PLEASE TYPE T OR F -ANSWER=T",
        "  PLEASE choose A,B,C,D - ANSWER=C",
        "  PLEASE TYPE T OR F -ANSWER=T",
        "   Please type T or F -ANSWER=F",
        "  PLEASE TYPE T OR F -ANSWER=T",
    },
    .keyLineMark = "ANSWER=",

    .startLines = {" Please press <ENTER> if you want to take this TEST",
                   " Please press  X  if you want to EXIT this PROGRAM"},
    .startRow = 2,
    .otherEntry = OtherEntry::StartAgain,
    .otherEntryBlanks = 0,

    .greetingClears = false,
    .greetingBlanks = 2,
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
    .failText = " SORRY you have FAILED this TEST,TIME FOR REVIEW",
    .passText = "   CONGRATULATION you have PASS this TEST,THANK YOU for your time",
    .blanksAfterVerdict = 0,
    .copyQuestionLines = {"WOULD YOU LIKE A COPY OF THIS TEST yes or no?", "PLEASE TYPE  Y  OR  N"},

    .missedHeading = "YOU MISSED THE FOLLOWING QUESTIONS.",
    .copyGotText = "   GOT,",
    .copyCorrectText = "CORRECT ANSWERS AND ,",
    .copyWrongText = "WRONG ANSWERS",

    .colours = Colours::RedOnCyan,
    .leavesEmptyScreen = false,
};

// Construction during static initialization passes on the finished table, so this definition has
// to follow it. The unnamed namespace lets each table file reuse the names table and registration
// without a clash at link time.
const TableRegistration registration{table};

}  // namespace
}  // namespace e2e
