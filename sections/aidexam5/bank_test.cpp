// Checks the aidexam5 bank against the screens and copy of the program, written out here
// a second time as data: the settings and fixed texts, and for every question its number,
// key, screen rows, after-answer lines and copy.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bank.h"

namespace {

using quiz::Channel;
using quiz::OutputStep;
using quiz::StepKind;

// ---- reading steps -----------------------------------------------------------------

// A step as "Kind" or "Line:text", with "printer " in front on the printer, so that a list
// of steps compares as one readable value.
std::string describe(const OutputStep& step) {
    static const char* const kinds[] = {"Clear",        "Line",        "NoBreak",
                                        "Zone",         "NumberLine",  "DateLine",
                                        "TimeLine",     "EndStatement", "ColourSetup",
                                        "ColourExit"};
    std::string out = step.channel == Channel::Printer ? "printer " : "";
    out += kinds[static_cast<int>(step.kind)];
    if (step.kind == StepKind::Line) out += ":" + step.text;
    return out;
}

std::vector<std::string> describe(const std::vector<OutputStep>& steps) {
    std::vector<std::string> out;
    for (const OutputStep& step : steps) out.push_back(describe(step));
    return out;
}

std::vector<std::string> blankLines(int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), "Line:");
}

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

bool printableAscii(const std::string& text) {
    for (char c : text)
        if (c < ' ' || c > '~') return false;
    return true;
}

std::size_t indentOf(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? text.size() : first;
}

const quiz::SectionBank& bank() { return aidexam5::bank(); }

// ---- settings and fixed texts ------------------------------------------------------

TEST(Aidexam5Settings, RangeRuleAndCounts) {
    EXPECT_EQ(bank().firstNumber, 81);
    EXPECT_EQ(bank().lastNumber, 100);
    EXPECT_EQ(bank().otherEntryRule, quiz::OtherEntryRule::AskAgain);
    EXPECT_EQ(bank().blanksBeforeVerdict, 4);
    EXPECT_EQ(bank().blanksAfterVerdict, 0);
    EXPECT_EQ(bank().screenBlanksBeforeMissedList, 0);
    EXPECT_EQ(bank().screenBlanksAfterMissedList, 1);
}

TEST(Aidexam5Settings, StepListsAroundThePasses) {
    // The colour set-up belongs to the launch only; every pass begins with a clear.
    EXPECT_EQ(describe(bank().openingSteps),
              (std::vector<std::string>{"Line:", "ColourSetup", "Clear", "Line:"}));
    EXPECT_EQ(describe(bank().passSteps), (std::vector<std::string>{"Clear", "Line:"}));
    EXPECT_TRUE(bank().otherEntrySteps.empty());
    // The greeting follows the start entry after two blank lines, with no clear.
    EXPECT_EQ(describe(bank().greetingSteps), concat({blankLines(2), {"DateLine", "TimeLine"}}));
    EXPECT_TRUE(bank().exitSteps.empty());
}

TEST(Aidexam5Settings, StartAndGreetingTexts) {
    EXPECT_EQ(describe(std::vector<OutputStep>{bank().startLines[0], bank().startLines[1]}),
              (std::vector<std::string>{"Line: Please press <ENTER> if you want to take this TEST",
                                        "Line: Please press  X  if you want to EXIT this PROGRAM"}));
    EXPECT_EQ(bank().nameQuestion, "                    HELLO, WHAT IS YOUR NAME");
    EXPECT_EQ(bank().nameReply, "                    NICE TO MEET YOU, ");
    EXPECT_EQ(bank().continueLine, "press the ENTER key to continue");
}

TEST(Aidexam5Settings, IntroductionClearsAndEndsWithABlank) {
    const std::vector<std::string> expected = concat({
        {"Clear", "Line:Thank you for using aidexam2,this program was created for the purpose",
         "Line:  of self study which is dedicated to ENHANCE YOUR KNOWLEDGE",
         "Line:                         Thank you.",
         "Line:                  START WITH CAPS LOCK ON   "},
        blankLines(8),
        {"Line:                START WITH CAPS LOCK ON.",
         "Line:To take this program test simply read the question and type T or F",
         "Line: or A,B,C,D on the mutiple choice questions.", "Line:"},
    });
    EXPECT_EQ(describe(bank().introSteps), expected);
}

TEST(Aidexam5Settings, ResultScreenTexts) {
    EXPECT_EQ(bank().gotText, "   GOT,");
    EXPECT_EQ(bank().rightText, "CORRECT ANSWERS AND ,");
    EXPECT_EQ(bank().wrongText, "WRONG ANSWERS");
    EXPECT_EQ(bank().printerReminder, " PLEASE MAKE SURE YOUR PRINTER IS ON.");
    EXPECT_EQ(bank().failText, " SORRY you have FAILED this TEST,TIME FOR REVIEW");
    EXPECT_EQ(bank().passText, "   CONGRATULATION you have PASS this TEST,THANK YOU for your time");
    EXPECT_EQ(bank().copyQuestionLines[0], "WOULD YOU LIKE A COPY OF THIS TEST yes or no?");
    EXPECT_EQ(bank().copyQuestionLines[1], "PLEASE TYPE  Y  OR  N");
}

TEST(Aidexam5Settings, CopyHeadTexts) {
    EXPECT_EQ(bank().missedHeading, "YOU MISSED THE FOLLOWING QUESTIONS.");
    EXPECT_EQ(bank().copyGotText, "   GOT,");
    EXPECT_EQ(bank().copyCorrectText, "CORRECT ANSWERS AND ,");
    EXPECT_EQ(bank().copyWrongText, "WRONG ANSWERS");
}

TEST(Aidexam5Settings, EveryStepIsLiteralPrintableAscii) {
    const quiz::SectionBank& b = bank();
    std::vector<OutputStep> steps = {b.startLines[0], b.startLines[1]};
    auto add = [&](const std::vector<OutputStep>& list) {
        steps.insert(steps.end(), list.begin(), list.end());
    };
    for (const auto* list :
         {&b.openingSteps, &b.passSteps, &b.otherEntrySteps, &b.greetingSteps, &b.introSteps,
          &b.exitSteps})
        add(*list);
    for (const quiz::QuestionItem& q : b.questions) {
        add(q.askSteps);
        add(q.afterAnswerSteps);
        add(q.copySteps);
    }
    for (const OutputStep& step : steps) {
        EXPECT_TRUE(printableAscii(step.text)) << describe(step);
        EXPECT_EQ(step.source, quiz::Source::Literal) << describe(step);
    }
    for (const std::string* text :
         {&b.nameQuestion, &b.nameReply, &b.continueLine, &b.gotText, &b.rightText,
          &b.wrongText, &b.printerReminder, &b.failText, &b.passText, &b.copyQuestionLines[0],
          &b.copyQuestionLines[1], &b.missedHeading, &b.copyGotText, &b.copyCorrectText,
          &b.copyWrongText})
        EXPECT_TRUE(printableAscii(*text)) << *text;
}

TEST(Aidexam5Questions, TwentyInAscendingOrderFrom81) {
    const auto& questions = bank().questions;
    ASSERT_EQ(questions.size(), 20u);
    for (std::size_t i = 0; i < questions.size(); ++i)
        EXPECT_EQ(questions[i].number, static_cast<float>(81 + i)) << "position " << i;
}

// ---- the question table ------------------------------------------------------------

// Heading lines.
const std::string h1 = "                   TRUE OR FALSE?";
const std::string h2 = "                TRUE OR FALSE?";
const std::string h3 = "                   TRUE OR FALSE";
const std::string h4 = " Multiple choice question,choose answer A,B,C,D -TYPE THE LETTER";
const std::string h5 = " Multiple choice question,choose answer A,B,C,D-  TYPE THE LETTER";
const std::string h6 = " Multiple choice question,choose answer A,B,C -TYPE THE LETTER";
const std::string h7 = " Multiple choice question,choose answer A,B,C  -TYPE THE LETTER";
const std::string h8 = " Multiple choice question choose A,B,C,then TYPE the letter";
const std::string h9 = " TRUE OR FALSE ?";
const std::string h10 = "               TRUE OR FALSE ?";
const std::string h11 = "           PLEASE CHOOSE A OR B";
const std::string h12 = "Multiple choice question,choose answer  A,B,C,D";
const std::string h13 = "            TRUE OR FALSE ?";
const std::string h14 = "TRUE OR FALSE ?";

// The lines that open questions 96 and 98 in place of a number form before the text.
const std::string opens96 = " 96. TRUE OR FALSE ?";
const std::string opens98 = " 98.TRUE OR FALSE ?";

// Prompt lines.
const std::string p1 = "    TRUE OR FALSE - TYPE THE LETTER and then HIT the <enter> key.";
const std::string p2 = " PLEASE choose A,B,C,D  - TYPE THE LETTER then HIT the <enter> key.";
const std::string p3 = " PLEASE choose A,B,C,D- TYPE THE LETTER then HIT the <enter> key.";
const std::string p4 = " PLEASE choose A,B,C- TYPE THE LETTER then HIT the <enter> key.";
const std::string p5 = " PLEASE choose A,B,C,D -TYPE THE LETTER then HIT the <enter> key.";
const std::string p6 = " PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key.";
const std::string p7 = " PLEASE choose A,B,C,D-TYPE THE LETTER then HIT the <enter> key.";
const std::string p8 = " PLEASE choose A,B,C,D -THEN HIT THE <ENTER> KEY";
const std::string p9 = " PLEASE choose A,B,C,-TYPE THE LETTER then HIT the <enter> key.";
const std::string p10 = " TRUE OR FALSE";
const std::string p11 = " PLEASE TYPE T OR F -TYPE THE LETTER then HIT the <enter> key.";
const std::string p12 = "   PLEASE SELECT A OR B -HIT THE <ENTER KEY>";
const std::string p13 = "  PLEASE TYPE T OR F     - THEN HIT THE <ENTER> KEY";
const std::string p14 = "  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY";
const std::string p15 = "  PLEASE TYPE T OR F THEN HIT THE <ENTER> KEY.";

// Key-line texts; the key follows them.
const std::string k1 = "    TRUE OR FALSE -ANSWER=";
const std::string k2 = " PLEASE choose A,B,C,D  -ANSWER=";
const std::string k3 = " PLEASE choose A,B,C,D-ANSWER=";
const std::string k4 = " PLEASE choose A,B,C-ANSWER=";
const std::string k5 = " PLEASE choose A,B,C,D -ANSWER=";
const std::string k6 = " PLEASE choose A,B,C -ANSWER=";
const std::string k7 = " PLEASE choose A,B,C,-ANSWER=";
const std::string k8 = " TRUE OR FALSE-ANSWER=";
const std::string k9 = "  PLEASE TYPE T OR F-ANSWER=";
const std::string k10 = "   PLEASE SELECT A OR B - ANSWER=";
const std::string k11 = "  PLEASE TYPE T OR F -ANSWER=";
const std::string k12 = "  PLEASE choose A,B,C,D - ANSWER=";
const std::string k13 = "   Please type T or F -ANSWER=";

// What one row of a question's screen or copy must be.
enum class Form {
    Exact,   // a fixed text: heading, prompt or key line
    First,   // the question's first line, opening with the number form
    More,    // a continuation of the question at an indentation
    Option,  // a lettered option at an indentation
    Blank,   // an empty line
};

struct Row {
    Form form;
    std::string text;         // Exact: the whole line
    std::size_t indent = 0;   // More and Option
    char letter = 0;          // Option
    bool ownText = false;     // in the copy: worded apart from the screen's line
};

Row exact(std::string text) { return {Form::Exact, std::move(text)}; }
Row first() { return {Form::First, {}}; }
Row more(std::size_t indent) { return {Form::More, {}, indent}; }
Row option(char letter, std::size_t indent) { return {Form::Option, {}, indent, letter}; }
Row blank() { return {Form::Blank, {}}; }
// The same row, worded in the copy apart from the screen.
Row own(Row row) {
    row.ownText = true;
    return row;
}

using Rows = std::vector<Row>;

Rows options(const std::string& letters, std::size_t indent) {
    Rows out;
    for (char letter : letters) out.push_back(option(letter, indent));
    return out;
}

Rows rows(std::initializer_list<Rows> parts) {
    Rows out;
    for (const Rows& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

bool carriesQuestionText(Form form) {
    return form == Form::First || form == Form::More || form == Form::Option;
}

struct QuestionCase {
    int number;
    std::string key;
    std::string numberForm;      // on the screen
    std::string copyNumberForm;  // in the copy
    Rows screen;            // after the clear, up to where the answer is read
    int blanksAfterAnswer;
    Rows copy;              // printer lines
    int copyScreenBlanks;   // blank screen lines after them
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << "question " << c.number; }

// What is wrong with a line against its row; empty when it fits.
std::string misfit(const Row& row, const std::string& text, const std::string& numberForm) {
    switch (row.form) {
    case Form::Blank:
        return text.empty() ? "" : "expected a blank line";
    case Form::Exact:
        return text == row.text ? "" : "expected \"" + row.text + "\"";
    default:
        break;
    }
    // No question line is long: each must stay on one row of 80 columns.
    if (text.size() > 80) return "over 80 characters";
    if (text.find_first_not_of(' ') == std::string::npos) return "no text";
    if (text.back() == ' ') return "ends in a blank";
    if (row.form == Form::First) {
        if (text.rfind(numberForm, 0) != 0) return "does not open with \"" + numberForm + "\"";
        if (text.size() == numberForm.size()) return "nothing after the number form";
        if (text[numberForm.size()] == ' ') return "blank right after the number form";
        return "";
    }
    if (indentOf(text) != row.indent) return "not at " + std::to_string(row.indent);
    const std::string body = text.substr(row.indent);
    const bool looksLikeOption = body.size() > 2 && body[0] >= 'A' && body[0] <= 'D' &&
                                 body[1] == '.' && body[2] == ' ';
    if (row.form == Form::More) return looksLikeOption ? "reads as an option" : "";
    if (body.rfind(std::string{row.letter} + ". ", 0) != 0 || body.size() < 4 || body[3] == ' ')
        return std::string("not option ") + row.letter + ". with its text";
    return "";
}

void expectRows(const Rows& expected, const std::vector<std::string>& lines,
                const std::string& numberForm, const char* where) {
    ASSERT_EQ(lines.size(), expected.size()) << where << ": number of lines";
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(misfit(expected[i], lines[i], numberForm), "")
            << where << " line " << i + 1 << ": \"" << lines[i] << "\"";
}

class Aidexam5Question : public testing::TestWithParam<QuestionCase> {
protected:
    const quiz::QuestionItem& item() const {
        return bank().questions.at(static_cast<std::size_t>(GetParam().number - 81));
    }
    // The screen's lines after the question's opening clear.
    std::vector<std::string> screenLines() const {
        std::vector<std::string> out;
        std::vector<OutputStep> steps = item().askSteps;
        if (!steps.empty() && steps.front().kind == StepKind::Clear) steps.erase(steps.begin());
        for (const OutputStep& step : steps) out.push_back(step.text);
        return out;
    }
    std::vector<std::string> printedLines() const {
        std::vector<std::string> out;
        for (const OutputStep& step : item().copySteps)
            if (step.channel == Channel::Printer) out.push_back(step.text);
        return out;
    }
};

TEST_P(Aidexam5Question, NumberAndKey) {
    EXPECT_EQ(item().number, static_cast<float>(GetParam().number));
    EXPECT_EQ(item().key, GetParam().key);
}

TEST_P(Aidexam5Question, ScreenOpensWithAClearButTheFirst) {
    const std::vector<OutputStep>& steps = item().askSteps;
    ASSERT_FALSE(steps.empty());
    // Question 81 stands under the introduction; every later one has a screen of its own.
    const bool clears = steps.front().kind == StepKind::Clear;
    EXPECT_EQ(clears, GetParam().number != 81);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].channel, Channel::Screen) << describe(steps[i]);
        if (i > 0) {
            EXPECT_EQ(steps[i].kind, StepKind::Line) << describe(steps[i]);
        }
    }
}

TEST_P(Aidexam5Question, ScreenRows) {
    const std::vector<std::string> screen = screenLines();
    expectRows(GetParam().screen, screen, GetParam().numberForm, "screen");
    // No two options of a question say the same thing.
    std::set<std::string> options;
    for (std::size_t i = 0; i < GetParam().screen.size() && i < screen.size(); ++i) {
        if (GetParam().screen[i].form == Form::Option) {
            EXPECT_TRUE(options.insert(screen[i].substr(indentOf(screen[i]) + 3)).second)
                << "option repeated: " << screen[i];
        }
    }
}

TEST_P(Aidexam5Question, AfterAnswerBlanks) {
    EXPECT_EQ(describe(item().afterAnswerSteps), blankLines(GetParam().blanksAfterAnswer));
}

TEST_P(Aidexam5Question, CopyRowsThenScreenBlanks) {
    std::vector<OutputStep> screenPart;
    for (const OutputStep& step : item().copySteps) {
        if (step.channel == Channel::Printer) {
            EXPECT_TRUE(screenPart.empty()) << "printer line after a screen line: " << step.text;
            EXPECT_EQ(step.kind, StepKind::Line) << describe(step);
        } else {
            screenPart.push_back(step);
        }
    }
    expectRows(GetParam().copy, printedLines(), GetParam().copyNumberForm, "copy");
    EXPECT_EQ(describe(screenPart), blankLines(GetParam().copyScreenBlanks));
}

TEST_P(Aidexam5Question, CopyWordsEachLineAsTheScreenUnlessItHasItsOwn) {
    const QuestionCase& c = GetParam();
    std::vector<std::string> shown;
    const std::vector<std::string> screen = screenLines();
    for (std::size_t i = 0; i < c.screen.size() && i < screen.size(); ++i) {
        if (!carriesQuestionText(c.screen[i].form)) continue;
        // Where the copy has a number form of its own, it replaces the screen's.
        if (c.screen[i].form == Form::First && screen[i].rfind(c.numberForm, 0) == 0)
            shown.push_back(c.copyNumberForm + screen[i].substr(c.numberForm.size()));
        else
            shown.push_back(screen[i]);
    }
    std::vector<std::pair<std::string, bool>> printed;
    const std::vector<std::string> copy = printedLines();
    for (std::size_t i = 0; i < c.copy.size() && i < copy.size(); ++i)
        if (carriesQuestionText(c.copy[i].form)) printed.push_back({copy[i], c.copy[i].ownText});
    ASSERT_EQ(printed.size(), shown.size()) << "question and option lines in the copy";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (printed[i].second) {
            EXPECT_NE(printed[i].first, shown[i]) << "copy line " << i + 1 << " has no text of its own";
        } else {
            EXPECT_EQ(printed[i].first, shown[i]) << "copy line " << i + 1;
        }
    }
}

const std::vector<QuestionCase> questionCases = [] {
    std::vector<QuestionCase> cases;
    Rows s;
    s = {exact(h1), first(), more(4), exact(p1)};
    cases.push_back({81, "F", "81.", "81.", s, 0, {first(), own(more(4)), exact(k1 + "F")}, 2});
    s = {exact(h2), first(), more(4), exact(p1)};
    cases.push_back({82, "T", "82. ", "82. ", s, 0, {first(), more(4), exact(k1 + "T")}, 0});
    s = {exact(h3), first(), more(4), exact(p1)};
    cases.push_back({83, "T", "83. ", "83. ", s, 0, {first(), more(4), exact(k1 + "T")}, 0});
    s = rows({{exact(h4), first()}, options("ABCD", 2), {blank(), exact(p2)}});
    cases.push_back({84, "C", "84. ", "84. ", s, 0,
                     rows({{first()}, options("ABCD", 2), {blank(), exact(k2 + "C")}}), 0});
    s = rows({{exact(h5), first()}, options("ABCD", 4), {exact(p3)}});
    cases.push_back({85, "D", "85.", "85.", s, 0,
                     {own(first()), own(option('A', 4)), option('B', 4), own(option('C', 4)),
                      option('D', 4), exact(k3 + "D")},
                     0});
    s = rows({{exact(h6), first()}, options("ABC", 6), {exact(p4)}});
    cases.push_back({86, "C", "86.", "86.", s, 0,
                     rows({{own(first())}, options("ABC", 6), {exact(k4 + "C")}}), 0});
    s = rows({{exact(h4), first()}, options("ABCD", 4), {exact(p5)}});
    cases.push_back({87, "D", "87.", "87.", s, 1,
                     rows({{own(first())}, options("ABCD", 4), {exact(k5 + "D")}}), 1});
    s = rows({{exact(h7), first()}, options("ABC", 3), {blank(), exact(p6)}});
    cases.push_back({88, "A", "88.", "88. ", s, 0,
                     {first(), option('A', 3), own(option('B', 3)), option('C', 3), blank(),
                      exact(k6 + "A")},
                     0});
    s = rows({{exact(h4), first()}, options("ABCD", 4), {exact(p7)}});
    cases.push_back({89, "D", "89.", "89.", s, 0,
                     rows({{first()}, options("ABCD", 4), {exact(k3 + "D")}}), 0});
    s = rows({{exact(h4), first()}, options("ABCD", 5), {exact(p8)}});
    cases.push_back({90, "B", " 90.", " 90.", s, 0,
                     rows({{own(first())}, options("ABCD", 5), {exact(k3 + "B")}}), 0});
    s = rows({{exact(h4), first(), more(5), blank()}, options("ABCD", 3), {exact(p7)}});
    cases.push_back({91, "A", " 91.", " 91.", s, 0,
                     rows({{first(), more(5), blank()}, options("ABCD", 3), {exact(k3 + "A")}}),
                     0});
    s = rows({{exact(h8), first()}, options("ABC", 4), {exact(p9)}});
    cases.push_back({92, "B", " 92. ", " 92. ", s, 1,
                     rows({{first()}, options("ABC", 4), {exact(k7 + "B")}}), 0});
    s = {exact(h9), first(), more(4), more(4), more(4), exact(p10)};
    cases.push_back({93, "T", " 93.", " 93.", s, 0,
                     {first(), more(4), more(4), more(4), exact(k8 + "T")}, 0});
    s = {exact(h10), first(), more(4), blank(), blank(), blank(), exact(p11)};
    cases.push_back({94, "T", " 94.", " 94.", s, 0,
                     {first(), more(4), exact(k9 + "T"), blank(), blank(), blank()}, 0});
    s = rows({{exact(h11), blank(), first(), more(4)}, options("AB", 3),
              {blank(), exact(p12), blank()}});
    cases.push_back({95, "B", " 95.", " 95.", s, 0,
                     rows({{first(), more(4)}, options("AB", 3), {exact(k10 + "B")}}), 2});
    s = {blank(), exact(opens96), more(4), blank(), blank(), exact(p13), blank(), blank()};
    cases.push_back({96, "T", " 96. ", " 96. ", s, 0,
                     {exact(opens96), more(4), blank(), exact(k11 + "T")}, 0});
    s = rows({{exact(h12), first()}, options("ABCD", 5), {exact(p14)}});
    cases.push_back({97, "C", " 97.", "97.", s, 1,
                     rows({{own(first())}, options("ABCD", 5), {exact(k12 + "C")}}), 2});
    s = {exact(h13), exact(opens98), more(4), exact(p15)};
    cases.push_back({98, "T", " 98.", " 98.", s, 0,
                     {exact(opens98), own(more(4)), exact(k11 + "T")}, 2});
    s = {exact(h14), first(), blank(), exact(p15)};
    cases.push_back({99, "F", " 99. ", " 99. ", s, 0,
                     {first(), blank(), exact(p15), exact(k13 + "F")}, 0});
    s = {exact(h14), first(), more(5), exact(p15)};
    cases.push_back({100, "T", "100. ", "100. ", s, 0, {first(), more(5), exact(k11 + "T")}, 2});
    return cases;
}();

std::string caseName(const testing::TestParamInfo<QuestionCase>& info) {
    return "Question" + std::to_string(info.param.number);
}

INSTANTIATE_TEST_SUITE_P(Bank, Aidexam5Question, testing::ValuesIn(questionCases), caseName);

}  // namespace
