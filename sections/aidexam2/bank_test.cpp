// Checks the aidexam2 bank against its screens and copy as written out here, independently
// of the bank's own source: settings, fixed texts, and each question's layout, key and copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "aidexam2/bank.h"
#include "line_text.h"
#include "question_steps.h"
#include "shown_steps.h"

namespace {

using bank_test::act;
using bank_test::blankLine;
using bank_test::leadingBlanks;
using bank_test::printable;
using bank_test::Shown;
using bank_test::shownOf;
using bank_test::StepListCase;
using bank_test::text;
using bank_test::TextCase;
using bank_test::withoutIndent;
using quiz::QuestionItem;
using quiz::StepKind;

const quiz::SectionBank& b = aidexam2::bank();

// ---- settings and fixed step lists -------------------------------------------------------

TEST(Aidexam2Settings, RangeRuleAndCounts) {
    EXPECT_EQ(b.firstNumber, 21);
    EXPECT_EQ(b.lastNumber, 40);
    EXPECT_EQ(b.otherEntryRule, quiz::OtherEntryRule::Greeting);
    EXPECT_EQ(b.blanksBeforeVerdict, 4);
    EXPECT_EQ(b.blanksAfterVerdict, 0);
    EXPECT_EQ(b.screenBlanksBeforeMissedList, 2);
    EXPECT_EQ(b.screenBlanksAfterMissedList, 1);
}

class Aidexam2StepLists : public ::testing::TestWithParam<StepListCase> {};

TEST_P(Aidexam2StepLists, MatchTheScreens) {
    const StepListCase& c = GetParam();
    EXPECT_EQ(shownOf(c.actual), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bank, Aidexam2StepLists,
    ::testing::Values(
        StepListCase{"opening", b.openingSteps,
                     {blankLine(), Shown{StepKind::Colours, "4 on 3"}, act(StepKind::Clear), blankLine()}},
        StepListCase{"pass", b.passSteps, {act(StepKind::Clear), blankLine()}},
        StepListCase{"otherEntry", b.otherEntrySteps,
                     {blankLine(), blankLine(), blankLine(), blankLine()}},
        StepListCase{"greeting", b.greetingSteps,
                     {blankLine(), act(StepKind::DateLine), act(StepKind::TimeLine)}},
        StepListCase{"exit", b.exitSteps, {}},
        StepListCase{
            "intro",
            b.introSteps,
            {act(StepKind::Clear),
             text("Thank you for using aidexam2,this program was created for the purpose"),
             text("  of self study which is dedicated to ENHANCE YOUR KNOWLEDGE"),
             text("                         Thank you."),
             text("                  START with CAPS lock on   "),
             blankLine(), blankLine(), blankLine(), blankLine(),
             blankLine(), blankLine(), blankLine(), blankLine(),
             text("                START WITH CAPS LOCK ON."),
             text("To take this program test simply read the question and type T or F"),
             text(" or A,B,C,D on the multiple choice questions."),
             blankLine()}}),
    bank_test::nameOfCase<StepListCase>);

TEST(Aidexam2StartLines, TakeTheTestOrLeave) {
    EXPECT_EQ(b.startLines[0], " Please Press <ENTER> If you want to take this TEST");
    EXPECT_EQ(b.startLines[1], " Please press  X  if you want to EXIT this program");
}

class Aidexam2Texts : public ::testing::TestWithParam<TextCase> {};

TEST_P(Aidexam2Texts, AreExact) { EXPECT_EQ(GetParam().actual, GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Bank, Aidexam2Texts,
    ::testing::Values(
        TextCase{"nameQuestion", b.nameQuestion, "                    HELLO, What is your NAME"},
        TextCase{"nameReply", b.nameReply, "                    Nice to meet you, "},
        TextCase{"continueLine", b.continueLine, " Press the <ENTER>key to continue"},
        TextCase{"gotText", b.gotText, "   GOT,"},
        TextCase{"rightText", b.rightText, "CORRECT ANSWERS AND ,"},
        TextCase{"wrongText", b.wrongText, "WRONG ANSWERS"},
        TextCase{"printerReminder", b.printerReminder, " PLEASE MAKE SURE YOUR PRINTER IS ON."},
        TextCase{"failText", b.failText,
                 " SORRY you have FAILED this TEST, TIME for you  to review "},
        TextCase{"passText", b.passText,
                 "CONGRATULATION you have PASS this TEST, You should try the next TEST  SERIES."},
        TextCase{"copyQuestion", b.copyQuestionLines[0],
                 "Would you like a COPY of this TEST yes or no ?"},
        TextCase{"copyInstruction", b.copyQuestionLines[1], "Please type Y OR N"},
        TextCase{"missedHeading", b.missedHeading, "YOU MISSED THE FOLLOWING QUESTIONS."},
        TextCase{"copyGotText", b.copyGotText, "   GOT,"},
        TextCase{"copyCorrectText", b.copyCorrectText, "CORRECT ANSWERS AND ,"},
        TextCase{"copyWrongText", b.copyWrongText, "WRONG ANSWERS"}),
    bank_test::nameOfCase<TextCase>);

// ---- the questions -----------------------------------------------------------------------

// What a row of a question's screen or copy must be.
enum class Row {
    Fixed,            // exactly the given text: a heading, prompt or select line
    First,            // the first question line, beginning with the number form
    Continued,        // a further question line at the given indentation
    Option,           // an option, statement or combination line: label, point, text
    OptionContinued,  // the second line of an option at the given indentation
    Blank,            // an empty line
    Key,              // the copy's key line: the given text, then the key
};

struct Expect {
    Row row;
    std::string text;
    std::size_t indent = 0;
    char label = 0;
};

Expect fixed(std::string t) { return {Row::Fixed, std::move(t)}; }
Expect first() { return {Row::First, ""}; }
Expect continued(std::size_t indent) { return {Row::Continued, "", indent}; }
Expect option(char label, std::size_t indent) { return {Row::Option, "", indent, label}; }
Expect optionContinued(std::size_t indent) { return {Row::OptionContinued, "", indent}; }
Expect empty() { return {Row::Blank, ""}; }
Expect key(std::string before) { return {Row::Key, std::move(before)}; }

// Options at one indentation, labels from first to last.
std::vector<Expect> options(char from, char to, std::size_t indent) {
    std::vector<Expect> rows;
    for (char c = from; c <= to; ++c) rows.push_back(option(c, indent));
    return rows;
}

std::vector<Expect> rows(std::initializer_list<std::vector<Expect>> parts) {
    std::vector<Expect> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

const std::string H1 = "                   TRUE OR FALSE?";
const std::string H2 = "                TRUE OR FALSE?";
const std::string H3 = "                   TRUE OR FALSE";
const std::string H4 = "TRUE OR FALSE ?";
const std::string H5 = " Multiple choice question,choose answer A,B,C  TYPE THE LETTER";
const std::string H6 = " Multiple choice question,choose answer A,B,C -TYPE THE LETTER";
const std::string H7 = " Multiple choice question,choose answer A,B,C,D -TYPE THE LETTER";
const std::string H8 = " Multiple choice question choose A,B,C,then TYPE the letter";
const std::string H9 = " Multiple choice question choose 1,2,3,then TYPE the letter";
const std::string H10a = "  Multiple choice question choose  A,B,C,D";
const std::string H10b = "    which includes the correct answer's.";
const std::string H11 = "Multiple choice question,choose answer  A,B,C,";
const std::string H12 = "Multiple choice question,choose answer  A,B,C,D";

const std::string P1 = "    TRUE OR FALSE - TYPE THE LETTER and then HIT the <enter> key.";
const std::string P2 = "  PLEASE TYPE T OR F THEN HIT THE <ENTER> KEY.";
const std::string P3 = " PLEASE choose A,B,C - TYPE THE LETTER then HIT the <enter> key.";
const std::string P4 = " PLEASE choose A,B,C- TYPE THE LETTER then HIT the <enter> key.";
const std::string P5 = " PLEASE choose A,B,C  -TYPE THE LETTER then HIT the <enter> key.";
const std::string P6 = " PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key.";
const std::string P7 = " PLEASE choose A,B,C,D-TYPE THE LETTER then HIT the <enter> key.";
const std::string P8 = " PLEASE choose A,B,C,-TYPE THE LETTER then HIT the <enter> key.";
const std::string P9 = " PLEASE choose 1 or 2 -TYPE THE LETTER then HIT the <enter> key.";
const std::string P10 = "   PLEASE SELECT A,B,C  -HIT THE <ENTER KEY>";
const std::string P11 = "  PLEASE choose A,B,C,D  - THEN HIT THE <ENTER> KEY";
const std::string P12 = "  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY";

const std::string S = "   PLEASE SELECT .";

const std::string K1 = "    TRUE OR FALSE - ANSWER=";
const std::string K2 = "   Please choose A,B,C -ANSWER=";
const std::string K3 = " PLEASE choose A,B,C- ANSWER=";
const std::string K4 = " PLEASE choose A,B,C-ANSWER=";
const std::string K5 = " PLEASE choose A,B,C -ANSWER=";
const std::string K6 = " PLEASE choose A,B,C,D-ANSWER=";
const std::string K7 = " PLEASE choose A,B,C,-ANSWER=";
const std::string K8 = " PLEASE choose 1,or 2 -ANSWER=";
const std::string K9 = "   PLEASE SELECT A,B,C-ANSWER=";
const std::string K10 = "  PLEASE choose A,B,C,D  -ANSWER=";
const std::string K11 = "  PLEASE choose A,B,C,D-ANSWER=";
const std::string K12 = "  PLEASE TYPE T OR F-ANSWER=";
const std::string K13 = "   Please type T or F-ANSWER=";

struct QuestionCase {
    int number;
    std::string key;
    std::string numberForm;
    std::vector<Expect> screen;  // rows after the clear, in order; the answer is read after the last
    int blanksAfterAnswer;
    std::vector<Expect> copy;    // printer lines, in order
    int screenBlanksInCopy;      // blank screen lines after the printer lines
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << "question " << c.number; }

const std::vector<QuestionCase> questionCases = {
    {21, "T", "21.", {fixed(H1), first(), continued(4), fixed(P1)}, 0,
     {first(), continued(1), key(K1)}, 2},
    {22, "F", "22. ", {fixed(H2), first(), empty(), fixed(P1)}, 0,
     {first(), empty(), key(K1)}, 0},
    {23, "F", "23. ", {fixed(H3), first(), continued(4), fixed(P1)}, 0,
     {first(), continued(4), key(K1)}, 0},
    {24, "A", "24.", rows({{fixed(H5), first()}, options('A', 'C', 6), {empty(), empty(), fixed(P3)}}), 0,
     rows({{first()}, options('A', 'C', 6), {key(K2), empty()}}), 0},
    {25, "C", "25.", rows({{fixed(H5), first()}, options('A', 'C', 11), {empty(), fixed(P4)}}), 0,
     rows({{first()}, options('A', 'C', 11), {key(K3)}}), 0},
    {26, "B", "26.", rows({{fixed(H6), first()}, options('A', 'C', 6), {fixed(P4)}}), 0,
     rows({{first()}, options('A', 'C', 6), {key(K3)}}), 0},
    {27, "B", "27. ",
     {fixed(H6), first(), option('A', 3), option('B', 3), optionContinued(6), option('C', 3), fixed(P5)}, 1,
     {first(), option('A', 3), option('B', 3), optionContinued(6), option('C', 3), key(K4)}, 1},
    {28, "A", "28. ", rows({{fixed(H7), first()}, options('A', 'C', 7), {empty(), fixed(P6)}}), 0,
     rows({{first()}, options('A', 'C', 7), {empty(), key(K5)}}), 0},
    {29, "B", "29.", rows({{fixed(H7), first()}, options('A', 'D', 7), {fixed(P7)}}), 0,
     rows({{first()}, options('A', 'D', 7), {key(K6)}}), 0},
    {30, "D", " 30.", rows({{fixed(H7), first()}, options('A', 'D', 5), {fixed(P7)}}), 0,
     rows({{first()}, options('A', 'D', 5), {key(K6)}}), 0},
    {31, "C", " 31. ",
     rows({{fixed(H7), first(), continued(5), empty()}, options('A', 'D', 13), {fixed(P7)}}), 0,
     rows({{first(), continued(5), empty()}, options('A', 'D', 14), {key(K6)}}), 0},
    {32, "C", " 32. ", rows({{fixed(H8), first()}, options('A', 'C', 10), {fixed(P8)}}), 1,
     rows({{first()}, options('A', 'C', 10), {key(K7)}}), 0},
    {33, "C", " 33. ", rows({{fixed(H8), first()}, options('A', 'C', 11), {fixed(P8)}}), 0,
     rows({{first()}, options('A', 'C', 11), {key(K4)}}), 0},
    {34, "2", " 34.",
     rows({{fixed(H9), first()}, options('A', 'C', 11), {fixed(S)}, options('1', '2', 11),
           {empty(), fixed(P9)}}), 0,
     rows({{first()}, options('A', 'C', 11), {fixed(S)}, options('1', '2', 11), {empty(), key(K8)}}), 0},
    {35, "C", " 35.",
     rows({{fixed(H10a), fixed(H10b), first()}, options('A', 'C', 3), {empty(), fixed(P10), empty()}}), 0,
     rows({{first()}, options('A', 'C', 3), {key(K9)}}), 2},
    {36, "C", " 36. ",
     rows({{fixed(H11), first()}, options('A', 'D', 12), {fixed(P11), empty(), empty(), empty()}}), 0,
     rows({{first()}, options('A', 'D', 12), {key(K10)}}), 0},
    {37, "C", " 37.", rows({{fixed(H12), first()}, options('A', 'D', 12), {fixed(P12)}}), 1,
     rows({{first()}, options('A', 'D', 12), {key(K11)}}), 2},
    {38, "T", " 38.", {fixed(H4), first(), empty(), fixed(P2)}, 0,
     {first(), key(K12)}, 2},
    {39, "F", " 39. ", {fixed(H4), first(), continued(6), fixed(P2)}, 0,
     {fixed(H4), first(), continued(6), key(K13)}, 0},
    {40, "F", " 40. ", {fixed(H4), first(), continued(5), fixed(P2)}, 0,
     {first(), continued(5), key(K12)}, 2},
};

// Checks one line against the row it must be. Question, option and select lines add their
// words (the text without its indentation) to words, for comparing the copy with the screen.
void checkRow(const QuestionCase& c, const Expect& e, const std::string& t,
              std::vector<std::string>& words) {
    SCOPED_TRACE("line \"" + t + "\"");
    EXPECT_TRUE(printable(t));
    EXPECT_LE(t.size(), 80u) << "no line of this program runs past 80 columns";
    const std::size_t lead = leadingBlanks(t);
    switch (e.row) {
    case Row::Fixed:
        EXPECT_EQ(t, e.text);
        if (e.text == S) words.push_back(withoutIndent(t));
        return;
    case Row::First:
        EXPECT_TRUE(t.starts_with(c.numberForm)) << "must begin with \"" << c.numberForm << "\"";
        if (t.size() > c.numberForm.size() + 1) {
            EXPECT_NE(t[c.numberForm.size()], ' ') << "the text starts right after the number form";
        } else {
            ADD_FAILURE() << "the first line holds no question text";
        }
        break;
    case Row::Continued:
    case Row::OptionContinued:
        EXPECT_EQ(lead, e.indent);
        EXPECT_LT(lead, t.size()) << "a continuation line holds text";
        if (lead + 2 < t.size()) {
            EXPECT_FALSE(t[lead] != ' ' && t[lead + 1] == '.' && t[lead + 2] == ' ')
                << "a continuation must not read as a new option";
        }
        break;
    case Row::Option:
        EXPECT_EQ(lead, e.indent);
        if (t.size() > lead + 3) {
            EXPECT_EQ(t[lead], e.label);
            EXPECT_EQ(t.substr(lead + 1, 2), ". ");
            EXPECT_NE(t[lead + 3], ' ');
        } else {
            ADD_FAILURE() << "an option line holds its label, a point and text";
        }
        break;
    case Row::Blank:
        EXPECT_EQ(t, "");
        return;
    case Row::Key:
        EXPECT_EQ(t, e.text + c.key) << "the key line names the key";
        return;
    }
    words.push_back(withoutIndent(t));
}

// Checks that the lines are exactly the rows expected, each a literal Line of the channel;
// returns the words of their question, option and select lines.
std::vector<std::string> checkRows(const QuestionCase& c, const std::vector<Expect>& expected,
                                   const std::vector<std::string>& lines) {
    std::vector<std::string> words;
    EXPECT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size() && i < expected.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        checkRow(c, expected[i], lines[i], words);
    }
    return words;
}

class Aidexam2Questions : public ::testing::TestWithParam<QuestionCase> {
protected:
    const QuestionItem& item() const {
        return b.questions[static_cast<std::size_t>(GetParam().number - 21)];
    }
    // The screen rows of the question.
    std::vector<std::string> screenRows() const { return bank_test::screenLines(item()); }
    // The printer lines of the copy.
    std::vector<std::string> copyLines() const { return bank_test::printedLines(item()); }
};

TEST_P(Aidexam2Questions, NumberAndKey) {
    const QuestionCase& c = GetParam();
    EXPECT_EQ(item().number(), c.number);
    EXPECT_EQ(item().key(), c.key);
}

TEST_P(Aidexam2Questions, ScreenRowsInOrder) {
    const QuestionCase& c = GetParam();
    checkRows(c, c.screen, screenRows());

    std::vector<std::string> labels;
    for (const Expect& e : c.screen)
        if (e.row == Row::Option) labels.push_back(std::string(1, e.label));
    if (c.key == "T" || c.key == "F") {
        EXPECT_TRUE(labels.empty());
    } else {
        EXPECT_NE(std::find(labels.begin(), labels.end(), c.key), labels.end())
            << "the key is one of the labels on the screen";
    }
}

TEST_P(Aidexam2Questions, AfterTheAnswer) {
    const QuestionCase& c = GetParam();
    EXPECT_EQ(bank_test::blanksAfterAnswer(item()), c.blanksAfterAnswer);
}

TEST_P(Aidexam2Questions, CopyLinesThenScreenBlanks) {
    const QuestionCase& c = GetParam();
    checkRows(c, c.copy, copyLines());
    EXPECT_EQ(bank_test::screenBlanksInCopy(item()), c.screenBlanksInCopy);
}

TEST_P(Aidexam2Questions, CopyWordedAsTheScreen) {
    const QuestionCase& c = GetParam();
    EXPECT_EQ(checkRows(c, c.copy, copyLines()), checkRows(c, c.screen, screenRows()));
}

INSTANTIATE_TEST_SUITE_P(Bank, Aidexam2Questions, ::testing::ValuesIn(questionCases),
                         [](const auto& p) { return "Q" + std::to_string(p.param.number); });

TEST(Aidexam2QuestionList, TwentyInAscendingOrder) {
    ASSERT_EQ(b.questions.size(), 20u);
    for (std::size_t i = 0; i < b.questions.size(); ++i)
        EXPECT_EQ(b.questions[i].number(), 21 + i);
}

}  // namespace
