// Checks the wardexam1 bank against its screens and copy as written out here, independently
// of the bank's own source and of the series texts: settings, fixed texts, the series'
// prompt and key-line texts, and each question's layout, key and copy.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "line_text.h"
#include "question_steps.h"
#include "shown_steps.h"
#include "ward_series.h"
#include "wardexam1/bank.h"

namespace {

using bank_test::act;
using bank_test::blankLine;
using bank_test::leadingBlanks;
using bank_test::printable;
using bank_test::rightTrimmed;
using bank_test::Shown;
using bank_test::shownOf;
using bank_test::StepListCase;
using bank_test::text;
using bank_test::TextCase;
using quiz::OutputStep;
using quiz::QuestionItem;
using quiz::SectionBank;
using quiz::StepKind;

const SectionBank& bank() { return wardexam1::bank(); }

// ---- the series texts this program shows -------------------------------------------------

const std::string P1 = "Please choose A,B,C,D,E  -";
const std::string P2 = " Please choose A,B,C,D,E  - then hit the <enter> key";
const std::string C1 = "Please choose A,B,C,D,E  -";
const std::string C2 = " Please choose A,B,C,D,E -";
const std::string C3 = " Please choose A,B,C,D -";
const std::string C4 = " Please choose A,B,C,D,E,";
const std::string C5 = "Please choose A,B,C,D,E -";
const std::string C6 = " Please choose A,B,C,D,E";
const std::string C7 = "Please choose A,B,C,D,E";
const std::string C8 = " Please  choose A,B,C,D,E";
const std::string ANSWER = "CORRECT ANSWER=";

class Wardexam1SeriesTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(Wardexam1SeriesTexts, AreExact) { EXPECT_EQ(GetParam().actual, GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Bank, Wardexam1SeriesTexts,
    ::testing::Values(TextCase{"p1", ward_series::p1, P1}, TextCase{"p2", ward_series::p2, P2},
                      TextCase{"c1", ward_series::c1, C1}, TextCase{"c2", ward_series::c2, C2},
                      TextCase{"c3", ward_series::c3, C3}, TextCase{"c4", ward_series::c4, C4},
                      TextCase{"c5", ward_series::c5, C5}, TextCase{"c6", ward_series::c6, C6},
                      TextCase{"c7", ward_series::c7, C7}, TextCase{"c8", ward_series::c8, C8},
                      TextCase{"answerIs", ward_series::answerIs, ANSWER}),
    bank_test::nameOfCase<TextCase>);

// ---- settings and fixed step lists -------------------------------------------------------

TEST(Wardexam1Settings, RangeRuleAndCounts) {
    const SectionBank& b = bank();
    EXPECT_EQ(b.firstNumber, 1);
    EXPECT_EQ(b.lastNumber, 20);
    EXPECT_EQ(b.otherEntryRule, quiz::OtherEntryRule::SkipToNameEntry);
    EXPECT_EQ(b.blanksBeforeVerdict, 0);
    EXPECT_EQ(b.blanksAfterVerdict, 2);
    EXPECT_EQ(b.screenBlanksBeforeMissedList, 0);
    EXPECT_EQ(b.screenBlanksAfterMissedList, 2);
}

class Wardexam1StepLists : public ::testing::TestWithParam<StepListCase> {};

TEST_P(Wardexam1StepLists, MatchTheScreens) {
    const StepListCase& c = GetParam();
    EXPECT_EQ(shownOf(c.actual), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bank, Wardexam1StepLists,
    ::testing::Values(
        StepListCase{"opening", bank().openingSteps, {blankLine()}},
        StepListCase{"pass", bank().passSteps, {blankLine(), blankLine(), act(StepKind::Clear)}},
        StepListCase{"otherEntry", bank().otherEntrySteps, {}},
        StepListCase{"greeting", bank().greetingSteps, {act(StepKind::Clear)}},
        StepListCase{"exit", bank().exitSteps, {}},
        StepListCase{
            "intro",
            bank().introSteps,
            {text(" WARDEXAM is a licensed vocational nurse evaluation testing program"),
             text(" based on the purpose of self study which is still dedicated"),
             text(" to enhance your knowledge as a license vocational nurse."),
             text(" Look for more training programs in the future created by HALCORA."),
             text("                 PROUDLY MADE IN BRENWICK,CA."),
             text("                         Thank You"),
             act(StepKind::DateLine),
             act(StepKind::TimeLine),
             text("       Please start with CAPS LOCK ON"),
             text(" To take this program test simply read the question and type"),
             text("           A,B,C,D,E  and   hit the  <ENTER>  key"),
             text("                         SECTION 1"),
             text("                       Questions 1-20"),
             text("            CARDIOVASCAULAR SYSTEM AND HEMATOLOGY"),
             text("  EACH OF THE FOLLOWING MULTIPLE CHOICE QUESTIONS SELECT THE ONE"),
             text("                  MOST APPROPRIATE ANSWER")}}),
    bank_test::nameOfCase<StepListCase>);

TEST(Wardexam1StartLines, TakeTheTestOrLeave) {
    const SectionBank& b = bank();
    EXPECT_EQ(b.startLines[0], "Please press <enter> if you want to take this TEST");
    EXPECT_EQ(b.startLines[1], " Please press X if you want to EXIT this program");
}

class Wardexam1Texts : public ::testing::TestWithParam<TextCase> {};

TEST_P(Wardexam1Texts, AreExact) { EXPECT_EQ(GetParam().actual, GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Bank, Wardexam1Texts,
    ::testing::Values(
        TextCase{"nameQuestion", bank().nameQuestion, " HELLO, What is your NAME"},
        TextCase{"nameReply", bank().nameReply, "                Nice to meet you, "},
        TextCase{"continueLine", bank().continueLine, " Please press the <enter> key to continue"},
        TextCase{"gotText", bank().gotText, "    GOT,"},
        TextCase{"rightText", bank().rightText, "CORRECT ANSWERS AND ,"},
        TextCase{"wrongText", bank().wrongText, " WRONG ANSWERS"},
        TextCase{"printerReminder", bank().printerReminder, "    PLEASE MAKE SURE YOUR PRINTER IS ON"},
        TextCase{"failText", bank().failText,
                 " SORRY you have FAILED this TEST,time for you to review "},
        TextCase{"passText", bank().passText,
                 " CONGRATULATION YOU PASS THIS TEST,YOU SHOULD LOOK MORE FUTURE SERIES BY THE HALCORA"},
        TextCase{"missedHeading", bank().missedHeading, " YOU MISSED THE FOLLOWING  QUESTIONS"},
        TextCase{"copyGotText", bank().copyGotText, "     GOT,"},
        TextCase{"copyCorrectText", bank().copyCorrectText, " CORRECT ANSWER AND ,"},
        TextCase{"copyWrongText", bank().copyWrongText, "WRONG ANSWERS"}),
    bank_test::nameOfCase<TextCase>);

TEST(Wardexam1CopyQuestion, YesOrNo) {
    EXPECT_EQ(bank().copyQuestionLines[0], " Would you like a COPY of this TEST,  YES OR NO ?");
    EXPECT_EQ(bank().copyQuestionLines[1], "  Please type Y or N");
}

// ---- the questions -----------------------------------------------------------------------

// Where an option's right-hand neighbour begins on a two-column line, counted from 0.
constexpr std::size_t secondColumn = 44;
// Indentation of an option's label, and of the rest of an option carried onto another row.
constexpr std::size_t optionIndent = 4;
constexpr std::size_t optionRestIndent = 7;

// What a row of a question's screen must be.
enum class Row {
    First,          // the question's first line, beginning with the number and a point
    FirstLong,      // the same as one long line: its rest starts the next row
    Continued,      // a further question line, indented under the question text
    Pair,           // two options side by side: label, then label2 at the second column
    Option,         // one option: label, point, text
    OptionLong,     // one option as one long line: its rest starts the next row
    OptionRest,     // the second line of an option
    Blank,          // an empty line
    Prompt,         // exactly the given prompt text
};

struct Expect {
    Row row;
    char label = 0;
    char label2 = 0;
    std::string text;
};

Expect first() { return {Row::First, 0, 0, ""}; }
Expect firstLong() { return {Row::FirstLong, 0, 0, ""}; }
Expect continued() { return {Row::Continued, 0, 0, ""}; }
Expect pair(char left, char right) { return {Row::Pair, left, right, ""}; }
Expect option(char label) { return {Row::Option, label, 0, ""}; }
Expect optionLong(char label) { return {Row::OptionLong, label, 0, ""}; }
Expect optionRest() { return {Row::OptionRest, 0, 0, ""}; }
Expect empty() { return {Row::Blank, 0, 0, ""}; }
Expect prompt(std::string t) { return {Row::Prompt, 0, 0, std::move(t)}; }

std::vector<Expect> rows(std::initializer_list<std::vector<Expect>> parts) {
    std::vector<Expect> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A+D, B+E, C.
const std::vector<Expect> twoColumns = {pair('A', 'D'), pair('B', 'E'), option('C')};
// A, B, C, D, E, one per line.
const std::vector<Expect> oneEach = {option('A'), option('B'), option('C'), option('D'), option('E')};

struct QuestionCase {
    int number;
    std::string key;
    std::vector<Expect> screen;  // rows after the clear; the answer is read after the last
    std::string copyPrompt;      // the copy's line before the key line
    std::string keyLine;         // the whole key line, key included
    int emptyPrinterLines;       // after the key line
    int screenBlanksInCopy;      // after the printer lines
    bool questionSplitInCopy = false;  // the long question line printed as two lines
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << "question " << c.number; }

const std::vector<QuestionCase> questionCases = {
    {1, "A", rows({{first()}, twoColumns, {prompt(P1)}}), C1, "CORRECT ANSWER=A", 0, 0},
    {2, "C", rows({{firstLong(), empty()}, twoColumns, {empty(), prompt(P2)}}), C1, " CORRECT ANSWER=C", 0, 1},
    {3, "A",
     {first(), empty(), option('A'), optionRest(), option('B'), optionRest(), option('C'), option('D'),
      option('E'), empty(), prompt(P2)},
     C2, " CORRECT ANSWER= A", 0, 1},
    {4, "C", rows({{first(), continued(), empty()}, twoColumns, {empty(), prompt(P2)}}), C2,
     " CORRECT ANSWER=C", 0, 1},
    {5, "B", rows({{first(), empty()}, twoColumns, {empty(), prompt(P2)}}), C3, " CORRECT ANSWER=B", 0, 1},
    {6, "B", rows({{first(), empty()}, oneEach, {empty(), prompt(P2)}}), C4, " CORRECT ANSWER=B", 0, 1},
    {7, "C",
     {first(), continued(), option('A'), empty(), option('B'), optionLong('C'), option('D'), option('E'),
      empty(), prompt(P2)},
     C5, "  CORRECT ANSWER=C", 0, 1},
    {8, "C", rows({{first(), empty()}, twoColumns, {empty(), prompt(P2)}}), C6, "CORRECT ANSWER=C", 0, 1},
    {9, "C",
     {first(), empty(), option('A'), option('B'), option('C'), optionRest(), option('D'), option('E'),
      empty(), prompt(P2)},
     C7, "CORRECT ANSWER=C", 0, 1},
    {10, "B", rows({{empty(), first(), continued(), empty()}, twoColumns, {empty(), prompt(P2)}}), C6,
     " CORRECT ANSWER=B", 0, 0},
    {11, "D", rows({{firstLong(), empty()}, twoColumns, {empty(), prompt(P2)}}), C4, " CORRECT ANSWER=D", 0, 0,
     true},
    {12, "B", rows({{firstLong(), empty()}, twoColumns, {empty(), prompt(P2)}}), C6, " CORRECT ANSWER=B", 0, 1},
    {13, "D", rows({{first(), continued(), empty()}, twoColumns, {empty(), prompt(P2)}}), C6,
     " CORRECT ANSWER=D", 0, 1},
    {14, "A", rows({{first(), empty()}, oneEach, {empty(), prompt(P2)}}), C6, " CORRECT ANSWER=A", 0, 1},
    {15, "C", rows({{empty(), first(), empty()}, twoColumns, {empty(), prompt(P2)}}), C7, " CORRECT ANSWER=C", 0,
     0},
    {16, "B", rows({{first(), empty()}, twoColumns, {empty(), prompt(P2)}}), C7, "CORRECT ANSWER=B", 0, 1},
    {17, "A", rows({{empty(), first(), empty()}, oneEach, {empty(), prompt(P2)}}), C7, " CORRECT ANSWER=A", 0, 1},
    {18, "A",
     {firstLong(), empty(), option('A'), optionLong('B'), optionLong('C'), option('D'), option('E'), empty(),
      prompt(P2)},
     C6, " CORRECT ANSWER=A", 0, 1},
    {19, "E", rows({{empty(), firstLong(), empty()}, twoColumns, {empty(), prompt(P2)}}), C8,
     " CORRECT ANSWER=E", 1, 1},
    {20, "D", rows({{first(), empty()}, oneEach, {empty(), prompt(P2)}}), C7, "CORRECT ANSWER=D", 0, 1},
};

// The number form that opens a question's first line, and the indentation under its text.
std::string numberForm(int number) { return std::to_string(number) + ". "; }
std::size_t questionIndent(int number) { return numberForm(number).size(); }

// Checks that the text holds a label, a point, a blank and text at the column.
void expectOptionAt(const std::string& t, std::size_t column, char label) {
    ASSERT_GT(t.size(), column + 3) << "an option holds its label, a point and text";
    EXPECT_EQ(t[column], label);
    EXPECT_EQ(t.substr(column + 1, 2), ". ");
    EXPECT_NE(t[column + 3], ' ');
}

// Checks a line that is one screen row: at most 80 characters.
void expectOneRow(const std::string& t) { EXPECT_LE(t.size(), 80u) << "the line must fit on one row"; }

// Checks a long line: its rest starts the next row at the indentation, no word split, and
// the whole fits on two rows.
void expectLong(const std::string& t, std::size_t restIndent) {
    ASSERT_GT(t.size(), 80u) << "a long line runs past column 80";
    EXPECT_LE(t.size(), 160u) << "a long line fills two rows at most";
    const std::string rest = t.substr(80);
    EXPECT_EQ(leadingBlanks(rest), restIndent) << "the second row \"" << rest << "\"";
    EXPECT_LT(restIndent, rest.size()) << "the second row holds text";
}

// Checks a line that carries on the text above it: indented, and not read as an option.
void expectContinuation(const std::string& t, std::size_t indent) {
    expectOneRow(t);
    EXPECT_EQ(leadingBlanks(t), indent);
    ASSERT_LT(indent, t.size()) << "a continuation line holds text";
    EXPECT_FALSE(t.size() > indent + 2 && t[indent + 1] == '.' && t[indent + 2] == ' ')
        << "a continuation must not read as a new option";
}

void checkRow(const QuestionCase& c, const Expect& e, const std::string& t) {
    SCOPED_TRACE("line \"" + t + "\"");
    EXPECT_TRUE(printable(t));
    EXPECT_LE(t.size(), 219u);
    switch (e.row) {
    case Row::First:
        expectOneRow(t);
        EXPECT_TRUE(t.starts_with(numberForm(c.number)));
        EXPECT_GT(t.size(), questionIndent(c.number));
        if (t.size() > questionIndent(c.number)) {
            EXPECT_NE(t[questionIndent(c.number)], ' ');
        }
        return;
    case Row::FirstLong:
        EXPECT_TRUE(t.starts_with(numberForm(c.number)));
        EXPECT_NE(t.substr(questionIndent(c.number), 1), " ");
        expectLong(t, questionIndent(c.number));
        return;
    case Row::Continued:
        expectContinuation(t, questionIndent(c.number));
        return;
    case Row::Pair:
        expectOneRow(t);
        EXPECT_EQ(leadingBlanks(t), optionIndent);
        expectOptionAt(t, optionIndent, e.label);
        expectOptionAt(t, secondColumn, e.label2);
        EXPECT_EQ(t.substr(secondColumn - 2, 2), "  ") << "two blanks at least between the columns";
        return;
    case Row::Option:
        expectOneRow(t);
        EXPECT_EQ(leadingBlanks(t), optionIndent);
        expectOptionAt(t, optionIndent, e.label);
        return;
    case Row::OptionLong:
        EXPECT_EQ(leadingBlanks(t), optionIndent);
        expectOptionAt(t, optionIndent, e.label);
        expectLong(t, optionRestIndent);
        return;
    case Row::OptionRest:
        expectContinuation(t, optionRestIndent);
        return;
    case Row::Blank:
        EXPECT_EQ(t, "");
        return;
    case Row::Prompt:
        EXPECT_EQ(t, e.text);
        return;
    }
}

class Wardexam1Questions : public ::testing::TestWithParam<QuestionCase> {
protected:
    const QuestionItem& item() const { return bank().questions[static_cast<std::size_t>(GetParam().number - 1)]; }
    // The screen rows of the question.
    std::vector<std::string> screenRows() const { return bank_test::screenLines(item()); }
    // The texts of the question and option lines of the screen, as the copy must repeat them.
    std::vector<std::string> questionAndOptionTexts() const {
        const QuestionCase& c = GetParam();
        const std::vector<std::string> steps = screenRows();
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < steps.size() && i < c.screen.size(); ++i) {
            const Row r = c.screen[i].row;
            if (r == Row::Blank || r == Row::Prompt) continue;
            if (r == Row::FirstLong && c.questionSplitInCopy) {
                texts.push_back(rightTrimmed(steps[i].substr(0, 80)));
                texts.push_back(steps[i].substr(80));
                continue;
            }
            texts.push_back(steps[i]);
        }
        return texts;
    }
};

TEST_P(Wardexam1Questions, NumberKeyAndNothingAfterTheAnswer) {
    const QuestionCase& c = GetParam();
    EXPECT_EQ(item().number(), c.number);
    EXPECT_EQ(item().key(), c.key);
    EXPECT_EQ(bank_test::blanksAfterAnswer(item()), 0);
}

TEST_P(Wardexam1Questions, ScreenRowsInOrder) {
    const QuestionCase& c = GetParam();
    const std::vector<std::string> screen = screenRows();
    ASSERT_EQ(screen.size(), c.screen.size());
    for (std::size_t i = 0; i < screen.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        checkRow(c, c.screen[i], screen[i]);
    }
}

TEST_P(Wardexam1Questions, CopyRepeatsTheScreenThenPromptAndKeyLine) {
    const QuestionCase& c = GetParam();
    std::vector<std::string> expected = questionAndOptionTexts();
    expected.push_back(c.copyPrompt);
    expected.push_back(c.keyLine);
    for (int i = 0; i < c.emptyPrinterLines; ++i) expected.push_back("");
    EXPECT_EQ(bank_test::printedLines(item()), expected);
    EXPECT_EQ(bank_test::screenBlanksInCopy(item()), c.screenBlanksInCopy);
}

INSTANTIATE_TEST_SUITE_P(Bank, Wardexam1Questions, ::testing::ValuesIn(questionCases),
                         [](const auto& p) { return "Q" + std::to_string(p.param.number); });

TEST(Wardexam1QuestionList, TwentyInAscendingOrder) {
    const SectionBank& b = bank();
    ASSERT_EQ(b.questions.size(), 20u);
    for (std::size_t i = 0; i < b.questions.size(); ++i)
        EXPECT_EQ(b.questions[i].number(), 1 + i);
}

}  // namespace
