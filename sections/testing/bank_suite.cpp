/*
 * Checks a question bank against a program table that states what the bank must hold. Tests on
 * BankTest compare settings, step lists and fixed texts, then run a whole pass through the engine
 * with in-memory channels; tests on BankQuestionTest take one table question at a time with the
 * bank question that questionsOf pairs with it. Line checks have two halves: misfit judges the
 * layout, while wordsOf extracts the question and option wording so that it can be compared within
 * the question. The expected screens and copy combine the table's layout with the bank's words.
 */
#include "bank_suite.h"

#include <cctype>
#include <set>
#include <utility>

#include "drawn_output.h"
#include "line_text.h"
#include "memory_channels.h"
#include "quiz_runner.h"

namespace program_table {

// Pairs by position, not by number, and the table sets the length: with 20 table questions and 18
// in the bank, the last two get the empty item, while surplus bank questions get no entry. The
// result points into both arguments, so they must outlive it; the empty item is static for the
// same reason.
std::vector<QuestionUnderTest> questionsOf(const ProgramTable& table, const quiz::SectionBank& bank) {
    // A table question with no bank question in its place is checked against an empty one.
    static const quiz::QuestionItem none;
    std::vector<QuestionUnderTest> out;
    for (std::size_t i = 0; i < table.questions.size(); ++i)
        out.push_back({&table.questions[i], i < bank.questions.size() ? &bank.questions[i] : &none});
    return out;
}

// GoogleTest finds PrintTo through the parameter type's namespace and uses it to show the
// parameter in its messages.
void PrintTo(const BankUnderTest& bank, std::ostream* out) { *out << bank.table->name; }
void PrintTo(const QuestionUnderTest& question, std::ostream* out) { *out << "question " << question.question->number; }

// Supplies the last part of a parameterised test's name, such as Q81. GoogleTest accepts only
// letters, digits and underscores there and needs distinct names, so a number must not repeat
// within a table.
std::string questionName(const ::testing::TestParamInfo<QuestionUnderTest>& info) {
    return "Q" + std::to_string(info.param.question->number);
}

namespace {

std::string str(std::string_view text) { return std::string(text); }

// The option letters a screen shows, in order, as the student types them: in capitals.
std::string labelsOf(const Rows& rows) {
    // toupper is defined only for EOF and unsigned char values, so a char that could be negative
    // is converted first.
    auto typed = [](char letter) { return static_cast<char>(std::toupper(static_cast<unsigned char>(letter))); };
    std::string labels;
    for (const Row& row : rows) {
        if (row.form == Form::Option) labels += typed(row.letter);
        if (row.form == Form::SideBySide) labels += std::string{typed(row.letter), typed(row.rightLetter)};
        // The options of such a row sit in its parts, so they are collected by the same rules:
        // parts with C and D after options A and B give ABCD.
        if (row.form == Form::AcrossRows) labels += labelsOf(row.parts);
    }
    return labels;
}

// The writer's words of the lines of the rows, in order; with each, whether its row is own.
std::vector<std::pair<std::string, bool>> wordsOfLines(const Rows& rows, const std::vector<StoredLine>& lines) {
    std::vector<std::pair<std::string, bool>> words;
    // Stopping at the shorter list keeps the indexing in range when the counts differ, which
    // expectLinesFit reports. All words taken from one row share that row's own flag.
    for (std::size_t i = 0; i < rows.size() && i < lines.size(); ++i)
        for (std::string& w : wordsOf(rows[i], lines[i])) words.push_back({std::move(w), rows[i].own});
    return words;
}

// Expects each line to fit its row, one for one; `where` names them in failure messages.
void expectLinesFit(const Rows& rows, const std::vector<StoredLine>& lines, const std::string& where) {
    // A fatal assertion in a helper leaves only the helper. It protects the indexing below, but
    // the calling test goes on and has to guard its own.
    ASSERT_EQ(lines.size(), rows.size()) << where << ": number of lines";
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(misfit(rows[i], lines[i]), "") << where << " line " << i + 1 << ": " << describe(lines[i]);
}

int countAt(const quiz::QuestionItem& item, quiz::Place place) {
    int count = 0;
    for (const quiz::QuestionLine& line : item.lines)
        if (line.place == place) ++count;
    return count;
}

// The rows of a screen without their trailing blanks.
std::vector<std::string> rightTrimmedRows(const std::vector<std::string>& rows) {
    std::vector<std::string> out;
    for (const std::string& row : rows) out.push_back(rightTrimmed(row));
    return out;
}

}  // namespace

// ---- the whole bank ------------------------------------------------------------------------

TEST_P(BankTest, SettingsAreTheTables) {
    EXPECT_EQ(bank().firstNumber, table().firstNumber);
    EXPECT_EQ(bank().lastNumber, table().lastNumber);
    EXPECT_EQ(bank().otherEntryRule, table().otherEntryRule);
    EXPECT_EQ(bank().blanksBeforeVerdict, table().blanksBeforeVerdict);
    EXPECT_EQ(bank().blanksAfterVerdict, table().blanksAfterVerdict);
    EXPECT_EQ(bank().screenBlanksBeforeMissedList, table().screenBlanksBeforeMissedList);
    EXPECT_EQ(bank().screenBlanksAfterMissedList, table().screenBlanksAfterMissedList);
}

TEST_P(BankTest, StepListsAreTheTables) {
    const struct {
        const char* name;
        const quiz::StepList& actual;
        const Steps& expected;
    } lists[] = {
        {"opening", bank().openingSteps, table().openingSteps},
        {"pass", bank().passSteps, table().passSteps},
        {"other entry", bank().otherEntrySteps, table().otherEntrySteps},
        {"greeting", bank().greetingSteps, table().greetingSteps},
        {"introduction", bank().introSteps, table().introSteps},
        {"exit", bank().exitSteps, table().exitSteps},
    };
    // Comparing descriptions makes a failure readable, and EXPECT lets one run report every list
    // that differs.
    for (const auto& list : lists) EXPECT_EQ(describe(list.actual), describe(list.expected)) << list.name;
}

TEST_P(BankTest, FixedTextsAreTheTables) {
    const struct {
        const char* name;
        std::string_view actual;
        const std::string& expected;
    } texts[] = {
        {"first start line", bank().startLines[0], table().startLines[0]},
        {"second start line", bank().startLines[1], table().startLines[1]},
        {"name question", bank().nameQuestion, table().nameQuestion},
        {"name reply", bank().nameReply, table().nameReply},
        {"continue line", bank().continueLine, table().continueLine},
        {"got", bank().gotText, table().gotText},
        {"right", bank().rightText, table().rightText},
        {"wrong", bank().wrongText, table().wrongText},
        {"printer reminder", bank().printerReminder, table().printerReminder},
        {"fail", bank().failText, table().failText},
        {"pass", bank().passText, table().passText},
        {"copy question", bank().copyQuestionLines[0], table().copyQuestionLines[0]},
        {"Y or N", bank().copyQuestionLines[1], table().copyQuestionLines[1]},
        {"missed heading", bank().missedHeading, table().missedHeading},
        {"copy got", bank().copyGotText, table().copyGotText},
        {"copy correct", bank().copyCorrectText, table().copyCorrectText},
        {"copy wrong", bank().copyWrongText, table().copyWrongText},
    };
    for (const auto& text : texts) EXPECT_EQ(str(text.actual), text.expected) << text.name;
}

TEST_P(BankTest, EveryTextIsPrintableAscii) {
    std::vector<std::string_view> texts = {
        bank().startLines[0],   bank().startLines[1],  bank().nameQuestion,          bank().nameReply,
        bank().continueLine,    bank().gotText,        bank().rightText,             bank().wrongText,
        bank().printerReminder, bank().failText,       bank().passText,              bank().copyQuestionLines[0],
        bank().copyQuestionLines[1], bank().missedHeading, bank().copyGotText,       bank().copyCorrectText,
        bank().copyWrongText,
    };
    for (const quiz::StepList* list : {&bank().openingSteps, &bank().passSteps, &bank().otherEntrySteps,
                                       &bank().greetingSteps, &bank().introSteps, &bank().exitSteps})
        for (const quiz::OutputStep& step : *list) texts.push_back(step.text);
    for (const quiz::QuestionItem& item : bank().questions) {
        texts.push_back(item.key);
        for (const quiz::QuestionLine& line : item.lines)
            for (const quiz::Piece& piece : line.pieces) texts.push_back(piece.text);
    }
    // An empty text passes, as it has no character to reject. The quotes in the message make
    // blanks at either end visible.
    for (std::string_view text : texts) EXPECT_TRUE(printable(str(text))) << "\"" << text << "\"";
}

TEST_P(BankTest, QuestionsNumberedInAscendingOrder) {
    const auto& questions = bank().questions;
    ASSERT_EQ(questions.size(), table().questions.size());
    // For the range 81 to 100 the count must be 100 - 81 + 1 = 20. With position i holding 81 + i,
    // this rules out gaps, duplicates and a different order.
    ASSERT_EQ(static_cast<int>(questions.size()), table().lastNumber - table().firstNumber + 1);
    for (std::size_t i = 0; i < questions.size(); ++i)
        EXPECT_EQ(questions[i].number, table().firstNumber + static_cast<int>(i)) << "position " << i;
}

// A pass through the engine's in-memory screen and printer, checked against the screens and
// the copy drawn from the table: the engine lays the bank out, the tests' own rules say where
// every row must stand.
TEST_P(BankTest, APassShowsTheDrawnScreensAndPrintsTheDrawnCopy) {
    const std::string name = "Maria Lopez";
    // With a first number of 81 these are questions 82, 89 and 97, so the table needs at least 17
    // questions. Three mistakes stay within the six that resultScreen lets pass, so the pass text
    // is expected.
    const std::vector<int> wrong = {table().firstNumber + 1, table().firstNumber + 8, table().firstNumber + 16};
    const std::vector<std::string> answers = answersMissing(table(), wrong);
    // Entries stand in the order the pass asks for them, with one answer per question between the
    // opening entries and the closing Y and X. One too many or too few would shift all later
    // input.
    std::vector<std::string> typed = {"", name, ""};
    typed.insert(typed.end(), answers.begin(), answers.end());
    typed.insert(typed.end(), {"Y", "X"});

    quiz::testing::MemoryScreen screen(typed);
    quiz::testing::MemoryPrinter printer;
    quiz::QuizRunner runner(screen, printer);
    EXPECT_EQ(runner.run(bank()), 0);

    const auto& screens = screen.screens();
    const std::size_t count = table().questions.size();
    std::vector<std::string> result = resultScreen(table(), name, static_cast<int>(count - wrong.size()),
                                                   static_cast<int>(wrong.size()));
    // resultScreen ends in a prompt trimmed to a bare question mark. The typed Y appears on that
    // same row, so the expected row holds both.
    result.back() = "? Y";
    // The result screen is found by its first row, so the number of opening screens need not be
    // known. Empty screens are passed over before their row 0 could be read.
    std::size_t at = 0;
    while (at < screens.size() && (screens[at].empty() || rightTrimmed(screens[at][0]) != result[0])) ++at;
    ASSERT_LT(at, screens.size()) << "no result screen";
    // The question screens are the last ones before the result, so at least that many must exist;
    // otherwise the unsigned at - count below would wrap round.
    ASSERT_GE(at, count) << "fewer screens than questions before the result";
    const std::vector<std::string> shownResult = rightTrimmedRows(screens[at]);
    // Only the leading rows are compared, so rows after the typed Y do not matter. The smaller
    // size keeps the end iterator in range, and a screen that is too short still fails because the
    // lengths differ.
    EXPECT_EQ(std::vector<std::string>(shownResult.begin(),
                                       shownResult.begin() + static_cast<std::ptrdiff_t>(
                                                                 std::min(result.size(), shownResult.size()))),
              result);

    for (std::size_t i = 0; i < count; ++i) {
        const Question& question = table().questions[i];
        SCOPED_TRACE("question " + std::to_string(question.number));
        std::vector<std::string> expected = questionScreen(question, bank().questions[i]);
        for (std::string& row : expected) row = rightTrimmed(row);
        // The last drawn row is the prompt, so the answer joins it. With two blanks after the
        // answer, 1 + 2 = 3 empty rows follow.
        expected.back() = "? " + answers[i];
        expected.insert(expected.end(), static_cast<std::size_t>(1 + question.blanksAfterAnswer), "");
        // With 20 questions and the result at index 22, question i is on screen 22 - 20 + i, which
        // gives screens 2 to 21.
        std::vector<std::string> shown = rightTrimmedRows(screens[at - count + i]);
        // The first question stands under the introduction, on the same screen.
        if (i == 0 && shown.size() > expected.size())
            shown.erase(shown.begin(), shown.end() - static_cast<std::ptrdiff_t>(expected.size()));
        EXPECT_EQ(shown, expected);
    }

    // The whole copy has to arrive as a single job; the size is asserted before index 0 is read.
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(printer.jobs()[0], expectedCopy(table(), bank(), name, wrong));
}

// ---- each question -------------------------------------------------------------------------

TEST_P(BankQuestionTest, NumberAndKeyAreTheTables) {
    EXPECT_EQ(item().number, question().number);
    EXPECT_EQ(str(item().key), question().key);
    // The labels are capitals and find is case-sensitive, so the stored key must be a capital too:
    // c is not found in ABCD.
    const std::string labels = labelsOf(question().screen);
    if (labels.empty()) {
        EXPECT_TRUE(question().key == "T" || question().key == "F") << "a question without options is true or false";
    } else {
        EXPECT_NE(labels.find(question().key), std::string::npos) << "the key is one of the options " << labels;
    }
}

TEST_P(BankQuestionTest, ScreenLinesFitTheirRows) {
    expectLinesFit(question().screen, screenLinesOf(item()), "screen");
}

TEST_P(BankQuestionTest, NoOptionIsWordedTwice) {
    const Rows& rows = question().screen;
    const std::vector<StoredLine> lines = screenLinesOf(item());
    // Words are held without label or indentation, so the same wording under A and under C counts
    // as a repeat. insert returns false in second when the words are already in the set.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < rows.size() && i < lines.size(); ++i) {
        if (rows[i].form != Form::Option && rows[i].form != Form::SideBySide) continue;
        for (const std::string& words : wordsOf(rows[i], lines[i]))
            EXPECT_TRUE(seen.insert(words).second) << "option repeated: " << words;
    }
}

TEST_P(BankQuestionTest, BlanksAfterTheAnswer) {
    EXPECT_EQ(countAt(item(), quiz::Place::AfterAnswer), question().blanksAfterAnswer);
}

TEST_P(BankQuestionTest, CopyLinesFitTheirRows) {
    const std::vector<StoredLine> lines = copyLinesOf(item());
    expectLinesFit(question().copy, lines, "copy");
    // The key line stands where the table has it, and nowhere else.
    std::size_t index = 0;
    // index advances only for the three places that copyLinesOf selects, in the same item order,
    // so lines[index] is the current line.
    for (const quiz::QuestionLine& line : item().lines) {
        if (line.place != quiz::Place::ScreenAndCopy && line.place != quiz::Place::Copy &&
            line.place != quiz::Place::KeyLine)
            continue;
        // This point is reached even when the line counts differ, so rows past the table's end
        // must not be read.
        if (index < question().copy.size()) {
            EXPECT_EQ(line.place == quiz::Place::KeyLine, question().copy[index].form == Form::KeyLine)
                << "copy line " << index + 1 << ": " << describe(lines[index]);
        }
        ++index;
    }
    EXPECT_EQ(countAt(item(), quiz::Place::ScreenAfterCopy), question().screenBlanksInCopy);
}

TEST_P(BankQuestionTest, CopyWordedAsTheScreenUnlessOwn) {
    // Fixed text, blank and key rows yield no words, so they drop out of both lists.
    const auto shown = wordsOfLines(question().screen, screenLinesOf(item()));
    const auto printed = wordsOfLines(question().copy, copyLinesOf(item()));
    // The copy repeats the screen's question and option words in order, leaving some out at
    // most; a line marked own is worded as no line of the screen.
    std::size_t next = 0;
    // For screen words Q, A, B, C a copy of Q, B passes: Q matches index 0, A is skipped and B
    // matches index 2. A copy of B, Q fails, because next does not move back. Lines marked own
    // leave next where it is.
    for (const auto& [words, own] : printed) {
        if (own) {
            for (const auto& line : shown) EXPECT_NE(line.first, words) << "a line marked own is on the screen";
            continue;
        }
        while (next < shown.size() && shown[next].first != words) ++next;
        EXPECT_LT(next, shown.size()) << "copy words not on the screen in this order: \"" << words << "\"";
        // A matched screen line is used up and cannot account for two copy lines. After a failed
        // search next stays at the end, so later lines not marked own fail as well.
        if (next < shown.size()) ++next;
    }
}

}  // namespace program_table
