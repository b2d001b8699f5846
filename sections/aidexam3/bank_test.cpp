// Checks the aidexam3 bank against the program's screens and copy, written out here a
// second time as data: settings, fixed texts and, for each question, its screen rows,
// after-answer lines and copy.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bank.h"

namespace {

using quiz::Channel;
using quiz::OutputStep;
using quiz::StepKind;

// A step as "Kind" or "Kind:text", with a "printer " prefix on the printer, so that a
// whole list of steps compares as one readable value.
std::string describe(const OutputStep& step) {
    static const char* const names[] = {"Clear",    "Line",         "NoBreak",    "Zone",
                                        "NumberLine", "DateLine",   "TimeLine",   "EndStatement",
                                        "ColourSetup", "ColourExit"};
    std::string text = step.channel == Channel::Printer ? "printer " : "";
    text += names[static_cast<int>(step.kind)];
    if (step.kind == StepKind::Line) text += ":" + step.text;
    return text;
}

std::vector<std::string> describe(const std::vector<OutputStep>& steps) {
    std::vector<std::string> out;
    for (const OutputStep& step : steps) out.push_back(describe(step));
    return out;
}

std::vector<std::string> blankLines(int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), "Line:");
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

bool printable(const std::string& text) {
    for (char c : text)
        if (c < ' ' || c > '~') return false;
    return true;
}

std::size_t leadingBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? text.size() : first;
}

// ---- settings and fixed texts ------------------------------------------------------

TEST(Aidexam3Settings, RangeRuleAndBlankCounts) {
    const quiz::SectionBank& b = aidexam3::bank();
    EXPECT_EQ(b.firstNumber, 41);
    EXPECT_EQ(b.lastNumber, 60);
    EXPECT_EQ(b.otherEntryRule, quiz::OtherEntryRule::AskAgain);
    EXPECT_EQ(b.blanksBeforeVerdict, 4);
    EXPECT_EQ(b.blanksAfterVerdict, 0);
    EXPECT_EQ(b.screenBlanksBeforeMissedList, 0);
    EXPECT_EQ(b.screenBlanksAfterMissedList, 0);
}

TEST(Aidexam3Settings, StepListsOfTheFlow) {
    const quiz::SectionBank& b = aidexam3::bank();
    EXPECT_EQ(describe(b.openingSteps), blankLines(3));
    EXPECT_EQ(describe(b.passSteps), (std::vector<std::string>{"Clear", "Line:"}));
    EXPECT_EQ(describe(std::vector<OutputStep>{b.startLines[0], b.startLines[1]}),
              (std::vector<std::string>{
                  "Line: PLEASE PRESS <ENTER> IF YOU WANT TO TAKE THIS TEST",
                  "Line: PLEASE PRESS  X  IF YOU WANT TO EXIT THIS PROGRAM"}));
    EXPECT_TRUE(b.otherEntrySteps.empty());
    EXPECT_EQ(describe(b.greetingSteps), joined({blankLines(3), {"DateLine", "TimeLine"}}));
    // No colour set-up on leaving, nor anywhere else: the console keeps its own.
    EXPECT_TRUE(b.exitSteps.empty());
}

TEST(Aidexam3Settings, GreetingTexts) {
    const quiz::SectionBank& b = aidexam3::bank();
    EXPECT_EQ(b.nameQuestion, "                    HELLO, WHAT IS YOUR NAME");
    EXPECT_EQ(b.nameReply, "                    NICE TO MEET YOU, ");
    EXPECT_EQ(b.continueLine, "press the ENTER key to continue");
}

TEST(Aidexam3Settings, IntroductionOpensWithAClearAndEndsWithABlank) {
    const std::vector<std::string> expected = joined({
        {"Clear",
         "Line:Thank you for using aidexam2,this program was created for the purpose",
         "Line:  of self study which is dedicated to ENHANCE YOUR KNOWLEDGE",
         "Line:                         Thank you.",
         "Line:                  START WITH CAPS LOCK ON   "},
        blankLines(8),
        {"Line:                START WITH CAPS LOCK ON.",
         "Line:To take this program test simply read the question and type T or F",
         "Line: or A,B,C,D on the mutiple choice questions.", "Line:"},
    });
    EXPECT_EQ(describe(aidexam3::bank().introSteps), expected);
}

TEST(Aidexam3Settings, ResultScreenTexts) {
    const quiz::SectionBank& b = aidexam3::bank();
    EXPECT_EQ(b.gotText, "   GOT,");
    EXPECT_EQ(b.rightText, "CORRECT ANSWERS AND ,");
    EXPECT_EQ(b.wrongText, "WRONG ANSWERS");
    EXPECT_EQ(b.printerReminder, " PLEASE MAKE SURE YOUR PRINTER IS ON.");
    EXPECT_EQ(b.failText, " SORRY you have FAILED this TEST,TIME for REVIEW");
    EXPECT_EQ(b.passText, "CONGRATULATION you have PASS this TEST,you should try the NEXT TEST"
                          "             SERIES.");
    // The pass text runs past the 80th column: 87 characters, 13 blanks before "SERIES.".
    EXPECT_EQ(b.passText.size(), 87u);
    EXPECT_EQ(b.passText.find("TEST             SERIES."), 63u);
    EXPECT_EQ(b.copyQuestionLines[0], "Would you like a COPY of this TEST yes or no ?");
    EXPECT_EQ(b.copyQuestionLines[1], "PLEASE TYPE Y OR N");
}

TEST(Aidexam3Settings, CopyHeadTexts) {
    const quiz::SectionBank& b = aidexam3::bank();
    EXPECT_EQ(b.missedHeading, "YOU MISSED THE FOLLOWING QUESTIONS.");
    EXPECT_EQ(b.copyGotText, "   GOT,");
    EXPECT_EQ(b.copyCorrectText, "CORRECT ANSWERS AND ,");
    EXPECT_EQ(b.copyWrongText, "WRONG ANSWERS");
}

TEST(Aidexam3Settings, EveryTextIsPrintableAsciiAndLiteral) {
    const quiz::SectionBank& b = aidexam3::bank();
    std::vector<const std::vector<OutputStep>*> lists = {&b.openingSteps, &b.passSteps,
                                                         &b.otherEntrySteps, &b.greetingSteps,
                                                         &b.introSteps, &b.exitSteps};
    for (const quiz::QuestionItem& q : b.questions) {
        lists.push_back(&q.askSteps);
        lists.push_back(&q.afterAnswerSteps);
        lists.push_back(&q.copySteps);
    }
    std::vector<OutputStep> steps = {b.startLines[0], b.startLines[1]};
    for (const auto* list : lists) steps.insert(steps.end(), list->begin(), list->end());
    for (const OutputStep& step : steps) {
        EXPECT_TRUE(printable(step.text)) << describe(step);
        EXPECT_EQ(step.source, quiz::Source::Literal) << describe(step);
    }
    for (const std::string* text :
         {&b.nameQuestion, &b.nameReply, &b.continueLine, &b.gotText, &b.rightText, &b.wrongText,
          &b.printerReminder, &b.failText, &b.passText, &b.copyQuestionLines[0],
          &b.copyQuestionLines[1], &b.missedHeading, &b.copyGotText, &b.copyCorrectText,
          &b.copyWrongText})
        EXPECT_TRUE(printable(*text)) << *text;
}

// ---- questions ---------------------------------------------------------------------

// Heading lines.
const std::string h1 = "                   TRUE OR FALSE?";
const std::string h2 = "                TRUE OR FALSE?";
const std::string h3 = "                   TRUE OR FALSE";
const std::string h4 = "TRUE OR FALSE ?";
const std::string h5 = " Multiple choice question,choose answer A,B,C,D  TYPE THE LETTER";
const std::string h6 = " Multiple choice question,choose answer A,B,C  TYPE THE LETTER";
const std::string h7 = " Multiple choice question,choose answer A,B,C -TYPE THE LETTER";
const std::string h8 = " Multiple choice question,choose answer A,B,C,D-TYPE THE LETTER";
const std::string h9 = " Multiple choice question,choose answer A,B,C,D -TYPE THE LETTER";
const std::string h10 = " Multiple choice question choose A,B,C-Then TYPE the letter";
const std::string h11 = " Multiple choice question choose A,B,C,then TYPE the letter";
const std::string h12 = " Multiple choice question choose A,B,C,- Then TYPE the LETTER";
const std::string h13 = "  Multiple choice question choose  A,B,C,D";
const std::string h14 = "Multiple choice question,choose answer  A,B,C,D";

// Prompt lines.
const std::string p1 = "    TRUE OR FALSE - TYPE THE LETTER and then HIT the <enter> key.";
const std::string p2 = "  PLEASE TYPE T OR F THEN HIT THE <ENTER> KEY.";
const std::string p3 = " PLEASE choose A,B,C,D - TYPE THE LETTER then HIT the <enter> key.";
const std::string p4 = " PLEASE choose A,B,C- TYPE THE LETTER then HIT the <enter> key.";
const std::string p5 = " PLEASE choose A,B,C,D -TYPE THE LETTER then HIT the <enter> key.";
const std::string p6 = " PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key.";
const std::string p7 = " PLEASE choose A,B,C-TYPE THE LETTER then HIT the <enter> key.";
const std::string p8 = " PLEASE choose A,B,C,D-TYPE THE LETTER then HIT the <enter> key.";
const std::string p9 = "   PLEASE CHOOSE A,B,C- TYPE THE LETTER then Hit the <enter> key";
const std::string p10 = " PLEASE choose A,B,C,-TYPE THE LETTER then HIT the <enter> key.";
const std::string p11 = "   PLEASE SELECT A,B,C,D -HIT THE <ENTER KEY>";
const std::string p12 = "  PLEASE choose A,B,C,D  - THEN HIT THE <ENTER> KEY";
const std::string p13 = "  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY";

// Key-line texts before the key.
const std::string k1 = "    TRUE OR FALSE -ANSWER=";
const std::string k2 = " PLEASE choose A,B,C,D -ANSWER=";
const std::string k3 = " PLEASE choose A,B,C-ANSWER=";
const std::string k4 = " PLEASE choose A,B,C -ANSWER=";
const std::string k5 = " PLEASE choose A,B,C,D-ANSWER=";
const std::string k6 = " PLEASE CHOOSE A,B,C-ANSWER=";
const std::string k7 = "   PLEASE SELECT A,B,C - ANSWER=";
const std::string k8 = "   PLEASE SELECT A,B,C,D-ANSWER=";
const std::string k9 = "  PLEASE choose A,B,C,D  - ANSWER=";
const std::string k10 = "  PLEASE choose A,B,C,D - ANSWER=";
const std::string k11 = "  PLEASE CHOOSE TYPE T OR F-ANSWER=";
const std::string k12 = "  PLEASE CHOOSE  T OR F-ANSWER=";
const std::string k13 = "  PLEASE TYPE T OR F-ANSWER=";

// What kind of line a row of a question's screen or copy is.
enum class Row {
    Heading,     // a fixed heading text
    Question,    // the question's first line, opening with its number form
    More,        // a continuation of the question at an indentation
    Option,      // a lettered option at an indentation
    OptionMore,  // the second line of an option at an indentation
    Blank,       // an empty line
    Prompt,      // a fixed prompt text
    Key,         // a fixed key line, key included
};

struct Expected {
    Row row;
    std::string text;  // Heading, Prompt and Key: the exact line
    std::size_t indent = 0;  // More, Option and OptionMore
    char letter = 0;         // Option
};

Expected heading(std::string text) { return {Row::Heading, std::move(text)}; }
Expected prompt(std::string text) { return {Row::Prompt, std::move(text)}; }
Expected key(std::string text) { return {Row::Key, std::move(text)}; }
Expected questionLine() { return {Row::Question, {}}; }
Expected more(std::size_t indent) { return {Row::More, {}, indent}; }
Expected option(char letter, std::size_t indent) { return {Row::Option, {}, indent, letter}; }
Expected optionMore(std::size_t indent) { return {Row::OptionMore, {}, indent}; }
Expected blankRow() { return {Row::Blank, {}}; }

using Rows = std::vector<Expected>;

Rows options(const std::string& letters, std::size_t indent) {
    Rows rows;
    for (char letter : letters) rows.push_back(option(letter, indent));
    return rows;
}

Rows rows(std::initializer_list<Rows> parts) {
    Rows out;
    for (const Rows& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

bool isText(Row row) {
    return row == Row::Question || row == Row::More || row == Row::Option || row == Row::OptionMore;
}

// The question and option rows of a screen, as the copy repeats them.
Rows asOnScreen(const Rows& screen) {
    Rows out;
    for (const Expected& e : screen)
        if (isText(e.row)) out.push_back(e);
    return out;
}

struct QuestionCase {
    int number;
    std::string key;
    std::string numberForm;
    Rows screen;           // the rows after the clear, ending where the answer is read
    int afterAnswerBlanks;
    Rows copy;             // the printer lines of the copy
    int copyScreenBlanks;  // blank screen lines after them
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const QuestionCase& c, std::ostream* os) { *os << "question " << c.number; }

// Why a line does not fit the expected row, or empty when it fits.
std::string misfit(const Expected& e, const std::string& line, const std::string& numberForm) {
    if (e.row == Row::Blank) return line.empty() ? "" : "expected a blank";
    if (e.row == Row::Heading || e.row == Row::Prompt || e.row == Row::Key)
        return line == e.text ? "" : "expected \"" + e.text + "\"";
    if (line.size() > 80) return "longer than 80 characters";
    const std::size_t lead = leadingBlanks(line);
    if (lead == line.size()) return "no text";
    switch (e.row) {
    case Row::Question:
        if (line.rfind(numberForm, 0) != 0) return "does not open with \"" + numberForm + "\"";
        if (line.size() == numberForm.size() || line[numberForm.size()] == ' ')
            return "no text right after the number form";
        return "";
    case Row::More:
    case Row::OptionMore:
        if (lead != e.indent) return "not at " + std::to_string(e.indent);
        if (line.size() > lead + 1 && line[lead] >= 'A' && line[lead] <= 'D' && line[lead + 1] == '.')
            return "reads as an option";
        return "";
    case Row::Option:
        if (lead != e.indent) return "not at " + std::to_string(e.indent);
        if (line.compare(lead, 3, std::string{e.letter} + ". ") != 0 || line.size() < lead + 4 ||
            line[lead + 3] == ' ')
            return std::string("not option ") + e.letter + ". with text";
        return "";
    default:
        return "";
    }
}

void expectRows(const Rows& expected, const std::vector<std::string>& lines,
                const std::string& numberForm, const std::string& where) {
    ASSERT_EQ(lines.size(), expected.size()) << where << ": number of lines";
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(misfit(expected[i], lines[i], numberForm), "")
            << where << " line " << i + 1 << ": \"" << lines[i] << "\"";
}

std::string nameOf(const testing::TestParamInfo<QuestionCase>& info) {
    return "Question" + std::to_string(info.param.number);
}

class Aidexam3Question : public testing::TestWithParam<QuestionCase> {
protected:
    const quiz::QuestionItem& item() const {
        const auto& questions = aidexam3::bank().questions;
        const std::size_t index = static_cast<std::size_t>(GetParam().number - 41);
        EXPECT_EQ(questions.size(), 20u);
        return questions.at(index);
    }
};

TEST_P(Aidexam3Question, NumberAndKey) {
    EXPECT_EQ(item().number, static_cast<float>(GetParam().number));
    EXPECT_EQ(item().key, GetParam().key);
}

TEST_P(Aidexam3Question, ScreenRows) {
    const QuestionCase& c = GetParam();
    std::vector<OutputStep> steps = item().askSteps;
    // The first question follows the introduction; every other screen opens with a clear.
    if (c.number == 41) {
        ASSERT_FALSE(steps.empty());
        EXPECT_NE(steps.front().kind, StepKind::Clear);
    } else {
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(describe(steps.front()), "Clear");
        steps.erase(steps.begin());
    }
    std::vector<std::string> lines;
    for (const OutputStep& step : steps) {
        EXPECT_EQ(step.channel, Channel::Screen) << describe(step);
        EXPECT_EQ(step.kind, StepKind::Line) << describe(step);
        lines.push_back(step.text);
    }
    expectRows(c.screen, lines, c.numberForm, "screen");
}

TEST_P(Aidexam3Question, AfterAnswerLines) {
    EXPECT_EQ(describe(item().afterAnswerSteps), blankLines(GetParam().afterAnswerBlanks));
}

TEST_P(Aidexam3Question, CopyLines) {
    const QuestionCase& c = GetParam();
    const std::vector<OutputStep>& steps = item().copySteps;
    std::vector<std::string> printed;
    std::vector<OutputStep> screenAfter;
    for (const OutputStep& step : steps) {
        if (step.channel == Channel::Printer) {
            EXPECT_TRUE(screenAfter.empty()) << "printer line after a screen line: " << step.text;
            EXPECT_EQ(step.kind, StepKind::Line);
            printed.push_back(step.text);
        } else {
            screenAfter.push_back(step);
        }
    }
    expectRows(c.copy, printed, c.numberForm, "copy");
    EXPECT_EQ(describe(screenAfter), blankLines(c.copyScreenBlanks));
}

TEST_P(Aidexam3Question, CopyRepeatsTheScreenWording) {
    const QuestionCase& c = GetParam();
    std::vector<std::string> shown;
    for (const OutputStep& step : item().askSteps)
        if (step.kind == StepKind::Line && !step.text.empty()) shown.push_back(step.text);
    std::vector<std::string> printed;
    for (const OutputStep& step : item().copySteps)
        if (step.channel == Channel::Printer) printed.push_back(step.text);
    ASSERT_EQ(printed.size(), c.copy.size());
    // Each question and option line of the copy is the same text as on the screen, in order.
    std::size_t next = 0;
    for (std::size_t i = 0; i < c.copy.size(); ++i) {
        if (!isText(c.copy[i].row)) continue;
        while (next < shown.size() && shown[next] != printed[i]) ++next;
        EXPECT_LT(next, shown.size()) << "copy line not on the screen: \"" << printed[i] << "\"";
        ++next;
    }
}

TEST_P(Aidexam3Question, KeyLineNamesTheKey) {
    std::string keyLine;
    for (const OutputStep& step : item().copySteps)
        if (step.text.find("ANSWER=") != std::string::npos) keyLine = step.text;
    ASSERT_FALSE(keyLine.empty());
    EXPECT_EQ(keyLine.substr(keyLine.find("ANSWER=") + 7), item().key);
}

const std::vector<QuestionCase> questionCases = [] {
    std::vector<QuestionCase> cases;
    auto add = [&](QuestionCase c) { cases.push_back(std::move(c)); };
    Rows s;

    s = {heading(h1), questionLine(), blankRow(), prompt(p1)};
    add({41, "T", "41.", s, 0, {questionLine(), blankRow(), key(k1 + "T")}, 2});
    s = {heading(h2), questionLine(), more(3), prompt(p1)};
    add({42, "T", "42.", s, 0, rows({asOnScreen(s), {key(k1 + "T")}}), 0});
    s = {heading(h3), questionLine(), more(4), prompt(p1)};
    add({43, "T", "43. ", s, 0, rows({asOnScreen(s), {key(k1 + "T")}}), 0});
    s = rows({{heading(h5), questionLine()}, options("ABCD", 6), {blankRow(), prompt(p3)}});
    add({44, "A", "44.", s, 0, rows({asOnScreen(s), {key(k2 + "A"), blankRow()}}), 0});
    s = rows({{heading(h6), questionLine()}, options("ABC", 7), {blankRow(), prompt(p4)}});
    add({45, "B", "45.", s, 0, rows({asOnScreen(s), {blankRow(), key(k3 + "B")}}), 0});
    s = rows({{heading(h7), questionLine()}, options("ABC", 6), {prompt(p4)}});
    add({46, "C", "46 ", s, 0, rows({asOnScreen(s), {key(k3 + "C")}}), 0});
    s = rows({{heading(h8), questionLine()}, options("ABCD", 4), {prompt(p5)}});
    add({47, "D", "47. ", s, 1, rows({asOnScreen(s), {key(k2 + "D")}}), 1});
    s = rows({{heading(h7), questionLine()}, options("ABC", 7), {blankRow(), prompt(p6)}});
    add({48, "C", "48.", s, 0, rows({asOnScreen(s), {blankRow(), key(k4 + "C")}}), 0});
    s = rows({{heading(h7), questionLine()}, options("ABC", 5), {optionMore(8), prompt(p7)}});
    add({49, "C", "49.", s, 0, rows({asOnScreen(s), {key(k3 + "C")}}), 0});
    s = rows({{heading(h7), questionLine(), more(5)}, options("ABC", 5), {prompt(p7)}});
    add({50, "B", " 50.", s, 0, rows({asOnScreen(s), {key(k4 + "B")}}), 0});
    s = rows({{heading(h9), questionLine(), blankRow(), blankRow()}, options("ABCD", 13),
              {prompt(p8)}});
    add({51, "C", " 51. ", s, 0,
         rows({{questionLine(), blankRow(), blankRow()}, options("ABCD", 13), {key(k5 + "C")}}),
         0});
    s = rows({{heading(h10), questionLine()}, options("ABC", 10), {optionMore(13), prompt(p9)}});
    add({52, "C", " 52. ", s, 0, rows({asOnScreen(s), {prompt(p9), key(k6 + "C")}}), 0});
    s = rows({{heading(h11), questionLine()}, options("ABC", 11), {prompt(p10)}});
    add({53, "C", " 53. ", s, 0, rows({asOnScreen(s), {key(k3 + "C")}}), 0});
    s = rows({{heading(h12), questionLine()}, options("ABC", 11), {blankRow(), prompt(p7)}});
    add({54, "A", " 54.", s, 0,
         rows({asOnScreen(s), {key(k7 + "A"), blankRow(), blankRow(), blankRow(), blankRow()}}),
         0});
    s = rows({{heading(h13), blankRow(), questionLine()}, options("ABCD", 3),
              {prompt(p11), blankRow()}});
    add({55, "B", " 55.", s, 0, rows({asOnScreen(s), {key(k8 + "B")}}), 2});
    s = rows({{heading(h14), questionLine()}, options("ABCD", 12),
              {prompt(p12), blankRow(), blankRow(), blankRow()}});
    add({56, "C", " 56. ", s, 0, rows({asOnScreen(s), {key(k9 + "C")}}), 0});
    s = rows({{heading(h14), questionLine()}, options("ABCD", 3), {prompt(p13)}});
    add({57, "C", " 57.", s, 1, rows({asOnScreen(s), {key(k10 + "C")}}), 2});
    s = {heading(h4), questionLine(), blankRow(), prompt(p2)};
    add({58, "F", " 58.", s, 0, {questionLine(), blankRow(), key(k11 + "F")}, 2});
    add({59, "F", " 59. ", s, 0, {heading(h4), questionLine(), blankRow(), key(k12 + "F")}, 0});
    s = {heading(h4), questionLine(), more(5), prompt(p2)};
    add({60, "F", " 60. ", s, 0, rows({asOnScreen(s), {key(k13 + "F")}}), 2});
    return cases;
}();

INSTANTIATE_TEST_SUITE_P(Bank, Aidexam3Question, testing::ValuesIn(questionCases), nameOf);

TEST(Aidexam3Questions, TwentyInAscendingOrder) {
    const auto& questions = aidexam3::bank().questions;
    ASSERT_EQ(questions.size(), 20u);
    for (std::size_t i = 0; i < questions.size(); ++i)
        EXPECT_EQ(questions[i].number, static_cast<float>(41 + i));
}

}  // namespace
