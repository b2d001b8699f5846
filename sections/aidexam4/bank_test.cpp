// Checks the aidexam4 bank against the screens and copy of the program, written out here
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
              (std::vector<std::string>{"Line:", "Colours 4 on 3", "Clear", "Line:"}));
    EXPECT_EQ(describe(bank().passSteps), (std::vector<std::string>{"Clear", "Line:"}));
    EXPECT_TRUE(bank().otherEntrySteps.empty());
    // The date stands right under the start entry: no clear, no blank before it.
    EXPECT_EQ(describe(bank().greetingSteps), (std::vector<std::string>{"DateLine", "TimeLine"}));
    EXPECT_TRUE(bank().exitSteps.empty());
}

TEST(Aidexam4Settings, StartAndGreetingTexts) {
    EXPECT_EQ(bank().startLines[0], " Please press <ENTER> if you want to take this TEST");
    EXPECT_EQ(bank().startLines[1], " Please press  X  if you want to EXIT this program");
    EXPECT_EQ(bank().nameQuestion, "                    HELLO, WHAT IS YOUR NAME");
    EXPECT_EQ(bank().nameReply, "                    NICE TO MEET YOU, ");
    EXPECT_EQ(bank().continueLine, "Press the ENTER key to continue");
}

TEST(Aidexam4Settings, IntroductionClearsAndEndsWithABlank) {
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
    for (std::string_view text : bank_test::allTexts(bank())) EXPECT_TRUE(printable(text)) << text;
}

TEST(Aidexam4Questions, TwentyInAscendingOrderFrom61) {
    const auto& questions = bank().questions;
    ASSERT_EQ(questions.size(), 20u);
    for (std::size_t i = 0; i < questions.size(); ++i)
        EXPECT_EQ(questions[i].number(), 61 + i) << "position " << i;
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

class Aidexam4Question : public testing::TestWithParam<QuestionCase> {
protected:
    const quiz::QuestionItem& item() const {
        return bank().questions[static_cast<std::size_t>(GetParam().number - 61)];
    }
};

TEST_P(Aidexam4Question, NumberAndKey) {
    EXPECT_EQ(item().number(), GetParam().number);
    EXPECT_EQ(item().key(), GetParam().key);
}

TEST_P(Aidexam4Question, ScreenRows) {
    const std::vector<std::string> screen = screenLines(item());
    expectRows(GetParam().screen, screen, GetParam().numberForm, "screen");
    expectOptionsDiffer(GetParam().screen, screen);
}

TEST_P(Aidexam4Question, AfterAnswerBlanks) {
    EXPECT_EQ(bank_test::blanksAfterAnswer(item()), GetParam().blanksAfterAnswer);
}

TEST_P(Aidexam4Question, CopyRowsThenScreenBlanks) {
    expectCopyRowsThenScreenBlanks(item(), GetParam().copy, GetParam().numberForm,
                                   GetParam().copyScreenBlanks);
}

TEST_P(Aidexam4Question, CopyWordsEachLineAsTheScreenUnlessItHasItsOwn) {
    const QuestionCase& c = GetParam();
    std::vector<std::string> shown;
    const std::vector<std::string> screen = screenLines(item());
    for (std::size_t i = 0; i < c.screen.size() && i < screen.size(); ++i)
        if (carriesQuestionText(c.screen[i].form)) shown.push_back(screen[i]);
    expectCopyWordedAsShown(shown, c.copy, printedLines(item()));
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
