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
#include "bank_contents.h"
#include "described_steps.h"
#include "line_text.h"
#include "question_rows.h"
#include "question_steps.h"

namespace {

using bank_test::blank;
using bank_test::blankLines;
using bank_test::carriesQuestionText;
using bank_test::describe;
using bank_test::exact;
using bank_test::expectCopyRowsThenScreenBlanks;
using bank_test::expectRows;
using bank_test::first;
using bank_test::joined;
using bank_test::more;
using bank_test::options;
using bank_test::printable;
using bank_test::Row;
using bank_test::rows;
using bank_test::Rows;
using quiz::OutputStep;
using quiz::StepKind;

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
    EXPECT_EQ(b.startLines[0], " PLEASE PRESS <ENTER> IF YOU WANT TO TAKE THIS TEST");
    EXPECT_EQ(b.startLines[1], " PLEASE PRESS  X  IF YOU WANT TO EXIT THIS PROGRAM");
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
    for (std::string_view text : bank_test::allTexts(b)) EXPECT_TRUE(printable(text)) << text;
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

// The question and option rows of a screen, as the copy repeats them.
Rows asOnScreen(const Rows& screen) {
    Rows out;
    for (const Row& row : screen)
        if (carriesQuestionText(row.form)) out.push_back(row);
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

std::string nameOf(const testing::TestParamInfo<QuestionCase>& info) {
    return "Question" + std::to_string(info.param.number);
}

class Aidexam3Question : public testing::TestWithParam<QuestionCase> {
protected:
    const quiz::QuestionItem& item() const {
        const auto& questions = aidexam3::bank().questions;
        const std::size_t index = static_cast<std::size_t>(GetParam().number - 41);
        EXPECT_EQ(questions.size(), 20u);
        return questions[index];
    }
};

TEST_P(Aidexam3Question, NumberAndKey) {
    EXPECT_EQ(item().number(), GetParam().number);
    EXPECT_EQ(item().key(), GetParam().key);
}

TEST_P(Aidexam3Question, ScreenRows) {
    const QuestionCase& c = GetParam();
    expectRows(c.screen, bank_test::screenLines(item()), c.numberForm, "screen");
}

TEST_P(Aidexam3Question, AfterAnswerLines) {
    EXPECT_EQ(bank_test::blanksAfterAnswer(item()), GetParam().afterAnswerBlanks);
}

TEST_P(Aidexam3Question, CopyLines) {
    expectCopyRowsThenScreenBlanks(item(), GetParam().copy, GetParam().numberForm,
                                   GetParam().copyScreenBlanks);
}

TEST_P(Aidexam3Question, CopyRepeatsTheScreenWording) {
    const QuestionCase& c = GetParam();
    std::vector<std::string> shown;
    for (const std::string& line : bank_test::screenLines(item()))
        if (!line.empty()) shown.push_back(line);
    const std::vector<std::string> printed = bank_test::printedLines(item());
    ASSERT_EQ(printed.size(), c.copy.size());
    // Each question and option line of the copy is the same text as on the screen, in order.
    std::size_t next = 0;
    for (std::size_t i = 0; i < c.copy.size(); ++i) {
        if (!carriesQuestionText(c.copy[i].form)) continue;
        while (next < shown.size() && shown[next] != printed[i]) ++next;
        EXPECT_LT(next, shown.size()) << "copy line not on the screen: \"" << printed[i] << "\"";
        ++next;
    }
}

TEST_P(Aidexam3Question, KeyLineNamesTheKey) {
    std::string keyLine;
    for (const std::string& line : bank_test::printedLines(item()))
        if (line.find("ANSWER=") != std::string::npos) keyLine = line;
    ASSERT_FALSE(keyLine.empty());
    EXPECT_EQ(keyLine.substr(keyLine.find("ANSWER=") + 7), item().key());
}

const std::vector<QuestionCase> questionCases = [] {
    std::vector<QuestionCase> cases;
    auto add = [&](QuestionCase c) { cases.push_back(std::move(c)); };
    Rows s;

    s = {exact(h1), first(), blank(), exact(p1)};
    add({41, "T", "41.", s, 0, {first(), blank(), exact(k1 + "T")}, 2});
    s = {exact(h2), first(), more(3), exact(p1)};
    add({42, "T", "42.", s, 0, rows({asOnScreen(s), {exact(k1 + "T")}}), 0});
    s = {exact(h3), first(), more(4), exact(p1)};
    add({43, "T", "43. ", s, 0, rows({asOnScreen(s), {exact(k1 + "T")}}), 0});
    s = rows({{exact(h5), first()}, options("ABCD", 6), {blank(), exact(p3)}});
    add({44, "A", "44.", s, 0, rows({asOnScreen(s), {exact(k2 + "A"), blank()}}), 0});
    s = rows({{exact(h6), first()}, options("ABC", 7), {blank(), exact(p4)}});
    add({45, "B", "45.", s, 0, rows({asOnScreen(s), {blank(), exact(k3 + "B")}}), 0});
    s = rows({{exact(h7), first()}, options("ABC", 6), {exact(p4)}});
    add({46, "C", "46 ", s, 0, rows({asOnScreen(s), {exact(k3 + "C")}}), 0});
    s = rows({{exact(h8), first()}, options("ABCD", 4), {exact(p5)}});
    add({47, "D", "47. ", s, 1, rows({asOnScreen(s), {exact(k2 + "D")}}), 1});
    s = rows({{exact(h7), first()}, options("ABC", 7), {blank(), exact(p6)}});
    add({48, "C", "48.", s, 0, rows({asOnScreen(s), {blank(), exact(k4 + "C")}}), 0});
    s = rows({{exact(h7), first()}, options("ABC", 5), {more(8), exact(p7)}});
    add({49, "C", "49.", s, 0, rows({asOnScreen(s), {exact(k3 + "C")}}), 0});
    s = rows({{exact(h7), first(), more(5)}, options("ABC", 5), {exact(p7)}});
    add({50, "B", " 50.", s, 0, rows({asOnScreen(s), {exact(k4 + "B")}}), 0});
    s = rows({{exact(h9), first(), blank(), blank()}, options("ABCD", 13),
              {exact(p8)}});
    add({51, "C", " 51. ", s, 0,
         rows({{first(), blank(), blank()}, options("ABCD", 13), {exact(k5 + "C")}}),
         0});
    s = rows({{exact(h10), first()}, options("ABC", 10), {more(13), exact(p9)}});
    add({52, "C", " 52. ", s, 0, rows({asOnScreen(s), {exact(p9), exact(k6 + "C")}}), 0});
    s = rows({{exact(h11), first()}, options("ABC", 11), {exact(p10)}});
    add({53, "C", " 53. ", s, 0, rows({asOnScreen(s), {exact(k3 + "C")}}), 0});
    s = rows({{exact(h12), first()}, options("ABC", 11), {blank(), exact(p7)}});
    add({54, "A", " 54.", s, 0,
         rows({asOnScreen(s), {exact(k7 + "A"), blank(), blank(), blank(), blank()}}),
         0});
    s = rows({{exact(h13), blank(), first()}, options("ABCD", 3),
              {exact(p11), blank()}});
    add({55, "B", " 55.", s, 0, rows({asOnScreen(s), {exact(k8 + "B")}}), 2});
    s = rows({{exact(h14), first()}, options("ABCD", 12),
              {exact(p12), blank(), blank(), blank()}});
    add({56, "C", " 56. ", s, 0, rows({asOnScreen(s), {exact(k9 + "C")}}), 0});
    s = rows({{exact(h14), first()}, options("ABCD", 3), {exact(p13)}});
    add({57, "C", " 57.", s, 1, rows({asOnScreen(s), {exact(k10 + "C")}}), 2});
    s = {exact(h4), first(), blank(), exact(p2)};
    add({58, "F", " 58.", s, 0, {first(), blank(), exact(k11 + "F")}, 2});
    add({59, "F", " 59. ", s, 0, {exact(h4), first(), blank(), exact(k12 + "F")}, 0});
    s = {exact(h4), first(), more(5), exact(p2)};
    add({60, "F", " 60. ", s, 0, rows({asOnScreen(s), {exact(k13 + "F")}}), 2});
    return cases;
}();

INSTANTIATE_TEST_SUITE_P(Bank, Aidexam3Question, testing::ValuesIn(questionCases), nameOf);

TEST(Aidexam3Questions, TwentyInAscendingOrder) {
    const auto& questions = aidexam3::bank().questions;
    ASSERT_EQ(questions.size(), 20u);
    for (std::size_t i = 0; i < questions.size(); ++i)
        EXPECT_EQ(questions[i].number(), 41 + i);
}

}  // namespace
