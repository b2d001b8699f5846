// Checks the wardexam5 bank against its screens and copy as written out here, independently
// of the bank's own source: settings, fixed texts, the shared prompt and key-line texts, and
// each question's layout, key and copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "line_text.h"
#include "question_steps.h"
#include "shown_steps.h"
#include "ward_series.h"
#include "wardexam5/bank.h"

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
using bank_test::trimmed;
using quiz::OutputStep;
using quiz::QuestionItem;
using quiz::StepKind;

// The bank under test, fetched when a test first needs it rather than during static set-up.
const quiz::SectionBank& bank() { return wardexam5::bank(); }

constexpr std::size_t width = 80;

// The screen rows a stored line fills at 80 columns.
std::vector<std::string> rowsOf(const std::string& t) {
    std::vector<std::string> rows;
    for (std::size_t at = 0; at < t.size(); at += width) rows.push_back(t.substr(at, width));
    if (rows.empty()) rows.push_back("");
    return rows;
}

// ---- settings and fixed step lists -------------------------------------------------------

TEST(Wardexam5Settings, RangeRuleAndCounts) {
    EXPECT_EQ(bank().firstNumber, 81);
    EXPECT_EQ(bank().lastNumber, 100);
    EXPECT_EQ(bank().otherEntryRule, quiz::OtherEntryRule::Greeting);
    EXPECT_EQ(bank().blanksBeforeVerdict, 0);
    EXPECT_EQ(bank().blanksAfterVerdict, 2);
    EXPECT_EQ(bank().screenBlanksBeforeMissedList, 0);
    EXPECT_EQ(bank().screenBlanksAfterMissedList, 2);
}

class Wardexam5StepLists : public ::testing::TestWithParam<StepListCase> {};

TEST_P(Wardexam5StepLists, MatchTheScreens) {
    const StepListCase& c = GetParam();
    EXPECT_EQ(shownOf(c.actual), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bank, Wardexam5StepLists,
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
             text("                         SECTION V"),
             text("                       Questions 81-100"),
             text("                      ORTHOPEDIC NURSING"),
             text("  EACH OF THE FOLLOWING MULTIPLE CHOICE QUESTIONS SELECT THE ONE"),
             text("                  MOST APPROPRIATE ANSWER")}}),
    bank_test::nameOfCase<StepListCase>);

TEST(Wardexam5StartLines, TakeTheTestOrLeave) {
    EXPECT_EQ(bank().startLines[0], "Please press <enter> if you want to take this TEST");
    EXPECT_EQ(bank().startLines[1], " Please press X if you want to EXIT this program");
}

class Wardexam5Texts : public ::testing::TestWithParam<TextCase> {};

TEST_P(Wardexam5Texts, AreExact) { EXPECT_EQ(GetParam().actual, GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Bank, Wardexam5Texts,
    ::testing::Values(
        TextCase{"nameQuestion", bank().nameQuestion, " HELLO, What is your NAME"},
        TextCase{"nameReply", bank().nameReply, "                Nice to meet you, "},
        TextCase{"continueLine", bank().continueLine, " Please press the <enter> key to continue"},
        TextCase{"gotText", bank().gotText, "    GOT,"},
        TextCase{"rightText", bank().rightText, "CORRECT ANSWERS AND ,"},
        TextCase{"wrongText", bank().wrongText, " WRONG ANSWERS"},
        TextCase{"printerReminder", bank().printerReminder, "    PLEASE MAKE SURE YOUR PRINTER IS ON"},
        TextCase{"failText", bank().failText, " SORRY you have FAILED this TEST,time for you to review "},
        TextCase{"passText", bank().passText,
                 " CONGRATULATION YOU PASS THIS TEST,YOU SHOULD LOOK MORE FUTURE SERIES BY THE HALCORA"},
        TextCase{"copyQuestion", bank().copyQuestionLines[0],
                 " Would you like a COPY of this TEST,  YES OR NO ?"},
        TextCase{"copyInstruction", bank().copyQuestionLines[1], "  Please type Y or N"},
        TextCase{"missedHeading", bank().missedHeading, " YOU MISSED THE FOLLOWING  QUESTIONS"},
        TextCase{"copyGotText", bank().copyGotText, "     GOT,"},
        TextCase{"copyCorrectText", bank().copyCorrectText, " CORRECT ANSWER AND ,"},
        TextCase{"copyWrongText", bank().copyWrongText, "WRONG ANSWERS"},
        // The prompt and key-line texts the series shares, as the banks use them.
        TextCase{"p1", ward_series::p1, "Please choose A,B,C,D,E  -"},
        TextCase{"p2", ward_series::p2, " Please choose A,B,C,D,E  - then hit the <enter> key"},
        TextCase{"c1", ward_series::c1, "Please choose A,B,C,D,E  -"},
        TextCase{"c2", ward_series::c2, " Please choose A,B,C,D,E -"},
        TextCase{"c3", ward_series::c3, " Please choose A,B,C,D -"},
        TextCase{"c4", ward_series::c4, " Please choose A,B,C,D,E,"},
        TextCase{"c5", ward_series::c5, "Please choose A,B,C,D,E -"},
        TextCase{"c6", ward_series::c6, " Please choose A,B,C,D,E"},
        TextCase{"c7", ward_series::c7, "Please choose A,B,C,D,E"},
        TextCase{"c8", ward_series::c8, " Please  choose A,B,C,D,E"},
        TextCase{"answerIs", ward_series::answerIs, "CORRECT ANSWER="}),
    bank_test::nameOfCase<TextCase>);

// ---- the questions -----------------------------------------------------------------------

// What a stored line of a question's screen or copy must be.
enum class Row {
    Question,      // the question on one row, beginning with its number and a point
    LongQuestion,  // the question over two rows; the second indented under its text
    Option,        // one option on one row: label, point, blank, text
    LongOption,    // one option over two rows; the second indented under its text
    Padded,        // several options in one line, each filled out to begin its own row
    Pair,          // two options side by side, the right one at the second column
    Blank,         // an empty line
    Fixed,         // exactly the given text: a prompt line
    Key,           // the copy's key line: the given text, then the key
};

struct Expect {
    Row row;
    std::string labels;  // option labels in screen order
    std::string text;    // for Fixed and Key
};

Expect q() { return {Row::Question, "", ""}; }
Expect qLong() { return {Row::LongQuestion, "", ""}; }
Expect opt(char label) { return {Row::Option, std::string(1, label), ""}; }
Expect optLong(char label) { return {Row::LongOption, std::string(1, label), ""}; }
Expect padded(std::string labels) { return {Row::Padded, std::move(labels), ""}; }
Expect pair(char left, char right) { return {Row::Pair, std::string{left, right}, ""}; }
Expect empty() { return {Row::Blank, "", ""}; }
Expect fixed(std::string t) { return {Row::Fixed, "", std::move(t)}; }
Expect key(std::string before) { return {Row::Key, "", std::move(before)}; }

std::vector<Expect> rows(std::initializer_list<std::vector<Expect>> parts) {
    std::vector<Expect> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The two-column layout: A and D, B and E, C alone.
const std::vector<Expect> twoColumns = {pair('A', 'D'), pair('B', 'E'), opt('C')};
// One option per line.
const std::vector<Expect> oneEach = {opt('A'), opt('B'), opt('C'), opt('D'), opt('E')};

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

struct QuestionCase {
    int number;
    std::string key;
    std::vector<Expect> screen;  // lines after the clear, in order; the answer is read after the last
    std::vector<Expect> copy;    // printer lines, in order
    int screenBlanksInCopy;      // blank screen lines after the printer lines
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << "question " << c.number; }

const std::vector<QuestionCase> questionCases = {
    {81, "A", rows({{q()}, twoColumns, {fixed(P1)}}),
     rows({{q()}, twoColumns, {fixed(C1), key("CORRECT ANSWER=")}}), 0},
    {82, "D", {q(), empty(), padded("ABC"), opt('D'), opt('E'), empty(), fixed(P2)},
     {q(), empty(), padded("ABC"), opt('D'), opt('E'), key(" CORRECT ANSWER=")}, 1},
    {83, "D", rows({{q(), empty()}, oneEach, {empty(), fixed(P2)}}),
     rows({{q()}, oneEach, {fixed(C2), key(" CORRECT ANSWER= ")}}), 1},
    {84, "B", {q(), empty(), opt('A'), opt('B'), padded("CD"), opt('E'), empty(), fixed(P2)},
     {q(), opt('A'), opt('B'), padded("CD"), opt('E'), fixed(C2), key(" CORRECT ANSWER=")}, 1},
    {85, "A", {q(), empty(), padded("ABC"), opt('D'), opt('E'), empty(), fixed(P2)},
     {q(), padded("ABC"), opt('D'), opt('E'), fixed(C3), key(" CORRECT ANSWER=")}, 1},
    {86, "C", rows({{q(), empty()}, oneEach, {empty(), fixed(P2)}}),
     rows({{q()}, oneEach, {fixed(C4), key(" CORRECT ANSWER=")}}), 1},
    {87, "E", {q(), optLong('A'), opt('B'), optLong('C'), opt('D'), optLong('E'), empty(), fixed(P2)},
     {q(), optLong('A'), opt('B'), optLong('C'), opt('D'), optLong('E'), fixed(C5),
      key("  CORRECT ANSWER=")}, 1},
    {88, "A", rows({{q(), empty()}, twoColumns, {empty(), fixed(P2)}}),
     rows({{q()}, twoColumns, {key("CORRECT ANSWER=")}}), 1},
    {89, "C", rows({{q(), empty()}, oneEach, {empty(), fixed(P2)}}),
     rows({{q()}, oneEach, {fixed(C7), key("CORRECT ANSWER=")}}), 1},
    {90, "B", {q(), empty(), opt('A'), padded("BC"), opt('D'), opt('E'), empty(), fixed(P2)},
     {q(), empty(), opt('A'), padded("BC"), opt('D'), opt('E'), key(" CORRECT ANSWER=")}, 0},
    {91, "A", rows({{q(), empty()}, twoColumns, {empty(), fixed(P2)}}),
     rows({{q()}, twoColumns, {fixed(C4), key(" CORRECT ANSWER=")}}), 0},
    {92, "B", rows({{qLong(), empty()}, twoColumns, {empty(), fixed(P2)}}),
     rows({{qLong()}, twoColumns, {fixed(C6), key(" CORRECT ANSWER=")}}), 1},
    {93, "A", {q(), empty(), opt('A'), opt('B'), opt('C'), padded("DE"), empty(), fixed(P2)},
     {q(), opt('A'), opt('B'), opt('C'), padded("DE"), fixed(C6), key(" CORRECT ANSWER=")}, 1},
    {94, "D",
     {qLong(), empty(), optLong('A'), opt('B'), opt('C'), opt('D'), opt('E'), empty(), fixed(P2)},
     {qLong(), optLong('A'), opt('B'), opt('C'), opt('D'), opt('E'), fixed(C6),
      key(" CORRECT ANSWER=")}, 1},
    {95, "D", {q(), empty(), padded("AB"), padded("CD"), opt('E'), empty(), fixed(P2)},
     {q(), padded("AB"), padded("CD"), opt('E'), fixed(C7), key(" CORRECT ANSWER=")}, 0},
    {96, "D", {qLong(), empty(), padded("ABC"), opt('D'), opt('E'), empty(), fixed(P2)},
     {qLong(), padded("ABC"), opt('D'), opt('E'), fixed(C7), key("CORRECT ANSWER=")}, 1},
    {97, "E", rows({{qLong(), empty()}, oneEach, {empty(), fixed(P2)}}),
     rows({{qLong()}, oneEach, {fixed(C7), key(" CORRECT ANSWER=")}}), 1},
    {98, "C", rows({{qLong(), empty()}, oneEach, {empty(), fixed(P2)}}),
     rows({{qLong()}, oneEach, {fixed(C6), key(" CORRECT ANSWER=")}}), 1},
    {99, "A", rows({{q(), empty()}, twoColumns, {empty(), fixed(P2)}}),
     rows({{q()}, twoColumns, {fixed(C8), key(" CORRECT ANSWER="), empty()}}), 1},
    {100, "D", rows({{qLong(), empty()}, oneEach, {empty(), fixed(P2)}}),
     rows({{qLong()}, oneEach, {fixed(C7), key("CORRECT ANSWER=")}}), 1},
};

// What the rows of one question's screen or copy showed, gathered while they are checked.
struct Seen {
    std::vector<std::string> words;            // question and option rows, trimmed, in order
    std::string labels;                        // option labels in the order they appear
    std::vector<std::size_t> optionIndents;    // indentation of every option that starts a row
    std::vector<std::size_t> secondColumns;    // column of every right-hand option
};

// Checks that a row holds the option with the label at its start; returns its indentation.
std::size_t checkOptionRow(const std::string& row, char label, Seen& seen) {
    const std::size_t lead = leadingBlanks(row);
    EXPECT_GT(lead, 0u) << "options stand indented under the question";
    EXPECT_GT(row.size(), lead + 3) << "an option holds text";
    if (row.size() <= lead + 3) return lead;
    EXPECT_EQ(row[lead], label);
    EXPECT_EQ(row.substr(lead + 1, 2), ". ");
    EXPECT_NE(row[lead + 3], ' ');
    seen.labels += label;
    seen.optionIndents.push_back(lead);
    return lead;
}

// Checks the second row of a long line: indented as given, with text that cannot be taken
// for a new option.
void checkContinuation(const std::string& row, std::size_t indent) {
    EXPECT_EQ(leadingBlanks(row), indent) << "the rest stands under the text above it";
    EXPECT_LT(indent, row.size()) << "the second row holds text";
    if (indent + 2 < row.size()) {
        EXPECT_FALSE(row[indent] >= 'A' && row[indent] <= 'E' && row[indent + 1] == '.')
            << "a continuation must not read as a new option";
    }
}

void checkLine(const QuestionCase& c, const Expect& e, const std::string& t, Seen& seen) {
    SCOPED_TRACE("line \"" + t + "\"");
    EXPECT_TRUE(printable(t));
    EXPECT_LE(t.size(), 219u) << "no bank text is longer than 219 bytes";
    const std::string numberPoint = std::to_string(c.number) + ". ";
    const std::vector<std::string> screenRows = rowsOf(t);
    switch (e.row) {
    case Row::Question:
    case Row::LongQuestion:
        if (e.row == Row::Question) {
            EXPECT_LE(t.size(), width) << "a one-row question";
        } else {
            EXPECT_GT(t.size(), width) << "a long question";
            EXPECT_LE(t.size(), 2 * width) << "a long question fills two rows";
        }
        EXPECT_TRUE(t.starts_with(numberPoint)) << "begins with \"" << numberPoint << "\"";
        EXPECT_GT(t.size(), numberPoint.size());
        if (t.size() > numberPoint.size()) {
            EXPECT_NE(t[numberPoint.size()], ' ');
        }
        if (screenRows.size() == 2) checkContinuation(screenRows[1], numberPoint.size());
        break;
    case Row::Option:
        EXPECT_LE(t.size(), width) << "a one-row option";
        checkOptionRow(t, e.labels[0], seen);
        break;
    case Row::LongOption: {
        EXPECT_GT(t.size(), width) << "a long option";
        EXPECT_LE(t.size(), 2 * width) << "a long option fills two rows";
        const std::size_t indent = checkOptionRow(screenRows[0], e.labels[0], seen);
        if (screenRows.size() == 2) checkContinuation(screenRows[1], indent + 3);
        break;
    }
    case Row::Padded:
        ASSERT_EQ(screenRows.size(), e.labels.size()) << "each option begins its own row";
        for (std::size_t i = 0; i < screenRows.size(); ++i) {
            checkOptionRow(screenRows[i], e.labels[i], seen);
            if (i + 1 < screenRows.size()) {
                EXPECT_EQ(screenRows[i].back(), ' ') << "filled out with blanks, not wrapped text";
            }
        }
        break;
    case Row::Pair: {
        EXPECT_LE(t.size(), width) << "two options side by side fit one row";
        checkOptionRow(t, e.labels[0], seen);
        const std::string right = std::string("  ") + e.labels[1] + ". ";
        const std::size_t at = t.find(right);
        ASSERT_NE(at, std::string::npos) << "the right-hand option " << e.labels[1];
        const std::size_t column = at + 2;
        EXPECT_LT(column + 3, t.size());
        if (column + 3 < t.size()) {
            EXPECT_NE(t[column + 3], ' ');
        }
        seen.labels += e.labels[1];
        seen.secondColumns.push_back(column);
        break;
    }
    case Row::Blank:
        EXPECT_EQ(t, "");
        break;
    case Row::Fixed:
        EXPECT_EQ(t, e.text);
        break;
    case Row::Key:
        EXPECT_EQ(t, e.text + c.key) << "the key line names the key";
        break;
    }
    if (e.row != Row::Blank && e.row != Row::Fixed && e.row != Row::Key)
        for (const std::string& r : screenRows) seen.words.push_back(trimmed(r));
}

class Wardexam5Questions : public ::testing::TestWithParam<QuestionCase> {
protected:
    const QuestionItem& item() const {
        return bank().questions[static_cast<std::size_t>(GetParam().number - 81)];
    }
    // Checks the shape that every option list must have, on the screen and in the copy.
    static void checkOptions(const Seen& seen) {
        std::string sorted = seen.labels;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, "ABCDE") << "options A to E, each once";
        for (std::size_t indent : seen.optionIndents)
            EXPECT_EQ(indent, seen.optionIndents.front()) << "every option at one indentation";
        for (std::size_t column : seen.secondColumns)
            EXPECT_EQ(column, seen.secondColumns.front()) << "D and E in one column";
    }
};

TEST_P(Wardexam5Questions, NumberAndKey) {
    const QuestionCase& c = GetParam();
    EXPECT_EQ(item().number(), c.number);
    EXPECT_EQ(item().key(), c.key);
}

TEST_P(Wardexam5Questions, ScreenLinesInOrder) {
    const QuestionCase& c = GetParam();
    const std::vector<std::string> lines = bank_test::screenLines(item());
    ASSERT_EQ(lines.size(), c.screen.size());
    Seen seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("screen line " + std::to_string(i));
        checkLine(c, c.screen[i], lines[i], seen);
    }
    checkOptions(seen);
}

TEST_P(Wardexam5Questions, NothingAfterTheAnswer) {
    EXPECT_EQ(bank_test::blanksAfterAnswer(item()), 0);
}

TEST_P(Wardexam5Questions, CopyLinesThenScreenBlanks) {
    const QuestionCase& c = GetParam();
    const std::vector<std::string> printed = bank_test::printedLines(item());
    ASSERT_EQ(printed.size(), c.copy.size());
    EXPECT_EQ(bank_test::screenBlanksInCopy(item()), c.screenBlanksInCopy);
    Seen copySeen;
    for (std::size_t i = 0; i < c.copy.size(); ++i) {
        SCOPED_TRACE("copy line " + std::to_string(i));
        checkLine(c, c.copy[i], printed[i], copySeen);
    }
    checkOptions(copySeen);

    // The copy words and arranges every question and option row as the screen does.
    Seen screenSeen;
    const std::vector<std::string> screen = bank_test::screenLines(item());
    std::size_t at = 0;
    for (const Expect& e : c.screen) {
        if (at < screen.size()) checkLine(c, e, screen[at], screenSeen);
        ++at;
    }
    EXPECT_EQ(copySeen.words, screenSeen.words);
}

INSTANTIATE_TEST_SUITE_P(Bank, Wardexam5Questions, ::testing::ValuesIn(questionCases),
                         [](const auto& named) { return "Q" + std::to_string(named.param.number); });

TEST(Wardexam5Questions, TwentyInAscendingOrder) {
    ASSERT_EQ(bank().questions.size(), 20u);
    for (std::size_t i = 0; i < bank().questions.size(); ++i)
        EXPECT_EQ(bank().questions[i].number(), 81 + i);
}

}  // namespace
