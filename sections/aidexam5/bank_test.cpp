// Checks the aidexam5 bank against the screens and copy of the program, written out here
// a second time as data: the settings and fixed texts, and for every question its number,
// key, screen rows, after-answer lines and copy.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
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
using bank_test::expectCopyWordedAsShown;
using bank_test::expectOptionsDiffer;
using bank_test::expectRows;
using bank_test::first;
using bank_test::Form;
using bank_test::joined;
using bank_test::more;
using bank_test::option;
using bank_test::options;
using bank_test::own;
using bank_test::printable;
using bank_test::printedLines;
using bank_test::rows;
using bank_test::Rows;
using bank_test::screenLines;
using quiz::OutputStep;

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
              (std::vector<std::string>{"Line:", "Colours 4 on 3", "Clear", "Line:"}));
    EXPECT_EQ(describe(bank().passSteps), (std::vector<std::string>{"Clear", "Line:"}));
    EXPECT_TRUE(bank().otherEntrySteps.empty());
    // The greeting follows the start entry after two blank lines, with no clear.
    EXPECT_EQ(describe(bank().greetingSteps), joined({blankLines(2), {"DateLine", "TimeLine"}}));
    EXPECT_TRUE(bank().exitSteps.empty());
}

TEST(Aidexam5Settings, StartAndGreetingTexts) {
    EXPECT_EQ(bank().startLines[0], " Please press <ENTER> if you want to take this TEST");
    EXPECT_EQ(bank().startLines[1], " Please press  X  if you want to EXIT this PROGRAM");
    EXPECT_EQ(bank().nameQuestion, "                    HELLO, WHAT IS YOUR NAME");
    EXPECT_EQ(bank().nameReply, "                    NICE TO MEET YOU, ");
    EXPECT_EQ(bank().continueLine, "press the ENTER key to continue");
}

TEST(Aidexam5Settings, IntroductionClearsAndEndsWithABlank) {
    const std::vector<std::string> expected = joined({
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
    for (std::string_view text : bank_test::allTexts(bank())) EXPECT_TRUE(printable(text)) << text;
}

TEST(Aidexam5Questions, TwentyInAscendingOrderFrom81) {
    const auto& questions = bank().questions;
    ASSERT_EQ(questions.size(), 20u);
    for (std::size_t i = 0; i < questions.size(); ++i)
        EXPECT_EQ(questions[i].number(), 81 + i) << "position " << i;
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

class Aidexam5Question : public testing::TestWithParam<QuestionCase> {
protected:
    const quiz::QuestionItem& item() const {
        return bank().questions[static_cast<std::size_t>(GetParam().number - 81)];
    }
};

TEST_P(Aidexam5Question, NumberAndKey) {
    EXPECT_EQ(item().number(), GetParam().number);
    EXPECT_EQ(item().key(), GetParam().key);
}

TEST_P(Aidexam5Question, ScreenRows) {
    const std::vector<std::string> screen = screenLines(item());
    expectRows(GetParam().screen, screen, GetParam().numberForm, "screen");
    expectOptionsDiffer(GetParam().screen, screen);
}

TEST_P(Aidexam5Question, AfterAnswerBlanks) {
    EXPECT_EQ(bank_test::blanksAfterAnswer(item()), GetParam().blanksAfterAnswer);
}

TEST_P(Aidexam5Question, CopyRowsThenScreenBlanks) {
    expectCopyRowsThenScreenBlanks(item(), GetParam().copy, GetParam().copyNumberForm,
                                   GetParam().copyScreenBlanks);
}

TEST_P(Aidexam5Question, CopyWordsEachLineAsTheScreenUnlessItHasItsOwn) {
    const QuestionCase& c = GetParam();
    std::vector<std::string> shown;
    const std::vector<std::string> screen = screenLines(item());
    for (std::size_t i = 0; i < c.screen.size() && i < screen.size(); ++i) {
        if (!carriesQuestionText(c.screen[i].form)) continue;
        // Where the copy has a number form of its own, it replaces the screen's.
        if (c.screen[i].form == Form::First && screen[i].rfind(c.numberForm, 0) == 0)
            shown.push_back(c.copyNumberForm + screen[i].substr(c.numberForm.size()));
        else
            shown.push_back(screen[i]);
    }
    expectCopyWordedAsShown(shown, c.copy, printedLines(item()));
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
