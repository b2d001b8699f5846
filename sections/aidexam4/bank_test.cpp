// Checks the aidexam4 bank against the screens and copy of the program, written out here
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

const quiz::SectionBank& bank() { return aidexam4::bank(); }

// ---- settings and fixed texts ------------------------------------------------------

TEST(Aidexam4Settings, RangeRuleAndCounts) {
    EXPECT_EQ(bank().firstNumber, 61);
    EXPECT_EQ(bank().lastNumber, 80);
    EXPECT_EQ(bank().otherEntryRule, quiz::OtherEntryRule::AskAgain);
    EXPECT_EQ(bank().blanksBeforeVerdict, 4);
    EXPECT_EQ(bank().blanksAfterVerdict, 0);
    EXPECT_EQ(bank().screenBlanksBeforeMissedList, 2);
    EXPECT_EQ(bank().screenBlanksAfterMissedList, 1);
}

TEST(Aidexam4Settings, StepListsAroundThePasses) {
    // The colour set-up belongs to the launch only; every pass begins with a clear.
    EXPECT_EQ(describe(bank().openingSteps),
              (std::vector<std::string>{"Line:", "ColourSetup", "Clear", "Line:"}));
    EXPECT_EQ(describe(bank().passSteps), (std::vector<std::string>{"Clear", "Line:"}));
    EXPECT_TRUE(bank().otherEntrySteps.empty());
    // The date stands right under the start entry: no clear, no blank before it.
    EXPECT_EQ(describe(bank().greetingSteps), (std::vector<std::string>{"DateLine", "TimeLine"}));
    EXPECT_TRUE(bank().exitSteps.empty());
}

TEST(Aidexam4Settings, StartAndGreetingTexts) {
    EXPECT_EQ(describe(std::vector<OutputStep>{bank().startLines[0], bank().startLines[1]}),
              (std::vector<std::string>{"Line: Please press <ENTER> if you want to take this TEST",
                                        "Line: Please press  X  if you want to EXIT this program"}));
    EXPECT_EQ(bank().nameQuestion, "                    HELLO, WHAT IS YOUR NAME");
    EXPECT_EQ(bank().nameReply, "                    NICE TO MEET YOU, ");
    EXPECT_EQ(bank().continueLine, "Press the ENTER key to continue");
}

TEST(Aidexam4Settings, IntroductionClearsAndEndsWithABlank) {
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

TEST(Aidexam4Settings, ResultScreenTexts) {
    EXPECT_EQ(bank().gotText, "   GOT,");
    EXPECT_EQ(bank().rightText, "CORRECT ANSWERS AND ,");
    EXPECT_EQ(bank().wrongText, "WRONG ANSWERS");
    EXPECT_EQ(bank().printerReminder, " PLEASE MAKE SURE YOUR PRINTER IS ON.");
    EXPECT_EQ(bank().failText, " SORRY you have FAILED this TEST,TIME FOR REVIEW");
    EXPECT_EQ(bank().passText, "CONGRATULATION you have PASS this TEST,you should try the next "
                               "TEST" + std::string(13, ' ') + "SERIES.");
    // 87 characters: "SERIES." wraps onto the next row at column 80.
    EXPECT_EQ(bank().passText.size(), 87u);
    EXPECT_EQ(bank().copyQuestionLines[0], "Would you like a COPY of this TEST Yes or No ?");
    EXPECT_EQ(bank().copyQuestionLines[1], "PLEASE TYPE Y OR N");
}

TEST(Aidexam4Settings, CopyHeadTexts) {
    EXPECT_EQ(bank().missedHeading, "YOU MISSED THE FOLLOWING QUESTIONS.");
    EXPECT_EQ(bank().copyGotText, "   GOT,");
    EXPECT_EQ(bank().copyCorrectText, "CORRECT ANSWERS AND ,");
    EXPECT_EQ(bank().copyWrongText, "WRONG ANSWERS");
}

TEST(Aidexam4Settings, EveryStepIsLiteralPrintableAscii) {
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

TEST(Aidexam4Questions, TwentyInAscendingOrderFrom61) {
    const auto& questions = bank().questions;
    ASSERT_EQ(questions.size(), 20u);
    for (std::size_t i = 0; i < questions.size(); ++i)
        EXPECT_EQ(questions[i].number, static_cast<float>(61 + i)) << "position " << i;
}

// ---- the question table ------------------------------------------------------------

// Heading lines.
const std::string h1 = "                   TRUE OR FALSE?";
const std::string h2 = "                TRUE OR FALSE?";
const std::string h3 = "                   TRUE OR FALSE";
const std::string h4 = " Multiple choice question,choose answer A,B,C,D  TYPE THE LETTER";
const std::string h5 = " Multiple choice question,choose answer A,B,C  TYPE THE LETTER";
const std::string h6 = " Multiple choice question,choose answer A,B,C -TYPE THE LETTER";
const std::string h7 = " Multiple choice question,choose answer A,B,C,D -TYPE THE LETTER";
const std::string h8 = " Multiple choice question choose A,B,C,then TYPE the letter";
const std::string h9 = " PLEASE SELECT A,B,C,D";
const std::string h10a = "  PLEASE SELECT TRUE OR FALSE ?";
const std::string h10b = "    which includes the correct answer's.";
const std::string h11 = "Multiple choice question,choose answer  A,B,C,D";
const std::string h12 = "TRUE OR FALSE ?";

// Prompt lines.
const std::string p1 = "    TRUE OR FALSE - TYPE THE LETTER and then HIT the <enter> key.";
const std::string p2 = " PLEASE choose A,B,C,D - TYPE THE LETTER then HIT the <enter> key.";
const std::string p3 = " PLEASE choose A,B,C- TYPE THE LETTER then HIT the <enter> key.";
const std::string p4 = " PLEASE choose A,B,C,D -TYPE THE LETTER then HIT the <enter> key.";
const std::string p5 = " PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key.";
const std::string p6 = " PLEASE choose A,B,C,D-TYPE THE LETTER then HIT the <enter> key.";
const std::string p7 = " PLEASE choose A,B,C,-TYPE THE LETTER then HIT the <enter> key.";
const std::string p8 = "   PLEASE TYPE T OR F  -HIT THE <ENTER KEY>";
const std::string p9 = "  PLEASE choose A,B,C,D  - THEN HIT THE <ENTER> KEY";
const std::string p10 = "  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY";
const std::string p11 = "  PLEASE TYPE T OR F THEN HIT THE <ENTER> KEY.";

// Key-line texts; the key follows them.
const std::string k1 = "    TRUE OR FALSE -ANSWER=";
const std::string k2 = " PLEASE choose A,B,C,D -ANSWER=";
const std::string k3 = " PLEASE choose A,B,C-ANSWER=";
const std::string k4 = " PLEASE choose A,B,C -ANSWER=";
const std::string k5 = " PLEASE choose A,B,C,D-ANSWER=";
const std::string k6 = " PLEASE choose A,B,C,-ANSWER=";
const std::string k7 = "   PLEASE TYPE T OR F  -ANSWER=";
const std::string k8 = "  PLEASE choose A,B,C,D  - ANSWER=";
const std::string k9 = "  PLEASE choose A,B,C,D -ANSWER=";
const std::string k10 = "  PLEASE TYPE T OR F-ANSWER=";
const std::string k11 = "   Please type T or F -ANSWER=";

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
    std::string numberForm;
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

class Aidexam4Question : public testing::TestWithParam<QuestionCase> {
protected:
    const quiz::QuestionItem& item() const {
        return bank().questions.at(static_cast<std::size_t>(GetParam().number - 61));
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

TEST_P(Aidexam4Question, NumberAndKey) {
    EXPECT_EQ(item().number, static_cast<float>(GetParam().number));
    EXPECT_EQ(item().key, GetParam().key);
}

TEST_P(Aidexam4Question, ScreenOpensWithAClearButTheFirst) {
    const std::vector<OutputStep>& steps = item().askSteps;
    ASSERT_FALSE(steps.empty());
    // Question 61 stands under the introduction; every later one has a screen of its own.
    const bool clears = steps.front().kind == StepKind::Clear;
    EXPECT_EQ(clears, GetParam().number != 61);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].channel, Channel::Screen) << describe(steps[i]);
        if (i > 0) {
            EXPECT_EQ(steps[i].kind, StepKind::Line) << describe(steps[i]);
        }
    }
}

TEST_P(Aidexam4Question, ScreenRows) {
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

TEST_P(Aidexam4Question, AfterAnswerBlanks) {
    EXPECT_EQ(describe(item().afterAnswerSteps), blankLines(GetParam().blanksAfterAnswer));
}

TEST_P(Aidexam4Question, CopyRowsThenScreenBlanks) {
    std::vector<OutputStep> screenPart;
    for (const OutputStep& step : item().copySteps) {
        if (step.channel == Channel::Printer) {
            EXPECT_TRUE(screenPart.empty()) << "printer line after a screen line: " << step.text;
            EXPECT_EQ(step.kind, StepKind::Line) << describe(step);
        } else {
            screenPart.push_back(step);
        }
    }
    expectRows(GetParam().copy, printedLines(), GetParam().numberForm, "copy");
    EXPECT_EQ(describe(screenPart), blankLines(GetParam().copyScreenBlanks));
}

TEST_P(Aidexam4Question, CopyWordsEachLineAsTheScreenUnlessItHasItsOwn) {
    const QuestionCase& c = GetParam();
    std::vector<std::string> shown;
    const std::vector<std::string> screen = screenLines();
    for (std::size_t i = 0; i < c.screen.size() && i < screen.size(); ++i)
        if (carriesQuestionText(c.screen[i].form)) shown.push_back(screen[i]);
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
    s = {exact(h1), first(), more(3), exact(p1)};
    cases.push_back({61, "T", "61.", s, 0, {own(first()), more(3), exact(k1 + "T")}, 2});
    s = {exact(h2), first(), more(3), exact(p1)};
    cases.push_back({62, "F", "62.", s, 0, {first(), more(3), exact(k1 + "F")}, 0});
    s = {exact(h3), first(), blank(), exact(p1)};
    cases.push_back({63, "F", "63. ", s, 0, {first(), blank(), exact(k1 + "F")}, 0});
    s = rows({{exact(h4), first()}, options("ABCD", 6), {blank(), exact(p2)}});
    cases.push_back({64, "A", "64.", s, 0,
                     rows({{first()}, options("ABCD", 6), {blank(), blank(), exact(k2 + "A")}}), 0});
    s = rows({{exact(h5), first()}, options("ABC", 7), {blank(), exact(p3)}});
    cases.push_back({65, "C", "65.", s, 0,
                     rows({{first()}, options("ABC", 7), {blank(), exact(k3 + "C")}}), 0});
    s = rows({{exact(h6), first()}, options("ABC", 6), {exact(p3)}});
    cases.push_back({66, "C", "66 .", s, 0,
                     rows({{first()}, options("AB", 6), {own(option('C', 6)), exact(k3 + "C")}}),
                     0});
    s = rows({{exact(h7), first()}, options("ABCD", 4), {exact(p4)}});
    cases.push_back({67, "D", "67. ", s, 1, rows({{first()}, options("ABCD", 4), {exact(k2 + "D")}}),
                     1});
    s = rows({{exact(h6), first()}, options("ABC", 7), {blank(), exact(p5)}});
    cases.push_back({68, "B", "68.", s, 0,
                     rows({{first()}, options("ABC", 7), {blank(), exact(k4 + "B")}}), 0});
    s = rows({{exact(h7), first()}, options("ABCD", 7), {exact(p6)}});
    cases.push_back({69, "D", "69.", s, 0,
                     rows({{first()}, options("ABC", 7), {own(option('D', 7)), exact(k5 + "D")}}),
                     0});
    s = rows({{exact(h7), first()}, options("ABCD", 5), {exact(p6)}});
    cases.push_back({70, "C", " 70.", s, 0,
                     rows({{first()}, options("ABCD", 5), {exact(k5 + "C")}}), 0});
    s = rows({{exact(h7), first(), blank(), blank()}, options("ABCD", 13), {exact(p6)}});
    cases.push_back({71, "C", " 71. ", s, 0,
                     rows({{first(), blank(), blank(), own(option('A', 13))}, options("BCD", 13),
                           {exact(k5 + "C")}}),
                     0});
    s = rows({{exact(h8), first()}, options("ABC", 10), {exact(p7)}});
    cases.push_back({72, "C", " 72. ", s, 1,
                     rows({{first()}, options("ABC", 10), {exact(k6 + "C")}}), 0});
    s = rows({{exact(h8), first()}, options("ABC", 8), {exact(p7)}});
    cases.push_back({73, "C", " 73. ", s, 0,
                     rows({{first()}, options("ABC", 8), {exact(k6 + "C")}}), 0});
    s = rows({{exact(h9), first()}, options("ABCD", 11), {blank(), exact(p4)}});
    cases.push_back({74, "D", " 74.", s, 0,
                     rows({{first()}, options("ABCD", 11), {blank(), blank(), exact(k2 + "D")}}),
                     0});
    s = {exact(h10a), exact(h10b), first(), blank(), blank(), exact(p8), blank()};
    cases.push_back({75, "T", "75.", s, 0, {first(), blank(), exact(k7 + "T")}, 0});
    s = rows({{exact(h11), first()}, options("ABCD", 12), {exact(p9)}});
    cases.push_back({76, "B", " 76. ", s, 0,
                     rows({{first()}, options("ABCD", 12), {exact(k8 + "B")}}), 0});
    s = rows({{exact(h11), first()}, options("ABCD", 12), {exact(p10)}});
    cases.push_back({77, "C", " 77.", s, 1,
                     rows({{first()}, options("ABCD", 12), {exact(k9 + "C")}}), 2});
    s = {exact(h12), first(), blank(), exact(p11)};
    cases.push_back({78, "F", " 78.", s, 0, {first(), blank(), exact(k10 + "F")}, 2});
    s = {exact(h12), first(), more(6), exact(p11)};
    cases.push_back({79, "F", " 79. ", s, 0, {first(), more(6), blank(), exact(k11 + "F")}, 0});
    s = {exact(h12), first(), more(5), exact(p11)};
    cases.push_back({80, "F", " 80. ", s, 0, {first(), more(5), exact(k10 + "F")}, 2});
    return cases;
}();

std::string caseName(const testing::TestParamInfo<QuestionCase>& info) {
    return "Question" + std::to_string(info.param.number);
}

INSTANTIATE_TEST_SUITE_P(Bank, Aidexam4Question, testing::ValuesIn(questionCases), caseName);

}  // namespace
