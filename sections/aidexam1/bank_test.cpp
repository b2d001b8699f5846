// Checks the aidexam1 bank against the program's screens and copy, written out here a
// second time as data: the settings, the fixed texts and, for each question, the kinds of
// its screen rows, its after-answer lines and its copy.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bank.h"
#include "bank_contents.h"
#include "question_steps.h"
#include "described_steps.h"
#include "line_text.h"

namespace {

using bank_test::blankLines;
using bank_test::describe;
using bank_test::joined;
using bank_test::leadingBlanks;
using bank_test::printable;
using quiz::OutputStep;
using quiz::StepKind;

// ---- settings and fixed texts ------------------------------------------------------

TEST(Aidexam1Settings, RangeRuleAndBlankCounts) {
    const quiz::SectionBank& b = aidexam1::bank();
    EXPECT_EQ(b.firstNumber, 1);
    EXPECT_EQ(b.lastNumber, 20);
    EXPECT_EQ(b.otherEntryRule, quiz::OtherEntryRule::AskAgain);
    EXPECT_TRUE(b.otherEntrySteps.empty());
    EXPECT_EQ(b.blanksBeforeVerdict, 4);
    EXPECT_EQ(b.blanksAfterVerdict, 0);
    EXPECT_EQ(b.screenBlanksBeforeMissedList, 0);
    EXPECT_EQ(b.screenBlanksAfterMissedList, 1);
}

TEST(Aidexam1Settings, StepListsOfTheFlow) {
    const quiz::SectionBank& b = aidexam1::bank();
    EXPECT_EQ(describe(b.openingSteps), blankLines(3));
    // The colours are set again at every pass, and the screen is cleared twice.
    EXPECT_EQ(describe(b.passSteps),
              (std::vector<std::string>{"Colours 4 on 3", "Clear", "Line:", "Clear", "Line:"}));
    EXPECT_EQ(b.startLines[0], " Please press <ENTER> if you want to take this TEST");
    EXPECT_EQ(b.startLines[1], "Please press X if you want to EXIT this program");
    EXPECT_EQ(describe(b.greetingSteps), (std::vector<std::string>{"Clear"}));
    EXPECT_EQ(describe(b.exitSteps), (std::vector<std::string>{"Colours 4 on 3", "Clear"}));
}

TEST(Aidexam1Settings, GreetingTexts) {
    const quiz::SectionBank& b = aidexam1::bank();
    EXPECT_EQ(b.nameQuestion, " HELLO, What is your NAME");
    EXPECT_EQ(b.nameReply, "NICE TO MEET YOU, ");
    EXPECT_EQ(b.continueLine, " Press the <ENTER> key to continue");
}

TEST(Aidexam1Settings, IntroductionOpensWithAClearAndEndsWithABlank) {
    const std::vector<std::string> expected = joined({
        {"Clear", "Line: NURSE AIDE COMPETENCY EVALUATION PROGRAM SERIES ONE OF FIVE.",
         "Line: Thank you for using aidexam2,"},
        blankLines(3),
        {"Line:               PROUDLY MADE IN  BRENWICK,CALIFORNIA",
         "Line:        For the purpose of self study and  dedicated to",
         "Line:                 ENHANCEMENT OF KNOWLEDGE",
         "Line:                         Thank you.", "DateLine", "TimeLine", "Line:",
         "Line:                 START WITH CAPS LOCK ON.",
         "Line:To take this program test simply read the question and type T or F",
         "Line: OR A,B,C,D on the mutiple choice questions.", "Line:"},
    });
    const quiz::SectionBank& b = aidexam1::bank();
    EXPECT_EQ(describe(b.introSteps), expected);
}

TEST(Aidexam1Settings, ResultScreenTexts) {
    const quiz::SectionBank& b = aidexam1::bank();
    EXPECT_EQ(b.gotText, "   GOT,");
    EXPECT_EQ(b.rightText, "CORRECT ANSWERS AND ,");
    EXPECT_EQ(b.wrongText, "WRONG ANSWERS");
    EXPECT_EQ(b.printerReminder, " PLEASE MAKE SURE YOUR PRINTER IS ON.");
    EXPECT_EQ(b.failText, " SORRY you have FAILED this TEST,TIME for REVIEW");
    EXPECT_EQ(b.passText, "CONGRATULATION you have PASS this TEST,you should try the NEXT TEST"
                          "             SERIES.");
    // It runs past the 80th column: 87 characters, 13 blanks between "TEST" and "SERIES.".
    EXPECT_EQ(b.passText.size(), 87u);
    EXPECT_EQ(b.passText.find("TEST" + std::string(13, ' ') + "SERIES."), 63u);
    EXPECT_EQ(b.copyQuestionLines[0], " Would you like a COPY of this TEST, Yes or No ?");
    EXPECT_EQ(b.copyQuestionLines[1], " Please type Y or N");
}

TEST(Aidexam1Settings, CopyHeadTexts) {
    const quiz::SectionBank& b = aidexam1::bank();
    EXPECT_EQ(b.missedHeading, " YOU MISSED THE FOLLOWING QUESTIONS.");
    EXPECT_EQ(b.copyGotText, "   GOT,");
    EXPECT_EQ(b.copyCorrectText, "CORRECT ANSWERS AND ,");
    EXPECT_EQ(b.copyWrongText, "WRONG ANSWERS");
}

TEST(Aidexam1Settings, EveryTextIsPrintableAsciiAndLiteral) {
    const quiz::SectionBank& b = aidexam1::bank();
    for (std::string_view text : bank_test::allTexts(b)) EXPECT_TRUE(printable(text)) << text;
}

TEST(Aidexam1Settings, TwentyQuestionsNumberedOneToTwentyInOrder) {
    const quiz::SectionBank& b = aidexam1::bank();
    ASSERT_EQ(b.questions.size(), 20u);
    for (std::size_t i = 0; i < b.questions.size(); ++i)
        EXPECT_EQ(b.questions[i].number(), i + 1);
}

// ---- questions ---------------------------------------------------------------------

// Heading lines.
const std::string h1 = "                   TRUE OR FALSE?";
const std::string h2 = "                TRUE OR FALSE?";
const std::string h3 = "                   TRUE OR FALSE";
const std::string h4 = "TRUE OR FALSE ?";
const std::string h5 = " Multiple choice question,choose answer A,B,C,D TYPE THE LETTER";
const std::string h6 = " Multiple choice question,choose answer A,B,C-TYPE THE LETTER";
const std::string h7 = " Multiple choice question,choose answer A,B,C -TYPE THE LETTER";
const std::string h8 = " Multiple choice question,choose answer A,B,C,D -TYPE THE LETTER";
const std::string h9 = " Multiple choice question choose A,B,C,then TYPE the letter";
const std::string h10 = " Multiple choice question choose 1,2,3,then TYPE the letter";
const std::string h11a = " Multiple choice, the following statements may be answered by";
const std::string h11b = "    one or more lettered answers. type the number of the answer";
const std::string h11c = "    which includes the correct answer's.";
const std::string h12 = "Multiple choice question,choose answer  1,2,3,";
const std::string h13 = "Multiple choice question,choose answer  A,B,C,D";

// Prompt lines.
const std::string p1 = "    TRUE OR FALSE - TYPE THE LETTER and then HIT the <enter> key.";
const std::string p2 = "  PLEASE TYPE T OR F THEN HIT THE <ENTER> KEY.";
const std::string p3 = " PLEASE choose A,B,C,D - TYPE THE LETTER then HIT the <enter> key.";
const std::string p4 = " PLEASE choose A,B,C- TYPE THE LETTER then HIT the <enter> key.";
const std::string p5 = " PLEASE choose A,B,C,D-TYPE THE LETTER then HIT the <enter> key.";
const std::string p6 = " PLEASE choose A,B,C,-TYPE THE LETTER then HIT the <enter> key.";
const std::string p7 = " PLEASE choose 1,2,3,-TYPE THE LETTER then HIT the <enter> key.";
const std::string p8 = " PLEASE choose 1 0R 2 -TYPE THE LETTER then HIT the <enter> key.";
const std::string p9 = "  PLEASE choose 1,2,3,";
const std::string p10 = "  PLEASE choose A,B,C,D";
const std::string p11 = " PLEASE choose 1,2 -TYPE THE LETTER then HIT the <enter> key.";
const std::string selectLine = "   PLEASE SELECT .";

// Key-line texts before the key.
const std::string k1 = "    TRUE OR FALSE - ANSWER=";
const std::string k2 = "  PLEASE TYPE T OR F -ANSWER=";
const std::string k3 = "PLEASE CHOOSE A,B,C,D -ANSWER=";
const std::string k4 = " PLEASE choose A,B,C- ANSWER=";
const std::string k5 = " PLEASE choose A,B,C,D-ANSWER=";
const std::string k6 = " PLEASE choose A,B,C,-ANSWER=";
const std::string k7 = " PLEASE choose 1,2,3,-ANSWER=";
const std::string k8 = " PLEASE choose 1,2 -ANSWER=";
const std::string k9 = "  PLEASE choose 1,2,3,-ANSWER=";
const std::string k10 = "  PLEASE choose A,B,C,D-ANSWER=";

// What one row of a question's screen must be.
struct ScreenRow {
    enum Kind { Fixed, Blank, First, Continued, Item } kind;
    std::string text;  // Fixed: the whole line; First: the number form it begins with
    std::size_t indent = 0;  // Continued and Item: the leading blanks
    char mark = 0;     // Item: its letter or digit
};
ScreenRow fixed(std::string text) { return {ScreenRow::Fixed, std::move(text), 0, 0}; }
ScreenRow blankRow() { return {ScreenRow::Blank, {}, 0, 0}; }
ScreenRow first(std::string numberForm) { return {ScreenRow::First, std::move(numberForm), 0, 0}; }
ScreenRow continued(std::size_t indent) { return {ScreenRow::Continued, {}, indent, 0}; }
ScreenRow item(char mark, std::size_t indent) { return {ScreenRow::Item, {}, indent, mark}; }
// Items with consecutive marks from `from` to `to`, all at one indentation.
std::vector<ScreenRow> items(char from, char to, std::size_t indent) {
    std::vector<ScreenRow> rows;
    for (char mark = from; mark <= to; ++mark) rows.push_back(item(mark, indent));
    return rows;
}
std::vector<ScreenRow> rows(std::initializer_list<std::vector<ScreenRow>> parts) {
    std::vector<ScreenRow> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// What one printed line of a question's copy must be, in terms of its screen rows.
struct CopyRow {
    enum Kind { Same, Moved, Fixed } kind;
    std::size_t row = 0;     // Same and Moved: the screen row (0 is the first after the clear)
    std::size_t indent = 0;  // Moved: the copy's indentation of that row's text
    std::string text;        // Fixed: the whole printed line
};
CopyRow same(std::size_t row) { return {CopyRow::Same, row, 0, {}}; }
CopyRow moved(std::size_t row, std::size_t indent) { return {CopyRow::Moved, row, indent, {}}; }
CopyRow print(std::string text) { return {CopyRow::Fixed, 0, 0, std::move(text)}; }
// The screen rows from `from` to `to`, printed as on the screen.
std::vector<CopyRow> sameRows(std::size_t from, std::size_t to) {
    std::vector<CopyRow> out;
    for (std::size_t row = from; row <= to; ++row) out.push_back(same(row));
    return out;
}
std::vector<CopyRow> copyOf(std::initializer_list<std::vector<CopyRow>> parts) {
    std::vector<CopyRow> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

struct QuestionCase {
    int number;
    std::string key;
    std::vector<ScreenRow> screen;  // the ask steps after the clear, in order
    int blanksAfterAnswer;
    std::vector<CopyRow> printed;   // the copy's printer lines, in order
    int screenBlanksInCopy;         // blank screen lines after them
};

// Names a case by its question in failure messages.
void PrintTo(const QuestionCase& c, std::ostream* out) { *out << "question " << c.number; }

// Question screens and copies: rows are counted from 0, the first row after the clear.
const std::vector<QuestionCase> questionCases = {
    {1, "T", {fixed(h1), first(" 1. "), continued(4), fixed(p1)}, 0,
     copyOf({sameRows(1, 2), {print(k1 + "T")}}), 2},
    {2, "F", {fixed(h2), first(" 2. "), continued(4), fixed(p1)}, 0,
     copyOf({sameRows(1, 2), {print(k1 + "F")}}), 0},
    {3, "F", {fixed(h3), first(" 3. "), continued(4), fixed(p1)}, 0,
     copyOf({sameRows(1, 2), {print(k1 + "F")}}), 0},
    // The copy moves the options one column left and leaves out the second line of d.
    {4, "D",
     {fixed(h5), first(" 4."), item('a', 6), item('b', 6), continued(9), item('c', 6),
      continued(9), item('d', 6), continued(9), blankRow(), fixed(p3)},
     0,
     {same(1), moved(2, 5), moved(3, 5), moved(4, 8), moved(5, 5), moved(6, 8), moved(7, 5),
      print(k3 + "D")},
     0},
    {5, "B", rows({{fixed(h6), first(" 5.")}, items('a', 'c', 11), {blankRow(), fixed(p4)}}), 0,
     copyOf({sameRows(1, 4), {print(k4 + "B")}}), 0},
    {6, "B", rows({{fixed(h7), first(" 6.")}, items('a', 'c', 12), {fixed(p4)}}), 0,
     copyOf({sameRows(1, 4), {print(k4 + "B")}}), 0},
    {7, "D", rows({{fixed(h8), first(" 7. ")}, items('a', 'd', 13), {fixed(p5)}}), 1,
     copyOf({sameRows(1, 5), {print(k5 + "D")}}), 1},
    {8, "A", rows({{fixed(h8), first(" 8. ")}, items('a', 'd', 17), {fixed(p5)}}), 0,
     copyOf({sameRows(1, 5), {print(k5 + "A")}}), 0},
    {9, "A", rows({{fixed(h8), first(" 9. ")}, items('a', 'd', 18), {fixed(p5)}}), 0,
     copyOf({sameRows(1, 5), {print(k5 + "A")}}), 0},
    // The copy prints the question line without its leading blank.
    {10, "D", rows({{fixed(h8), first(" 10.")}, items('a', 'd', 19), {fixed(p5)}}), 0,
     copyOf({{moved(1, 0)}, sameRows(2, 5), {print(k5 + "D")}}), 0},
    {11, "D",
     rows({{fixed(h8), first(" 11. "), continued(5), continued(5)}, items('a', 'd', 20),
           {fixed(p5)}}),
     0, copyOf({sameRows(1, 7), {print(k5 + "D")}}), 0},
    {12, "C", rows({{fixed(h9), first(" 12. ")}, items('a', 'c', 10), {fixed(p6)}}), 1,
     copyOf({sameRows(1, 4), {print(k6 + "C")}}), 0},
    {13, "B", rows({{fixed(h9), first(" 13. ")}, items('a', 'c', 11), {fixed(p6)}}), 0,
     copyOf({sameRows(1, 4), {print(k6 + "B")}}), 0},
    // Statements, the selectLine line, then the combinations; the copy prints the question
    // line without its leading blank.
    {14, "3",
     rows({{fixed(h10), first(" 14.")}, items('A', 'C', 11), {fixed(selectLine)},
           items('1', '3', 11), {fixed(p7)}}),
     0, copyOf({{moved(1, 0)}, sameRows(2, 8), {print(k7 + "3")}}), 0},
    // The copy has no heading, prints its own prompt in the place of the second question
    // line and leaves out the second line of C.
    {15, "2",
     {fixed(h11a), fixed(h11b), fixed(h11c), first(" 15."), continued(4), item('A', 3),
      item('B', 3), continued(6), item('C', 3), continued(6), fixed(selectLine), item('1', 11),
      item('2', 11), blankRow(), fixed(p8)},
     0,
     {same(3), print(p11), same(5), same(6), same(7), same(8), same(10), same(11), same(12),
      print(k8 + "2")},
     2},
    // The answer is read right after the third combination; the key line stands in the
    // copy where the screen has its prompt.
    {16, "3",
     rows({{fixed(h12), first(" 16. ")}, items('A', 'D', 12), {fixed(p9)}, items('1', '3', 12)}),
     0, copyOf({sameRows(1, 5), {print(k9 + "3")}, sameRows(7, 9)}), 0},
    {17, "A", rows({{fixed(h13), first(" 17.")}, items('A', 'D', 12), {fixed(p10)}}), 1,
     copyOf({sameRows(1, 5), {print(k10 + "A")}}), 2},
    {18, "F", {fixed(h4), first(" 18."), blankRow(), blankRow(), fixed(p2)}, 0,
     {same(1), print(k2 + "F")}, 2},
    // The copy begins with the heading.
    {19, "F", {fixed(h4), first(" 19. "), blankRow(), fixed(p2)}, 0,
     {print(h4), same(1), print(k2 + "F")}, 1},
    {20, "F", {fixed(h4), first(" 20. "), fixed(p2)}, 0, {same(1), print(k2 + "F")}, 2},
};

// Why a screen line does not fit the row it should be; empty when it fits.
std::string misfit(const ScreenRow& want, const std::string& line) {
    const std::size_t blanks = leadingBlanks(line);
    switch (want.kind) {
    case ScreenRow::Fixed:
        return line == want.text ? "" : "expected \"" + want.text + "\"";
    case ScreenRow::Blank:
        return line.empty() ? "" : "expected a blank line";
    case ScreenRow::First:
        // The text follows the number form at once, with no further blank.
        if (line.rfind(want.text, 0) != 0) return "does not begin with \"" + want.text + "\"";
        if (line.size() <= want.text.size() || line[want.text.size()] == ' ')
            return "no text right after the number form";
        break;
    case ScreenRow::Continued:
        if (blanks != want.indent || blanks == line.size())
            return "expected a text at " + std::to_string(want.indent);
        break;
    case ScreenRow::Item:
        if (blanks != want.indent) return "expected an item at " + std::to_string(want.indent);
        if (line.compare(blanks, 3, std::string{want.mark} + ". ") != 0 ||
            line.size() <= blanks + 3 || line[blanks + 3] == ' ')
            return std::string("expected the item \"") + want.mark + ". \" and its text";
        break;
    }
    // Question and option lines stay on one row of the 80-column screen.
    return line.size() <= 80 ? "" : "longer than 80 characters";
}

class Aidexam1Question : public ::testing::TestWithParam<QuestionCase> {
protected:
    const quiz::QuestionItem& item() const {
        return aidexam1::bank().questions[static_cast<std::size_t>(GetParam().number - 1)];
    }
};

TEST_P(Aidexam1Question, NumberAndKey) {
    EXPECT_EQ(item().number(), GetParam().number);
    EXPECT_EQ(item().key(), GetParam().key);
}

TEST_P(Aidexam1Question, ScreenRowsInOrder) {
    const QuestionCase& want = GetParam();
    const std::vector<std::string> lines = bank_test::screenLines(item());
    ASSERT_EQ(lines.size(), want.screen.size()) << ::testing::PrintToString(lines);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(misfit(want.screen[i], lines[i]), "") << "row " << i << ": \"" << lines[i] << "\"";
}

TEST_P(Aidexam1Question, AfterAnswerBlanks) {
    EXPECT_EQ(bank_test::blanksAfterAnswer(item()), GetParam().blanksAfterAnswer);
}

TEST_P(Aidexam1Question, CopyLinesThenScreenBlanks) {
    const QuestionCase& want = GetParam();
    const std::vector<std::string> screen = bank_test::screenLines(item());
    std::vector<std::string> expected;
    for (const CopyRow& row : want.printed) {
        switch (row.kind) {
        case CopyRow::Same:
            ASSERT_LT(row.row, screen.size());
            expected.push_back(screen[row.row]);
            break;
        case CopyRow::Moved: {
            ASSERT_LT(row.row, screen.size());
            const std::string& text = screen[row.row];
            expected.push_back(std::string(row.indent, ' ') + text.substr(leadingBlanks(text)));
            break;
        }
        case CopyRow::Fixed:
            expected.push_back(row.text);
            break;
        }
    }
    EXPECT_EQ(bank_test::printedLines(item()), expected);
    EXPECT_EQ(bank_test::screenBlanksInCopy(item()), want.screenBlanksInCopy);
}

INSTANTIATE_TEST_SUITE_P(Bank, Aidexam1Question, ::testing::ValuesIn(questionCases),
                         [](const ::testing::TestParamInfo<QuestionCase>& param) {
                             return "Question" + std::to_string(param.param.number);
                         });

}  // namespace
