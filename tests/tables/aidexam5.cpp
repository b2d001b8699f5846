// Nurse-aide series five: questions 81 to 100.
#include "aide_texts.h"
#include "program_tables.h"

namespace program_table {

namespace {

using namespace aide_texts;
using quiz::PcColour;

// Headings, prompts and key lines of this program's questions alone.
const std::string answerAToCTwoBlanksDashHeading =
    " Multiple choice question,choose answer A,B,C  -TYPE THE LETTER";
// Heads question 85. The dash touches the D and two blanks follow it, whereas the shared
// answerAToDBlankDashHeading has one blank before the dash and none after.
const std::string answerAToDDashTwoBlanksHeading =
    " Multiple choice question,choose answer A,B,C,D-  TYPE THE LETTER";
// Heads question 95, which offers only A and B. On the screen a blank separates this line from the
// question number; the copy has neither the heading nor that blank.
const std::string chooseAOrBHeading = "           PLEASE CHOOSE A OR B";
// One blank away from the shared chooseAToDDashPrompt. A constant declared in this namespace hides
// one of the same name from aide_texts without a compile error, so reusing a shared name here
// would change the text of each question that refers to it.
const std::string chooseAToDDashBlankPrompt =
    " PLEASE choose A,B,C,D- TYPE THE LETTER then HIT the <enter> key.";
// Closes the screen of question 90, while its copy closes with the shared chooseAToDDashKey: "D
// -THEN" on the screen answers to "D-ANSWER=" in the copy, without the blank before the dash.
const std::string chooseAToDBlankDashThenHitPrompt = " PLEASE choose A,B,C,D -THEN HIT THE <ENTER> KEY";
// Closes the copy of question 84. The shared chooseAToDTwoBlanksDashBlankKey is not a substitute:
// it starts with two blanks instead of one and has a blank after the dash.
const std::string chooseAToDTwoBlanksDashKey = " PLEASE choose A,B,C,D  -ANSWER=";
// The prompt of question 84: two blanks before the dash and one after it, where its key line above
// has none after.
const std::string chooseAToDTwoBlanksSpacedDashPrompt =
    " PLEASE choose A,B,C,D  - TYPE THE LETTER then HIT the <enter> key.";
// Ends in "ANSWER=", the table's keyLineMark, like every other key line the table uses; a new key
// line has to keep that ending for the mark to fit it.
const std::string selectAOrBSpacedDashKey = "   PLEASE SELECT A OR B - ANSWER=";
// The bracket closes after KEY here, not after ENTER as in the shared prompts.
const std::string selectAOrBBlankDashPrompt = "   PLEASE SELECT A OR B -HIT THE <ENTER KEY>";
// Stands at the foot of question 93 in the place of a prompt, while
// trueOrFalseBlankQuestionMarkIndented heads the same question.
const std::string trueOrFalseIndented = " TRUE OR FALSE";
// Is trueOrFalseIndented with "-ANSWER=" added, so a change to the wording of question 93 touches
// both.
const std::string trueOrFalseDashIndentedKey = " TRUE OR FALSE-ANSWER=";
// The number in the name is the column of the first T, counted from 1: 12 blanks, then column 13.
// Heads question 98.
const std::string trueOrFalseBlankQuestionMarkAt13 = "            TRUE OR FALSE ?";
// Fifteen blanks, so the text starts at column 16. Heads question 94.
const std::string trueOrFalseBlankQuestionMarkAt16 = "               TRUE OR FALSE ?";
// One blank, so the text starts at column 2; the shared trueOrFalseBlankQuestionMark of questions
// 99 and 100 starts at column 1.
const std::string trueOrFalseBlankQuestionMarkIndented = " TRUE OR FALSE ?";
// The prompt of question 94. On the screen three blanks come before it; in the copy they come
// after the key line instead, so the two lists cannot be built from each other by swapping the
// last item.
const std::string typeTOrFBlankDashTypeTheLetterPrompt =
    " PLEASE TYPE T OR F -TYPE THE LETTER then HIT the <enter> key.";
// Five blanks stand before the dash, against one in typeTOrFBlankDashKey, which closes the copy of
// question 96. The screen also has two blanks before this prompt and two after, of which the copy
// keeps one, before its key line.
const std::string typeTOrFWideDashPrompt = "  PLEASE TYPE T OR F     - THEN HIT THE <ENTER> KEY";

// The questions run without a gap from firstNumber to lastNumber, 100 - 81 + 1 = 20 entries, so
// adding or dropping one means changing the range too. Each entry lists its screen and its copy
// separately because they differ in small ways: question 88 has "88." on the screen and "88. " in
// the copy, and question 97 has " 97." and then "97.". The key is T or F, or the letter of an
// option the question offers. own marks single items of a copy, in question 85 the number line and
// options A and C but not B and D.
ProgramTable table() {
    // Designated initialisers have to follow the order in which ProgramTable declares its members.
    // The opening steps set red on cyan, which is what coloursOf looks for; the pass steps clear
    // and then leave one blank line, so startRow gives 2. Some texts are written out here because
    // the shared ones differ: the second start line ends in PROGRAM where pressXToExit has
    // "program", and the copy question is in capitals where copyQuestion is not.
    return {
        .name = "aidexam5",
        .firstNumber = 81,
        .lastNumber = 100,
        .openingSteps = {blankLine(), colours(PcColour::Red, PcColour::Cyan), clear(), blankLine()},
        .passSteps = {clear(), blankLine()},
        .startLines = {pressEnterToTake, " Please press  X  if you want to EXIT this PROGRAM"},
        .otherEntryRule = quiz::OtherEntryRule::AskAgain,
        .otherEntrySteps = {},
        .greetingSteps = {blankLine(), blankLine(), dateLine(), timeLine()},
        .nameQuestion = nameQuestion,
        .nameReply = nameReply,
        .continueLine = continueLine,
        .introSteps = introductionOfThreeToFive,
        .questions =
            {
                {.number = 81,
                 .key = "F",
                 .screen = {text(trueOrFalseAskedCentred), first("81."), more(4), text(trueOrFalsePrompt)},
                 .blanksAfterAnswer = 0,
                 .copy = {first("81."), own(more(4)), keyLine(trueOrFalseBlankDashKey)},
                 .screenBlanksInCopy = 2},
                {.number = 82,
                 .key = "T",
                 .screen = {text(trueOrFalseAskedLeftOfCentre), first("82. "), more(4),
                            text(trueOrFalsePrompt)},
                 .blanksAfterAnswer = 0,
                 .copy = {first("82. "), more(4), keyLine(trueOrFalseBlankDashKey)},
                 .screenBlanksInCopy = 0},
                {.number = 83,
                 .key = "T",
                 .screen = {text(trueOrFalseCentred), first("83. "), more(4), text(trueOrFalsePrompt)},
                 .blanksAfterAnswer = 0,
                 .copy = {first("83. "), more(4), keyLine(trueOrFalseBlankDashKey)},
                 .screenBlanksInCopy = 0},
                {.number = 84,
                 .key = "C",
                 .screen = {text(answerAToDBlankDashHeading), first("84. "), option('A', 2), option('B', 2),
                            option('C', 2), option('D', 2), blank(),
                            text(chooseAToDTwoBlanksSpacedDashPrompt)},
                 .blanksAfterAnswer = 0,
                 .copy = {first("84. "), option('A', 2), option('B', 2), option('C', 2), option('D', 2),
                          blank(), keyLine(chooseAToDTwoBlanksDashKey)},
                 .screenBlanksInCopy = 0},
                {.number = 85,
                 .key = "D",
                 .screen = {text(answerAToDDashTwoBlanksHeading), first("85."), option('A', 4),
                            option('B', 4), option('C', 4), option('D', 4), text(chooseAToDDashBlankPrompt)},
                 .blanksAfterAnswer = 0,
                 .copy = {own(first("85.")), own(option('A', 4)), option('B', 4), own(option('C', 4)),
                          option('D', 4), keyLine(chooseAToDDashKey)},
                 .screenBlanksInCopy = 0},
                {.number = 86,
                 .key = "C",
                 .screen = {text(answerAToCBlankDashHeading), first("86."), option('A', 6), option('B', 6),
                            option('C', 6), text(chooseAToCDashBlankPrompt)},
                 .blanksAfterAnswer = 0,
                 .copy = {own(first("86.")), option('A', 6), option('B', 6), option('C', 6),
                          keyLine(chooseAToCDashKey)},
                 .screenBlanksInCopy = 0},
                {.number = 87,
                 .key = "D",
                 .screen = {text(answerAToDBlankDashHeading), first("87."), option('A', 4), option('B', 4),
                            option('C', 4), option('D', 4), text(chooseAToDBlankDashPrompt)},
                 .blanksAfterAnswer = 1,
                 .copy = {own(first("87.")), option('A', 4), option('B', 4), option('C', 4), option('D', 4),
                          keyLine(chooseAToDBlankDashKey)},
                 .screenBlanksInCopy = 1},
                {.number = 88,
                 .key = "A",
                 .screen = {text(answerAToCTwoBlanksDashHeading), first("88."), option('A', 3),
                            option('B', 3), option('C', 3), blank(), text(chooseAToCBlankDashPrompt)},
                 .blanksAfterAnswer = 0,
                 .copy = {first("88. "), option('A', 3), own(option('B', 3)), option('C', 3), blank(),
                          keyLine(chooseAToCBlankDashKey)},
                 .screenBlanksInCopy = 0},
                {.number = 89,
                 .key = "D",
                 .screen = {text(answerAToDBlankDashHeading), first("89."), option('A', 4), option('B', 4),
                            option('C', 4), option('D', 4), text(chooseAToDDashPrompt)},
                 .blanksAfterAnswer = 0,
                 .copy = {first("89."), option('A', 4), option('B', 4), option('C', 4), option('D', 4),
                          keyLine(chooseAToDDashKey)},
                 .screenBlanksInCopy = 0},
                {.number = 90,
                 .key = "B",
                 .screen = {text(answerAToDBlankDashHeading), first(" 90."), option('A', 5), option('B', 5),
                            option('C', 5), option('D', 5), text(chooseAToDBlankDashThenHitPrompt)},
                 .blanksAfterAnswer = 0,
                 .copy = {own(first(" 90.")), option('A', 5), option('B', 5), option('C', 5), option('D', 5),
                          keyLine(chooseAToDDashKey)},
                 .screenBlanksInCopy = 0},
                {.number = 91,
                 .key = "A",
                 .screen = {text(answerAToDBlankDashHeading), first(" 91."), more(5), blank(), option('A', 3),
                            option('B', 3), option('C', 3), option('D', 3), text(chooseAToDDashPrompt)},
                 .blanksAfterAnswer = 0,
                 .copy = {first(" 91."), more(5), blank(), option('A', 3), option('B', 3), option('C', 3),
                          option('D', 3), keyLine(chooseAToDDashKey)},
                 .screenBlanksInCopy = 0},
                {.number = 92,
                 .key = "B",
                 .screen = {text(chooseAToCThenTypeHeading), first(" 92. "), option('A', 4), option('B', 4),
                            option('C', 4), text(chooseAToCCommaDashPrompt)},
                 .blanksAfterAnswer = 1,
                 .copy = {first(" 92. "), option('A', 4), option('B', 4), option('C', 4),
                          keyLine(chooseAToCCommaDashKey)},
                 .screenBlanksInCopy = 0},
                {.number = 93,
                 .key = "T",
                 .screen = {text(trueOrFalseBlankQuestionMarkIndented), first(" 93."), more(4), more(4), more(4),
                            text(trueOrFalseIndented)},
                 .blanksAfterAnswer = 0,
                 .copy = {first(" 93."), more(4), more(4), more(4), keyLine(trueOrFalseDashIndentedKey)},
                 .screenBlanksInCopy = 0},
                {.number = 94,
                 .key = "T",
                 .screen = {text(trueOrFalseBlankQuestionMarkAt16), first(" 94."), more(4), blank(), blank(), blank(),
                            text(typeTOrFBlankDashTypeTheLetterPrompt)},
                 .blanksAfterAnswer = 0,
                 .copy = {first(" 94."), more(4), keyLine(typeTOrFDashKey), blank(), blank(), blank()},
                 .screenBlanksInCopy = 0},
                {.number = 95,
                 .key = "B",
                 .screen = {text(chooseAOrBHeading), blank(), first(" 95."), more(4), option('A', 3),
                            option('B', 3), blank(), text(selectAOrBBlankDashPrompt), blank()},
                 .blanksAfterAnswer = 0,
                 .copy = {first(" 95."), more(4), option('A', 3), option('B', 3), keyLine(selectAOrBSpacedDashKey)},
                 .screenBlanksInCopy = 2},
                {.number = 96,
                 .key = "T",
                 .screen = {blank(), first(" 96. "), more(4), blank(), blank(), text(typeTOrFWideDashPrompt),
                            blank(), blank()},
                 .blanksAfterAnswer = 0,
                 .copy = {first(" 96. "), more(4), blank(), keyLine(typeTOrFBlankDashKey)},
                 .screenBlanksInCopy = 0},
                {.number = 97,
                 .key = "C",
                 .screen = {text(answerAToDWideHeading), first(" 97."), option('A', 5), option('B', 5),
                            option('C', 5), option('D', 5), text(chooseAToDSpacedDashThenHitPrompt)},
                 .blanksAfterAnswer = 1,
                 .copy = {own(first("97.")), option('A', 5), option('B', 5), option('C', 5), option('D', 5),
                          keyLine(chooseAToDSpacedDashIndentedKey)},
                 .screenBlanksInCopy = 2},
                {.number = 98,
                 .key = "T",
                 .screen = {text(trueOrFalseBlankQuestionMarkAt13), first(" 98."), more(4), text(typeTOrFPrompt)},
                 .blanksAfterAnswer = 0,
                 .copy = {first(" 98."), own(more(4)), keyLine(typeTOrFBlankDashKey)},
                 .screenBlanksInCopy = 2},
                {.number = 99,
                 .key = "F",
                 .screen = {text(trueOrFalseBlankQuestionMark), first(" 99. "), blank(), text(typeTOrFPrompt)},
                 .blanksAfterAnswer = 0,
                 .copy = {first(" 99. "), blank(), text(typeTOrFPrompt), keyLine(typeTOrFLowerCaseBlankDashKey)},
                 .screenBlanksInCopy = 0},
                {.number = 100,
                 .key = "T",
                 .screen = {text(trueOrFalseBlankQuestionMark), first("100. "), more(5), text(typeTOrFPrompt)},
                 .blanksAfterAnswer = 0,
                 .copy = {first("100. "), more(5), keyLine(typeTOrFBlankDashKey)},
                 .screenBlanksInCopy = 2},
            },
        .keyLineMark = "ANSWER=",
        .gotText = got,
        .rightText = correctAnswersAnd,
        .wrongText = wrongAnswers,
        .printerReminder = printerReminder,
        .blanksBeforeVerdict = 4,
        .failText = failedTimeForReviewCapitals,
        .passText = "   CONGRATULATION you have PASS this TEST,THANK YOU for your time",
        .blanksAfterVerdict = 0,
        .copyQuestionLines = {"WOULD YOU LIKE A COPY OF THIS TEST yes or no?", "PLEASE TYPE  Y  OR  N"},
        .missedHeading = missedHeading,
        .copyGotText = got,
        .copyCorrectText = correctAnswersAnd,
        .copyWrongText = wrongAnswers,
        .screenBlanksBeforeMissedList = 0,
        .screenBlanksAfterMissedList = 1,
        .exitSteps = {},
    };
}

}  // namespace

// Has to stay outside the unnamed namespace so that other source files can link to it. Its name
// must be the program's name followed by Table, since PROGRAM_TABLE declares it and TESTED_PROGRAM
// takes its address by joining that suffix to the name.
const ProgramTable& aidexam5Table() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The texts it copies are set up during start-up; a call from another file's static
    // initialiser could come before that and copy strings that do not exist yet, so the first call
    // belongs after start-up.
    static const ProgramTable built = table();
    return built;
}

}  // namespace program_table
